import QtQuick
import QtTest
import Vantrope

// The labelled field: the owner's value in, validated text out, and the
// message under the field when the text is refused.
TestCase {
	id: testCase
	name: "DecoratedTextField"
	when: windowShown
	visible: true
	width: 500
	height: 300

	Component {
		id: ownerComponent
		QtObject {
			property var value: "old"
		}
	}
	Component {
		id: fieldComponent
		DecoratedTextField {
			width: 200
			title: "Server"
			propertyName: "value"
		}
	}

	function make(properties, ownerValue) {
		const owner = createTemporaryObject(ownerComponent, testCase, { value: ownerValue === undefined ? "old" : ownerValue })
		const initial = Object.assign({ propertyOwner: owner }, properties || {})
		const field = createTemporaryObject(fieldComponent, testCase, initial)
		verify(field)
		return { field: field, owner: owner }
	}
	function input(field) {
		let found = null
		const walk = item => {
			for (let i = 0; i < item.children.length; ++i) {
				const child = item.children[i]
				if (child.validationChecked !== undefined)
					found = child
				else
					walk(child)
			}
		}
		walk(field)
		return found
	}

	// What the line under the field says after a pause, by case.
	function test_messages_data() {
		return [
			{ tag: "emptied, may not be empty", canBeEmpty: false, text: "", message: "can not be empty", owner: "old" },
			{ tag: "refused by isValid", isValid: t => t.indexOf(".") > 0, text: "nodot", message: "Unknown format", owner: "old" },
			{ tag: "empty, may be empty, refused", isValid: t => t.length > 0, text: "", message: "Unknown format", owner: "old" },
			{ tag: "accepted", text: "sip.example.org", message: "", owner: "sip.example.org" }
		]
	}
	function test_messages(data) {
		const properties = { toValidate: true, canBeEmpty: data.canBeEmpty ?? true }
		if (data.isValid)
			properties.isValid = data.isValid
		const made = make(properties)
		tryVerify(() => !input(made.field).initialReading, 1000)
		made.field.clearErrorText()
		const checked = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"validationChecked\" }", testCase)
		checked.target = input(made.field)
		made.field.text = data.text
		checked.wait(2000)
		compare(made.field.errorMessage, data.message)
		compare(made.owner.value, data.owner)
		if (data.message.length > 0) {
			// The first key after a message clears it.
			input(made.field).forceActiveFocus()
			keyClick("a")
			compare(made.field.errorMessage, "")
		}
	}

	function test_emptyOwnerAtCreation() {
		const made = make({ toValidate: true, canBeEmpty: false }, "")
		tryCompare(made.field, "errorMessage", "can not be empty", 1000)
	}

	function test_initialValues_data() {
		return [
			{ tag: "text", value: "abc", text: "abc" },
			{ tag: "zero", value: 0, text: "" },
			{ tag: "null", value: null, text: "" }
		]
	}
	function test_initialValues(data) {
		const made = make({}, data.value)
		compare(made.field.text, data.text)
	}

	function test_emptyFunction() {
		const made = make({ toValidate: true, canBeEmpty: true })
		made.field.empty()
		tryCompare(made.owner, "value", "", 1000)
		const strict = make({ toValidate: true, canBeEmpty: false })
		strict.field.empty()
		tryCompare(strict.field, "errorMessage", "can not be empty", 1000)
		compare(strict.owner.value, "old")
	}

	function test_placeholderAndLabel() {
		const made = make({ useTitleAsPlaceHolder: false, placeHolder: "sip.example.org" })
		compare(input(made.field).placeholderText, "sip.example.org")
		compare(made.field.label, "Server")
		compare(input(made.field).Accessible.name, "Server")
		const untitled = make({ title: undefined })
		compare(untitled.field.label, "")
		compare(input(untitled.field).placeholderText, "")
	}

	function test_widthOfParent() {
		const made = make()
		compare(input(made.field).width, testCase.width)
	}

	// Without an owner the text lands in the field's own object.
	function test_noOwner() {
		const field = createTemporaryObject(fieldComponent, testCase)
		field.text = "kept"
		input(field).updateText()
		compare(field.propertyOwner.value, "kept")
	}
}
