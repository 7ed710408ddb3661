import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A rounded bar on a rounded track with a percentage label: inside the filled
// part in white while it fits there, over the track in the fill colour otherwise.
Control.ProgressBar {
	id: mainItem

	property color backgroundColor: DefaultStyle.main2_100
	property color innerColor: DefaultStyle.info_500_main
	property color innerTextColor: centeredText ? DefaultStyle.info_500_main : DefaultStyle.grey_0
	property bool innerTextVisible: true
	property string innerText: Number.parseFloat(value * 100).toFixed(0) + "%"
	property real barWidth: visualPosition * width
	property bool centeredText: textSize.boundingRect.width >= barWidth

	padding: Utils.getSizeWithScreenRatio(3)

	TextMetrics {
		id: textSize
		text: mainItem.innerText
		font.pixelSize: Utils.getSizeWithScreenRatio(10)
		font.weight: Utils.getSizeWithScreenRatio(700)
		font.bold: true
	}
	background: Rectangle {
		anchors.fill: parent
		color: mainItem.backgroundColor
		radius: Utils.getSizeWithScreenRatio(50)
	}
	component ProgressFill: Item {
		id: content
		Rectangle {
			id: bar
			objectName: "progressFill"
			color: mainItem.innerColor
			radius: Utils.getSizeWithScreenRatio(50)
			width: mainItem.barWidth
			height: content.height
		}
		Text {
			objectName: "progressLabel"
			visible: mainItem.innerTextVisible
			text: mainItem.innerText
			parent: mainItem.centeredText ? content : bar
			anchors.fill: parent
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
			color: mainItem.innerTextColor
			maximumLineCount: 1
			font.pixelSize: Utils.getSizeWithScreenRatio(10)
			font.weight: Utils.getSizeWithScreenRatio(700)
		}
	}

	contentItem: ProgressFill {}
}
