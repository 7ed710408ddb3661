import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A box for one decimal digit; views line several up to take a numeric code.
Control.TextField {
	id: mainItem

	property real inputSize: Utils.getSizeWithScreenRatio(100)
	property bool isError: false

	color: activeFocus ? DefaultStyle.main1_500_main : DefaultStyle.main2_500_main
	validator: RegularExpressionValidator { regularExpression: /[0-9]/ }
	width: inputSize * 0.9
	height: inputSize
	horizontalAlignment: TextInput.AlignHCenter
	verticalAlignment: TextInput.AlignVCenter
	overwriteMode: true
	// Never seen: it keeps the room of one digit at its natural size.
	placeholderText: "0"
	placeholderTextColor: "transparent"
	cursorDelegate: Item {}
	font.family: DefaultStyle.defaultFont
	font.pixelSize: inputSize / 2 | 0
	font.weight: Utils.getSizeWithScreenRatio(300)

	component DigitFrame: Item {
		anchors.fill: parent
		Rectangle {
			id: background
			width: mainItem.inputSize * 0.9
			height: mainItem.inputSize
			radius: mainItem.inputSize * 0.15
			// White in the light appearance; in the dark one a white box would swallow the light digit.
			color: DefaultStyle.surface
			border.width: Utils.getSizeWithScreenRatio(1)
			border.color: mainItem.isError ? DefaultStyle.danger_500_main
			              : mainItem.activeFocus ? DefaultStyle.main1_500_main
			              : DefaultStyle.main2_500_main
		}
		Rectangle {
			visible: mainItem.activeFocus
			color: DefaultStyle.main1_500_main
			height: Utils.getSizeWithScreenRatio(1)
			width: mainItem.inputSize * 0.67
			anchors.horizontalCenter: parent.horizontalCenter
			anchors.bottom: parent.bottom
			anchors.bottomMargin: Utils.getSizeWithScreenRatio(mainItem.inputSize / 8)
		}
	}

	background: DigitFrame {}
}
