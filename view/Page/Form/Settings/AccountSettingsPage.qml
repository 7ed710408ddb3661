import QtQuick
import Vantrope
import UtilsCpp

// The settings of one account: leaving with unsaved account edits asks
// whether to save them first.
AbstractSettingsMenu {
	id: mainItem

	property AccountGui account
	signal accountRemoved()

	layoutsPath: "qrc:/qt/qml/Vantrope/view/Page/Layout/Settings"
	//: "My account"
	titleText: qsTr("drawer_menu_manage_account")
	families: [
		//: "General"
		{ "title": qsTr("settings_general_title"), "layout": "AccountSettingsGeneralLayout", "model": mainItem.account },
		//: "Account settings"
		{ "title": qsTr("settings_account_title"), "layout": "AccountSettingsParametersLayout",
		  "model": mainItem.account }
	]

	// Escape closes the dialog without an answer: nothing is saved or undone and the page stays.
	onGoBackRequested: {
		const core = mainItem.account ? mainItem.account.core : null
		if (!core || core.isSaved) {
			mainItem.goBack()
			return
		}
		//: "Unsaved changes"
		UtilsCpp.getMainWindow().showConfirmationLambdaPopup(qsTr("contact_editor_popup_abort_confirmation_title"),
			//: "You have unsaved changes. If you leave this page, your changes will be lost. Do you want to save your changes before continuing?"
			qsTr("contact_editor_popup_abort_confirmation_message"), "", function (confirmed) {
				if (confirmed)
					core.save()
				else
					core.undo()
				mainItem.goBack()
			},
			//: "Do not save"
			qsTr("contact_editor_dialog_abort_confirmation_do_not_save"),
			//: "Save"
			qsTr("contact_editor_dialog_abort_confirmation_save"))
	}

	Connections {
		target: mainItem.account ? mainItem.account.core : null
		function onRemoved() {
			mainItem.accountRemoved()
		}
	}
}
