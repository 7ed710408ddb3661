import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// The participants page of the calls window's side panel: the meeting's participant list with
// the administrators' tools, and the picker that invites more people into it. The panel's header
// follows the page: the list's title and link button, or the picker's return and validate row.
Control.Control {
	id: participantControl

	property var window
	property var panel
	readonly property alias participantsStack: participantsStack
	// The link button of the header, made anew each time the list shows.
	property Item _linkButton: null

	objectName: "participantListPanel"
	width: panel ? panel.contentLoader.width : 0
	// The control sizes its content item to itself: the panel's room goes here, not to the stack.
	height: panel ? panel.contentItemHeight : 0
	Keys.onEscapePressed: event => panel.hideOnEscape(event)

	function _listTitle(list) {
		//: "Participants (%1)"
		panel.headerTitleText = qsTr("conference_participants_list_title").arg(list.count)
	}
	function _pickerSubtitle(count) {
		//: "%1 selected participant(s)"
		panel.headerSubtitleText = qsTr("group_call_participant_selected", "", count).arg(count)
	}
	function _showLinkButton() {
		if (_linkButton)
			_linkButton.destroy()
		_linkButton = linkButtonComp.createObject(panel)
		panel.customHeaderButtons = [_linkButton]
	}

	Component.onDestruction: if (_linkButton) _linkButton.destroy()

	Connections {
		target: participantControl.panel
		function onReturnRequested() {
			participantsStack.pop()
		}
		function onValidateRequested() {
			const list = participantsStack.get(0) as ParticipantListView
			if (list)
				list.model.addAddresses(participantsStack.selectedParticipants)
			participantsStack.pop()
		}
	}

	// Made at once: it holds ids that the rest of the file reads.
	contentItem: Control.StackView { // qmllint disable deferred-property-id
		id: participantsStack
		objectName: "participantsStack"

		// The addresses the picker has chosen so far.
		property var selectedParticipants: []

		initialItem: participantListComp

		onCurrentItemChanged: {
			if (!currentItem)
				return
			const index = currentItem.Control.StackView.index
			participantControl.panel.headerStack.currentIndex = index
			if (index === 0) {
				participantControl.panel.headerSubtitleText = ""
				participantControl._listTitle(currentItem)
			} else {
				//: "Add participants"
				participantControl.panel.headerTitleText = qsTr("meeting_schedule_add_participants_title")
				participantControl._pickerSubtitle(currentItem.selectedParticipants.length)
				// A picker left by its return button took its choice with it.
				selectedParticipants = currentItem.selectedParticipants.slice()
			}
		}
	}

	Component {
		id: participantListComp
		ParticipantListView {
			id: participantList
			objectName: "participantListView"
			call: participantControl.window ? participantControl.window.call : null
			height: contentHeight
			width: parent ? parent.width : 0
			rightMargin: 0
			onVisibleChanged: {
				if (visible) {
					participantControl._showLinkButton()
					participantControl._listTitle(participantList)
				}
			}
			onCountChanged: participantControl._listTitle(participantList)
			onAddParticipantRequested: participantsStack.push(addParticipantComp)
		}
	}
	Component {
		id: addParticipantComp
		AddParticipantsForm {
			id: addParticipantLayout
			objectName: "addParticipantLayout"
			width: participantsStack.width
			height: participantsStack.height
			searchBarColor: DefaultStyle.surface
			searchBarBorderColor: DefaultStyle.grey_200
			onSelectedParticipantsCountChanged: {
				participantControl._pickerSubtitle(selectedParticipantsCount)
				participantsStack.selectedParticipants = selectedParticipants.slice()
			}
		}
	}
	Component {
		id: linkButtonComp
		PopupButton {
			id: linkButton
			objectName: "shareLinkButton"
			//: "meeting link"
			popUpTitle: qsTr("conference_share_link_menu_accessible_name")
			popup.contentItem: IconLabelButton {
				objectName: "shareLinkEntry"
				icon.source: AppIcons.shareNetwork
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				//: "Share meeting link"
				text: qsTr("conference_share_link_title")
				onClicked: {
					const window = participantControl.window
					UtilsCpp.copyToClipboard(window.conference ? window.conference.core.uri
					                                           : window.call.core.remoteAddress)
					//: "Copied"
					window.showInformationPopup(qsTr("copied"),
					                            //: "Meeting link has been copied to the clipboard"
					                            qsTr("information_popup_meeting_address_copied_to_clipboard"), true)
				}
			}
		}
	}
}
