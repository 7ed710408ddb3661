import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// A one-to-one call: the remote video, or the caller's avatar and name without it, the movable
// local preview while the camera sends, and why the call ended once it has.
Rectangle {
	id: mainItem

	property CallGui call: null
	property bool callTerminatedByUser: false

	readonly property var callState: call ? call.core.state : VantropeEnums.CallState.Idle
	readonly property bool callEnded: callState === VantropeEnums.CallState.End
	                                  || callState === VantropeEnums.CallState.Error
	                                  || callState === VantropeEnums.CallState.Released
	readonly property bool remoteVideoShown: !!call && call.core.remoteVideoEnabled && !callEnded
	property bool callStarted: false

	onCallStateChanged: if (callState === VantropeEnums.CallState.StreamsRunning
	                            || callState === VantropeEnums.CallState.Connected) callStarted = true
	onCallChanged: callStarted = false

	color: DefaultStyle.callSurface
	radius: Utils.getSizeWithScreenRatio(15)
	clip: true

	CameraGui {
		id: remoteVideo
		objectName: "remoteVideo"
		anchors.fill: parent
		visible: mainItem.remoteVideoShown && isReady
		call: mainItem.remoteVideoShown ? mainItem.call : null
		qmlName: "remoteVideo"
	}

	ColumnLayout {
		anchors.centerIn: parent
		visible: !remoteVideo.visible
		spacing: Utils.getSizeWithScreenRatio(15)
		Avatar {
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(120)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(120)
			call: mainItem.call
			_address: mainItem.call ? mainItem.call.core.remoteAddress : ""
			displayNameVal: mainItem.call ? mainItem.call.core.remoteName : ""
		}
		Text {
			objectName: "callLayoutRemoteName"
			Layout.alignment: Qt.AlignHCenter
			Layout.maximumWidth: mainItem.width - Utils.getSizeWithScreenRatio(40)
			elide: Text.ElideRight
			text: mainItem.call ? mainItem.call.core.remoteName : ""
			color: DefaultStyle.grey_0
			font.pixelSize: Typography.h3.pixelSize
			font.weight: Typography.h3.weight
		}
		Text {
			objectName: "callLayoutRemoteAddress"
			Layout.alignment: Qt.AlignHCenter
			Layout.maximumWidth: mainItem.width - Utils.getSizeWithScreenRatio(40)
			elide: Text.ElideRight
			text: mainItem.call ? mainItem.call.core.remoteAddress : ""
			color: DefaultStyle.grey_0
			font.pixelSize: Typography.p1.pixelSize
			font.weight: Typography.p1.weight
		}
		Text {
			objectName: "callEndedText"
			Layout.alignment: Qt.AlignHCenter
			visible: mainItem.callEnded
			color: DefaultStyle.grey_0
			font.pixelSize: Typography.h4.pixelSize
			font.weight: Typography.h4.weight
			text: !mainItem.callEnded ? ""
			      : mainItem.call.core.isConference ? qsTr("meeting_event_conference_destroyed") //: "The meeting has ended"
			      : mainItem.callTerminatedByUser ? qsTr("call_ended_by_user") //: "You have ended the call"
			      : mainItem.callStarted ? qsTr("call_ended_by_remote") //: "Your caller has ended the call"
			      : mainItem.call.core.lastErrorMessage
		}
	}

	Item {
		id: previewHome
		anchors.right: parent.right
		anchors.bottom: parent.bottom
		anchors.margins: Utils.getSizeWithScreenRatio(10)
		width: Utils.getSizeWithScreenRatio(240)
		height: Utils.getSizeWithScreenRatio(180)
	}

	Rectangle {
		id: preview
		objectName: "localPreview"
		x: previewHome.x
		y: previewHome.y
		width: previewHome.width
		height: previewHome.height
		radius: Utils.getSizeWithScreenRatio(10)
		color: DefaultStyle.callControlSurface
		clip: true
		visible: !!mainItem.call && mainItem.call.core.cameraEnabled && !mainItem.callEnded
		CameraGui {
			anchors.fill: parent
			isPreview: true
			call: preview.visible ? mainItem.call : null
			qmlName: "localPreview"
		}
		MovableMouseArea {
			anchors.fill: parent
			drag.target: preview
			movableArea: mainItem
			margin: Utils.getSizeWithScreenRatio(10)
			onRequestResetPosition: {
				preview.x = previewHome.x
				preview.y = previewHome.y
			}
		}
	}
}
