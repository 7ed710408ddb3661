pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The meetings tab: the meeting list, or a meeting being created, on the left; the selected
// meeting's details, or its edition, on the right.
AbstractMainPage {
	id: mainItem

	property ConferenceInfoGui selectedConference: null
	property bool listHasNoItem: false
	property alias leftPanelStackView: leftPanelStackView
	property alias cancelAndDeleteConfDialog: cancelAndDeleteConfDialog
	property alias addParticipants: addParticipants

	signal addParticipantsValidated(var selectedParticipants)

	function _currentLeftName() {
		return leftPanelStackView.currentItem ? leftPanelStackView.currentItem.objectName : ""
	}
	function forceActiveFocus(reason) {
		const panel = leftPanelStackView.currentItem
		// qmllint disable type
		if (panel && panel.newConfButton)
			panel.newConfButton.forceActiveFocus(reason)
		// qmllint enable type
	}
	function _newMeeting() {
		return meetingComponent.createObject(mainItem)
	}
	function _create(meeting) {
		selectedConference = meeting
		const panel = leftPanelStackView.push(createConf, { "conferenceInfoGui": meeting })
		if (panel)
			panel.forceActiveFocus()
	}
	function createPreFilledMeeting(subject, addresses) {
		const meeting = _newMeeting()
		selectedConference = meeting
		meeting.core.resetParticipants(addresses)
		meeting.core.subject = subject
		_create(meeting)
	}
	function editConference(confInfoGui = null) {
		if (!confInfoGui) {
			_create(_newMeeting())
			return
		}
		selectedConference = confInfoGui
		const panel = rightPanelStackView.push(editConf, { "conferenceInfoGui": confInfoGui })
		if (panel)
			panel.forceActiveFocus()
	}

	//: "Create meeting"
	noItemButtonText: qsTr("meetings_add")
	//: "No meeting"
	emptyListText: qsTr("meetings_list_empty")
	newItemIconSource: AppIcons.plusCircle
	rightPanelColor: selectedConference ? DefaultStyle.grey_0 : DefaultStyle.grey_100
	showDefaultItem: _currentLeftName() === "listLayout" && listHasNoItem
	rightPanelStackTopMargin: Utils.getSizeWithScreenRatio(45)
	rightPanelStackBottomMargin: Utils.getSizeWithScreenRatio(30)
	onNoItemButtonPressed: editConference()

	onSelectedConferenceChanged: {
		rightPanelStackView.clear(Control.StackView.Immediate)
		if (_currentLeftName() === "createConf")
			return
		if (selectedConference && selectedConference.core && selectedConference.core.haveModel)
			rightPanelStackView.push(meetingDetail, Control.StackView.Immediate)
	}
	// A hidden page comes back on a new list; an unsaved meeting goes nowhere.
	onVisibleChanged: {
		if (!visible) {
			leftPanelStackView.clear(Control.StackView.Immediate)
			leftPanelStackView.push(listLayout, Control.StackView.Immediate)
		}
	}

	Component {
		id: meetingComponent
		ConferenceInfoGui {}
	}

	Dialog {
		id: cancelAndDeleteConfDialog
		objectName: "cancelAndDeleteConfDialog"
		property ConferenceInfoGui confInfoToDelete: null
		property bool cancel: false
		signal cancelRequested()

		text: cancel
		      //: "Would you like to cancel and delete this meeting?"
		      ? qsTr("meeting_schedule_cancel_dialog_message")
		      //: "Would you like to delete this meeting?"
		      : qsTr("meeting_schedule_delete_dialog_message")
		buttons: [
			BigButton {
				objectName: "cancelAndDeleteButton"
				visible: cancelAndDeleteConfDialog.cancel
				style: ButtonStyle.main
				//: "Cancel and delete"
				text: qsTr("meeting_schedule_cancel_and_delete_action")
				onClicked: {
					cancelAndDeleteConfDialog.cancelRequested()
					cancelAndDeleteConfDialog.accepted()
					cancelAndDeleteConfDialog.close()
				}
			},
			BigButton {
				objectName: "deleteOnlyButton"
				style: ButtonStyle.main
				text: cancelAndDeleteConfDialog.cancel
				      //: "Delete only"
				      ? qsTr("meeting_schedule_delete_only_action")
				      //: "Delete"
				      : qsTr("meeting_schedule_delete_action")
				onClicked: {
					cancelAndDeleteConfDialog.accepted()
					cancelAndDeleteConfDialog.close()
				}
			},
			BigButton {
				objectName: "deleteBackButton"
				style: ButtonStyle.secondary
				//: "Back"
				text: qsTr("back_action")
				onClicked: {
					cancelAndDeleteConfDialog.rejected()
					cancelAndDeleteConfDialog.close()
				}
			}
		]
		onCancelRequested: {
			if (!confInfoToDelete)
				return
			mainItem._cancelling = confInfoToDelete
			confInfoToDelete.core.lCancelConferenceInfo()
		}
		// A deletion sent while the cancellation is under way would be undone by its answer,
		// which stores the cancelled meeting again: it waits for that answer.
		onAccepted: if (confInfoToDelete && confInfoToDelete !== mainItem._cancelling) confInfoToDelete.core.lDeleteConferenceInfo()
	}
	property ConferenceInfoGui _cancelling: null
	Connections {
		target: mainItem._cancelling ? mainItem._cancelling.core : null
		function onConferenceSchedulerStateChanged() {
			const core = mainItem._cancelling.core
			if (core.schedulerState !== VantropeEnums.ConferenceSchedulerState.Ready
			    && core.schedulerState !== VantropeEnums.ConferenceSchedulerState.Error)
				return
			mainItem._cancelling = null
			core.lDeleteConferenceInfo()
		}
	}

	leftPanelContent: Item {
		Layout.fillWidth: true
		Layout.fillHeight: true
		Control.StackView {
			id: leftPanelStackView
			objectName: "meetingLeftStack"
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(45)
			clip: true
			initialItem: listLayout
		}
	}

	Component {
		id: listLayout
		MeetingListLayout {
			page: mainItem
		}
	}
	Component {
		id: createConf
		MeetingCreationPanel {
			page: mainItem
		}
	}
	Component {
		id: editConf
		MeetingEditionPanel {
			page: mainItem
		}
	}
	Component {
		id: addParticipants
		MeetingParticipantsPanel {
			page: mainItem
		}
	}
	Component {
		id: meetingDetail
		MeetingDetail {
			page: mainItem
		}
	}
}
