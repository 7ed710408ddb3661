import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The styled text field: write-back into its owner after a pause or on Enter,
// validation, borders by focus reason, password mode and hard input.
TestCase {
	id: testCase
	name: "TextField"
	when: windowShown
	visible: true
	width: 500
	height: 300

	Component {
		id: ownerComponent
		QtObject {
			property string value: "old"
			property int writes: 0
			onValueChanged: ++writes
		}
	}
	Component {
		id: guiComponent
		QtObject {
			property QtObject core: QtObject {
				property string value: ""
			}
		}
	}
	Component {
		id: fieldComponent
		TextField {
			x: 10
			y: 10
			width: 300
			property var checks: []
			property int enters: 0
			onValidationChecked: valid => checks.push(valid)
			onEnterPressed: ++enters
		}
	}
	Component {
		id: intValidator
		IntValidator { bottom: 1; top: 65535 }
	}

	function makeField(properties) {
		const field = createTemporaryObject(fieldComponent, testCase, properties || {})
		verify(field)
		return field
	}
	function makeOwner(value) {
		const owner = createTemporaryObject(ownerComponent, testCase, { value: value })
		owner.writes = 0
		return owner
	}
	// The pause clock of the write-back: nothing is written later while it stands still.
	function idleTimerOf(field) {
		for (let i = 0; i < field.resources.length; ++i)
			if (field.resources[i].interval === field.idleTimeOut && field.resources[i].repeat === false)
				return field.resources[i]
		return null
	}
	function type(text) {
		for (const c of text)
			keyClick(c)
	}

	// A run of keys writes once, after the pause; Enter before it writes at once and nothing follows.
	function test_idleWriteBack() {
		const owner = makeOwner("old")
		const field = makeField({ propertyName: "value", propertyOwner: owner, toValidate: true, initialText: "old" })
		tryCompare(field, "initialReading", false, 1000)
		compare(field.checks, [true], "the initial text is validated once, without input")
		compare(owner.writes, 0, "the owner's own value is not written again")
		field.forceActiveFocus()
		field.selectAll()
		type("abc")
		compare(owner.value, "old")
		tryCompare(owner, "value", "abc", 1000)
		compare(owner.writes, 1)
		type("d")
		keyClick(Qt.Key_Return)
		compare(owner.value, "abcd")
		compare(owner.writes, 2)
		verify(!idleTimerOf(field).running, "no second update after Enter")
		compare(field.enters, 1)
	}

	function test_enterOnly() {
		const owner = makeOwner("")
		const field = makeField({ propertyName: "value", propertyOwner: owner })
		field.forceActiveFocus()
		type("42")
		verify(idleTimerOf(field))
		verify(!idleTimerOf(field).running, "without the pause rule typing writes nothing")
		compare(owner.writes, 0)
		keyClick(Qt.Key_Enter)
		compare(owner.value, "42")
		compare(field.checks, [true])
	}

	// What one update writes and reports, by the field's rules.
	function test_update_data() {
		return [
			{ tag: "valid", text: "x", written: "x", valid: true },
			{ tag: "same as owner", text: "old", written: "old", valid: true, writes: 0 },
			{ tag: "refused by isValid", text: "x", isValid: t => false, written: "old", valid: false },
			{ tag: "empty, may be empty", text: "", written: "", valid: true },
			{ tag: "empty, may not be empty", text: "", canBeEmpty: false, written: "old", valid: false },
			{ tag: "no property", text: "x", propertyName: "", written: "old", valid: false }
		]
	}
	function test_update(data) {
		const owner = makeOwner("old")
		const properties = { propertyName: data.propertyName ?? "value", propertyOwner: owner,
		                     canBeEmpty: data.canBeEmpty ?? true }
		if (data.isValid)
			properties.isValid = data.isValid
		const field = makeField(properties)
		field.text = data.text
		field.updateText()
		compare(owner.value, data.written)
		compare(field.checks, [data.valid])
		compare(field.empty, data.text.length === 0)
		if (data.writes !== undefined)
			compare(owner.writes, data.writes)
	}

	// Text the validator calls unfinished never reaches the owner, pause or not.
	function test_validatorGuardsThePause() {
		const owner = makeOwner("5060")
		const field = makeField({ propertyName: "value", propertyOwner: owner, toValidate: true, initialText: "5060" })
		field.validator = createTemporaryObject(intValidator, testCase)
		tryCompare(field, "initialReading", false, 1000)
		field.text = "99999"
		tryCompare(field.checks, "length", 2, 1000)
		compare(field.checks[1], false)
		compare(owner.value, "5060")
		field.text = "5070"
		tryCompare(owner, "value", "5070", 1000)
	}

	function test_guiOwnerWins() {
		const gui = createTemporaryObject(guiComponent, testCase)
		const owner = makeOwner("plain")
		const field = makeField({ propertyName: "value", propertyOwner: owner, propertyOwnerGui: gui })
		verify(field.empty, "empty follows the handle's core, not the plain owner")
		field.text = "core"
		field.updateText()
		compare(gui.core.value, "core")
		compare(owner.value, "plain")
	}

	function test_initialText() {
		const field = makeField({ initialText: "first" })
		compare(field.text, "first")
		field.initialText = "second"
		compare(field.text, "first")
		field.resetText()
		compare(field.text, "second")
	}

	function test_border_data() {
		return [
			{ tag: "rest", focus: "none", error: false, color: "grey_200", width: 1 },
			{ tag: "mouse", focus: "mouse", error: false, color: "main1_500_main", width: 1 },
			{ tag: "Tab", focus: "tab", error: false, color: "main2_900", width: 3 },
			{ tag: "error", focus: "none", error: true, color: "danger_500_main", width: 1 },
			{ tag: "error, mouse", focus: "mouse", error: true, color: "danger_500_main", width: 1 },
			{ tag: "error, Tab", focus: "tab", error: true, color: "danger_500_main", width: 3 }
		]
	}
	function test_border(data) {
		const before = createTemporaryQmlObject("import QtQuick; Item { activeFocusOnTab: true; width: 5; height: 5 }", testCase)
		const field = makeField({ isError: data.error })
		if (data.focus === "mouse")
			mouseClick(field)
		if (data.focus === "tab") {
			before.forceActiveFocus()
			keyClick(Qt.Key_Tab)
			verify(field.activeFocus)
		}
		const border = field.background.border
		verify(Qt.colorEqual(border.color, DefaultStyle[data.color]), border.color + " is not " + data.color)
		compare(border.width, data.width)
		verify(Qt.colorEqual(field.color, data.error ? DefaultStyle.danger_500_main : DefaultStyle.main2_600))
	}

	function test_backgrounds() {
		const field = makeField({ enabled: false })
		verify(Qt.colorEqual(field.background.color, DefaultStyle.grey_200))
		field.backgroundVisible = false
		verify(!field.background.visible)
	}

	// Masked until the eye shows it; the masked text is what screen readers get.
	function test_password() {
		const field = makeField({ hidden: true, initialText: "s3cret" })
		field.Accessible.name = "Password"
		const eye = findChild(field, "eyeButton")
		compare(field.echoMode, TextInput.Password)
		verify(field.displayText !== "s3cret")
		compare(field.displayText.length, 6)
		compare(eye.Accessible.name, "Show Password")
		compare(eye.icon.source, AppIcons.eyeHide)
		verify(field.rightPadding > eye.width, "the text never runs under the eye")
		mouseClick(eye)
		compare(field.echoMode, TextInput.Normal)
		compare(eye.Accessible.name, "Hide Password")
		compare(eye.icon.source, AppIcons.eyeShow)
		field.hidden = false
		verify(!eye.visible)
		compare(field.rightPadding, 15)
		// Right at the end of the text moves to the eye; Left comes back.
		field.hidden = true
		field.forceActiveFocus()
		field.cursorPosition = field.text.length
		keyClick(Qt.Key_Right)
		verify(eye.activeFocus)
		keyClick(Qt.Key_Left)
		verify(field.activeFocus)
	}

	function test_customButton() {
		let called = 0
		const field = makeField({ customButtonIcon: AppIcons.info, customButtonAccessibleName: "Browse" })
		field.customCallback = () => ++called
		field.Accessible.name = "Folder"
		const button = findChild(field, "customButton")
		verify(button.visible)
		compare(button.Accessible.name, "Browse button on Folder")
		compare(field.rightPadding, 15)
		mouseClick(button)
		compare(called, 1)
	}

	// Long, right-to-left, emoji and combining text: kept exactly, edited at the right place, no hang.
	function test_hardInput_data() {
		return [
			{ tag: "100 000 characters", text: "0123456789".repeat(10000) },
			{ tag: "right to left", text: "שלום עולם مرحبا" },
			{ tag: "emoji", text: "👩‍👩‍👧‍👦🇫🇷👍🏽" },
			{ tag: "combining marks", text: "e\u0301a\u0308o\u0328\u0301" }
		]
	}
	function test_hardInput(data) {
		const owner = makeOwner("")
		const field = makeField({ propertyName: "value", propertyOwner: owner, toValidate: true })
		field.forceActiveFocus()
		field.text = data.text
		tryCompare(owner, "value", data.text, 2000)
		field.cursorPosition = field.text.length
		keyClick("z")
		compare(field.text, data.text + "z")
		keyClick(Qt.Key_Backspace)
		compare(field.text, data.text)
		waitForRendering(field)
	}
}
