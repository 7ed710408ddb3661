import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import CustomControls 1.0
import "../Tool/Helper/utils.js" as Utils

// The check box: a small square filled with the main colour and a white mark
// when checked; a thicker frame under the pointer or with focus.
Control.CheckBox {
	id: mainItem

	property bool keyboardFocus: FocusHelper.keyboardFocus

	hoverEnabled: enabled
	indicator: Item {
		implicitWidth: Utils.getSizeWithScreenRatio(20)
		implicitHeight: Utils.getSizeWithScreenRatio(20)
		x: (mainItem.width - width) / 2
		y: (mainItem.height - height) / 2
		Rectangle {
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(3)
			color: mainItem.checked ? DefaultStyle.main1_500_main : "transparent"
			border.color: mainItem.keyboardFocus ? DefaultStyle.main2_900
			              : mainItem.hovered || mainItem.activeFocus ? DefaultStyle.main1_700
			              : DefaultStyle.main1_500_main
			border.width: mainItem.hovered || mainItem.activeFocus || mainItem.keyboardFocus
			              ? Utils.getSizeWithScreenRatio(3) : Utils.getSizeWithScreenRatio(2)
			EffectImage {
				anchors.fill: parent
				visible: mainItem.checked
				imageSource: AppIcons.check
				colorizationColor: DefaultStyle.grey_0
			}
		}
	}
	MouseArea {
		anchors.fill: parent
		hoverEnabled: true
		acceptedButtons: Qt.NoButton
		cursorShape: containsMouse && mainItem.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
	}
}
