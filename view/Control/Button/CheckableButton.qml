import QtQuick
import Vantrope
import "../../Style/buttonStyle.js" as ButtonStyle

// A toggle that shows its state by colour or, with checkedIconUrl, by a second icon.
Button {
	id: mainItem

	property string iconUrl
	property string checkedIconUrl

	style: ButtonStyle.checkable
	checkable: true
	color: schemeValue("color", "normal") ?? DefaultStyle.grey_500
	pressedColor: checkedIconUrl.length > 0 ? color : schemeValue("color", "pressed") ?? DefaultStyle.grey_500
	hoveredColor: checked ? Qt.darker(pressedColor, 1.05) : schemeValue("color", "hovered") ?? DefaultStyle.grey_500
	backgroundColor: hovered ? hoveredColor : checked ? pressedColor : color
	contentImageColor: schemeValue("image", "normal") ?? DefaultStyle.grey_0
	icon.source: checkedIconUrl.length > 0 && checked ? checkedIconUrl : iconUrl
	icon.width: Math.round(width * 0.58)
	icon.height: Math.round(width * 0.58)
	Accessible.role: Accessible.Button
}
