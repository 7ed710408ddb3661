import QtQuick as Quick
import QtQuick.Layouts
import Vantrope
import AccessibilityHelperCpp
import "../Tool/Helper/utils.js" as Utils

// The house text: font, colour, plain text, wrapping and eliding; as wide as
// its own text on one line unless a user or a layout gives it a width.
Quick.Text {
	id: mainItem

	property real scaleLettersFactor: 1.0
	// False where a layout or the user gives the width: the text is then not shaped a second time to
	// measure it.
	property bool measureWidth: true

	// Qt lays a line out up to a pixel wider than its measured advance: the
	// wider of the two keeps a one-line text on one line.
	width: measureWidth ? Math.max(txtMeter.advanceWidth, implicitWidth) : implicitWidth
	font.family: DefaultStyle.defaultFont
	font.pixelSize: Utils.getSizeWithScreenRatio(10)
	font.weight: Typography.p1.weight
	color: DefaultStyle.main2_600
	textFormat: Quick.Text.PlainText
	wrapMode: Quick.Text.Wrap
	elide: Quick.Text.ElideRight
	transformOrigin: Quick.Item.TopLeft
	transform: Quick.Scale {
		yScale: mainItem.scaleLettersFactor
	}
	// Qt 6.4 gives a text nothing screen readers can read: titles and explanations are labels.
	// A text that a control already names is ignored there.
	Quick.Accessible.role: Quick.Accessible.StaticText
	Quick.Accessible.name: textFormat === Quick.Text.PlainText ? text : AccessibilityHelperCpp.plainText(text)

	Quick.TextMetrics {
		id: txtMeter
		text: mainItem.measureWidth ? mainItem.text : ""
		font: mainItem.font
	}
}
