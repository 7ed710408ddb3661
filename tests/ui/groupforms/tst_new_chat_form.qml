import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The new-conversation form alone: what it hands on for a typed text, its error line, its
// button, the contact search it shows on demand and the keyboard through it.
TestCase {
	id: testCase
	name: "NewChatForm"
	when: windowShown
	visible: true
	width: 420
	height: 700

	Component {
		id: formComponent
		NewChatForm {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: narrowComponent
		NewChatForm {
			width: 300
			height: testCase.height
		}
	}
	SignalSpy {
		id: destinationSpy
		signalName: "chatDestinationRequested"
	}
	SignalSpy {
		id: groupSpy
		signalName: "groupCreationRequested"
	}

	function typeText(text) {
		for (const c of text)
			keyClick(c)
	}
	function make() {
		const form = createTemporaryObject(formComponent, testCase)
		verify(form)
		destinationSpy.clear()
		destinationSpy.target = form
		groupSpy.clear()
		groupSpy.target = form
		waitForRendering(form)
		form.forceActiveFocus()
		return form
	}
	function field(form) {
		return findChild(form, "destinationField")
	}
	function errorLine(form) {
		return findChild(form, "destinationError")
	}
	function submit(form, text) {
		field(form).text = text
		field(form).forceActiveFocus()
		keyClick(Qt.Key_Return)
	}

	// What is handed on for a text, or the error line when nothing is.
	function test_startChat_data() {
		return [
			{ tag: "number with blanks, brackets, dots, dashes", raw: " (012) 34.56-78 ", out: "012345678" },
			{ tag: "+98 national", raw: "+98 912 345 6789", out: "09123456789" },
			{ tag: "+98 then a zero keeps its prefix", raw: "+98 012-345-6789", out: "+980123456789" },
			{ tag: "short 098 extension", raw: "0981", out: "0981" },
			{ tag: "Persian digits", raw: "\u06f1\u06f2\u06f3", out: "123" },
			{ tag: "Arabic-Indic digits", raw: "\u0664\u0665\u0666", out: "456" },
			{ tag: "user at host gets the scheme", raw: "bob@example.org", out: "sip:bob@example.org" },
			{ tag: "scheme kept", raw: "sips:bob@example.org;transport=tls", out: "sips:bob@example.org;transport=tls" },
			{ tag: "scheme without host", raw: "sip:bob", out: "" },
			{ tag: "blanks only", raw: "   ", out: "" },
			{ tag: "markup", raw: "<b>bob</b>@example.org", out: "" },
			{ tag: "a name", raw: "Bob Stone", out: "" },
			{ tag: "10 000 characters", raw: "1".repeat(10000), out: "" }
		]
	}
	function test_startChat(data) {
		const form = make()
		verify(!errorLine(form).visible)
		submit(form, data.raw)
		if (data.out.length > 0) {
			compare(destinationSpy.count, 1)
			compare(destinationSpy.signalArguments[0][0], data.out)
			compare(form.destinationError, "")
			verify(!errorLine(form).visible)
		} else {
			compare(destinationSpy.count, 0)
			compare(form.destinationError, "Enter a valid extension, number or SIP address.")
			verify(errorLine(form).visible)
			compare(errorLine(form).text, form.destinationError)
			compare(field(form).text, data.raw, "the field keeps what was typed")
		}
	}

	// An empty field: the button is off and drawn pale, and Enter still says what is wrong.
	function test_emptyField() {
		const form = make()
		const button = findChild(form, "startChatButton")
		verify(!button.enabled)
		verify(Qt.colorEqual(button.background.color, DefaultStyle.main1_200))
		keyClick(Qt.Key_Return)
		compare(destinationSpy.count, 0)
		verify(errorLine(form).visible)
		// Blanks turn the button on; starting is what refuses them.
		keyClick(Qt.Key_Space)
		verify(button.enabled)
		verify(Qt.colorEqual(button.background.color, DefaultStyle.main1_500_main))
		mouseClick(button)
		compare(destinationSpy.count, 0)
		verify(errorLine(form).visible)
	}

	// The error stays while the user types and goes at the next successful start.
	function test_errorLifetime() {
		const form = make()
		submit(form, "sip:bob")
		verify(errorLine(form).visible)
		typeText("@example.org")
		compare(field(form).text, "sip:bob@example.org")
		verify(errorLine(form).visible, "typing leaves the error")
		mouseClick(findChild(form, "startChatButton"))
		compare(destinationSpy.count, 1)
		compare(destinationSpy.signalArguments[0][0], "sip:bob@example.org")
		verify(!errorLine(form).visible)
	}

	// "Contacts" shows the contact search bar and the list together, and hides them again.
	function test_browse() {
		const form = make()
		const bar = findChild(form, "contactSearchBar")
		const list = findChild(form, "contactList")
		verify(!bar.visible)
		verify(!list.visible)
		const browse = findChild(form, "browseButton")
		mouseClick(browse)
		verify(bar.visible)
		verify(list.visible)
		mouseClick(browse)
		verify(!bar.visible)
		verify(!list.visible)
	}

	// Keyboard only: the field has the focus and stays left to right, Tab walks the buttons; the
	// entry's own buttons take Enter, the house buttons Space.
	function test_keyboard() {
		const form = make()
		const input = field(form)
		verify(input.activeFocus)
		typeText("bob")
		keyClick(Qt.Key_Direction_R)
		typeText("@example.org")
		compare(input.text, "bob@example.org")
		compare(input.effectiveHorizontalAlignment, TextInput.AlignLeft)
		keyClick(Qt.Key_Tab)
		verify(findChild(form, "startChatButton").activeFocus)
		keyClick(Qt.Key_Return)
		compare(destinationSpy.count, 1)
		keyClick(Qt.Key_Tab)
		const browse = findChild(form, "browseButton")
		verify(browse.activeFocus)
		keyClick(Qt.Key_Tab)
		verify(findChild(form, "groupCreationButton").activeFocus)
		keyClick(Qt.Key_Space)
		compare(groupSpy.count, 1)
		keyClick(Qt.Key_Tab, Qt.ShiftModifier)
		verify(browse.activeFocus)
		keyClick(Qt.Key_Space)
		verify(findChild(form, "contactSearchBar").visible)
		keyClick(Qt.Key_Tab)
		verify(findChild(form, "contactSearchBar").activeFocus, "the contact search comes next once shown")
		compare(destinationSpy.count, 1)
	}

	// At the narrowest left panel everything stays inside the form, the error wrapped, and
	// without the contact list what is shown stays at the top.
	function test_narrow() {
		const form = createTemporaryObject(narrowComponent, testCase)
		verify(form)
		form.startChat()
		waitForRendering(form)
		const right = item => item.mapToItem(form, item.width, 0).x
		for (const name of ["destinationField", "destinationError", "browseButton", "groupCreationButton"])
			verify(right(findChild(form, name)) <= form.width, name + " inside the form")
		const error = errorLine(form)
		verify(error.lineCount > 1, "the error wraps")
		const group = findChild(form, "groupCreationButton")
		const browse = findChild(form, "browseButton")
		verify(group.mapToItem(form, 0, 0).y - browse.mapToItem(form, 0, browse.height).y < 60,
		       "the group button follows the entry")
	}
}
