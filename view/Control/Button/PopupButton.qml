import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The menu button: a round dots button that opens its popup beside it, kept
// inside the window, with keyboard entry into the popup's entries.
Button {
	id: mainItem

	property alias popup: popup
	property color popupBackgroundColor: DefaultStyle.surface
	property string popUpTitle
	property int popupY: height | 0

	function open() {
		popup.open()
	}
	function close() {
		popup.close()
	}
	function isFocusable(item) {
		return item.activeFocusOnTab
	}
	function hasFocusableChild(content) {
		if (!content || !content.children)
			return false
		for (let i = 0; i < content.children.length; ++i) {
			const child = content.children[i]
			if (child.visible && child.enabled && isFocusable(child))
				return true
		}
		return false
	}
	function entries() {
		let content = popup.contentItem
		// Entries made only when needed come through a Loader.
		if (content instanceof Loader)
			content = content.item
		if (content instanceof FocusScope)
			return content.children.length > 0 ? content.children[0] : null
		return content
	}
	function _findFocusableItem(content, index, direction) {
		if (!content || !content.visible || !content.children || content.children.length === 0)
			return null
		const count = content.children.length
		let cursor = ((index % count) + count) % count
		for (let i = 0; i < count; ++i) {
			cursor = (cursor + direction + count) % count
			const child = content.children[cursor]
			if (child.visible && child.enabled && isFocusable(child))
				return child
		}
		return null
	}
	function getPreviousItem(index) {
		return _findFocusableItem(entries(), index, -1)
	}
	function getNextItem(index) {
		return _findFocusableItem(entries(), index, 1)
	}

	shadowEnabled: (activeFocus && !keyboardFocus) || hovered
	backgroundColor: checked ? pressedColor : hovered || activeFocus ? hoveredColor : color
	style: ButtonStyle.popupButton
	checked: popup.visible
	leftPadding: 0
	rightPadding: 0
	topPadding: 0
	bottomPadding: 0
	icon.source: AppIcons.verticalDots
	icon.width: Utils.getSizeWithScreenRatio(24)
	icon.height: Utils.getSizeWithScreenRatio(24)
	implicitWidth: Utils.getSizeWithScreenRatio(30)
	implicitHeight: Utils.getSizeWithScreenRatio(30)
	Accessible.role: Accessible.ButtonMenu
	//: "Close %1 popup"
	Accessible.name: popup.visible ? qsTr("close_popup_panel_accessible_name").arg(popUpTitle)
	                                 //: "Open %1 popup"
	                               : qsTr("open_popup_panel_accessible_name").arg(popUpTitle)

	function _openOrClose() {
		if (popup.visible)
			popup.close()
		else
			popup.open()
	}
	onPressed: _openOrClose()
	// A screen reader's Press does what a press of the pointer does, then the base button's click.
	function accessiblePressAction() {
		if (!enabled)
			return
		_openOrClose()
		_activate()
	}
	// Before the base type's own keys: Space is taken here.
	Keys.onPressed: event => {
		if (checked) {
			if (event.key === Qt.Key_Escape || event.key === Qt.Key_Left || event.key === Qt.Key_Space) {
				popup.close()
				mainItem.forceActiveFocus(Qt.TabFocusReason)
				event.accepted = true
			} else if (event.key === Qt.Key_Up) {
				const item = getPreviousItem(0)
				if (item)
					item.forceActiveFocus(Qt.TabFocusReason)
				event.accepted = true
			} else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Down) {
				const item = getNextItem(-1)
				if (item)
					item.forceActiveFocus(Qt.BacktabFocusReason)
				event.accepted = true
			}
		} else if (event.key === Qt.Key_Space) {
			popup.open()
			event.accepted = true
		}
	}

	component ButtonFrame: Item {
		anchors.fill: parent
		Rectangle {
			id: buttonBackground
			anchors.fill: parent
			color: mainItem.backgroundColor
			radius: Utils.getSizeWithScreenRatio(40)
			border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
			border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
		}
		Loader {
			anchors.fill: buttonBackground
			active: mainItem.shadowEnabled
			visible: active
			sourceComponent: MultiEffect {
				source: buttonBackground
				shadowEnabled: true
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: mainItem.shadowEnabled ? 0.5 : 0.0
			}
		}
	}

	background: ButtonFrame {}
	contentItem: EffectImage {
		imageSource: mainItem.icon.source
		imageWidth: mainItem.icon.width
		imageHeight: mainItem.icon.height
		colorizationColor: mainItem.contentImageColor
	}

	component PopupFrame: Item {
		anchors.fill: parent
		Rectangle {
			id: popupBackground
			anchors.fill: parent
			color: mainItem.popupBackgroundColor
			radius: Utils.getSizeWithScreenRatio(16)
		}
		// Always on while the popup shows; not made for a closed one.
		Loader {
			anchors.fill: popupBackground
			active: popup.visible
			sourceComponent: MultiEffect {
				source: popupBackground
				shadowEnabled: true
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: 0.4
			}
		}
		MouseArea {
			anchors.fill: parent
		}
	}

	Control.Popup {
		id: popup
		parent: mainItem
		x: 0
		y: mainItem.popupY
		visible: false
		closePolicy: Control.Popup.CloseOnPressOutsideParent | Control.Popup.CloseOnPressOutside
		             | Control.Popup.CloseOnEscape
		padding: Utils.getSizeWithScreenRatio(10)

		// Placed once the engine is back in the event loop: one placement per pass.
		function updatePosition() {
			if (!visible)
				return
			const window = mainItem.Window.window
			if (!window)
				return
			// The size the popup wants: Qt shrinks a popup that crosses the window's
			// edge, and that shrunk size must not decide where it goes.
			const ph = Math.max(height, implicitHeight) + padding
			const pw = Math.max(width, implicitWidth) + padding
			const o = window.contentItem ? window.contentItem.mapToItem(mainItem, 0, 0) : Qt.point(0, 0)
			y = Math.max(Math.min(o.y + window.height - ph, mainItem.popupY), o.y)
			x = Math.max(Math.min(o.x + window.width - pw, 0), o.x)
			if (y < mainItem.height && y + ph > 0)
				x = x + mainItem.width
			const g = window.contentItem ? mainItem.mapToItem(window.contentItem, x, y) : Qt.point(x, y)
			if (g.x + pw >= window.width)
				x = -pw
		}
		// Qt 6.4 describes Qt's method callLater to qmllint as a property ("type").
		onHeightChanged: Qt.callLater(updatePosition) // qmllint disable type
		onWidthChanged: Qt.callLater(updatePosition) // qmllint disable type
		onVisibleChanged: Qt.callLater(updatePosition) // qmllint disable type

		background: PopupFrame {}
	}
	Connections {
		target: mainItem.Window.window
		// Qt 6.4 describes Qt's method callLater to qmllint as a property ("type").
		function onHeightChanged() { Qt.callLater(popup.updatePosition) } // qmllint disable type
		function onWidthChanged() { Qt.callLater(popup.updatePosition) } // qmllint disable type
	}
}
