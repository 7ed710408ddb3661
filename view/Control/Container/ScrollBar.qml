import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A thin flat handle with fully rounded ends; the look never changes with state.
Control.ScrollBar {
	id: mainItem

	property color color: DefaultStyle.grey_850

	padding: 0
	contentItem: Rectangle {
		// A horizontal bar gets the same thickness as a vertical one is wide.
		implicitWidth: Utils.getSizeWithScreenRatio(6)
		implicitHeight: Utils.getSizeWithScreenRatio(6)
		radius: Utils.getSizeWithScreenRatio(32)
		color: mainItem.color
	}
}
