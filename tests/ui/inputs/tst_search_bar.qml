import QtQuick
import QtTest
import Vantrope

// The search bar: the text published after a pause, Return, the attached dial
// pad (keys, erase, keypad keys handed to an open pad) and the buttons.
TestCase {
	id: testCase
	name: "SearchBar"
	when: windowShown
	visible: true
	width: 600
	height: 600

	Component {
		id: barComponent
		SearchBar {
			x: 10
			y: 10
			width: 350
			property var published: []
			property var validations: []
			onTextChanged: published.push(text)
			onValidated: text => validations.push(text)
		}
	}
	// A dial pad in a popup as the bar sees it: opened, open(), close() and the key hand-over.
	Component {
		id: padPopup
		Item {
			property bool opened: false
			property alias pad: pad
			property var handed: []
			signal buttonPressed(string text)
			signal wipe
			signal keyPadKeyPressed(var event)
			visible: opened
			function open() { opened = true }
			function close() { opened = false }
			onKeyPadKeyPressed: event => {
				handed.push(event.key)
				pad.handleKeyPadEvent(event)
			}
			NumericPad {
				id: pad
				y: 100
				onButtonPressed: text => parent.buttonPressed(text)
				onWipe: parent.wipe()
			}
		}
	}

	function makeBar(properties) {
		const bar = createTemporaryObject(barComponent, testCase, properties || {})
		verify(bar)
		bar.forceActiveFocus()
		return bar
	}
	function field(bar) {
		return bar.children[2]
	}

	// A run of keys publishes once, after the pause; Return carries everything typed.
	function test_delayedPublication() {
		const bar = makeBar()
		keyClick("1")
		keyClick("2")
		keyClick("3")
		compare(bar.inputText, "123")
		compare(bar.text, "")
		keyClick(Qt.Key_Return)
		compare(bar.validations, ["123"])
		tryCompare(bar, "text", "123", 1000)
		compare(bar.published, ["123"])
	}

	function test_clearText() {
		const bar = makeBar()
		keyClick("4")
		bar.clearText()
		compare(bar.inputText, "")
		compare(bar.text, "")
		keyClick("5")
		tryCompare(bar, "text", "5", 1000)
		compare(bar.published, ["5"], "the cleared text was never published")
	}

	function test_immediate() {
		const bar = makeBar({ delaySearch: false })
		keyClick("a")
		compare(bar.text, "a")
		keyClick("b")
		compare(bar.text, "ab")
	}

	// With the pad open, keypad keys and Return go to the pad; closed, they are typed.
	function test_padKeys_data() {
		return [
			{ tag: "open, keypad 5", opened: true, key: Qt.Key_5, modifiers: Qt.KeypadModifier, text: "5", handed: 1, validated: 0 },
			{ tag: "open, main 5", opened: true, key: Qt.Key_5, text: "5", handed: 0, validated: 0 },
			{ tag: "open, Return", opened: true, key: Qt.Key_Return, text: "", handed: 1, validated: 0, launches: 1 },
			{ tag: "open, keypad Enter", opened: true, key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, text: "", handed: 1, validated: 0, launches: 1 },
			{ tag: "open, keypad minus", opened: true, key: Qt.Key_Minus, modifiers: Qt.KeypadModifier, text: "", handed: 1, validated: 0 },
			{ tag: "closed, keypad 5", opened: false, key: Qt.Key_5, modifiers: Qt.KeypadModifier, text: "5", handed: 0, validated: 0 },
			{ tag: "closed, Return", opened: false, key: Qt.Key_Return, text: "", handed: 0, validated: 1 }
		]
	}
	function test_padKeys(data) {
		const popup = createTemporaryObject(padPopup, testCase, { opened: data.opened })
		let launches = 0
		popup.pad.launchCall.connect(() => ++launches)
		const bar = makeBar({ numericPadPopup: popup })
		keyClick(data.key, data.modifiers || Qt.NoModifier)
		compare(bar.inputText, data.text)
		compare(popup.handed.length, data.handed)
		compare(bar.validations.length, data.validated)
		compare(launches, data.launches || 0)
	}

	function test_padButtonsAndErase() {
		const popup = createTemporaryObject(padPopup, testCase, { opened: true })
		const bar = makeBar({ numericPadPopup: popup })
		popup.buttonPressed("1")
		popup.buttonPressed("2")
		popup.buttonPressed("3")
		popup.buttonPressed("4")
		compare(bar.inputText, "1234")
		field(bar).select(1, 3)
		popup.wipe()
		compare(bar.inputText, "14")
		field(bar).cursorPosition = 0
		popup.wipe()
		compare(bar.inputText, "14")
		field(bar).cursorPosition = 1
		popup.buttonPressed("+")
		compare(bar.inputText, "1+4")
		// Disabled, as in the in-call dial panel: keys still arrive, the clear button stays hidden.
		bar.enabled = false
		popup.buttonPressed("9")
		compare(bar.inputText, "1+94")
		verify(!bar.children[4].visible)
		// Not listening: the pad's keys leave the text alone.
		bar.handleNumericPadPopupButtonsPressed = false
		popup.buttonPressed("7")
		compare(bar.inputText, "1+94")
	}

	// The dial-pad button opens and closes the pad; it hides with the first typed character.
	function test_dialerButton() {
		const popup = createTemporaryObject(padPopup, testCase, { opened: false })
		let requests = 0
		const bar = makeBar({ numericPadPopup: popup })
		bar.openNumericPadRequested.connect(() => ++requests)
		const dialer = bar.numericPadButton
		verify(dialer.visible)
		verify(!dialer.checked)
		mouseClick(dialer)
		verify(popup.opened)
		compare(requests, 1)
		verify(dialer.checked)
		mouseClick(dialer)
		verify(!popup.opened)
		field(bar).forceActiveFocus()
		keyClick("7")
		verify(!dialer.visible)
		verify(bar.children[4].visible)
		keyClick(Qt.Key_Backspace)
		verify(dialer.visible)
		verify(bar.dialInput)
		compare(field(bar).horizontalAlignment, TextInput.AlignLeft)
	}

	function test_masking() {
		const popup = createTemporaryObject(padPopup, testCase, { opened: false })
		const bar = makeBar({ hidden: true, numericPadPopup: popup })
		compare(field(bar).echoMode, TextInput.Password)
		popup.open()
		compare(field(bar).echoMode, TextInput.Normal)
	}

	function test_borders_data() {
		return [
			{ tag: "rest", focus: "none", color: "transparent", width: 1 },
			{ tag: "mouse", focus: "mouse", color: DefaultStyle.main2_500_main, width: 1 },
			{ tag: "Tab", focus: "tab", color: DefaultStyle.main2_900, width: 3 }
		]
	}
	function test_borders(data) {
		const before = createTemporaryQmlObject("import QtQuick; Item { activeFocusOnTab: true; width: 5; height: 5 }", testCase)
		const bar = createTemporaryObject(barComponent, testCase)
		before.forceActiveFocus()
		if (data.focus === "mouse")
			mouseClick(field(bar))
		if (data.focus === "tab")
			keyClick(Qt.Key_Tab)
		const background = bar.children[0]
		verify(Qt.colorEqual(background.border.color, data.color))
		compare(background.border.width, data.width)
	}

	function test_magnifier() {
		const bar = makeBar({ magnifierVisible: false })
		compare(field(bar).x, 10)
	}

	// Hard input neither hangs nor changes what was typed.
	function test_hardInput() {
		const bar = makeBar({ delaySearch: false })
		const longText = "a".repeat(100000)
		bar.inputText = longText
		compare(bar.text.length, 100000)
		bar.inputText = "مرحبا 👋 e\u0301"
		compare(bar.text, "مرحبا 👋 e\u0301")
	}
}
