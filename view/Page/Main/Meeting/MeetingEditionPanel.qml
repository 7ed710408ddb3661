import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// A scheduled meeting changed in place: its title in the header, the rest in the form; Save
// hands it to the scheduler and the panel follows the update to its end.
FocusScope {
	id: editFocusScope
	objectName: "editConf"

	required property var page
	property ConferenceInfoGui conferenceInfoGui
	readonly property ConferenceInfoCore _core: conferenceInfoGui ? conferenceInfoGui.core : null
	readonly property var _window: UtilsCpp.getMainWindow()

	function _closeLoading() {
		if (_window)
			_window.closeLoadingPopup()
	}
	function save() {
		const core = page.selectedConference.core
		if (core.subject.length === 0 || core.participantCount === 0) {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
			                              //: "Please fill the title and select at least one participant"
			                              qsTr("meeting_schedule_mandatory_field_not_filled_toast"), false)
			return
		}
		if (core.duration <= 0) {
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
			                              //: "The end of the conference must be more recent than its beginning"
			                              qsTr("meeting_schedule_duration_error_toast"), false)
			return
		}
		core.save()
	}

	Connections {
		target: editFocusScope._core
		function onConferenceSchedulerStateChanged() {
			const state = editFocusScope._core.schedulerState
			editFocusScope.enabled = state !== VantropeEnums.ConferenceSchedulerState.AllocationPending
			if (state === VantropeEnums.ConferenceSchedulerState.Ready) {
				editFocusScope._closeLoading()
				editFocusScope.page.rightPanelStackView.pop()
				//: "Saved"
				UtilsCpp.showInformationPopup(qsTr("saved"),
				                              //: "Meeting updated"
				                              qsTr("meeting_info_updated_toast"), true)
			} else if (state === VantropeEnums.ConferenceSchedulerState.AllocationPending
			           || state === VantropeEnums.ConferenceSchedulerState.Updating) {
				const core = editFocusScope._core
				if (editFocusScope._window)
					//: "Meeting update in progress…"
					editFocusScope._window.showLoadingPopup(qsTr("meeting_schedule_edit_in_progress"), true,
					                                        () => core.undo())
			} else if (state === VantropeEnums.ConferenceSchedulerState.Error) {
				UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
				                              //: "Failed to update meeting !"
				                              qsTr("meeting_failed_to_edit_toast"), false)
				editFocusScope._closeLoading()
			}
		}
		function onSaveFailed() {
			editFocusScope._closeLoading()
		}
	}
	Connections {
		target: editFocusScope.page
		function onAddParticipantsValidated(selectedParticipants) {
			editFocusScope._core.resetParticipants(selectedParticipants)
			editFocusScope.page.rightPanelStackView.pop()
		}
	}

	ColumnLayout {
		id: editLayout
		anchors.top: parent.top
		anchors.horizontalCenter: parent.horizontalCenter
		width: Utils.getSizeWithScreenRatio(393)
		spacing: 0

		Section {
			Layout.fillWidth: true
			content: RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(16)
				Button {
					id: backButton
					objectName: "editBackButton"
					//: "Back"
					Accessible.name: qsTr("back_action")
					style: ButtonStyle.noBackground
					icon.source: AppIcons.leftArrow
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					KeyNavigation.right: titleText
					KeyNavigation.left: saveButton
					KeyNavigation.down: conferenceEdit
					KeyNavigation.up: conferenceEdit
					onClicked: {
						editFocusScope._core.undo()
						editFocusScope.page.rightPanelStackView.pop()
					}
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(8)
					EffectImage {
						imageSource: AppIcons.videoconference
						colorizationColor: DefaultStyle.main2_600
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					}
					TextInput {
						id: titleText
						objectName: "editTitleField"
						//: "Meeting title"
						Accessible.name: qsTr("meeting_schedule_subject_accessible_name")
						Layout.fillWidth: true
						clip: true
						color: DefaultStyle.main2_600
						font.pixelSize: Utils.getSizeWithScreenRatio(20)
						font.weight: Typography.h4.weight
						activeFocusOnTab: true
						KeyNavigation.right: saveButton
						KeyNavigation.left: backButton
						KeyNavigation.down: conferenceEdit
						KeyNavigation.up: conferenceEdit
						Component.onCompleted: text = editFocusScope.page.selectedConference.core.subject
						onActiveFocusChanged: if (activeFocus) selectAll()
						onTextEdited: editFocusScope.page.selectedConference.core.subject = text
					}
					SmallButton {
						id: saveButton
						objectName: "editSaveButton"
						style: ButtonStyle.main
						//: "Save"
						text: qsTr("save")
						focus: true
						KeyNavigation.right: backButton
						KeyNavigation.left: titleText
						KeyNavigation.down: conferenceEdit
						KeyNavigation.up: conferenceEdit
						onClicked: editFocusScope.save()
					}
				}
			}
		}
		MeetingForm {
			id: conferenceEdit
			objectName: "conferenceEdit"
			Layout.fillWidth: true
			isCreation: false
			conferenceInfoGui: editFocusScope.conferenceInfoGui
			onAddParticipantsRequested: {
				const stack = editFocusScope.page.rightPanelStackView
				stack.push(editFocusScope.page.addParticipants, {
					"conferenceInfoGui": editFocusScope.conferenceInfoGui,
					"container": stack,
					"overridenWidth": Utils.getSizeWithScreenRatio(393)
				})
			}
		}
	}
}
