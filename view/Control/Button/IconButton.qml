import QtQuick
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// An icon-only button on a rounded background that lights up on hover and focus.
Button {
	id: mainItem

	icon.width: Utils.getSizeWithScreenRatio(24)
	icon.height: Utils.getSizeWithScreenRatio(24)
	radius: Utils.getSizeWithScreenRatio(5)
	style: ButtonStyle.hoveredBackground

	background: Rectangle {
		anchors.fill: parent
		radius: mainItem.radius
		color: mainItem.pressed ? mainItem.pressedColor
		       : mainItem.hovered || mainItem.hasNavigationFocus ? mainItem.hoveredColor
		       : mainItem.color
		border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
		border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
	}
	contentItem: EffectImage {
		imageSource: mainItem.icon.source
		imageWidth: mainItem.icon.width
		imageHeight: mainItem.icon.height
		colorizationColor: mainItem.pressed ? mainItem.pressedImageColor
		                   : mainItem.hovered ? mainItem.hoveredImageColor
		                   : mainItem.contentImageColor
	}
}
