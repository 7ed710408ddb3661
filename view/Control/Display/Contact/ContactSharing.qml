import QtQuick
import Vantrope
import UtilsCpp

// Shares a contact as a vCard: the file in the vCard folder, a toast that says
// where it went, then a new mail message with the vCard as its body.
QtObject {
	function share(contact) {
		if (!contact || !contact.core)
			return
		const core = contact.core
		const vcard = core.getVCard()
		// A contact known by its full name alone still gets a file of its own.
		const baseName = core.givenName + core.familyName
		const path = UtilsCpp.createVCardFile(baseName.length > 0 ? baseName : core.fullName, vcard)
		if (path.length === 0)
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
			                              //: "VCard creation failed"
			                              qsTr("information_popup_vcard_creation_error"), false)
		else
			//: "VCard created"
			UtilsCpp.showInformationPopup(qsTr("information_popup_vcard_creation_title"),
			                              //: "VCard has been saved in %1"
			                              qsTr("information_popup_vcard_creation_success").arg(path), true)
		//: "Share contact"
		UtilsCpp.shareByEmail(qsTr("contact_sharing_email_title"), vcard, path)
	}
}
