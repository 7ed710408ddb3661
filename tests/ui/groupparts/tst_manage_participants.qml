import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The participant management panel on real groups at the conference focus: the edited list goes
// whole on Apply, and the panel waits for, and ends on, the list the focus sends back.
TestCase {
	id: testCase
	name: "ManageParticipants"
	when: windowShown
	visible: true
	width: 420
	height: 800

	// Stands for the window that holds the panel: its popups are recorded.
	Window {
		id: mainWindow
		property var popups: []
		property var loading: []
		property int closed: 0
		function showInformationPopup(title, description, isSuccess) {
			popups.push([title, description, isSuccess])
		}
		function showLoadingPopup(text, cancelButtonVisible, callback) {
			loading.push([text, cancelButtonVisible, callback])
		}
		function closeLoadingPopup() { ++closed }
	}

	Component {
		id: panelComponent
		ManageParticipants {
			width: 400
			height: 780
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	function initTestCase() {
		GroupPeers.useAsMainWindow(mainWindow)
	}
	function cleanupTestCase() {
		GroupPeers.useAsMainWindow(null)
	}
	function init() {
		GroupPeers.clearContacts()
		mainWindow.popups = []
		mainWindow.loading = []
		mainWindow.closed = 0
	}

	function make(chat) {
		const panel = createTemporaryObject(panelComponent, testCase, { chatGui: chat })
		verify(panel)
		waitForRendering(panel)
		return panel
	}
	function spy(target, signalName) {
		return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
	}
	function picker(panel) {
		return findChild(panel, "manageParticipantsLayout")
	}
	function apply(panel) {
		const button = findChild(panel, "manageParticipantsApplyButton")
		button.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
	}
	function seen(who, subject, expected) {
		tryVerify(() => JSON.stringify(GroupPeers.seenBy(who, subject)) === JSON.stringify(expected), 10000,
		          who + " sees " + expected)
	}

	// Lists that change nothing report nothing; the first real change (only drops, the user's own
	// address left out too) shows the waiting popup once and ends the panel, the user kept.
	function test_unchangedThenDropped() {
		const chat = GroupPeers.group("Drops", ["ann", "bob"])
		verify(chat)
		const panel = make(chat)
		const form = picker(panel)
		const current = chat.core.participantsAddresses
		compare(current.length, 3)
		compare(form.selectedParticipants, current)
		const reports = spy(chat.core, "participantAddressesChanged")
		const done = spy(panel, "done")

		form.selectedParticipants = current.slice().reverse()
		apply(panel)
		form.selectedParticipants = current.filter(address => address !== GroupPeers.uri("me"))
		apply(panel)
		form.selectedParticipants = [GroupPeers.uri("ann")]
		apply(panel)
		tryCompare(done, "count", 1, 10000)
		verify(panel.isDone)
		compare(reports.count, 1)
		compare(reports.signalArguments[0][0], true)
		compare(mainWindow.loading, [["Updating participants ...", false, undefined]])
		verify(mainWindow.closed >= 1)
		compare(mainWindow.popups, [])
		seen("ann", "Drops", ["alice*"])
	}

	// A contact picked with the keyboard joins, and the focus tells every member.
	function test_addedByKeyboard() {
		GroupPeers.addContact("cal", "Cal Reed")
		const chat = GroupPeers.group("Adds", ["ann"])
		verify(chat)
		const panel = make(chat)
		const form = picker(panel)
		const search = findChild(form, "participantsSearchBar")
		search.forceActiveFocus(Qt.TabFocusReason)
		for (const letter of "Cal")
			keyClick(letter)
		const contacts = findChild(form, "participantsContactList")
		tryVerify(() => !contacts.loading && contacts.count > 0, 5000)
		// Down into the list, past its section header, onto Cal's row.
		keyClick(Qt.Key_Down)
		for (let i = 0; i < 4 && testCase.Window.activeFocusItem.objectName !== "contactArea"; ++i)
			keyClick(Qt.Key_Down)
		compare(testCase.Window.activeFocusItem.objectName, "contactArea")
		keyClick(Qt.Key_Space)
		tryCompare(form, "selectedParticipantsCount", 3)
		compare(form.selectedParticipants[2], GroupPeers.uri("cal"))

		const done = spy(panel, "done")
		apply(panel)
		tryCompare(done, "count", 1, 10000)
		compare(mainWindow.loading.length, 1)
		seen("cal", "Adds", ["alice*", "ann"])
		seen("ann", "Adds", ["alice*", "cal"])
	}

	// Refused: a member who is not an administrator adds someone; the toast tells it and the panel
	// stays with the user's selection.
	function test_refused() {
		const chat = GroupPeers.joined("Refused", ["bob"])
		verify(chat)
		const panel = make(chat)
		const form = picker(panel)
		const done = spy(panel, "done")
		const wanted = chat.core.participantsAddresses.concat([GroupPeers.uri("cal")])
		form.selectedParticipants = wanted
		apply(panel)
		tryCompare(mainWindow.popups, "length", 1, 10000)
		compare(mainWindow.popups[0], ["Error", "Error while setting participants !", false])
		compare(mainWindow.loading, [])
		compare(done.count, 0)
		verify(!panel.isDone)
		compare(form.selectedParticipants, wanted)
	}

	// A removal the focus is never asked for (the user is no administrator) ends the wait with the
	// error once the limit passes; the panel stays.
	function test_waitBounded() {
		const chat = GroupPeers.joined("Unanswered", ["bob"])
		verify(chat)
		const panel = make(chat)
		panel.waitLimit = 100
		const done = spy(panel, "done")
		picker(panel).selectedParticipants = [GroupPeers.uri("ann"), GroupPeers.uri("me")]
		apply(panel)
		tryCompare(mainWindow.popups, "length", 1, 10000)
		compare(mainWindow.loading.length, 1)
		compare(mainWindow.closed, 1)
		compare(mainWindow.popups[0], ["Error", "Error while setting participants !", false])
		compare(done.count, 0)
		compare(GroupPeers.seenBy("bob", "Unanswered"), ["alice", "ann*"])
	}

	// Back sends nothing; the panel opened again starts from the group's list, and an empty
	// selection takes out every other member.
	function test_backAndEmpty() {
		const chat = GroupPeers.group("Back", ["ann", "bob"])
		verify(chat)
		let panel = make(chat)
		const full = chat.core.participantsAddresses
		let done = spy(panel, "done")
		picker(panel).selectedParticipants = [GroupPeers.uri("me")]
		const back = findChild(panel, "manageParticipantsBackButton")
		back.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		compare(done.count, 1)
		verify(!panel.isDone)
		panel.destroy()

		panel = make(chat)
		compare(picker(panel).selectedParticipants, full)
		// Hidden and shown again: edits are dropped.
		picker(panel).selectedParticipants = []
		picker(panel).visible = false
		picker(panel).visible = true
		compare(picker(panel).selectedParticipants, full)

		done = spy(panel, "done")
		picker(panel).selectedParticipants = []
		apply(panel)
		tryVerify(() => chat.core.participants.length === 1, 10000)
		verify(done.count >= 1)
		seen("ann", "Back", [])
		seen("bob", "Back", [])
	}

	// A change made elsewhere ends the panel too, without a waiting popup.
	function test_changedElsewhere() {
		const chat = GroupPeers.group("Elsewhere", ["ann"])
		verify(chat)
		const panel = make(chat)
		const done = spy(panel, "done")
		chat.core.lToggleParticipantAdminStatus(GroupPeers.uri("ann"))
		tryCompare(done, "count", 1, 10000)
		verify(panel.isDone)
		compare(mainWindow.loading, [])
	}

	// Without a conversation: an empty selection, and Apply sends nowhere.
	function test_noConversation() {
		const panel = make(null)
		compare(picker(panel).selectedParticipants, [])
		apply(panel)
		compare(mainWindow.popups, [])
		verify(!panel.isDone)
	}
}
