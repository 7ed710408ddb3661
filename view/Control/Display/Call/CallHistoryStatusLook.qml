import QtQuick
import Vantrope

// Icon, tint, turn and text of a logged call, from its outcome and direction;
// the history rows and the correspondent's call rows read the same table.
QtObject {
	property int status: VantropeEnums.CallStatus.Success
	property bool isOutgoing: false

	readonly property bool missed: status === VantropeEnums.CallStatus.Missed
	readonly property bool refused: status === VantropeEnums.CallStatus.Declined
	                                || status === VantropeEnums.CallStatus.DeclinedElsewhere
	                                || status === VantropeEnums.CallStatus.Aborted
	                                || status === VantropeEnums.CallStatus.EarlyAborted
	readonly property string icon: refused ? AppIcons.arrowElbow : isOutgoing ? AppIcons.arrowUpRight : AppIcons.arrowDownLeft
	readonly property color color: missed || refused ? DefaultStyle.danger_500_main
	                               : isOutgoing ? DefaultStyle.info_500_main : DefaultStyle.success_500_main
	readonly property real rotation: refused && isOutgoing ? 180 : 0
	//: "Missed call"
	readonly property string text: missed ? qsTr("notification_missed_call_title")
	                               //: "Outgoing call"
	                               : isOutgoing ? qsTr("call_outgoing")
	                               //: "Incoming call"
	                               : qsTr("call_audio_incoming")
}
