import QtQuick
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// A new group's name and participants, under a header with a back and a create button.
// It checks nothing: its users read the name and the picker's selection, and show errors.
FocusScope {
	id: mainItem

	property string formTitle
	property string createGroupButtonText
	property int selectedParticipantsCount: 0
	property alias addParticipantsLayout: addParticipantsLayout
	property alias groupNameItem: groupNameItem
	property alias groupName: groupName

	signal returnRequested()
	signal groupCreationRequested()

	ColumnLayout {
		anchors.fill: parent
		spacing: 0

		RowLayout {
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(10)
			Button {
				id: backGroupCallButton
				objectName: "backGroupCallButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
				style: ButtonStyle.noBackgroundOrange
				icon.source: AppIcons.leftArrow
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				//: "Return"
				Accessible.name: qsTr("return_accessible_name")
				KeyNavigation.down: groupName
				KeyNavigation.left: groupCallButton
				KeyNavigation.right: groupCallButton
				onClicked: mainItem.returnRequested()
			}
			Text {
				objectName: "groupFormTitle"
				Layout.fillWidth: true
				text: mainItem.formTitle
				color: DefaultStyle.main1_500_main
				maximumLineCount: 1
				font.pixelSize: Utils.getSizeWithScreenRatio(18)
				font.weight: Typography.h4.weight
			}
			SmallButton {
				id: groupCallButton
				objectName: "groupCallButton"
				Layout.rightMargin: Utils.getSizeWithScreenRatio(21)
				style: ButtonStyle.main
				text: mainItem.createGroupButtonText
				KeyNavigation.down: addParticipantsLayout
				KeyNavigation.left: backGroupCallButton
				KeyNavigation.right: backGroupCallButton
				onClicked: mainItem.groupCreationRequested()
			}
		}
		FormItemLayout {
			id: groupNameItem
			objectName: "groupNameItem"
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(18)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			enableErrorText: true
			//: "Group name"
			label: qsTr("group_start_dialog_subject_hint")
			//: "Required"
			labelIndication: qsTr("required")
			contentItem: TextField {
				id: groupName
				objectName: "groupName"
				width: parent.width
				height: Utils.getSizeWithScreenRatio(49)
				focus: true
				isError: groupNameItem.errorMessage.length > 0
				Accessible.name: qsTr("group_start_dialog_subject_hint")
				KeyNavigation.down: addParticipantsLayout
			}
		}
		AddParticipantsForm {
			id: addParticipantsLayout
			objectName: "addParticipantsLayout"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(15)
			focus: true
			onSelectedParticipantsCountChanged: mainItem.selectedParticipantsCount = selectedParticipantsCount
		}
	}
}
