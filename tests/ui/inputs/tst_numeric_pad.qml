import QtQuick
import QtTest
import Vantrope

// The dial pad: what its keys, the keyboard and long presses emit, the key
// feedback, the navigation table, DTMF through a call stand-in and the names
// screen readers hear.
TestCase {
	id: testCase
	name: "NumericPad"
	when: windowShown
	visible: true
	width: 500
	height: 500

	// Records the requests a call's object receives; the real call is tested in numpad-call.
	Component {
		id: callStandIn
		QtObject {
			property QtObject core: QtObject {
				property var sent: []
				function lSendDtmf(text) { sent.push(text) }
			}
		}
	}
	Component {
		id: padComponent
		NumericPad {
			property var emitted: []
			property int launches: 0
			property int wipes: 0
			onButtonPressed: text => emitted.push(text)
			onLaunchCall: ++launches
			onWipe: ++wipes
		}
	}

	function makePad(properties) {
		const pad = createTemporaryObject(padComponent, testCase, properties || {})
		verify(pad)
		waitForRendering(pad)
		return pad
	}
	function key(pad, index) {
		return pad.children[0].getButtonAt(index)
	}
	function shadowTimer(pad) {
		for (let i = 0; i < pad.data.length; ++i)
			if (pad.data[i].interval === 250)
				return pad.data[i]
		return null
	}
	function shadows(pad) {
		const result = []
		for (let i = 0; i < 12; ++i)
			if (key(pad, i).shadowEnabled)
				result.push(i)
		return result
	}

	function test_clicks_data() {
		return [
			{ tag: "5", index: 4, text: "5" },
			{ tag: "9", index: 8, text: "9" },
			{ tag: "*", index: 9, text: "*" },
			{ tag: "0", index: 10, text: "0" },
			{ tag: "#", index: 11, text: "#" }
		]
	}
	function test_clicks(data) {
		const pad = makePad()
		mouseClick(key(pad, data.index))
		compare(pad.emitted, [data.text])
		compare(shadows(pad), [], "a mouse click sets no shadow")
		const call = createTemporaryObject(callStandIn, testCase)
		pad.currentCall = call
		mouseClick(key(pad, data.index))
		compare(call.core.sent, [data.text])
	}

	function test_lastRow() {
		const pad = makePad()
		mouseClick(key(pad, 12))
		mouseClick(key(pad, 14))
		compare(pad.launches, 1)
		compare(pad.wipes, 1)
		const fullHeight = pad.height
		pad.lastRowVisible = false
		verify(!key(pad, 12).visible && !key(pad, 14).visible)
		tryVerify(() => pad.height < fullHeight)
	}

	// Held past the platform's delay: "0" gives "+" alone; "*" and "#" give nothing; "5" clicks on release.
	function test_longPress_data() {
		return [
			{ tag: "0", index: 10, emitted: ["+"], sent: [] },
			{ tag: "*", index: 9, emitted: [], sent: [] },
			{ tag: "#", index: 11, emitted: [], sent: [] },
			{ tag: "5", index: 4, emitted: ["5"], sent: ["5"] }
		]
	}
	function test_longPress(data) {
		const call = createTemporaryObject(callStandIn, testCase)
		const pad = makePad({ currentCall: call })
		const button = key(pad, data.index)
		mousePress(button)
		if (data.index >= 9) {
			// The keys of the last row hear the hold themselves: end on it.
			const held = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"pressAndHold\" }", testCase)
			held.target = button
			held.wait(5000)
		} else {
			// A digit does nothing when held (listening for it would change that): a hold is time passing.
			wait(Qt.styleHints.mousePressAndHoldInterval + 200)
		}
		mouseRelease(button)
		compare(pad.emitted, data.emitted)
		// "+" is part of the number, not a tone.
		compare(call.core.sent, data.sent)
	}

	function test_keyboard_data() {
		return [
			{ tag: "7", key: Qt.Key_7, emitted: ["7"], shadow: [6], accepted: true },
			{ tag: "0", key: Qt.Key_0, emitted: ["0"], shadow: [10], accepted: true },
			{ tag: "Shift+*", key: Qt.Key_Asterisk, modifiers: Qt.ShiftModifier, emitted: ["*"], shadow: [9], accepted: true },
			{ tag: "#", key: Qt.Key_NumberSign, emitted: ["#"], shadow: [11], accepted: true },
			{ tag: "plus", key: Qt.Key_Plus, emitted: ["+"], shadow: [], accepted: true },
			{ tag: "keypad 3", key: Qt.Key_3, modifiers: Qt.KeypadModifier, emitted: ["3"], shadow: [2], accepted: true },
			{ tag: "Ctrl+7", key: Qt.Key_7, modifiers: Qt.ControlModifier, emitted: [], shadow: [], accepted: false },
			{ tag: "Alt+7", key: Qt.Key_7, modifiers: Qt.AltModifier, emitted: [], shadow: [], accepted: false },
			{ tag: "letter", key: Qt.Key_A, emitted: [], shadow: [], accepted: false },
			{ tag: "Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, emitted: [], shadow: [], accepted: true, launches: 1 },
			{ tag: "Return", key: Qt.Key_Return, emitted: [], shadow: [], accepted: true, launches: 1 },
			{ tag: "Ctrl+Backspace", key: Qt.Key_Backspace, modifiers: Qt.ControlModifier, emitted: [], shadow: [], accepted: true, wipes: 1 }
		]
	}
	function test_keyboard(data) {
		const pad = makePad({ lastRowVisible: data.tag !== "Enter" })
		pad.forceActiveFocus()
		const catcher = createTemporaryQmlObject("import QtQuick; Item { property int watched; property int reached: 0; "
		                                         + "Keys.onPressed: event => { if (event.key === watched) ++reached } }",
		                                         testCase)
		catcher.watched = data.key
		pad.parent = catcher
		pad.forceActiveFocus()
		keyPress(data.key, data.modifiers || Qt.NoModifier)
		keyRelease(data.key, data.modifiers || Qt.NoModifier)
		compare(pad.emitted, data.emitted)
		compare(shadows(pad), data.shadow)
		compare(pad.launches, data.launches || 0)
		compare(pad.wipes, data.wipes || 0)
		compare(catcher.reached, data.accepted ? 0 : 1, "an unhandled key travels on to the parents")
	}

	// The shadows of a quick run stay until 250 ms after the last key, then go together.
	function test_shadowRun() {
		const pad = makePad()
		pad.forceActiveFocus()
		keyClick(Qt.Key_1)
		keyClick(Qt.Key_2)
		keyClick(Qt.Key_3)
		compare(shadows(pad), [0, 1, 2])
		compare(pad.emitted, ["1", "2", "3"])
		tryCompare(shadowTimer(pad), "running", false, 1000)
		compare(shadows(pad), [])
	}

	// Emitted by the pad's user: the tone follows, the key shows nothing.
	function test_emittedByUser() {
		const call = createTemporaryObject(callStandIn, testCase)
		const pad = makePad({ currentCall: call })
		pad.buttonPressed("9")
		pad.buttonPressed("+")
		compare(call.core.sent, ["9"])
		compare(shadows(pad), [])
		pad.currentCall = null
		pad.buttonPressed("1")
		compare(call.core.sent, ["9"])
	}

	// From a key, the arrow leads to the key of the table, with and without the last row.
	function test_navigation_data() {
		const rows = [
			["1", 0, "left", 14, 0], ["1", 0, "up", 12, 10], ["3", 2, "up", 14, 11], ["3", 2, "right", 3, 3],
			["9", 8, "right", 9, 9], ["9", 8, "down", 11, 11], ["*", 9, "down", 12, 1], ["0", 10, "down", 12, 1],
			["#", 11, "right", 12, 11], ["#", 11, "down", 14, 1], ["call", 12, "up", 10, 10], ["call", 12, "down", 1, 1],
			["call", 12, "left", 14, 14], ["erase", 14, "up", 11, 11], ["erase", 14, "down", 1, 1], ["2", 1, "up", 12, 10]
		]
		const result = []
		for (const row of rows) {
			result.push({ tag: row[0] + " " + row[2], from: row[1], direction: row[2], to: row[3], lastRow: true })
			if (row[1] < 12)
				result.push({ tag: row[0] + " " + row[2] + " (four rows)", from: row[1], direction: row[2], to: row[4], lastRow: false })
		}
		return result
	}
	function test_navigation(data) {
		const pad = makePad({ lastRowVisible: data.lastRow })
		const keys = { left: Qt.Key_Left, right: Qt.Key_Right, up: Qt.Key_Up, down: Qt.Key_Down }
		key(pad, data.from).forceActiveFocus()
		keyClick(keys[data.direction])
		verify(key(pad, data.to).activeFocus, "focus on " + data.to)
	}

	function test_accessibleNames() {
		const pad = makePad()
		compare(key(pad, 10).Accessible.name, "0 longpress +")
		compare(key(pad, 9).Accessible.name, "*")
		compare(key(pad, 11).Accessible.name, "#")
		compare(key(pad, 4).Accessible.name, "5")
		compare(key(pad, 12).Accessible.name, "Call")
		compare(key(pad, 14).Accessible.name, "Erase")
	}
}
