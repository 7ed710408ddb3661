import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The participants of a meeting being made or changed, picked from the contacts: Apply hands
// them to the page; the panel that opened this one writes them into the meeting.
FocusScope {
	id: addParticipantInItem

	required property var page
	property int overridenWidth: 0
	property Control.StackView container
	property ConferenceInfoGui conferenceInfoGui

	ColumnLayout {
		id: addParticipantsLayout
		anchors.top: parent.top
		anchors.bottom: parent.bottom
		anchors.horizontalCenter: parent.horizontalCenter
		width: addParticipantInItem.overridenWidth > 0 ? addParticipantInItem.overridenWidth : addParticipantInItem.width
		spacing: Utils.getSizeWithScreenRatio(18)

		ColumnLayout {
			Layout.fillWidth: true
			Layout.alignment: Qt.AlignHCenter
			// Clear of the panel's edge, as the search field below is.
			Layout.rightMargin: Utils.getSizeWithScreenRatio(28)
			spacing: Utils.getSizeWithScreenRatio(4)
			RowLayout {
				id: addParticipantsButtons
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(10)
				Button {
					id: addParticipantsBackButton
					objectName: "participantsBackButton"
					//: "Back"
					Accessible.name: qsTr("back_action")
					style: ButtonStyle.noBackgroundOrange
					icon.source: AppIcons.leftArrow
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					KeyNavigation.right: addButton
					KeyNavigation.down: addParticipantsForm
					onClicked: addParticipantInItem.container.pop()
				}
				Text {
					Layout.fillWidth: true
					//: "Add participants"
					text: qsTr("meeting_schedule_add_participants_title")
					color: DefaultStyle.main1_500_main
					maximumLineCount: 1
					font.pixelSize: Utils.getSizeWithScreenRatio(18)
					font.weight: Typography.h4.weight
				}
				SmallButton {
					id: addButton
					objectName: "participantsApplyButton"
					style: ButtonStyle.main
					//: "Apply"
					text: qsTr("meeting_schedule_add_participants_apply")
					enabled: addParticipantsForm.selectedParticipantsCount !== 0
					focus: enabled
					KeyNavigation.left: addParticipantsBackButton
					KeyNavigation.down: addParticipantsForm
					onClicked: addParticipantInItem.page.addParticipantsValidated(addParticipantsForm.selectedParticipants)
				}
			}
			Text {
				objectName: "participantsCountLine"
				Layout.leftMargin: addParticipantsBackButton.width + addParticipantsButtons.spacing
				//: "%n selected participant(s)"
				text: qsTr("group_call_participant_selected", "", addParticipantsForm.selectedParticipantsCount)
				      .arg(addParticipantsForm.selectedParticipantsCount)
				color: DefaultStyle.main2_500_main
				maximumLineCount: 1
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
			}
		}
		AddParticipantsForm {
			id: addParticipantsForm
			objectName: "addParticipantsForm"
			Layout.fillWidth: true
			Layout.fillHeight: true
			conferenceInfoGui: addParticipantInItem.conferenceInfoGui
			participantscSrollBarRightMargin: 0
		}
	}
}
