import QtQuick
import QtQuick.Layouts
import QtTest
import Vantrope
import OrviaTest

// The menu button: opening and closing, its accessible name, keyboard entry
// into its entries and the placement of its popup inside the window.
TestCase {
	id: testCase
	name: "PopupButton"
	when: windowShown
	// A test case is hidden by default: the controls under test must be shown to take the pointer.
	visible: true
	width: 600
	height: 400

	Component {
		id: menu
		PopupButton {
			id: button
			x: 20
			y: 20
			popUpTitle: "account"
			popup.contentItem: ColumnLayout {
				property alias first: first
				IconLabelButton { id: first; text: "First" }
				IconLabelButton { text: "Second" }
				IconLabelButton { text: "Third" }
			}
		}
	}
	Component {
		id: scopedMenu
		PopupButton {
			popup.contentItem: FocusScope {
				implicitWidth: 100
				implicitHeight: 60
				ColumnLayout {
					IconLabelButton { text: "Inside" }
				}
			}
		}
	}
	Component {
		id: sizedMenu
		PopupButton {
			popup.contentItem: Item {
				implicitWidth: 200
				implicitHeight: 150
			}
		}
	}

	function makeMenu(properties) {
		const button = createTemporaryObject(menu, testCase, properties || {})
		verify(button)
		return button
	}
	function entries(button) {
		return button.popup.contentItem.children
	}

	// Wrap-around search over three entries, with and without focusable neighbours.
	function test_search_data() {
		return [
			{ tag: "next from -1", fn: "getNextItem", index: -1, focusable: [0, 1, 2], result: 0 },
			{ tag: "previous from 0", fn: "getPreviousItem", index: 0, focusable: [0, 1, 2], result: 2 },
			{ tag: "next from 2 wraps", fn: "getNextItem", index: 2, focusable: [0, 1, 2], result: 0 },
			{ tag: "previous from 7", fn: "getPreviousItem", index: 7, focusable: [0, 1, 2], result: 0 },
			{ tag: "next from -4", fn: "getNextItem", index: -4, focusable: [0, 1, 2], result: 0 },
			{ tag: "only the start itself", fn: "getNextItem", index: 1, focusable: [1], result: 1 },
			{ tag: "none focusable", fn: "getNextItem", index: 0, focusable: [], result: -1 },
			{ tag: "skips a hidden entry", fn: "getNextItem", index: 0, focusable: [0, 2], hidden: 1, result: 2 }
		]
	}
	function test_search(data) {
		const button = makeMenu()
		const items = entries(button)
		for (let i = 0; i < items.length; ++i)
			items[i].activeFocusOnTab = data.focusable.indexOf(i) >= 0
		if (data.hidden !== undefined)
			items[data.hidden].visible = false
		button.open()
		tryCompare(button.popup, "opened", true)
		const found = button[data.fn](data.index)
		compare(found, data.result < 0 ? null : items[data.result])
	}

	function test_searchWithoutContent() {
		const button = makeMenu()
		compare(button.getNextItem(0), null, "closed: the entries are hidden")
		button.open()
		tryCompare(button.popup, "opened", true)
		button.popup.contentItem.visible = false
		compare(button.getNextItem(0), null)
		compare(button.getPreviousItem(0), null)
		verify(!button.hasFocusableChild(null))
		button.popup.contentItem.visible = true
		verify(button.hasFocusableChild(button.popup.contentItem))
	}

	function test_focusScopeContent() {
		const button = createTemporaryObject(scopedMenu, testCase)
		button.open()
		tryCompare(button.popup, "opened", true)
		const inner = button.popup.contentItem.children[0].children[0]
		compare(button.getNextItem(-1), inner)
	}

	function test_pressTogglesAndNames() {
		const button = makeMenu()
		compare(button.Accessible.name, "Open account popup")
		compare(button.Accessible.role, Accessible.ButtonMenu)
		mouseClick(button)
		tryCompare(button.popup, "opened", true)
		verify(button.checked)
		compare(button.Accessible.name, "Close account popup")
		compare(button.backgroundColor, button.pressedColor)
		// A press while open closes it and leaves it closed.
		mouseClick(button)
		tryCompare(button.popup, "visible", false)
		wait(0)
		verify(!button.popup.visible)
		verify(!button.checked)
		button.popUpTitle = ""
		compare(button.Accessible.name, "Open  popup")
	}

	// An assistive tool's Press opens the popup and, again, closes it, with one click each time;
	// disabled, the button takes none.
	function test_accessiblePress() {
		const button = makeMenu()
		let clicks = 0
		button.clicked.connect(() => ++clicks)
		verify(AccessibleActions.act(button), "Press in " + AccessibleActions.actions(button))
		tryCompare(button.popup, "opened", true)
		compare(AccessibleActions.name(button), "Close account popup")
		verify(AccessibleActions.act(button))
		tryCompare(button.popup, "visible", false)
		compare(clicks, 2)
		button.enabled = false
		verify(AccessibleActions.act(button))
		verify(!button.popup.visible)
		compare(clicks, 2)
	}

	// Keys on the button, open and closed.
	function test_keys() {
		const button = makeMenu()
		button.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(!button.popup.visible)
		keyClick(Qt.Key_Space)
		tryCompare(button.popup, "opened", true)
		verify(button.activeFocus)
		keyClick(Qt.Key_Down)
		const items = entries(button)
		verify(items[0].activeFocus)
		verify(items[0].keyboardFocus)
		button.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Up)
		verify(items[2].activeFocus)
		button.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Escape)
		tryCompare(button.popup, "visible", false)
		verify(button.activeFocus)
		verify(button.keyboardFocus)
	}

	function test_keysWithoutEntries() {
		const button = makeMenu()
		const items = entries(button)
		for (let i = 0; i < items.length; ++i)
			items[i].activeFocusOnTab = false
		button.open()
		tryCompare(button.popup, "opened", true)
		button.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Up)
		verify(button.activeFocus)
		verify(button.popup.visible)
		keyClick(Qt.Key_Left)
		tryCompare(button.popup, "visible", false)
	}

	// The popup is 220 by 170 (content and paddings), one padding more as margin.
	// Placement: under the button; pulled up at the bottom and then moved right
	// of the button; flush right moves it left of the button; never above the top.
	function test_placement_data() {
		return [
			{ tag: "fits under", x: 20, y: 20, popupY: undefined, px: 0, py: "height" },
			{ tag: "near the bottom", x: 20, fromBottom: 70, popupY: undefined, px: "width", py: 70 - 180 },
			{ tag: "above the button", x: 20, fromBottom: 100, popupY: -150, px: "width", py: -150 },
			{ tag: "near the right edge", fromRight: 100, y: 20, popupY: undefined, px: -230, py: "height" },
			{ tag: "taller than the window", x: 20, y: 20, popupY: undefined, tall: true, px: "width", py: -20 }
		]
	}
	function test_placement(data) {
		const window = testCase.Window.window
		const origin = testCase.mapToItem(window.contentItem, 0, 0)
		const x = data.fromRight !== undefined ? window.width - origin.x - data.fromRight : data.x
		const y = data.fromBottom !== undefined ? window.height - origin.y - data.fromBottom : data.y
		const button = createTemporaryObject(sizedMenu, testCase, { x: x, y: y })
		if (data.popupY !== undefined)
			button.popupY = data.popupY
		if (data.tall)
			button.popup.contentItem.implicitHeight = 500
		button.open()
		tryCompare(button.popup, "opened", true)
		wait(0)
		const px = data.px === "width" ? button.width : data.px
		const py = data.py === "height" ? button.height : data.py
		compare(button.popup.x, px)
		compare(button.popup.y, py)
	}

	function test_replacedOnResize() {
		const button = createTemporaryObject(sizedMenu, testCase, { x: 20, y: 20 })
		button.open()
		tryCompare(button.popup, "opened", true)
		wait(0)
		compare(button.popup.y, button.height)
		const window = button.Window.window
		const oldHeight = window.height
		const top = button.mapToItem(window.contentItem, 0, 0).y
		window.height = top + 180
		tryCompare(button.popup, "y", 0)
		window.height = oldHeight
		tryCompare(button.popup, "y", button.height)
	}
}
