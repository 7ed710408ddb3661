import QtQuick
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A rectangle framed by a thin gradient border, with its own colour or gradient inside.
Item {
	id: mainItem

	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real radius: 0
	property alias borderGradient: border.gradient
	property alias gradient: fill.gradient
	property alias color: fill.color

	Rectangle {
		id: border
		anchors.fill: parent
		radius: mainItem.radius
		gradient: Gradient {
			orientation: Gradient.Horizontal
			GradientStop { position: 0.0; color: DefaultStyle.surface }
			GradientStop { position: 1.0; color: DefaultStyle.grey_100 }
		}
		Rectangle {
			id: fill
			anchors.fill: parent
			anchors.margins: mainItem.borderWidth
			radius: mainItem.radius
		}
	}
}
