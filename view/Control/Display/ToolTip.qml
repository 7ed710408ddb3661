import QtQuick as Quick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// The styled tool tip: translucent rounded background, opaque house text.
Control.ToolTip {
	id: mainItem

	delay: 800
	clip: true
	background: Quick.Rectangle {
		opacity: 0.7
		color: DefaultStyle.main2_200
		radius: Utils.getSizeWithScreenRatio(15)
	}
	// Plain text: tool tips repeat names and texts that may come from peers,
	// and rich text would interpret their markup (and fetch their images).
	contentItem: Quick.Text {
		text: mainItem.text
		textFormat: Quick.Text.PlainText
		color: DefaultStyle.main2_600
		width: mainItem.background ? mainItem.background.width : 0
		wrapMode: Quick.Text.Wrap
		elide: Quick.Text.ElideRight
		font.family: DefaultStyle.defaultFont
		font.pixelSize: Utils.getSizeWithScreenRatio(10)
		font.weight: Typography.p1.weight
	}
}
