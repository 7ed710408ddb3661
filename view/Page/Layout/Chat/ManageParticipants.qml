import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Edits a group's participant list: the whole picked list is sent on Apply, and the panel is done
// once the conversation publishes a new list.
Rectangle {
	id: mainItem

	property ChatGui chatGui: null
	property bool isDone: false
	// How long the waiting popup waits for the new list: a request the focus ignores (a removal by
	// someone who lost the admin rights meanwhile) must not leave the window blocked.
	property int waitLimit: 30000

	signal done()

	color: DefaultStyle.surface
	implicitHeight: content.implicitHeight
	Layout.fillWidth: true
	Layout.fillHeight: true
	Layout.topMargin: Utils.getSizeWithScreenRatio(9)
	Layout.leftMargin: Utils.getSizeWithScreenRatio(17)
	Layout.rightMargin: Utils.getSizeWithScreenRatio(10)

	function _currentAddresses() {
		return mainItem.chatGui ? mainItem.chatGui.core.participantsAddresses : []
	}
	function _showError() {
		//: "Error"
		UtilsCpp.showInformationPopup(qsTr("info_popup_error_title"),
		                              //: "Error while setting participants !"
		                              qsTr("info_popup_manage_participant_error_message"), false)
	}

	Timer {
		id: waitTimer
		interval: mainItem.waitLimit
		onTriggered: {
			mainWindow.closeLoadingPopup()
			mainItem._showError()
		}
	}

	Connections {
		target: mainItem.chatGui ? mainItem.chatGui.core : null
		enabled: !!mainItem.chatGui
		function onParticipantAddressesChanged(success) {
			if (!success) {
				mainItem._showError()
			} else if (!mainItem.isDone) {
				//: "Updating participants ..."
				mainWindow.showLoadingPopup(qsTr("manage_participant_waiting_popup"), false, undefined)
				waitTimer.restart()
			}
		}
		function onParticipantsChanged() {
			waitTimer.stop()
			mainWindow.closeLoadingPopup()
			mainItem.isDone = true
			mainItem.done()
		}
	}

	ColumnLayout {
		id: content
		anchors.fill: parent
		anchors.leftMargin: Utils.getSizeWithScreenRatio(17)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(10)
		anchors.topMargin: Utils.getSizeWithScreenRatio(17)
		spacing: Utils.getSizeWithScreenRatio(5)

		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(5)
			BigButton {
				id: manageParticipantsBackButton
				objectName: "manageParticipantsBackButton"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.leftArrow
				onClicked: mainItem.done()
			}
			Text {
				objectName: "manageParticipantsTitle"
				Layout.fillWidth: true
				//: "Participants"
				text: qsTr("group_infos_manage_participants")
				color: DefaultStyle.main2_600
				font: Typography.h4
				maximumLineCount: 1
				elide: Text.ElideRight
			}
			MediumButton {
				id: manageParticipantsApplyButton
				objectName: "manageParticipantsApplyButton"
				//: "Apply"
				text: qsTr("apply_button_text")
				onClicked: {
					if (mainItem.chatGui)
						mainItem.chatGui.core.lSetParticipantsAddresses(manageParticipantsLayout.selectedParticipants)
				}
			}
		}
		AddParticipantsForm {
			id: manageParticipantsLayout
			objectName: "manageParticipantsLayout"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(9)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(17)
			Layout.alignment: Qt.AlignVCenter
			focus: true
			selectedParticipants: mainItem._currentAddresses()
			// Shown again: edits not applied are dropped.
			onVisibleChanged: {
				if (visible)
					selectedParticipants = mainItem._currentAddresses()
			}
		}
		Item {
			Layout.fillHeight: true
		}
	}
}
