import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// A change of the conversation's ephemeral messages: a countdown clock and the back end's
// text, in a frame 7.5 away from them on every side.
Rectangle {
	id: frame

	property EventLogGui eventLogGui: null
	readonly property var _core: eventLogGui ? eventLogGui.core : null

	anchors.centerIn: parent
	width: row.width + Utils.getSizeWithScreenRatio(15)
	height: row.height + Utils.getSizeWithScreenRatio(15)
	visible: _core !== null && _core.handled
	radius: Utils.getSizeWithScreenRatio(10)
	border.width: Utils.getSizeWithScreenRatio(2)
	border.color: DefaultStyle.main2_200
	color: "transparent"

	RowLayout {
		id: row
		anchors.centerIn: parent
		EffectImage {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
			Layout.alignment: Qt.AlignHCenter
			imageSource: AppIcons.clockCountDown
			colorizationColor: DefaultStyle.main2_400
		}
		Text {
			id: message
			text: frame._core ? frame._core.eventDetails : ""
			font: Typography.p3
			color: DefaultStyle.main2_400
		}
	}
}
