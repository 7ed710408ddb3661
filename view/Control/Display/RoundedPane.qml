import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A padded card on a rounded, filled background.
Control.Control {
	id: mainItem

	property color backgroundColor: DefaultStyle.surface

	padding: Utils.getSizeWithScreenRatio(10)
	background: Rectangle {
		anchors.fill: parent
		radius: Utils.getSizeWithScreenRatio(15)
		color: mainItem.backgroundColor
	}
}
