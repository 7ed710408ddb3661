import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The direct-dial form of the calls window, and the contact-picking form it is
// built on: what it dials, what it reports in transfer mode, its error line and
// its switches.
TestCase {
	id: testCase
	name: "NewCallForm"
	when: windowShown
	visible: true
	width: 420
	height: 700

	Component {
		id: formComponent
		NewCallForm {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: pickerComponent
		CreationFormLayout {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: padComponent
		NumericPadPopup {}
	}
	SignalSpy {
		id: transferSpy
		signalName: "transferDestinationRequested"
	}
	SignalSpy {
		id: contactSpy
		signalName: "contactClicked"
	}
	SignalSpy {
		id: groupSpy
		signalName: "groupCreationRequested"
	}

	function initTestCase() {
		verify(HistoryPeer.signIn(), "alice signed in")
	}
	function cleanup() {
		HistoryPeer.hangUp()
	}

	function make(properties) {
		const form = createTemporaryObject(formComponent, testCase, properties ?? {})
		verify(form)
		waitForRendering(form)
		form.forceActiveFocus()
		return form
	}
	function submit(form, text) {
		form.dialField.text = text
		form.dialField.forceActiveFocus()
		keyClick(Qt.Key_Return)
	}

	function test_normalizeInput_data() {
		return [
			{ tag: "blanks, brackets, dots, dashes", raw: " (012) 34.56-78 ", out: "012345678" },
			{ tag: "plus and digits", raw: "+33 1 23", out: "+33123" },
			{ tag: "star and hash", raw: "*21#", out: "*21#" },
			{ tag: "+98 national", raw: "+989123456789", out: "09123456789" },
			{ tag: "0098 national", raw: "00989123456789", out: "09123456789" },
			{ tag: "098 national", raw: "0989123456789", out: "09123456789" },
			{ tag: "98 national", raw: "989123456789", out: "09123456789" },
			{ tag: "98 then a zero stays", raw: "980123456789", out: "980123456789" },
			{ tag: "short 098 extension", raw: "0981", out: "0981" },
			{ tag: "Persian digits", raw: "۱۲۳", out: "123" },
			{ tag: "Arabic-Indic digits", raw: "٤٥٦", out: "456" },
			{ tag: "at sign without scheme", raw: "bob@example.org", out: "sip:bob@example.org" },
			{ tag: "sip address", raw: "sip:bob@example.org", out: "sip:bob@example.org" },
			{ tag: "SIPS in capitals", raw: "SIPS:bob@example.org", out: "SIPS:bob@example.org" },
			{ tag: "sip: without at sign", raw: "sip:bob", out: "" },
			{ tag: "no user part", raw: "@example.org", out: "" },
			{ tag: "no host part", raw: "bob@", out: "" },
			{ tag: "letters", raw: "alice", out: "" },
			{ tag: "blanks only", raw: "   ", out: "" },
			{ tag: "control character", raw: "12\u00073", out: "" },
			{ tag: "64 digits", raw: "1".repeat(64), out: "1".repeat(64) },
			{ tag: "65 digits", raw: "1".repeat(65), out: "" },
			{ tag: "257 characters", raw: "a@" + "b".repeat(255), out: "" }
		]
	}
	function test_normalizeInput(data) {
		const form = make()
		compare(form.normalizeInput(data.raw), data.out)
	}

	function test_startsOnTheField() {
		const form = make()
		verify(form.dialField.activeFocus)
		verify(!form.searchBar.focus)
		compare(form.searchBarVisible, false)
		compare(form.contactListVisible, false)
		compare(findChild(form, "ongoingCallsTitle").visible, false)
		compare(findChild(form, "dialError").visible, false)
		compare(findChild(form, "dialCallButton").enabled, false)
		compare(findChild(form, "dialCallButton").text, "Call")
		// The right-to-left direction key never reaches the field.
		keyClick(Qt.Key_Direction_R)
		compare(form.dialField.effectiveHorizontalAlignment, TextInput.AlignLeft)
		// The contacts button shows and hides the search and the list together.
		mouseClick(findChild(form, "dialContactsButton"))
		compare(form.searchBarVisible, true)
		compare(form.contactListVisible, true)
		mouseClick(findChild(form, "dialContactsButton"))
		compare(form.searchBarVisible, false)
		compare(form.contactListVisible, false)
	}

	// The error line: Enter on an empty field, a click on blanks; it stays while editing
	// and goes at the next attempt that succeeds.
	function test_errorLine() {
		const form = make()
		keyClick(Qt.Key_Return)
		const error = findChild(form, "dialError")
		compare(error.visible, true)
		compare(error.text, "Enter a valid extension, number or SIP address.")
		form.dialField.text = "   "
		compare(findChild(form, "dialCallButton").enabled, true)
		form.dialError = ""
		mouseClick(findChild(form, "dialCallButton"))
		compare(error.visible, true)
		form.dialField.text = HistoryPeer.peerAddress()
		compare(error.visible, true)
		mouseClick(findChild(form, "dialCallButton"))
		compare(error.visible, false)
		verify(HistoryPeer.answerNext())
		compare(HistoryPeer.placedTo(), HistoryPeer.peerAddress())
		compare(form.dialField.text, HistoryPeer.peerAddress())
	}

	// During a call, the form places a second one beside it.
	function test_additionalCallDuringACall() {
		const form = make()
		submit(form, HistoryPeer.peerAddress())
		verify(HistoryPeer.answerNext())
		submit(form, "bob@127.0.0.1")
		tryVerify(() => HistoryPeer.callCount() === 2, 5000, "a second call beside the first")
	}

	// In transfer mode a valid destination is only reported; an invalid one only shows the error.
	function test_transferReportsTheDestination() {
		const form = make({ displayCurrentCalls: true })
		transferSpy.target = form
		transferSpy.clear()
		compare(findChild(form, "dialCallButton").text, "Transfer")
		submit(form, "alice")
		compare(transferSpy.count, 0)
		compare(findChild(form, "dialError").visible, true)
		submit(form, "+33 (1) 23-45")
		compare(transferSpy.count, 1)
		compare(transferSpy.signalArguments[0][0], "+3312345")
		compare(form.dialField.text, "+33 (1) 23-45")
		compare(findChild(form, "dialError").visible, false)
		compare(HistoryPeer.placedTo(), "")
	}

	// The contacts button opens the search over the stored contacts; a contact chosen there is reported.
	function test_contactsButtonPicksAContact() {
		HistoryPeer.addContact("Bob Stored", HistoryPeer.peerAddress())
		const form = make()
		contactSpy.target = form
		contactSpy.clear()
		const list = findChild(form, "contactList")
		compare(list.visible, false)
		mouseClick(findChild(form, "dialContactsButton"))
		verify(form.searchBar.visible)
		verify(list.visible)
		const contacts = findChild(list, "contactsList")
		tryVerify(() => contacts.count > 0, 10000, "the stored contact listed")
		// The search bar filters the list.
		form.searchBar.inputText = "nobody-by-this-name"
		tryCompare(contacts, "count", 0, 10000)
		form.searchBar.inputText = "Bob Sto"
		tryCompare(contacts, "count", 1, 10000)
		// The row is made at the list's next layout, which follows its count.
		tryVerify(() => contacts.itemAtIndex(0) !== null)
		const row = contacts.itemAtIndex(0)
		mouseClick(row, 100, row.height / 2)
		compare(contactSpy.count, 1)
		compare(contactSpy.signalArguments[0][0].core.fullName, "Bob Stored")
		mouseClick(findChild(form, "dialContactsButton"))
		compare(list.visible, false)
		compare(form.searchBar.visible, false)
	}

	function test_pickerLayout() {
		const picker = createTemporaryObject(pickerComponent, testCase, { startGroupButtonText: "Group" })
		groupSpy.target = picker
		groupSpy.clear()
		// Without top content the top column is hidden and the search bar comes first.
		compare(findChild(picker, "topLayout").visible, false)
		picker.topLayoutVisible = true
		compare(findChild(picker, "topLayout").visible, true)
		mouseClick(findChild(picker, "groupCreationButton"))
		compare(groupSpy.count, 1)
		// Down from the search bar skips a hidden start-group button.
		picker.startGroupButtonVisible = false
		picker.searchBar.forceActiveFocus()
		keyClick(Qt.Key_Down)
		verify(findChild(picker, "contactList").activeFocus)
		// Hiding the form closes its pad.
		const pad = createTemporaryObject(padComponent, testCase)
		picker.numPadPopup = pad
		pad.open()
		tryCompare(pad, "visible", true)
		picker.visible = false
		tryCompare(pad, "visible", false)
	}
}
