import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// The compact radio button: an accent ring with a centred dot while checked,
// and a soft shadow under the ring while hovered or focused.
Control.RadioButton {
	id: mainItem

	property color color
	property real indicatorSize: Utils.getSizeWithScreenRatio(16)
	property bool shadowEnabled: activeFocus || hovered
	property bool checkOnClick: true
	property string title
	property string contentText
	property string imgUrl

	MouseArea {
		id: mouseArea
		anchors.fill: parent
		hoverEnabled: true
		acceptedButtons: Qt.NoButton
		cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
	}
	component RadioMark: Item {
		implicitWidth: mainItem.indicatorSize
		implicitHeight: mainItem.indicatorSize
		anchors.verticalCenter: mainItem.verticalCenter
		Rectangle {
			id: backgroundArea
			anchors.fill: parent
			radius: mainItem.indicatorSize / 2
			color: "transparent"
			border.color: mainItem.color
			border.width: Utils.getSizeWithScreenRatio(2)
			Rectangle {
				width: backgroundArea.width / 2
				height: backgroundArea.height / 2
				x: backgroundArea.width / 4
				y: backgroundArea.width / 4
				radius: width / 2
				color: mainItem.color
				visible: mainItem.checked
			}
		}
		MultiEffect {
			anchors.fill: backgroundArea
			source: backgroundArea
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: mainItem.shadowEnabled ? 0.5 : 0.0
			visible: mainItem.shadowEnabled
			enabled: mainItem.shadowEnabled
		}
	}

	indicator: RadioMark {}
}
