import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Edit, favourite, share and delete, for the selected contact.
ContactDetailLayout {
	id: mainItem

	required property var page
	readonly property FriendGui contact: page.selectedContact
	readonly property bool editable: contact !== null && contact.core.isStored && !contact.core.readOnly

	objectName: "actionsLayout"
	//: "Other actions"
	label: qsTr("contact_details_actions_title")

	ContactSharing {
		id: sharing
	}

	content: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(10)
		component Entry: IconLabelButton {
			Layout.fillWidth: true
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
			style: ButtonStyle.noBackground
		}
		component Separator: Rectangle {
			Layout.fillWidth: true
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
			color: DefaultStyle.main2_200
		}
		Entry {
			objectName: "editEntry"
			visible: mainItem.editable
			icon.source: AppIcons.pencil
			//: "Edit"
			text: qsTr("contact_details_edit")
			onClicked: mainItem.page.editContact(mainItem.contact)
		}
		Separator {
			visible: mainItem.editable
		}
		Entry {
			objectName: "favoriteEntry"
			readonly property bool starred: mainItem.editable && mainItem.contact.core.starred
			visible: mainItem.editable
			icon.source: starred ? AppIcons.heartFill : AppIcons.heart
			text: starred
			      //: "Remove from favorites"
			      ? qsTr("contact_details_remove_from_favourites")
			      //: "Add to favorites"
			      : qsTr("contact_details_add_to_favourites")
			onClicked: if (mainItem.contact) mainItem.contact.core.lSetStarred(!mainItem.contact.core.starred)
		}
		Separator {
			visible: mainItem.editable
		}
		Entry {
			objectName: "shareEntry"
			icon.source: AppIcons.shareNetwork
			//: "Share"
			text: qsTr("contact_details_share")
			onClicked: sharing.share(mainItem.contact)
		}
		Separator {
			visible: mainItem.editable
		}
		Entry {
			objectName: "deleteEntry"
			visible: mainItem.editable
			style: ButtonStyle.noBackgroundRed
			icon.source: AppIcons.trashCan
			//: "Delete contact"
			text: qsTr("contact_details_delete")
			onClicked: mainItem.page.deleteContact(mainItem.contact)
		}
	}
}
