import QtQuick
import QtQuick.Window
import QtTest
import CustomControls 1.0

// Focus reasons as the controls and dialogs see them: per item (FocusHelper)
// and application-wide (FocusNavigator).
TestCase {
	name: "Focus"
	when: windowShown

	Component {
		id: scene
		Item {
			width: 200
			height: 100
			property alias first: first
			property alias second: second
			TextInput {
				id: first
				width: 80
				height: 30
				activeFocusOnTab: true
				property int changes: 0
				FocusHelper.onKeyboardFocusChanged: ++changes
			}
			TextInput {
				id: second
				x: 100
				width: 80
				height: 30
				activeFocusOnTab: true
			}
		}
	}

	function makeScene() {
		const made = createTemporaryObject(scene, Window.window.contentItem)
		verify(made)
		return made
	}

	function test_reasons_data() {
		return [
			{ tag: "Tab", reason: Qt.TabFocusReason, keyboard: true, other: false },
			{ tag: "Backtab", reason: Qt.BacktabFocusReason, keyboard: true, other: false },
			{ tag: "by code", reason: Qt.OtherFocusReason, keyboard: false, other: true },
			{ tag: "mouse", reason: Qt.MouseFocusReason, keyboard: false, other: false },
			{ tag: "popup", reason: Qt.PopupFocusReason, keyboard: false, other: false }
		]
	}
	function test_reasons(data) {
		const items = makeScene()
		items.first.forceActiveFocus(data.reason)
		compare(items.first.FocusHelper.keyboardFocus, data.keyboard)
		compare(items.first.FocusHelper.otherFocus, data.other)
		compare(FocusNavigator.doesLastFocusWasKeyboard(), data.keyboard)
		compare(FocusNavigator.lastFocusItem, items.first)
		items.second.forceActiveFocus()
		compare(items.first.FocusHelper.keyboardFocus, false)
		compare(items.first.FocusHelper.otherFocus, false)
	}

	// Tabbing in shows the keyboard focus; a click after it does not.
	function test_tabThenClick() {
		const items = makeScene()
		items.second.forceActiveFocus(Qt.OtherFocusReason)
		keyClick(Qt.Key_Tab)
		verify(items.first.activeFocus)
		verify(items.first.FocusHelper.keyboardFocus)
		verify(FocusNavigator.doesLastFocusWasKeyboard())
		mouseClick(items.second)
		verify(items.second.activeFocus)
		verify(!items.first.FocusHelper.keyboardFocus)
		mouseClick(items.first)
		verify(items.first.activeFocus)
		verify(!items.first.FocusHelper.keyboardFocus)
		verify(!items.first.FocusHelper.otherFocus)
		verify(!FocusNavigator.doesLastFocusWasKeyboard())
	}

	// Every focus change is told, also one that leaves the value as it was.
	function test_changesToldEachTime() {
		const items = makeScene()
		items.first.forceActiveFocus(Qt.MouseFocusReason)
		items.second.forceActiveFocus(Qt.MouseFocusReason)
		compare(items.first.changes, 2)
	}

	Component {
		id: plainObject
		QtObject {
			property bool keyboard: FocusHelper.keyboardFocus
		}
	}

	function test_notAnItem() {
		const object = createTemporaryObject(plainObject, this)
		compare(object.keyboard, false)
	}
}
