import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Picks SIP addresses from the contacts: the picked ones as a grid of avatars that can be
// pruned, a search field and the contact list with multiple selection. Sends nothing itself.
// Not a Bound file: Qt 6.4 cannot make the grid's header declared in one.
FocusScope {
	id: mainItem

	//: "Find contacts"
	property string placeHolderText: qsTr("search_bar_search_contacts_placeholder")
	property var selectedParticipants: []
	property int selectedParticipantsCount: selectedParticipants.length
	property ConferenceInfoGui conferenceInfoGui
	property color searchBarColor: DefaultStyle.grey_100
	property color searchBarBorderColor: "transparent"
	property int participantscSrollBarRightMargin: Utils.getSizeWithScreenRatio(8)

	function _sameList(a, b) {
		if (!a || !b || a.length !== b.length)
			return false
		for (let i = 0; i < a.length; ++i)
			if (a[i] !== b[i])
				return false
		return true
	}
	// The copy back to the list is a binding: an equal copy starts no further round.
	function _copySelection() {
		const chosen = contactList.selectedContacts
		if (!_sameList(chosen, selectedParticipants))
			selectedParticipants = chosen.slice()
	}

	// The list writes its own selection, which ends a binding: an assignment from outside is
	// handed on here.
	onSelectedParticipantsChanged: {
		if (!_sameList(contactList.selectedContacts, selectedParticipants))
			contactList.selectedContacts = selectedParticipants.slice()
	}

	ColumnLayout {
		anchors.fill: parent
		spacing: Utils.getSizeWithScreenRatio(15)

		GridView {
			id: participantList
			objectName: "selectedParticipantsGrid"
			Layout.fillWidth: true
			Layout.preferredHeight: contentHeight
			Layout.maximumHeight: mainItem.height / 3
			visible: contentHeight > 0
			clip: true
			cellWidth: Utils.getSizeWithScreenRatio(68)
			cellHeight: Utils.getSizeWithScreenRatio(80)
			model: mainItem.selectedParticipants
			// Up on the first cell leaves the grid; the grid still moves on its own arrows.
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Up && currentIndex <= 0)
					nextItemInFocusChain(false).forceActiveFocus()
				event.accepted = false
			}
			header: ColumnLayout {
				width: participantList.width
				Text {
					objectName: "selectedParticipantsCount"
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignLeft
					maximumLineCount: 1
					visible: mainItem.selectedParticipantsCount > 0
					//: "%n selected participant(s)"
					text: qsTr("add_participant_selected_count", "", mainItem.selectedParticipantsCount)
					      .arg(mainItem.selectedParticipantsCount)
					color: DefaultStyle.grey_1000
					font.pixelSize: Utils.getSizeWithScreenRatio(12)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
				Item {
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(10)
				}
			}
			delegate: FocusScope {
				id: cell
				required property var modelData
				width: Utils.getSizeWithScreenRatio(68)
				height: Utils.getSizeWithScreenRatio(80)
				ColumnLayout {
					width: Utils.getSizeWithScreenRatio(50)
					spacing: Utils.getSizeWithScreenRatio(4)
					Item {
						id: participantItem
						property var nameObj: UtilsCpp.getDisplayName(cell.modelData)
						property string displayName: nameObj ? (nameObj.value ?? "") : ""
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(50)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
						Layout.alignment: Qt.AlignHCenter
						Avatar {
							anchors.fill: parent
							_address: cell.modelData
							shadowEnabled: false
							secured: friendSecurityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
						}
						Button {
							objectName: "removeSelectedParticipant"
							anchors.top: parent.top
							anchors.right: parent.right
							width: Utils.getSizeWithScreenRatio(17)
							height: Utils.getSizeWithScreenRatio(17)
							padding: 0
							icon.source: AppIcons.closeX
							icon.width: Utils.getSizeWithScreenRatio(12)
							icon.height: Utils.getSizeWithScreenRatio(12)
							style: ButtonStyle.whiteSelected
							shadowEnabled: true
							activeFocusOnTab: true
							//: "Remove participant %1"
							Accessible.name: qsTr("remove_participant_accessible_name").arg(participantItem.displayName)
							onClicked: contactList.removeSelectedContactByAddress(cell.modelData)
						}
					}
					Text {
						objectName: "selectedParticipantName"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(50)
						Layout.alignment: Qt.AlignHCenter
						text: participantItem.displayName
						maximumLineCount: 1
						wrapMode: Text.WrapAnywhere
						clip: true
						color: DefaultStyle.main2_700
						font.pixelSize: Typography.p3.pixelSize
						font.weight: Typography.p3.weight
						font.capitalization: Font.Capitalize
					}
				}
			}
			Control.ScrollBar.vertical: ScrollBar {
				id: scrollbar
				anchors.top: participantList.top
				anchors.bottom: participantList.bottom
				anchors.right: participantList.right
				anchors.rightMargin: mainItem.participantscSrollBarRightMargin
				active: true
				interactive: true
				policy: Control.ScrollBar.AsNeeded
				visible: participantList.contentHeight > participantList.height
			}
		}

		SearchBar {
			id: searchBar
			objectName: "participantsSearchBar"
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(6)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(28)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			placeholderText: mainItem.placeHolderText
			color: mainItem.searchBarColor
			borderColor: mainItem.searchBarBorderColor
			focus: participantList.count === 0
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Up) {
					if (participantList.count > 0)
						participantList.forceActiveFocus()
					else
						searchBar.nextItemInFocusChain(false).forceActiveFocus()
					event.accepted = true
				} else if (event.key === Qt.Key_Down) {
					contactList.forceActiveFocus()
					event.accepted = true
				}
			}
		}

		ColumnLayout {
			id: content
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: Utils.getSizeWithScreenRatio(15)
			Text {
				objectName: "participantsEmptyText"
				Layout.alignment: Qt.AlignHCenter
				Layout.topMargin: Utils.getSizeWithScreenRatio(137)
				visible: !contactList.loading && contactList.count === 0
				text: searchBar.text.length !== 0
				      //: "No result found…"
				      ? qsTr("list_filter_no_result_found")
				      //: "No contact for the moment"
				      : qsTr("contact_list_empty")
				font.pixelSize: Typography.h4.pixelSize
				font.weight: Typography.h4.weight
			}
			AllContactListView {
				id: contactList
				objectName: "participantsContactList"
				Layout.fillWidth: true
				Layout.fillHeight: true
				itemsRightMargin: Utils.getSizeWithScreenRatio(28)
				multiSelectionEnabled: true
				showContactMenu: false
				showMe: false
				confInfoGui: mainItem.conferenceInfoGui
				selectedContacts: mainItem.selectedParticipants.slice()
				searchBarText: searchBar.text
				onSelectedContactsChanged: Qt.callLater(mainItem._copySelection) // qmllint disable type
				onContactAddedToSelection: address => contactList.addContactToSelection(address)
				onContactRemovedFromSelection: address => contactList.removeSelectedContactByAddress(address)
			}
		}
	}
}
