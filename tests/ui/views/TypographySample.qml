import QtQuick
import Vantrope

// The 21 text styles, each in its own words, to look at in both themes.
Item {
	implicitWidth: 720
	implicitHeight: 980

	Column {
		x: 16
		y: 12
		spacing: 6
		Repeater {
			model: ["h1", "h2", "h2m", "h3", "h3m", "h4", "p1b", "p1", "p1i", "p1s", "p2l", "p2", "p3", "p4",
				"b1", "b2", "b3", "f1", "f1l", "d1"]
			Text {
				required property string modelData
				text: modelData + "  " + Typography[modelData].pixelSize + " px, weight "
					+ Typography[modelData].weight + " — The quick brown fox calls Zoë"
				font: Typography[modelData]
				color: DefaultStyle.main2_700
			}
		}
		Text {
			text: "😀 🎉 🇫🇷"
			font.family: DefaultStyle.emojiFont
			font.pixelSize: Typography.emoji.pixelSize
		}
	}
}
