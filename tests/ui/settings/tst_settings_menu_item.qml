import QtQuick
import QtTest
import Vantrope

// One entry of the settings menu: its height, the keys that choose it and the
// keyboard-only focus frame.
TestCase {
	id: testCase
	name: "SettingsMenuItem"
	when: windowShown
	visible: true
	width: 400
	height: 300

	Component {
		id: itemComponent
		Item {
			width: 300
			height: 200
			property alias entry: entry
			SettingsMenuItem {
				id: entry
				titleText: "Network"
			}
			// Takes focus first, so that Tab brings it to the entry.
			Item {
				id: before
				objectName: "before"
				activeFocusOnTab: true
			}
		}
	}
	SignalSpy {
		id: selectedSpy
		signalName: "selected"
	}

	function make(properties) {
		const holder = createTemporaryObject(itemComponent, testCase)
		for (const key in properties)
			holder.entry[key] = properties[key]
		selectedSpy.clear()
		selectedSpy.target = holder.entry
		return holder
	}

	function test_height_data() {
		return [
			{ tag: "title only", description: "", shown: true, height: 52 },
			{ tag: "with description", description: "Connection and network options", shown: true, height: 76 },
			{ tag: "hidden", description: "Connection and network options", shown: false, height: 0 }
		]
	}
	function test_height(data) {
		const entry = make({ descriptionText: data.description, visible: data.shown }).entry
		compare(entry.height, data.height)
		compare(findChild(entry, "description").visible, data.shown && data.description.length > 0)
		compare(entry.Accessible.name, "Network settings")
	}

	function test_keys_data() {
		return [
			{ tag: "space", key: Qt.Key_Space, count: 1 },
			{ tag: "return", key: Qt.Key_Return, count: 1 },
			{ tag: "enter", key: Qt.Key_Enter, count: 1 },
			{ tag: "other", key: Qt.Key_A, count: 0 }
		]
	}
	function test_keys(data) {
		const entry = make({}).entry
		entry.forceActiveFocus()
		keyPress(data.key)
		keyRelease(data.key)
		compare(selectedSpy.count, data.count)
		mouseClick(entry)
		compare(selectedSpy.count, data.count + 1)
	}

	// Keyboard focus draws the frame; the mouse's never does; selection wins over hover.
	function test_focusFrame() {
		const holder = make({ activeFocusOnTab: true })
		const entry = holder.entry
		const background = findChild(entry, "background")
		verify(!background.visible)
		findChild(holder, "before").forceActiveFocus()
		keyClick(Qt.Key_Tab)
		verify(entry.activeFocus)
		verify(entry.keyboardOtherFocus)
		verify(background.visible)
		compare(background.borderWidth, 3)
		compare(background.fillColor, Qt.color("transparent"))
		entry.focus = false
		entry.forceActiveFocus(Qt.MouseFocusReason)
		verify(!entry.keyboardOtherFocus)
		compare(background.borderWidth, 0)
		mouseMove(entry, 10, 10)
		tryVerify(() => Qt.colorEqual(background.fillColor, DefaultStyle.main2_100))
		entry.isSelected = true
		verify(Qt.colorEqual(background.fillColor, DefaultStyle.main2_200))
	}
}
