import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The group creation form alone: its two requests, the name's error line, the count it copies
// from the picker, the arrows between its parts and where its focus lands.
TestCase {
	id: testCase
	name: "GroupCreationFormLayout"
	when: windowShown
	visible: true
	width: 420
	height: 700

	Component {
		id: formComponent
		GroupCreationFormLayout {
			width: testCase.width
			height: testCase.height
			formTitle: "New group"
			createGroupButtonText: "Create"
		}
	}
	SignalSpy {
		id: createSpy
		signalName: "groupCreationRequested"
	}
	SignalSpy {
		id: returnSpy
		signalName: "returnRequested"
	}

	function typeText(text) {
		for (const c of text)
			keyClick(c)
	}
	function make() {
		const form = createTemporaryObject(formComponent, testCase)
		verify(form)
		createSpy.clear()
		createSpy.target = form
		returnSpy.clear()
		returnSpy.target = form
		waitForRendering(form)
		return form
	}
	function searchField(form) {
		return findChild(form.addParticipantsLayout, "participantsSearchBar")
	}

	// The form checks nothing: an empty form still asks, once; the back button only goes back.
	function test_requests() {
		const form = make()
		const create = findChild(form, "groupCallButton")
		verify(create.enabled)
		mouseClick(create)
		compare(createSpy.count, 1)
		compare(returnSpy.count, 0)
		mouseClick(findChild(form, "backGroupCallButton"))
		compare(returnSpy.count, 1)
		compare(createSpy.count, 1)
	}

	// An error written by the form's user shows under the name and marks the field, for five seconds.
	function test_nameError() {
		const form = make()
		const error = form.groupNameItem.errorTextItem
		verify(!form.groupName.isError)
		form.groupNameItem.errorMessage = "A name must be set for the group"
		verify(error.visible)
		compare(error.text, "A name must be set for the group")
		verify(form.groupName.isError)
		tryVerify(() => !form.groupName.isError, 7000)
		compare(error.text, "")
	}

	// The count follows the picker's selection, made there or pruned from its grid.
	function test_count() {
		const form = make()
		const picker = form.addParticipantsLayout
		compare(form.selectedParticipantsCount, 0)
		picker.selectedParticipants = ["sip:bob@example.org", "sip:carol@example.org"]
		compare(form.selectedParticipantsCount, 2)
		const grid = findChild(picker, "selectedParticipantsGrid")
		let remove = null
		tryVerify(() => grid.itemAtIndex(0) !== null && (remove = findChild(grid.itemAtIndex(0), "removeSelectedParticipant")))
		waitForRendering(grid)
		mouseClick(remove)
		tryCompare(form, "selectedParticipantsCount", 1)
		compare(picker.selectedParticipants, ["sip:carol@example.org"])
	}

	// Arrows between the parts, as the table of the form says.
	function test_arrows_data() {
		return [
			{ tag: "back, right", from: "backGroupCallButton", key: Qt.Key_Right, to: "groupCallButton" },
			{ tag: "back, left", from: "backGroupCallButton", key: Qt.Key_Left, to: "groupCallButton" },
			{ tag: "create, right", from: "groupCallButton", key: Qt.Key_Right, to: "backGroupCallButton" },
			{ tag: "create, left", from: "groupCallButton", key: Qt.Key_Left, to: "backGroupCallButton" },
			{ tag: "back, down", from: "backGroupCallButton", key: Qt.Key_Down, to: "groupName" },
			{ tag: "create, down", from: "groupCallButton", key: Qt.Key_Down, to: "participantsSearchBar" },
			{ tag: "name, down", from: "groupName", key: Qt.Key_Down, to: "participantsSearchBar" }
		]
	}
	function test_arrows(data) {
		const form = make()
		findChild(form, data.from).forceActiveFocus()
		keyClick(data.key)
		verify(findChild(form, data.to).activeFocus, data.to + " has the focus")
	}

	// The form's focus is the picker's, and there its search field's while nothing is chosen;
	// Up from that field reaches the name, typed and sent with Enter on the create button.
	function test_keyboardOnly() {
		const form = make()
		form.forceActiveFocus()
		verify(form.addParticipantsLayout.activeFocus)
		verify(searchField(form).activeFocus)
		verify(!form.groupName.activeFocus)
		keyClick(Qt.Key_Up)
		verify(form.groupName.activeFocus)
		typeText("Team")
		compare(form.groupName.text, "Team")
		keyClick(Qt.Key_Tab, Qt.ShiftModifier)
		verify(findChild(form, "groupCallButton").activeFocus)
		keyClick(Qt.Key_Space)
		compare(createSpy.count, 1)
		keyClick(Qt.Key_Left)
		keyClick(Qt.Key_Space)
		compare(returnSpy.count, 1)
	}
}
