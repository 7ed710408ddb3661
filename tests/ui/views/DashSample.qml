import QtQuick
import Vantrope

// The dotted drop frame over a panel.
Item {
	implicitWidth: 360
	implicitHeight: 200

	Rectangle {
		anchors.fill: parent
		anchors.margins: 20
		radius: 15
		color: DefaultStyle.surface
		DashRectangle {
			anchors.fill: parent
			radius: 15
			color: DefaultStyle.main1_500_main
		}
		Text {
			anchors.centerIn: parent
			text: "Drop files here"
			font: Typography.p1
			color: DefaultStyle.main2_600
		}
	}
}
