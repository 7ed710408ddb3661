import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import CustomControls 1.0
import "../Tool/Helper/utils.js" as Utils

// The on/off switch: a green or grey pill whose white knob slides across.
Control.Switch {
	id: mainItem

	property bool keyboardFocus: FocusHelper.keyboardFocus
	property bool shadowEnabled: (enabled && hovered) || (activeFocus && !keyboardFocus)
	property color borderColor: "transparent"
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: 0
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)

	hoverEnabled: true
	font.pixelSize: Typography.p1.pixelSize
	font.weight: Typography.p1.weight

	component SwitchMark: Item {
		id: indicatorItem
		implicitHeight: Utils.getSizeWithScreenRatio(20)
		implicitWidth: Math.round(implicitHeight * 1.6)
		x: mainItem.leftPadding
		y: (mainItem.height - height) / 2
		Rectangle {
			id: indicatorBackground
			anchors.fill: parent
			radius: Math.round(indicatorItem.height / 2)
			color: mainItem.checked ? DefaultStyle.success_500_main : DefaultStyle.main2_400
			border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
			border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
			Rectangle {
				id: knob
				property real margin: Math.round((indicatorItem.height - height) / 2)
				height: Math.round(0.6 * indicatorItem.height)
				width: height
				radius: Math.round(height / 2)
				color: DefaultStyle.grey_0
				anchors.verticalCenter: parent.verticalCenter
				x: mainItem.checked ? indicatorBackground.width - width - margin : margin
				Behavior on x {
					NumberAnimation {
						duration: 100
					}
				}
			}
		}
		MultiEffect {
			anchors.fill: indicatorBackground
			source: indicatorBackground
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: mainItem.shadowEnabled ? 0.5 : 0.0
			visible: mainItem.shadowEnabled
			enabled: mainItem.shadowEnabled
		}
	}

	indicator: SwitchMark {}
	contentItem: Text {
		text: mainItem.text
		font: mainItem.font
		verticalAlignment: Text.AlignVCenter
		leftPadding: mainItem.indicator.width + mainItem.spacing
		opacity: mainItem.enabled ? 1.0 : 0.3
	}
}
