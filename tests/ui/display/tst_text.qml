import QtQuick
import QtQuick as Quick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The house text, the styled tool tip and the self-clearing error line.
TestCase {
	id: testCase
	name: "Text"
	when: windowShown
	visible: true
	width: 500
	height: 400

	Component { id: textComponent; Text {} }
	Component { id: temporaryComponent; TemporaryText {} }
	Component { id: spyComponent; SignalSpy {} }
	Component {
		id: meterComponent
		Quick.TextMetrics {}
	}

	function make(component, properties) {
		const made = createTemporaryObject(component, testCase, properties || {})
		verify(made)
		return made
	}

	// Without a width of a user's, the item is as wide as its text on one line.
	function test_widthFollowsText() {
		const text = make(textComponent, { text: "Hello" })
		const meter = make(meterComponent, { text: "Hello", font: text.font })
		fuzzyCompare(text.width, meter.advanceWidth, 1)
		compare(text.lineCount, 1)
		const narrow = text.width
		text.font.pixelSize = 30
		verify(text.width > narrow * 2)
		const light = text.width
		text.font.weight = Font.Black
		verify(text.width > light)
		text.text = ""
		compare(text.width, 0)
	}

	function test_defaults() {
		const text = make(textComponent, { text: "x", "font.pixelSize": 20, "font.weight": Font.Bold })
		compare(text.font.family, DefaultStyle.defaultFont)
		verify(Qt.colorEqual(text.color, DefaultStyle.main2_600))
		compare(text.textFormat, Text.PlainText)
		const plain = make(textComponent, { text: "x" })
		compare(plain.font.pixelSize, Utils.getSizeWithScreenRatio(10))
		compare(plain.font.weight, Typography.p1.weight)
	}

	// A user's width wraps; one line at most elides.
	function test_wrapAndElide() {
		const sentence = "A long sentence that cannot possibly fit in a narrow column of text"
		const text = make(textComponent, { text: sentence })
		text.width = 100
		verify(text.lineCount > 2)
		text.maximumLineCount = 1
		verify(text.truncated)
		compare(text.lineCount, 1)
	}

	// Markup is shown as characters, in the text and in the tool tip.
	function test_markupShownAsWritten() {
		const markup = "<b>bold</b>"
		const text = make(textComponent, { text: markup })
		compare(text.textFormat, Text.PlainText)
		const meter = make(meterComponent, { text: markup, font: text.font })
		fuzzyCompare(text.implicitWidth, meter.advanceWidth, 1)
		const tip = make(toolTipComponent, { text: markup })
		compare(tip.contentItem.textFormat, Text.PlainText)
	}

	// The stretch draws the letters taller from the top edge; the geometry stays.
	function test_scaleLetters() {
		const text = make(textComponent, { text: "Title", "font.pixelSize": 20 })
		const height = text.height
		text.scaleLettersFactor = 2
		compare(text.height, height)
		compare(text.transform[0].yScale, 2)
		compare(text.transform[0].xScale, 1)
		const mapped = text.mapToItem(testCase, 0, height)
		fuzzyCompare(mapped.y - text.mapToItem(testCase, 0, 0).y, 2 * height, 0.5)
	}

	Component {
		id: toolTipComponent
		ToolTip {
			parent: testCase
		}
	}
	function test_toolTip() {
		const tipText = "A tool tip text long enough to wrap over more than one line of the tool tip. ".repeat(6)
		const tip = make(toolTipComponent, { text: tipText })
		compare(tip.delay, 800)
		compare(tip.background.opacity, 0.7)
		compare(tip.contentItem.opacity, 1)
		compare(tip.background.radius, Utils.getSizeWithScreenRatio(15))
		// Shown on a delay: not at once, then on its own.
		tip.visible = true
		verify(!tip.opened)
		tryVerify(() => tip.opened, 2000)
		verify(tip.contentItem.lineCount > 1)
		verify(tip.contentItem.width <= tip.background.width)
		tip.visible = false
	}

	// The error line runs on a shortened clock: 500 ms for the five seconds.
	function timerOf(line) {
		for (let i = 0; i < line.resources.length; ++i)
			if (line.resources[i].interval !== undefined)
				return line.resources[i]
		return null
	}
	function makeTemporary() {
		const line = make(temporaryComponent)
		timerOf(line).interval = 500
		return line
	}
	function test_temporaryLook() {
		const line = make(temporaryComponent)
		verify(Qt.colorEqual(line.color, DefaultStyle.danger_500_main))
		compare(line.font.pixelSize, Typography.b3.pixelSize)
		compare(line.font.weight, Typography.b3.weight)
		compare(line.font.family, DefaultStyle.defaultFont)
		compare(timerOf(line).interval, 5000)
		verify(!line.isVisible)
		verify(line.height > 0)
		compare(line.width, 0)
	}

	function test_temporaryClearsItself() {
		const line = makeTemporary()
		const timer = timerOf(line)
		line.setText("x")
		verify(line.isVisible)
		compare(line.text, "x")
		tryCompare(line, "text", "", 2000)
		verify(!line.isVisible)
		verify(!timer.running)
	}

	// A different message restarts the clock; the same one does not.
	function test_temporaryRestarts_data() {
		return [
			{ tag: "different message", second: "second", restarts: true },
			{ tag: "same message", second: "first", restarts: false }
		]
	}
	function test_temporaryRestarts(data) {
		const line = make(temporaryComponent)
		const timer = timerOf(line)
		line.setText("first")
		verify(timer.running)
		// A restart stops the clock and starts it again.
		const spy = make(spyComponent, { target: timer, signalName: "runningChanged" })
		line.setText(data.second)
		compare(spy.count, data.restarts ? 2 : 0)
		verify(timer.running)
		compare(line.text, data.second)
	}

	function test_temporaryClearedAtOnce_data() {
		return [ { tag: "empty setText", clear: false }, { tag: "clear()", clear: true } ]
	}
	function test_temporaryClearedAtOnce(data) {
		const line = makeTemporary()
		const timer = timerOf(line)
		line.setText("message")
		verify(timer.running)
		if (data.clear)
			line.clear()
		else
			line.setText("")
		compare(line.text, "")
		verify(!timer.running)
		verify(!line.isVisible)
	}
}
