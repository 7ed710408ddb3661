import QtQuick
import QtTest
import Vantrope
import CustomControls 1.0
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The horizontal tab bar: underline, shadow and colour by state, the keyboard
// frame, entries shown as written, and the tool tip of a cut entry.
TestCase {
	id: testCase
	name: "TabBar"
	when: windowShown
	visible: true
	width: 600
	height: 200

	Component {
		id: barComponent
		TabBar {
			model: ["first tab", "second tab", "third"]
		}
	}
	Item {
		id: elsewhere
		x: 500
		y: 150
		width: 50
		height: 50
		activeFocusOnTab: true
	}

	function make(properties) {
		const bar = createTemporaryObject(barComponent, testCase, properties || {})
		verify(bar)
		waitForRendering(bar)
		return bar
	}
	function toolTipOf(tab) {
		for (let i = 0; i < tab.data.length; ++i)
			if (tab.data[i].delay !== undefined)
				return tab.data[i]
		return null
	}
	function parts(tab) {
		const layer = tab.background
		return { underline: layer.children[0], shadow: layer.children[1], frame: layer.children[2] }
	}

	// The state table: [current, hovered, focused] -> underline, its colour, shadow, text colour.
	function test_stateTable_data() {
		return [
			{ tag: "current", index: 0, hover: false, focus: false, underline: true, accent: true, shadow: false },
			{ tag: "current hovered", index: 0, hover: true, focus: false, underline: true, accent: true, shadow: true },
			{ tag: "current focused", index: 0, hover: false, focus: true, underline: true, accent: true, shadow: true },
			{ tag: "other hovered", index: 1, hover: true, focus: false, underline: true, accent: false, shadow: true },
			{ tag: "other hovered focused", index: 1, hover: true, focus: true, underline: true, accent: false, shadow: true },
			{ tag: "other", index: 1, hover: false, focus: false, underline: false, accent: false, shadow: false },
			{ tag: "other focused", index: 1, hover: false, focus: true, underline: false, accent: false, shadow: false }
		]
	}
	function test_stateTable(data) {
		const bar = make()
		const tab = bar.itemAt(data.index)
		if (data.hover) {
			mouseMove(tab, tab.width / 2, tab.height / 2)
			tryVerify(() => tab.hovered)
		} else {
			mouseMove(elsewhere, 1, 1)
			tryVerify(() => !tab.hovered)
		}
		if (data.focus)
			tab.forceActiveFocus(Qt.OtherFocusReason)
		const look = parts(tab)
		compare(look.underline.visible, data.underline)
		if (data.underline)
			verify(Qt.colorEqual(look.underline.color, data.accent ? DefaultStyle.main1_500_main : DefaultStyle.main2_400))
		compare(look.shadow.visible, data.shadow)
		verify(Qt.colorEqual(tab.contentItem.color, data.index === bar.currentIndex ? DefaultStyle.main2_600 : DefaultStyle.main2_400))
		// Focus given by code draws no frame.
		verify(!look.frame.visible)
		mouseMove(elsewhere, 1, 1)
	}

	// Tab and Backtab draw the 3-pixel black frame; a click does not.
	function test_keyboardFrame() {
		const bar = make()
		elsewhere.forceActiveFocus()
		keyClick(Qt.Key_Tab)
		const first = bar.itemAt(0)
		verify(first.activeFocus)
		const frame = parts(first).frame
		verify(frame.visible)
		compare(frame.border.width, 3)
		verify(Qt.colorEqual(frame.border.color, "black"))
		keyClick(Qt.Key_Tab)
		verify(!frame.visible)
		verify(parts(bar.itemAt(1)).frame.visible)
		mouseClick(bar.itemAt(2))
		compare(bar.currentIndex, 2)
		verify(!parts(bar.itemAt(2)).frame.visible)
		mouseMove(elsewhere, 1, 1)
	}

	// Entries can come from peers: markup is shown as characters, and the accessible name is the entry.
	function test_entriesAsWritten_data() {
		return [
			{ tag: "markup", entry: "<b>bold</b><img src='http://127.0.0.1:9/x.png'>" },
			{ tag: "right to left", entry: "مرحبا بالعالم" },
			{ tag: "emoji", entry: "👍🏽 2" }
		]
	}
	function test_entriesAsWritten(data) {
		const bar = make({ model: [data.entry], capitalization: Font.MixedCase })
		const tab = bar.itemAt(0)
		compare(tab.contentItem.textFormat, Text.PlainText)
		compare(tab.contentItem.text, data.entry)
		compare(tab.Accessible.name, data.entry)
	}

	function test_capitalization() {
		const bar = make()
		compare(bar.itemAt(0).contentItem.font.capitalization, Font.Capitalize)
		bar.capitalization = Font.MixedCase
		compare(bar.itemAt(0).contentItem.font.capitalization, Font.MixedCase)
	}

	function test_emptyModel_data() {
		return [ { tag: "undefined", model: undefined }, { tag: "empty", model: [] } ]
	}
	function test_emptyModel(data) {
		const bar = make({ model: data.model, width: 300 })
		compare(bar.count, 0)
		const rule = bar.background.children[0]
		compare(rule.height, Utils.getSizeWithScreenRatio(4))
		compare(rule.width, 300)
	}

	// A cut entry shows its whole text in a tool tip after a second; one that fits never does.
	function test_toolTipOfCutEntry() {
		const bar = make({ model: ["A tab whose entry is far too long to fit", "short"] })
		const cut = bar.itemAt(0)
		cut.width = 80
		const tip = toolTipOf(cut)
		tryVerify(() => cut.contentItem.truncated)
		compare(tip.delay, 1000)
		mouseMove(cut, 10, 10)
		tryVerify(() => tip.visible)
		compare(tip.text, "A tab whose entry is far too long to fit")
		mouseMove(bar.itemAt(1), 5, 5)
		tryVerify(() => !tip.visible)
		verify(!toolTipOf(bar.itemAt(1)).visible)
		mouseMove(elsewhere, 1, 1)
	}
}
