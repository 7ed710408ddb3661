import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import CustomControls 1.0
import "../Tool/Helper/utils.js" as Utils

// The horizontal slider: a rounded track filled up to the handle with the
// main colour's gradient, a white disc with its shadow as handle.
Control.Slider {
	id: mainItem

	property bool keyboardFocus: FocusHelper.keyboardFocus
	property bool shadowEnabled: hovered || (activeFocus && !keyboardFocus)
	property color borderColor: "transparent"
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: 0
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)

	hoverEnabled: true

	component SliderTrack: Item {
		x: mainItem.leftPadding
		y: mainItem.topPadding + mainItem.availableHeight / 2 - height / 2
		implicitWidth: Utils.getSizeWithScreenRatio(200)
		implicitHeight: Utils.getSizeWithScreenRatio(4)
		width: mainItem.availableWidth
		height: implicitHeight
		Rectangle {
			id: sliderBackground
			anchors.fill: parent
			color: DefaultStyle.grey_850
			radius: Math.round(height / 2)
			// Filled from the start of the range: the right end when mirrored.
			Rectangle {
				x: mainItem.mirrored ? parent.width - width : 0
				width: mainItem.position * parent.width
				height: parent.height
				radius: Math.round(height / 2)
				gradient: Gradient {
					orientation: Gradient.Horizontal
					GradientStop { position: 0.0; color: mainItem.mirrored ? DefaultStyle.main1_500_main : DefaultStyle.main1_300 }
					GradientStop { position: 1.0; color: mainItem.mirrored ? DefaultStyle.main1_300 : DefaultStyle.main1_500_main }
				}
			}
		}
		MultiEffect {
			anchors.fill: sliderBackground
			source: sliderBackground
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: mainItem.shadowEnabled ? 0.5 : 0.0
			visible: mainItem.shadowEnabled
			enabled: mainItem.shadowEnabled
		}
	}

	background: SliderTrack {}
	component SliderHandle: Item {
		x: mainItem.leftPadding + mainItem.visualPosition * (mainItem.availableWidth - width)
		y: mainItem.topPadding + mainItem.availableHeight / 2 - height / 2
		implicitWidth: Utils.getSizeWithScreenRatio(16)
		implicitHeight: Utils.getSizeWithScreenRatio(16)
		Rectangle {
			id: handleRect
			anchors.fill: parent
			color: DefaultStyle.grey_0
			radius: Math.round(height / 2)
			border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
			border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
		}
		MultiEffect {
			anchors.fill: handleRect
			source: handleRect
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: 0.5
		}
	}

	handle: SliderHandle {}
}
