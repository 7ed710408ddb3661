import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// A new meeting: the form under a header with the way back and the create button; follows the
// scheduling with a loading popup and closes once the meeting is created.
FocusScope {
	id: createConfLayout
	objectName: "createConf"

	required property var page
	property ConferenceInfoGui conferenceInfoGui
	readonly property ConferenceInfoCore _core: conferenceInfoGui ? conferenceInfoGui.core : null
	readonly property var _window: UtilsCpp.getMainWindow()

	// The page makes the meeting for this panel alone: it goes with the panel, created or not.
	Component.onDestruction: {
		if (conferenceInfoGui)
			conferenceInfoGui.destroy()
	}

	function _showLoading(cancel) {
		//: "Creation in progress…"
		if (_window)
			_window.showLoadingPopup(qsTr("meeting_schedule_creation_in_progress"), true, cancel)
	}
	function _closeLoading() {
		if (_window)
			_window.closeLoadingPopup()
	}
	function create() {
		if (_core.subject.length === 0 || _core.participantCount === 0) {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
			                              //: "Please fill the title and select at least one participant"
			                              qsTr("meeting_schedule_mandatory_field_not_filled_toast"), false)
			return
		}
		if (_core.duration <= 0) {
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
			                              //: "The end of the conference must be more recent than its beginning"
			                              qsTr("meeting_schedule_duration_error_toast"), false)
			return
		}
		_core.save()
		const core = _core
		_showLoading(() => core.lCancelCreation())
	}

	Connections {
		target: createConfLayout._core
		function onConferenceSchedulerStateChanged() {
			const state = createConfLayout._core.schedulerState
			if (state === VantropeEnums.ConferenceSchedulerState.Ready) {
				createConfLayout.page.leftPanelStackView.pop()
				//: "New meeting"
				UtilsCpp.showInformationPopup(qsTr("meeting_schedule_title"),
				                              //: "Meeting successfully created"
				                              qsTr("meeting_info_created_toast"), true)
				createConfLayout._closeLoading()
			} else if (state === VantropeEnums.ConferenceSchedulerState.AllocationPending
			           || state === VantropeEnums.ConferenceSchedulerState.Updating) {
				// The allocation is under way: cancelling withdraws it as well as closing the panel,
				// so that no meeting is made and no invitation sent behind the user's back.
				const core = createConfLayout._core
				const stack = createConfLayout.page.leftPanelStackView
				createConfLayout._showLoading(() => {
					core.lCancelCreation()
					stack.pop()
				})
			} else if (state === VantropeEnums.ConferenceSchedulerState.Error) {
				UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
				                              //: "Failed to create meeting!"
				                              qsTr("meeting_failed_to_schedule_toast"), false)
				createConfLayout._closeLoading()
			} else {
				createConfLayout._closeLoading()
			}
			createConfLayout.enabled = state !== VantropeEnums.ConferenceSchedulerState.AllocationPending
		}
		function onSaveFailed() {
			createConfLayout._closeLoading()
		}
	}
	Connections {
		target: createConfLayout.page
		function onAddParticipantsValidated(selectedParticipants) {
			createConfLayout._core.resetParticipants(selectedParticipants)
			createConfLayout.page.leftPanelStackView.pop()
		}
	}

	ColumnLayout {
		anchors.fill: parent
		spacing: Utils.getSizeWithScreenRatio(33)

		RowLayout {
			Layout.fillWidth: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(35)
			spacing: Utils.getSizeWithScreenRatio(5)
			Button {
				id: backButton
				objectName: "createBackButton"
				//: "Back"
				Accessible.name: qsTr("back_action")
				style: ButtonStyle.noBackground
				icon.source: AppIcons.leftArrow
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				focus: true
				KeyNavigation.right: createButton
				KeyNavigation.down: meetingSetup
				onClicked: {
					createConfLayout._core.undo()
					createConfLayout.page.leftPanelStackView.pop()
				}
			}
			Text {
				Layout.fillWidth: true
				//: "New meeting"
				text: qsTr("meeting_schedule_title")
				color: DefaultStyle.main2_700
				font.pixelSize: Typography.h3.pixelSize
				font.weight: Typography.h3.weight
			}
			Item {
				Layout.fillWidth: true
			}
			SmallButton {
				id: createButton
				objectName: "createButton"
				//: "Create"
				text: qsTr("create")
				style: ButtonStyle.main
				KeyNavigation.left: backButton
				KeyNavigation.down: meetingSetup
				onClicked: createConfLayout.create()
			}
		}

		Control.ScrollView {
			id: scrollView
			Layout.fillWidth: true
			Layout.fillHeight: true
			contentHeight: meetingSetup.height
			contentWidth: width
			Control.ScrollBar.horizontal.policy: Control.ScrollBar.AlwaysOff
			Control.ScrollBar.vertical: ScrollBar {
				id: meetingScrollBar
				parent: scrollView
				anchors.top: scrollView.top
				anchors.bottom: scrollView.bottom
				anchors.right: scrollView.right
				anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
				visible: meetingSetup.height > scrollView.height
			}
			MeetingForm {
				id: meetingSetup
				objectName: "meetingSetup"
				x: 0
				width: scrollView.width - Utils.getSizeWithScreenRatio(35)
				conferenceInfoGui: createConfLayout.conferenceInfoGui
				isCreation: true
				onAddParticipantsRequested: {
					const stack = createConfLayout.page.leftPanelStackView
					stack.push(createConfLayout.page.addParticipants, {
						"conferenceInfoGui": createConfLayout.conferenceInfoGui,
						"container": stack,
						"overridenWidth": stack.width
					})
				}
			}
		}
	}
}
