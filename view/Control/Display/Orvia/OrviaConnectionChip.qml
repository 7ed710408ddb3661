import QtQuick
import QtQuick as Quick
import QtQuick.Layouts
import Vantrope

// Green "Online" while the default account is registered and the network is
// reachable, red "Offline" otherwise. Same colours in both appearances.
Item {
	id: root

	property bool registered: false
	readonly property bool connected: registered && AppCpp.networkReachable
	readonly property string connectedLabel: qsTr("Online")
	readonly property string disconnectedLabel: qsTr("Offline")
	readonly property color connectedColor: "#15803D"
	readonly property color disconnectedColor: "#B91C1C"

	width: chipRow.width + 24
	height: 34

	Rectangle {
		id: chipBackground
		objectName: "chipBackground"
		anchors.fill: parent
		radius: height / 2
		color: root.connected ? root.connectedColor : root.disconnectedColor
	}
	RowLayout {
		id: chipRow
		anchors.centerIn: parent
		spacing: 8
		Rectangle {
			Layout.preferredWidth: 10
			Layout.preferredHeight: 10
			radius: 5
			color: "white"
		}
		Quick.Text {
			id: chipLabel
			objectName: "chipLabel"
			text: root.connected ? root.connectedLabel : root.disconnectedLabel
			color: "white"
			font.pixelSize: 16
			font.weight: Font.DemiBold
			Accessible.role: Accessible.StaticText
			Accessible.name: text
		}
	}
}
