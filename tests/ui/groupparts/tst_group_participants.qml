import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The participants section of real groups at the conference focus: the rows, the menu of each,
// and the rights and removals it asks for, as every member hears them from the focus.
TestCase {
	id: testCase
	name: "GroupParticipants"
	when: windowShown
	visible: true
	width: 420
	height: 800

	// Stands for the main window: its confirmations and pages are recorded.
	Window {
		id: mainWindow
		property var calls: []
		property var confirmations: []
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations.push({ title: title, text: text, details: details, callback: callback })
		}
		function displayContactPage(address) { calls.push(["contact", address]) }
		function displayCreateContactPage(name, address) { calls.push(["create", name, address]) }
	}

	Component {
		id: sectionComponent
		GroupChatInfoParticipants {
			width: 400
			participants: chatGui ? chatGui.core.participants : []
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
		mainWindow.calls = []
		mainWindow.confirmations = []
	}

	function make(properties) {
		const section = createTemporaryObject(sectionComponent, testCase, properties)
		verify(section)
		waitForRendering(section)
		return section
	}
	function row(section, index) {
		let found = null
		tryVerify(() => (found = findChild(section, "participantRow" + index)) !== null)
		return found
	}
	function rowCount(section) {
		let count = 0
		while (findChild(section, "participantRow" + count))
			++count
		return count
	}
	// The menu of a row, opened: its button. Each change of the participants makes the rows again
	// (the list is a plain list of handles), and a late one may replace the row just clicked: the
	// row then in place is clicked in its turn.
	function openMenu(section, index) {
		let button = null
		tryVerify(() => {
			const current = findChild(section, "participantRow" + index)
			button = current ? findChild(current, "participantMenuButton") : null
			if (button && !button.popup.visible)
				mouseClick(button)
			return !!button && button.popup.opened
		}, 5000, "the menu of row " + index)
		return button
	}
	function entryTexts(button) {
		const column = button.entries()
		const texts = []
		for (let i = 0; i < column.children.length; ++i) {
			const child = column.children[i]
			if (child.visible && child.text !== undefined)
				texts.push(child.text)
		}
		return texts
	}
	function entry(button, name) {
		return findChild(button.popup.contentItem, name)
	}
	function clickEntry(button, name) {
		mouseClick(entry(button, name))
		tryVerify(() => !button.popup.visible)
	}

	// Only an administrator of a writable group gets the editing entries and the manage button.
	function test_editing_data() {
		return [
			{ tag: "no conversation", admin: false, chat: null },
			{ tag: "not administrator", admin: false, chat: "joined" },
			{ tag: "administrator", admin: true, chat: "mine" },
		]
	}
	function test_editing(data) {
		const chat = data.chat === "mine" ? GroupPeers.group("Editing", ["ann"])
		           : data.chat === "joined" ? GroupPeers.joined("Joined", ["bob"]) : null
		if (data.chat)
			verify(chat, "a group")
		// Without a conversation the rows still come from the list given.
		const source = chat || GroupPeers.group("Rows only", ["ann"])
		const section = make({ chatGui: chat, participants: source.core.participants })
		compare(section.isGroupEditable, data.admin)
		compare(findChild(section, "manageParticipantsButton").visible, data.admin)
		const menu = openMenu(section, 0)
		compare(entryTexts(menu), data.admin
		        ? ["Add to contacts", "Give admin rights", "Copy SIP Address", "Remove participant"]
		        : ["Add to contacts", "Copy SIP Address"])
		compare(entry(menu, "menuSeparator").visible, data.admin)
		keyClick(Qt.Key_Escape)
		tryVerify(() => !menu.popup.visible)
	}

	// Rows in the conversation's order with the user last and marked like the others; the contact
	// entry follows the address book; the address is copied whole.
	function test_rowsAndContacts() {
		GroupPeers.addContact("ann", "Ann Contact")
		const chat = GroupPeers.group("Rows", ["ann", "bob"])
		verify(chat)
		const section = make({ chatGui: chat, title: "Participants (3)" })
		compare(findChild(section, "participantsTitle").text, "Participants (3)")
		compare(rowCount(section), 3)
		tryCompare(findChild(row(section, 0), "participantName"), "text", "Ann Contact")
		verify(!findChild(row(section, 0), "participantAdminMark").visible)
		// The user, administrator of the group, comes last.
		verify(findChild(row(section, 2), "participantAdminMark").visible)
		compare(findChild(row(section, 2), "participantAdminMark").text, "Admin")
		// A screen reader names each row's menu by its participant, and the section's toggle by its title.
		compare(AccessibleActions.name(findChild(row(section, 0), "participantMenuButton")),
		        "Open options of Ann Contact popup")
		compare(AccessibleActions.name(findChild(section, "participantsExpandButton")), "Shrink Participants (3)")

		let menu = openMenu(section, 0)
		tryCompare(entry(menu, "contactEntry"), "text", "Show contact")
		compare(String(entry(menu, "contactEntry").icon.source), String(AppIcons.adressBook))
		clickEntry(menu, "contactEntry")
		compare(mainWindow.calls, [["contact", GroupPeers.uri("ann")]])

		menu = openMenu(section, 1)
		compare(entry(menu, "contactEntry").text, "Add to contacts")
		compare(String(entry(menu, "contactEntry").icon.source), String(AppIcons.plusCircle))
		clickEntry(menu, "contactEntry")
		compare(mainWindow.calls[1], ["create", "", GroupPeers.uri("bob")])

		menu = openMenu(section, 2)
		compare(entry(menu, "adminEntry").text, "Remove admin rights")
		clickEntry(menu, "copyEntry")
		compare(GroupPeers.clipboard(), GroupPeers.uri("me"))
	}

	// Rights given and taken back and a member removed, heard from the focus by every member; a
	// refused confirmation sends nothing.
	function test_rightsAndRemoval() {
		const chat = GroupPeers.group("Rights", ["ann", "bob"])
		verify(chat)
		const section = make({ chatGui: chat })
		compare(GroupPeers.seenBy("bob", "Rights"), ["alice*", "ann"])

		clickEntry(openMenu(section, 0), "adminEntry")
		seen("bob", "Rights", ["alice*", "ann*"])
		seen("ann", "Rights", ["alice*", "bob"])
		tryVerify(() => findChild(row(section, 0), "participantAdminMark").visible)
		const menu = openMenu(section, 0)
		compare(entry(menu, "adminEntry").text, "Remove admin rights")

		clickEntry(openMenu(section, 1), "removeEntry")
		compare(mainWindow.confirmations.length, 1)
		const asked = mainWindow.confirmations[0]
		compare([asked.title, asked.text, asked.details],
		        ["Remove participant ?", "Participant will be removed from chat room.", ""])
		asked.callback(false)
		// Taken back: once bob hears it, he has heard no removal either.
		clickEntry(openMenu(section, 0), "adminEntry")
		seen("bob", "Rights", ["alice*", "ann"])

		clickEntry(openMenu(section, 1), "removeEntry")
		mainWindow.confirmations[1].callback(true)
		seen("ann", "Rights", ["alice*"])
		seen("bob", "Rights", [])
		tryVerify(() => rowCount(section) === 2)
	}

	// Keyboard only: into the menu and out again with Left, an entry taken with Return; the section
	// collapses and expands.
	function test_keyboardAndCollapse() {
		const chat = GroupPeers.group("Keys", ["ann"])
		verify(chat)
		const section = make({ chatGui: chat })
		const button = findChild(row(section, 0), "participantMenuButton")
		button.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		tryVerify(() => button.popup.opened)
		keyClick(Qt.Key_Down)
		tryVerify(() => entry(button, "contactEntry").activeFocus)
		keyClick(Qt.Key_Left)
		tryVerify(() => !button.popup.visible)

		keyClick(Qt.Key_Space)
		tryVerify(() => button.popup.opened)
		keyClick(Qt.Key_Down)
		tryVerify(() => entry(button, "contactEntry").activeFocus)
		keyClick(Qt.Key_Space)
		tryVerify(() => !button.popup.visible)
		compare(mainWindow.calls, [["create", "", GroupPeers.uri("ann")]])

		const manage = findChild(section, "manageParticipantsButton")
		const requests = createTemporaryObject(spyComponent, testCase,
		                                       { target: section, signalName: "manageParticipantsRequested" })
		manage.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		compare(requests.count, 1)

		const expand = findChild(section, "participantsExpandButton")
		compare(String(expand.icon.source), String(AppIcons.upArrow))
		expand.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		verify(!findChild(section, "participantsCard").visible)
		compare(String(expand.icon.source), String(AppIcons.downArrow))
		verify(findChild(section, "participantsTitle").visible)
		keyClick(Qt.Key_Space)
		verify(findChild(section, "participantsCard").visible)
	}

	// The rows keep their participants when the engine collects garbage, also those whose handles
	// were read before the section came.
	function test_handlesSurviveCollection() {
		const chat = GroupPeers.group("Collected", ["ann", "bob"])
		verify(chat)
		compare(chat.core.participants.length, 3)
		gc()
		const section = make({ chatGui: chat })
		gc()
		wait(0)
		gc()
		waitForRendering(section)
		for (let i = 0; i < 3; ++i)
			verify(row(section, i).participantGui !== null, "row " + i)
		compare(findChild(row(section, 2), "participantName").text, "alice")
	}

	// No rows: the card holds only the manage button for an editor.
	function test_empty() {
		const chat = GroupPeers.group("Empty", ["ann"])
		verify(chat)
		const section = make({ chatGui: chat, participants: [] })
		compare(rowCount(section), 0)
		verify(findChild(section, "manageParticipantsButton").visible)
		const unset = make({ chatGui: chat, participants: undefined })
		compare(rowCount(unset), 0)
	}

	// Names from outside (here a contact's) stay plain text on one line, whatever their length.
	function test_outsideNames_data() {
		return [
			{ tag: "markup", who: "bob", name: "<b>Bold</b> <img src='x'>" },
			{ tag: "long", who: "cal", name: "N".repeat(10000) },
		]
	}
	function test_outsideNames(data) {
		GroupPeers.addContact(data.who, data.name)
		const chat = GroupPeers.group("Names " + data.tag, [data.who])
		verify(chat)
		const section = make({ chatGui: chat })
		const name = findChild(row(section, 0), "participantName")
		tryCompare(name, "text", data.name)
		compare(name.textFormat, Text.PlainText)
		compare(name.lineCount, 1)
		verify(name.width <= section.width)
		verify(row(section, 0).height <= 60)
	}

	// The members `who` sees in the group `subject` come to `expected`.
	function seen(who, subject, expected) {
		tryVerify(() => JSON.stringify(GroupPeers.seenBy(who, subject)) === JSON.stringify(expected), 10000,
		          who + " sees " + expected)
	}
}
