import QtQuick
import QtQuick as Quick
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// An icon and a one-line label side by side: the entries of the menus.
Button {
	id: mainItem

	property bool inverseLayout: false

	icon.width: Utils.getSizeWithScreenRatio(24)
	icon.height: Utils.getSizeWithScreenRatio(24)
	radius: Utils.getSizeWithScreenRatio(5)
	style: ButtonStyle.hoveredBackground
	textSize: Typography.p1.pixelSize
	textWeight: Typography.p1.weight
	shadowEnabled: activeFocus || hovered
	spacing: Utils.getSizeWithScreenRatio(5)

	contentItem: RowLayout {
		spacing: mainItem.spacing
		layoutDirection: mainItem.inverseLayout ? Qt.RightToLeft : Qt.LeftToRight
		EffectImage {
			imageSource: mainItem.icon.source
			imageWidth: mainItem.icon.width
			imageHeight: mainItem.icon.height
			colorizationColor: mainItem.pressed ? mainItem.pressedImageColor
			                   : mainItem.hovered ? mainItem.hoveredImageColor
			                   : mainItem.contentImageColor
			Layout.preferredWidth: mainItem.icon.width
			Layout.preferredHeight: mainItem.icon.height
		}
		// The plain text item with the house settings: its own measuring would
		// cost more than the row, which gives the width anyway.
		Quick.Text {
			text: mainItem.text
			textFormat: Text.PlainText
			// Qt 6.4 gives an elided text laid out at width 0 no implicit width.
			elide: width > 0 ? Text.ElideRight : Text.ElideNone
			horizontalAlignment: Text.AlignLeft
			verticalAlignment: Text.AlignVCenter
			wrapMode: Text.WrapAnywhere
			maximumLineCount: 1
			Layout.fillWidth: true
			color: mainItem.pressed ? mainItem.pressedTextColor
			       : mainItem.hovered ? mainItem.hoveredTextColor
			       : mainItem.textColor
			font.pixelSize: mainItem.textSize
			font.weight: mainItem.textWeight
			font.family: DefaultStyle.defaultFont
			font.capitalization: mainItem.capitalization
			font.underline: mainItem.underline
			font.bold: (mainItem.style === ButtonStyle.noBackground || mainItem.style === ButtonStyle.noBackgroundRed)
			           && (mainItem.hovered || mainItem.pressed)
		}
		Item {
			Layout.fillWidth: true
		}
	}
}
