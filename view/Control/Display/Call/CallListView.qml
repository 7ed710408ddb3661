pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The application's current calls, one row each, with their actions; in
// transfer mode the current call is left out and each row can take a transfer.
ListView {
	id: mainItem

	property bool isTransferList: false
	property string currentRemoteAddress: AppCpp.calls && AppCpp.calls.currentCall ? AppCpp.calls.currentCall.core.remoteAddress : ""

	signal transferCallToAnotherRequested(CallGui dest)

	// Ringing or not yet answered: such a call cannot take a transfer.
	function isEarly(state) {
		switch (state) {
		case VantropeEnums.CallState.IncomingReceived:
		case VantropeEnums.CallState.PushIncomingReceived:
		case VantropeEnums.CallState.OutgoingInit:
		case VantropeEnums.CallState.OutgoingProgress:
		case VantropeEnums.CallState.OutgoingRinging:
		case VantropeEnums.CallState.OutgoingEarlyMedia:
		case VantropeEnums.CallState.IncomingEarlyMedia:
			return true
		default:
			return false
		}
	}

	spacing: Utils.getSizeWithScreenRatio(15)
	clip: true
	implicitHeight: contentHeight
	onCountChanged: forceLayout()

	model: CallProxy {
		id: callProxy
		// The proxy filters when it gets its source: the flag must be set first.
		showCurrentCall: !mainItem.isTransferList
		Component.onCompleted: sourceModel = AppCpp.calls
	}

	delegate: RowLayout {
		id: callInformationItem

		required property CallGui modelData
		// A row being removed may lose its call before it goes.
		readonly property var callCore: modelData ? modelData.core : null
		readonly property string remoteAddress: callCore ? callCore.remoteAddress : ""
		readonly property bool isConference: !!callCore && callCore.isConference
		property var remoteNameObj: UtilsCpp.getDisplayName(remoteAddress)
		readonly property string subject: callCore && isConference && callCore.conference
		                                  ? callCore.conference.core.subject : ""
		// A conference made by merging calls has no subject: its row keeps the remote party's name.
		property var callName: !SettingsCpp.disableMeetingsFeature && subject.length > 0
		                       ? subject
		                       : remoteNameObj ? (remoteNameObj.value ?? "") : ""
		readonly property int callState: callCore ? callCore.state : VantropeEnums.CallState.Idle

		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(45)
		spacing: Utils.getSizeWithScreenRatio(8)

		Avatar {
			id: delegateAvatar
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			_address: callInformationItem.remoteAddress
			isConference: callInformationItem.isConference
			shadowEnabled: false
			secured: securityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
		}
		ColumnLayout {
			spacing: 0
			Layout.fillWidth: true
			Text {
				id: delegateName
				objectName: "delegateName"
				Layout.fillWidth: true
				text: callInformationItem.callName
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				maximumLineCount: 1
				wrapMode: Text.NoWrap
				elide: Text.ElideRight
			}
			Text {
				id: callStateText
				objectName: "callStateText"
				//: "Meeting" / "Call"
				property string type: callInformationItem.isConference ? qsTr("meeting") : qsTr("call")
				Layout.rightMargin: Utils.getSizeWithScreenRatio(2)
				text: callInformationItem.callState === VantropeEnums.CallState.Paused
				      || callInformationItem.callState === VantropeEnums.CallState.PausedByRemote
				      //: "%1 paused"
				      ? qsTr("paused_call_or_meeting").arg(type)
				      //: "Ongoing %1"
				      : qsTr("ongoing_call_or_meeting").arg(type)
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Utils.getSizeWithScreenRatio(300)
			}
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			id: transferButton
			objectName: "transferButton"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
			Layout.alignment: Qt.AlignVCenter
			visible: mainItem.isTransferList
			         && mainItem.currentRemoteAddress !== callInformationItem.remoteAddress
			         && !mainItem.isEarly(callInformationItem.callState)
			padding: 0
			style: ButtonStyle.noBackground
			icon.source: AppIcons.transferCall
			icon.width: width
			icon.height: height
			//: "Transfer call %1"
			Accessible.name: qsTr("transfer_call_name_accessible_name").arg(callInformationItem.callName)
			onClicked: mainItem.transferCallToAnotherRequested(callInformationItem.modelData)
		}
		Button {
			id: pausingButton
			objectName: "pausingButton"
			property bool pausedByUser: callInformationItem.callState === VantropeEnums.CallState.Paused
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(28)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
			Layout.alignment: Qt.AlignVCenter
			visible: !mainItem.isTransferList
			enabled: callInformationItem.callState !== VantropeEnums.CallState.PausedByRemote
			padding: Utils.getSizeWithScreenRatio(5)
			color: pausedByUser ? DefaultStyle.success_500_main : DefaultStyle.grey_500
			contentImageColor: DefaultStyle.grey_0
			icon.source: pausedByUser ? AppIcons.play : AppIcons.pause
			icon.width: Utils.getSizeWithScreenRatio(18)
			icon.height: Utils.getSizeWithScreenRatio(18)
			Accessible.name: pausedByUser
			                 //: "Resume %1 call"
			                 ? qsTr("resume_call_name_accessible_name").arg(callInformationItem.callName)
			                 //: "Pause %1 call"
			                 : qsTr("pause_call_name_accessible_name").arg(callInformationItem.callName)
			KeyNavigation.left: endCallButton
			KeyNavigation.right: endCallButton
			onClicked: callInformationItem.callCore.lSetPaused(!callInformationItem.callCore.paused)
		}
		SmallButton {
			id: endCallButton
			objectName: "endCallButton"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(38)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
			style: ButtonStyle.phoneRed
			contentImageColor: DefaultStyle.grey_0
			icon.width: Utils.getSizeWithScreenRatio(18)
			icon.height: Utils.getSizeWithScreenRatio(18)
			//: "End %1 call"
			Accessible.name: qsTr("end_call_name_accessible_name").arg(callInformationItem.callName)
			KeyNavigation.left: pausingButton.visible && pausingButton.enabled ? pausingButton : endCallButton
			KeyNavigation.right: pausingButton.visible && pausingButton.enabled ? pausingButton : endCallButton
			onClicked: {
				mainWindow.callTerminatedByUser = true
				mainWindow.endCall(callInformationItem.modelData)
			}
		}
	}
}
