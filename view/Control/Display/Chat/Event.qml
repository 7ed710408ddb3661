import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// A notice of the conversation between two rules: what happened, then when. The text comes
// translated from the back end; important notices are drawn in the danger colour.
RowLayout {
	id: mainItem

	property EventLogGui eventLogGui: null
	readonly property var _core: eventLogGui ? eventLogGui.core : null

	height: Utils.getSizeWithScreenRatio(40)
	visible: _core !== null && _core.handled

	Rectangle {
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignVCenter
		height: 1
		color: DefaultStyle.main2_200
	}
	ColumnLayout {
		Layout.leftMargin: Utils.getSizeWithScreenRatio(20)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
		Layout.alignment: Qt.AlignVCenter
		spacing: 0
		Text {
			id: message
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			text: mainItem._core ? mainItem._core.eventDetails : ""
			font: Typography.p3
			color: mainItem._core && mainItem._core.important ? DefaultStyle.danger_500_main : DefaultStyle.main2_500_main
		}
		Text {
			id: date
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			text: mainItem._core ? UtilsCpp.toDateTimeString(mainItem._core.timestamp) : ""
			font: Typography.p3
			color: DefaultStyle.main2_500_main
		}
	}
	Rectangle {
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignVCenter
		height: 1
		color: DefaultStyle.main2_200
	}
}
