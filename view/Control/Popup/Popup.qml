import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// The house popup: the toolkit's popup on a rounded surface with a coloured
// band under its bottom edge and a faint shadow, and a flag for the pointer
// resting on it. Behaviour is the toolkit's; users set modality and placement.
Control.Popup {
	id: mainItem

	property color underlineColor: DefaultStyle.main1_500_main
	property real radius: Utils.getSizeWithScreenRatio(16)
	// Told by the background's hover area; stays false for a user that brings its own background.
	property bool hovered: _hovered
	property bool _hovered: false

	padding: 0

	// An inline component, for the ids of its parts: an id inside the deferred background would
	// defeat the deferral.
	component PopupFrame: Item {
		Rectangle {
			objectName: "popupUnderline"
			width: mainItem.width
			height: mainItem.height + Utils.getSizeWithScreenRatio(2)
			radius: mainItem.radius
			color: mainItem.underlineColor
		}
		Rectangle {
			id: backgroundItem
			objectName: "popupSurface"
			width: mainItem.width
			height: mainItem.height
			radius: mainItem.radius
			color: DefaultStyle.surface
			border.color: DefaultStyle.surface
		}
		MultiEffect {
			anchors.fill: backgroundItem
			source: backgroundItem
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: 0.1
		}
		MouseArea {
			anchors.fill: parent
			hoverEnabled: true
			onContainsMouseChanged: mainItem._hovered = containsMouse
		}
	}
	background: PopupFrame {}
}
