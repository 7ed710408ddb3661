import QtQuick
import QtTest
import Vantrope

// The digit box, the text area and the phone number input.
TestCase {
	id: testCase
	name: "SmallInputs"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: digitComponent
		DigitInput {}
	}
	Component {
		id: areaComponent
		TextArea {
			width: 300
			height: 80
		}
	}
	Component {
		id: phoneComponent
		PhoneNumberInput {
			width: 400
			label: "Phone"
		}
	}

	// One digit at most; overwrite before the cursor, refuse a second after it.
	function test_digitTyping() {
		const box = createTemporaryObject(digitComponent, testCase)
		box.forceActiveFocus()
		keyClick(Qt.Key_A)
		compare(box.text, "")
		keyClick("7")
		compare(box.text, "7")
		box.cursorPosition = 0
		keyClick("8")
		compare(box.text, "8")
		box.cursorPosition = 1
		keyClick("9")
		compare(box.text, "8")
		keyClick(Qt.Key_Backspace)
		compare(box.text, "")
	}

	function test_digitColours_data() {
		return [
			{ tag: "rest", focus: false, error: false, border: "main2_500_main", digit: "main2_500_main", line: false },
			{ tag: "focus", focus: true, error: false, border: "main1_500_main", digit: "main1_500_main", line: true },
			{ tag: "error", focus: false, error: true, border: "danger_500_main", digit: "main2_500_main", line: false },
			{ tag: "focus, error", focus: true, error: true, border: "danger_500_main", digit: "main1_500_main", line: true }
		]
	}
	function test_digitColours(data) {
		const box = createTemporaryObject(digitComponent, testCase, { isError: data.error })
		if (data.focus)
			box.forceActiveFocus()
		const frame = box.background.children[0]
		const line = box.background.children[1]
		verify(Qt.colorEqual(frame.border.color, DefaultStyle[data.border]))
		verify(Qt.colorEqual(box.color, DefaultStyle[data.digit]))
		compare(line.visible, data.line)
	}

	function test_digitSizes_data() {
		return [
			{ tag: "100", size: 100, width: 90, radius: 15, pixel: 50, line: 67, margin: 13 },
			{ tag: "60", size: 60, width: 54, radius: 9, pixel: 30, line: 40.2, margin: 8 },
			{ tag: "45", size: 45, width: 40.5, radius: 6.75, pixel: 22, line: 30.15, margin: 6 }
		]
	}
	function test_digitSizes(data) {
		const box = createTemporaryObject(digitComponent, testCase, { inputSize: data.size })
		const frame = box.background.children[0]
		const line = box.background.children[1]
		fuzzyCompare(frame.width, data.width, 0.01)
		compare(frame.height, data.size)
		fuzzyCompare(frame.radius, data.radius, 0.01)
		compare(box.font.pixelSize, data.pixel)
		fuzzyCompare(line.width, data.line, 0.01)
		compare(line.anchors.bottomMargin, data.margin)
	}

	// The placeholder hides with focus or text; the default placeholder colour follows the text colour.
	function test_areaPlaceholder() {
		const area = createTemporaryObject(areaComponent, testCase, { placeholderText: "Say something…",
		                                                              placeholderPixelSize: 13.7 })
		const placeholder = area.children[2]
		verify(placeholder.visible)
		compare(placeholder.font.pixelSize, 13)
		area.forceActiveFocus()
		verify(!placeholder.visible)
		area.color = "red"
		verify(Qt.colorEqual(placeholder.color, "red"))
		area.focus = false
		testCase.forceActiveFocus()
		verify(placeholder.visible)
		area.text = "x"
		verify(!placeholder.visible)
	}

	// The rich-text view comes from the back end's conversion and is never what hides the editor later.
	function test_areaRichText() {
		// The program marks its core started once it is On; the test's core is.
		AppCpp.coreStarted = true
		const area = createTemporaryObject(areaComponent, testCase, { displayAsRichText: true, text: "see www.example.org" })
		compare(area.color.a, 0, "the editor's glyphs are transparent")
		tryVerify(() => area.richFormatText.indexOf("href") > 0, 5000)
		verify(area.children[3].visible)
		const plain = createTemporaryObject(areaComponent, testCase, { text: "x" })
		plain.displayAsRichText = true
		verify(plain.color.a > 0, "turned on later, the colour switch does not happen")
		AppCpp.coreStarted = false
	}

	function test_phoneNumberEdits_data() {
		return [
			{ tag: "digits", typed: "0612", number: "0612" },
			{ tag: "letter", typed: "06a", number: "06" },
			{ tag: "space", typed: "06 1", number: "061" },
			{ tag: "plus", typed: "+33", number: "33" }
		]
	}
	function test_phoneNumberEdits(data) {
		const input = createTemporaryObject(phoneComponent, testCase)
		const field = numberField(input)
		field.forceActiveFocus()
		for (const c of data.typed)
			keyClick(c)
		compare(input.phoneNumber, data.number)
		field.selectAll()
		keyClick(Qt.Key_Backspace)
		compare(input.phoneNumber, "")
	}
	function numberField(input) {
		return input.children[1].contentItem.children[2]
	}

	function test_phoneNumberLabelAndError() {
		const input = createTemporaryObject(phoneComponent, testCase, { mandatory: true })
		compare(input.children[0].text, "Phone*")
		input.label = ""
		verify(!input.children[0].visible)
		const frame = input.children[1].background
		verify(Qt.colorEqual(frame.border.color, DefaultStyle.grey_200))
		input.errorMessage = "Required"
		verify(Qt.colorEqual(frame.border.color, DefaultStyle.danger_500_main))
		numberField(input).forceActiveFocus()
		verify(Qt.colorEqual(frame.border.color, DefaultStyle.danger_500_main))
		input.errorMessage = ""
		verify(Qt.colorEqual(frame.border.color, DefaultStyle.main1_500_main))
		// The country list fills shortly after creation; the code never carries "+".
		tryVerify(() => input.countryCode.length > 0, 5000)
		verify(/^[0-9]+$/.test(input.countryCode))
	}
}
