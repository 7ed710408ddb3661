import QtQuick
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A square icon button on a round background.
Button {
	id: mainItem
	textSize: Typography.p1s.pixelSize
	textWeight: Typography.p1s.weight
	padding: Utils.getSizeWithScreenRatio(16)
	radius: width * 2
	height: width
}
