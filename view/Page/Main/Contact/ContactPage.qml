import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The contacts tab: the searchable contact list on the left; the selected
// contact's details, the editor or the shared files on the right.
AbstractMainPage {
	id: mainItem

	property FriendGui selectedContact: null
	property string initialFriendToDisplay
	readonly property bool leftPanelEnabled: !_editing
	readonly property bool _editing: rightPanelStackView.currentItem !== null
	                                 && rightPanelStackView.currentItem.objectName === "contactEdition"
	property alias contactList: contactList
	// The trust section's popups, made when first opened.
	readonly property var verifyDevicePopup: verifyDevicePopupComponent.object
	readonly property var trustInfoDialog: trustInfoDialogComponent.object

	//: "Add a contact"
	noItemButtonText: qsTr("contacts_add")
	//: "No contact at the moment"
	emptyListText: qsTr("contacts_list_empty")
	newItemIconSource: AppIcons.plusCircle
	showDefaultItem: rightPanelStackView.depth === 0 && !contactList.haveContacts && searchBar.text.length === 0

	function forceActiveFocus(reason) {
		createContactButton.forceActiveFocus(reason)
	}
	function goToContactDetails(focusEditButton = false) {
		if (!selectedContact) {
			rightPanelStackView.clear()
			return
		}
		const bottom = rightPanelStackView.depth > 0 ? rightPanelStackView.get(0) : null
		if (bottom && bottom.objectName === "contactDetail") {
			rightPanelStackView.pop(bottom, Control.StackView.Immediate)
		} else if (rightPanelStackView.depth > 0) {
			rightPanelStackView.replace(null, contactDetail.component(), { "page": mainItem }, Control.StackView.Immediate)
		} else {
			rightPanelStackView.push(contactDetail.component(), { "page": mainItem }, Control.StackView.Immediate)
		}
		if (focusEditButton && rightPanelStackView.depth > 0)
			rightPanelStackView.get(0).focusEditButton()
	}
	function createContact(name, address) {
		const contact = contactGuiComponent.createObject(mainItem) as FriendGui
		contact.core.givenName = UtilsCpp.getGivenNameFromFullName(name)
		contact.core.familyName = UtilsCpp.getFamilyNameFromFullName(name)
		contact.core.appendAddress(address)
		if (_editing)
			return
		_openEdition(contact,
		             //: "New contact"
		             qsTr("contact_new_title"),
		             //: "Create"
		             qsTr("create"))
	}
	function editContact(friendGui) {
		_openEdition(friendGui,
		             //: "Edit contact"
		             qsTr("contact_edit_title"),
		             //: "Save"
		             qsTr("save"))
	}
	function _openEdition(contact, title, saveButtonText) {
		const form = rightPanelStackView.push(contactEdition.component(), {
			                                      "objectName": "contactEdition",
			                                      "contact": contact,
			                                      "title": title,
			                                      "saveButtonText": saveButtonText
		                                      }, Control.StackView.Immediate)
		form.closeEdition.connect(redirectAddress => {
			mainItem.goToContactDetails(true)
			// The contact shown already is not selected again: that would take the Edit button's focus.
			const shown = mainItem.selectedContact && mainItem.selectedContact.core.defaultFullAddress === redirectAddress
			if (redirectAddress.length > 0 && !shown)
				mainItem.initialFriendToDisplay = redirectAddress
		})
	}
	// The media or the documents shared with the selected contact, over its details.
	function showSharedFiles(filter) {
		const files = rightPanelStackView.push(contactSharedFiles.component(), {
			                                       "contact": Qt.binding(() => mainItem.selectedContact),
			                                       "filter": filter
		                                       })
		files.close.connect(() => mainItem.rightPanelStackView.pop())
	}
	function openVerifyDevicePopup(deviceName, deviceAddress) {
		const popup = verifyDevicePopupComponent.instance(mainItem)
		popup.deviceName = deviceName
		popup.deviceAddress = deviceAddress
		popup.open()
	}
	function openTrustInfoDialog() {
		trustInfoDialogComponent.instance(mainItem).open()
	}
	function deleteContact(contact) {
		if (!contact)
			return
		// The main window's function, which qmllint cannot see on a QQuickWindow.
		//: "Delete %1?"
		UtilsCpp.getMainWindow().showConfirmationLambdaPopup(qsTr("contact_dialog_delete_title").arg(contact.core.fullName), // qmllint disable type
			//: "This contact will be permanently deleted."
			qsTr("contact_dialog_delete_message"), "", function (confirmed) {
				if (!confirmed)
					return
				const name = contact.core.fullName
				const core = contact.core
				// Said once the store has let the contact go, not when the request leaves.
				const deleted = () => {
					core.removed.disconnect(deleted)
					//: "Contact deleted"
					UtilsCpp.showInformationPopup(qsTr("contact_deleted_toast"),
					                              //: "%1 has been deleted"
					                              qsTr("contact_deleted_message").arg(name))
				}
				core.removed.connect(deleted)
				core.remove()
				contactList.resetSelections()
			})
	}
	function _selectPending() {
		if (initialFriendToDisplay.length === 0)
			return true
		if (contactList.selectContact(initialFriendToDisplay) === -1)
			return false
		initialFriendToDisplay = ""
		return true
	}

	onNoItemButtonPressed: createContact("", "")
	onSelectedContactChanged: {
		if (_editing)
			return
		console.info(LogCategories.friend, "selected contact changed, go to contact details")
		goToContactDetails()
	}
	onInitialFriendToDisplayChanged: {
		if (initialFriendToDisplay.length > 0 && !_selectPending())
			console.info(LogCategories.friend, "Abstract not selected yet: " + initialFriendToDisplay)
	}
	onVisibleChanged: {
		if (!visible) {
			// An edit left unsaved is dropped, not kept half-done in the contact the list shows.
			const form = _editing ? rightPanelStackView.currentItem : null
			if (form && form.contact && form.contact.core.isStored && !form.contact.core.isSaved)
				form.contact.core.undo()
			rightPanelStackView.clear()
			contactList.resetSelections()
		}
	}

	Component {
		id: contactGuiComponent
		FriendGui {}
	}
	// The right panel's pages and the popups, compiled when first shown.
	LazyComponent {
		id: contactDetail
		source: Qt.resolvedUrl("ContactDetail.qml")
	}
	LazyComponent {
		id: contactEdition
		source: Qt.resolvedUrl("../../Form/Contact/ContactEdition.qml")
	}
	LazyComponent {
		id: contactSharedFiles
		source: Qt.resolvedUrl("../../Form/Contact/ContactSharedFiles.qml")
	}
	LazyComponent {
		id: verifyDevicePopupComponent
		source: Qt.resolvedUrl("VerifyDevicePopup.qml")
	}
	LazyComponent {
		id: trustInfoDialogComponent
		source: Qt.resolvedUrl("TrustInfoDialog.qml")
	}

	leftPanelContent: FocusScope {
		id: leftPanel
		objectName: "contactsLeftPanel"
		property real leftMargin: Utils.getSizeWithScreenRatio(45)
		property real rightMargin: Utils.getSizeWithScreenRatio(39)
		Layout.fillWidth: true
		Layout.fillHeight: true

		RowLayout {
			id: title
			anchors.top: parent.top
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.leftMargin: leftPanel.leftMargin
			anchors.rightMargin: leftPanel.rightMargin
			spacing: Utils.getSizeWithScreenRatio(16)
			Text {
				Layout.fillWidth: true
				maximumLineCount: 1
				//: "Contacts"
				text: qsTr("bottom_navigation_contacts_label")
				color: DefaultStyle.main2_700
				font: Typography.h2
			}
			Button {
				id: createContactButton
				objectName: "createContactButton"
				focus: true
				visible: !mainItem._editing
				style: ButtonStyle.noBackground
				icon.source: AppIcons.plusCircle
				icon.width: Utils.getSizeWithScreenRatio(28)
				icon.height: Utils.getSizeWithScreenRatio(28)
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(28)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
				//: "Create new contact"
				Accessible.name: qsTr("create_contact_accessible_name")
				KeyNavigation.down: searchBar.visible ? searchBar : contactList
				onClicked: mainItem.createContact("", "")
			}
		}
		ColumnLayout {
			anchors.top: title.bottom
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.bottom: parent.bottom
			anchors.leftMargin: leftPanel.leftMargin
			spacing: Utils.getSizeWithScreenRatio(38)
			enabled: mainItem.leftPanelEnabled

			SearchBar {
				id: searchBar
				objectName: "contactSearchBar"
				Layout.fillWidth: true
				Layout.rightMargin: leftPanel.rightMargin
				Layout.topMargin: Utils.getSizeWithScreenRatio(18)
				//: "Find contact"
				placeholderText: qsTr("search_bar_look_for_contact_text")
				visible: contactList.haveContacts || text.length > 0
				KeyNavigation.up: createContactButton
				KeyNavigation.down: contactList
			}
			ColumnLayout {
				id: content
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(15)
				Text {
					objectName: "contactsEmptyText"
					Layout.alignment: Qt.AlignHCenter
					Layout.topMargin: Utils.getSizeWithScreenRatio(137)
					visible: !contactList.loading && !contactList.haveContacts
					font: Typography.h4
					text: searchBar.text.length > 0
					      //: "No result…"
					      ? qsTr("list_filter_no_result_found")
					      //: "No contact at the moment"
					      : qsTr("contact_list_empty")
				}
				AllContactListView {
					id: contactList
					objectName: "contactList"
					Layout.fillWidth: true
					Layout.fillHeight: true
					Layout.rightMargin: Utils.getSizeWithScreenRatio(8)
					searchBarText: searchBar.text
					hideSuggestions: true
					sourceFlags: VantropeEnums.MagicSearchSource.Friends | VantropeEnums.MagicSearchSource.FavoriteFriends
					             | VantropeEnums.MagicSearchSource.LdapServers | VantropeEnums.MagicSearchSource.RemoteCardDAV
					onHighlightedContactChanged: mainItem.selectedContact = highlightedContact
					onContactDeletionRequested: contact => mainItem.deleteContact(contact)
					onLoadingChanged: {
						if (!loading && mainItem.initialFriendToDisplay.length > 0)
							Qt.callLater(mainItem._selectPending) // qmllint disable type
					}
				}
			}
		}
	}
}
