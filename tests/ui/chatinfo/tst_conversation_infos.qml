import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import UtilsCpp
import OrviaTest

// The information panel of real conversations: a one-to-one with a peer core, and a group of the
// user with two peers at the conference focus; the ephemeral messages settings on them.
TestCase {
	id: testCase
	name: "ConversationInfos"
	when: windowShown
	visible: true
	width: 420
	height: 900

	// Stands for the window that shows the panel: its confirmations and pages are recorded.
	Window {
		id: mainWindow
		property var calls: []
		property var confirmations: []
		property var popups: []
		function showInformationPopup(title, description, isSuccess) {
			popups.push({ title: title, description: description, success: isSuccess })
		}
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations.push({ title: title, text: text, details: details, callback: callback })
		}
		function displayContactPage(address) { calls.push(["contact", address]) }
		function displayCreateContactPage(name, address) { calls.push(["create", name, address]) }
		function scheduleMeeting(subject, addresses) { calls.push(["meeting", subject, addresses]) }
	}

	Component {
		id: infosComponent
		ConversationInfos {
			width: 400
			height: 880
		}
	}
	Component {
		id: ephemeralComponent
		EphemeralSettings {
			width: 400
			height: 880
		}
	}
	// Reads back the characters a rich text draws.
	Component {
		id: reference
		TextEdit {
			textFormat: TextEdit.RichText
			visible: false
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	function initTestCase() {
		InfoPeers.useAsMainWindow(mainWindow)
	}
	function cleanupTestCase() {
		InfoPeers.useAsMainWindow(null)
	}
	function init() {
		mainWindow.calls = []
		mainWindow.confirmations = []
		mainWindow.popups = []
	}

	function make(chat) {
		verify(chat, "a conversation")
		const panel = createTemporaryObject(infosComponent, testCase, { chatGui: chat })
		verify(panel)
		waitForRendering(panel)
		return panel
	}
	function spy(target, signalName) {
		return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
	}
	function rowsOf(panel, groupName) {
		const group = findChild(panel, groupName)
		const found = []
		for (let i = 0; findChild(group, "actionRow" + i); ++i)
			found.push(findChild(group, "actionRow" + i))
		return found
	}
	// The texts of the rows a group shows.
	function shownRows(panel, groupName) {
		return rowsOf(panel, groupName).filter(row => findChild(row, "actionRowBody").visible)
		                               .map(row => findChild(row, "actionRowText").text)
	}
	function row(panel, groupName, text) {
		return rowsOf(panel, groupName).find(row => findChild(row, "actionRowText").text === text)
	}
	function clickAction(panel, name) {
		mouseClick(findChild(panel, name).button)
	}

	function test_oneToOne() {
		const chat = InfoPeers.oneToOne("olivia")
		const panel = make(chat)
		verify(chat.core.isBasic)
		verify(!findChild(panel, "participantLoader").item)
		compare(shownRows(panel, "mediaActions"), ["Shared medias", "Shared documents"])
		compare(shownRows(panel, "otherActions"), ["Delete history"])
		compare(findChild(panel, "conversationAddress").text, chat.core.peerAddress)
		verify(!findChild(panel, "conversationPresence").visible)
		// All of it fits: no scroll bar.
		verify(!findChild(panel, "conversationInfosScrollBar").visible)

		const calls = spy(panel, "oneOneCall")
		clickAction(panel, "callAction")
		compare(calls.count, 1)
		compare(calls.signalArguments[0][0], false)
		// The peer is no contact: the third action creates one, in the window showing the panel.
		// Meetings off take nothing from a one-to-one conversation.
		SettingsCpp.disableMeetingsFeature = true
		tryCompare(SettingsCpp, "disableMeetingsFeature", true)
		const third = findChild(panel, "thirdAction")
		verify(third.visible)
		compare(third.label, "Create contact")
		clickAction(panel, "thirdAction")
		compare(mainWindow.calls, [["create", "", chat.core.peerAddress]])

		const files = spy(panel, "showSharedFilesRequested")
		mouseClick(findChild(row(panel, "mediaActions", "Shared medias"), "actionRowBody"))
		mouseClick(findChild(row(panel, "mediaActions", "Shared documents"), "actionRowBody"))
		compare(files.count, 2)
		compare(files.signalArguments[0][0], true)
		compare(files.signalArguments[1][0], false)

		SettingsCpp.hideSipAddresses = true
		tryCompare(findChild(panel, "conversationAddress"), "text", "olivia")
		SettingsCpp.hideSipAddresses = false
		tryCompare(findChild(panel, "conversationAddress"), "text", chat.core.peerAddress)
	}

	// Tab from the quick actions reaches each action row; Return runs it. Tab reaches the pencil, then
	// the subject field while it is edited.
	function tabTo(item, limit) {
		for (let i = 0; i < limit && !item.activeFocus; ++i)
			keyClick(Qt.Key_Tab)
		verify(item.activeFocus, item.objectName)
	}
	function test_keyboardOnly() {
		const chat = InfoPeers.oneToOne("kim")
		const panel = make(chat)
		const files = spy(panel, "showSharedFilesRequested")
		findChild(panel, "callAction").button.forceActiveFocus(Qt.TabFocusReason)
		tabTo(findChild(row(panel, "mediaActions", "Shared documents"), "actionRowBody"), 10)
		keyClick(Qt.Key_Return)
		compare(files.count, 1)
		compare(files.signalArguments[0][0], false)
		tabTo(findChild(row(panel, "otherActions", "Delete history"), "actionRowBody"), 5)
		keyClick(Qt.Key_Space)
		compare(mainWindow.confirmations.length, 1)

		const group = InfoPeers.group("Keys", ["lea"])
		const groupPanel = make(group)
		tryCompare(group.core, "meAdmin", true)
		const toggle = findChild(groupPanel, "subjectToggle")
		tryCompare(toggle, "visible", true)
		toggle.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Return)
		const edit = findChild(groupPanel, "subjectEdit")
		verify(edit.visible)
		verify(edit.activeFocus, "the field has the keyboard")
		compare(edit.cursorPosition, edit.text.length)
		const subjects = spy(group.core, "lSetSubject")
		keyClick(Qt.Key_S)
		keyClick(Qt.Key_Enter)
		compare(subjects.count, 1)
		compare(subjects.signalArguments[0][0], "Keyss")
		verify(!edit.visible)
	}

	// The look-up answers after the panel is shown: a peer that is a contact turns the third action
	// into "Show contact", which opens the contact's page, and its presence shows.
	function test_contactArrives() {
		const chat = InfoPeers.oneToOne("nina")
		InfoPeers.addContact("nina", "Nina Simone")
		const panel = make(chat)
		const third = findChild(panel, "thirdAction")
		tryCompare(third, "label", "Show contact", 10000)
		verify(panel.isAppFriend)
		verify(findChild(panel, "conversationPresence").visible)
		compare(findChild(panel, "conversationPresence").text, panel.contact.core.presenceStatus)
		clickAction(panel, "thirdAction")
		compare(mainWindow.calls, [["contact", panel.contact.core.defaultAddress]])
	}

	// The chat room's address: a right-button press held on the avatar's corner opens it, a left one
	// does not; copying closes it.
	function test_roomAddressPopup() {
		const chat = InfoPeers.oneToOne("omar")
		const panel = make(chat)
		const button = findChild(panel, "chatRoomAddressButton")
		const area = findChild(panel, "chatRoomAddressArea")
		mouseClick(area, area.width / 2, area.height / 2, Qt.RightButton)
		mousePress(area, area.width / 2, area.height / 2, Qt.LeftButton)
		const held = createTemporaryObject(spyComponent, testCase, { target: area, signalName: "pressAndHold" })
		held.wait(5000)
		mouseRelease(area, area.width / 2, area.height / 2, Qt.LeftButton)
		verify(!button.popup.opened)
		mousePress(area, area.width / 2, area.height / 2, Qt.RightButton)
		tryCompare(button.popup, "opened", true)
		mouseRelease(area, area.width / 2, area.height / 2, Qt.RightButton)
		compare(findChild(button.popup.contentItem, "chatRoomAddressText").text, chat.core.chatRoomAddress)
		mouseClick(findChild(button.popup.contentItem, "copyChatRoomAddressButton"))
		tryCompare(button.popup, "opened", false)
	}

	// The action reads the conversation's state, which follows once the conversation reports it.
	function test_mute() {
		const chat = InfoPeers.oneToOne("mia")
		const panel = make(chat)
		const mute = findChild(panel, "muteAction")
		compare(mute.label, "Mute")
		clickAction(panel, "muteAction")
		tryCompare(chat.core, "muted", true)
		tryCompare(mute, "label", "Unmute")
		clickAction(panel, "muteAction")
		tryCompare(chat.core, "muted", false)
		tryCompare(mute, "label", "Mute")
	}

	// Cancel sends nothing; confirming sends one request, which empties the history for real.
	function test_deleteHistoryAsksFirst() {
		const chat = InfoPeers.oneToOne("noah")
		verify(InfoPeers.send(chat, "to be deleted"))
		tryVerify(() => InfoPeers.historySize(chat) === 1)
		const panel = make(chat)
		const deletes = spy(chat.core, "lDeleteHistory")
		for (const confirmed of [0, 1]) {
			mouseClick(findChild(row(panel, "otherActions", "Delete history"), "actionRowBody"))
			compare(mainWindow.confirmations.length, 1)
			const asked = mainWindow.confirmations.pop()
			compare(asked.title, "Delete history ?")
			compare(asked.text, "All the messages will be removed from the chat room. Do you want to continue ?")
			compare(asked.details, "")
			asked.callback(confirmed)
			compare(deletes.count, confirmed)
		}
		tryVerify(() => InfoPeers.historySize(chat) === 0)
		verify(panel.visible)
	}

	// A group of the user and two peers: its participants, its actions, its subject edited by its
	// administrator, a peer leaving, then the user.
	function test_group() {
		const chat = InfoPeers.group("Team", ["bob", "carol"])
		const panel = make(chat)
		tryCompare(chat.core, "meAdmin", true)
		tryCompare(findChild(panel, "conversationTitle"), "text", "Team")
		const loader = findChild(panel, "participantLoader")
		tryVerify(() => loader.item && loader.item.title === "Participants (3)")
		compare(shownRows(panel, "otherActions"), ["Enable ephemeral messages", "Leave Chat Room", "Delete history"])
		compare(findChild(panel, "conversationAddress").text, "")
		verify(!findChild(panel, "conversationPresence").visible)

		SettingsCpp.disableMeetingsFeature = false
		tryCompare(SettingsCpp, "disableMeetingsFeature", false)
		// The row is laid out again with its third action before it is clicked.
		tryVerify(() => findChild(panel, "thirdAction").x > findChild(panel, "muteAction").x)
		const calls = spy(panel, "groupCall")
		clickAction(panel, "callAction")
		compare(calls.count, 1)
		compare(findChild(panel, "thirdAction").label, "Schedule a meeting")
		clickAction(panel, "thirdAction")
		compare(mainWindow.calls.length, 1)
		compare(mainWindow.calls[0][0], "meeting")
		compare(mainWindow.calls[0][1], "Team")
		verify(mainWindow.calls[0][2].includes(InfoPeers.address("bob")), String(mainWindow.calls[0][2]))
		verify(mainWindow.calls[0][2].includes(InfoPeers.address("carol")))
		SettingsCpp.disableMeetingsFeature = true
		tryCompare(findChild(panel, "thirdAction"), "visible", false)
		SettingsCpp.disableMeetingsFeature = false
		tryCompare(findChild(panel, "thirdAction"), "visible", true)

		// The lifetime set elsewhere shows in the ephemeral row at once.
		chat.core.ephemeralLifetime = 259200
		tryVerify(() => row(panel, "otherActions", "Ephemeral messages : 3 days"), 5000,
		          shownRows(panel, "otherActions").join())
		chat.core.ephemeralLifetime = 120
		tryVerify(() => row(panel, "otherActions", "Ephemeral messages : 120 seconds"), 5000,
		          shownRows(panel, "otherActions").join())
		chat.core.ephemeralLifetime = 0
		tryVerify(() => row(panel, "otherActions", "Enable ephemeral messages"))

		// Pencil, typing, Return: one request with the typed text; the old title until the new one comes.
		const subjects = spy(chat.core, "lSetSubject")
		const edit = findChild(panel, "subjectEdit")
		verify(!edit.visible)
		mouseClick(findChild(panel, "subjectEditButton"))
		verify(edit.visible)
		verify(edit.activeFocus, "the pencil puts the keyboard in the field")
		keyClick(Qt.Key_Space)
		keyClick(Qt.Key_B)
		keyClick(Qt.Key_Return)
		compare(subjects.count, 1)
		compare(subjects.signalArguments[0][0], "Team b")
		verify(!edit.visible)
		tryCompare(findChild(panel, "conversationTitle"), "text", "Team b", 10000)

		verify(InfoPeers.leave("carol", "Team b"))
		tryVerify(() => loader.item && loader.item.title === "Participants (2)", 10000)
		// The participant rows collapsed, the actions below them come into view.
		mouseClick(findChild(loader.item, "participantsExpandButton"))
		const leaveRow = findChild(row(panel, "otherActions", "Leave Chat Room"), "actionRowBody")
		tryVerify(() => leaveRow.mapToItem(panel, 0, 0).y + leaveRow.height < panel.height)

		const leaves = spy(chat.core, "lLeave")
		mouseClick(findChild(row(panel, "otherActions", "Leave Chat Room"), "actionRowBody"))
		const asked = mainWindow.confirmations.pop()
		compare(asked.title, "Leave Chat Room ?")
		asked.callback(0)
		compare(leaves.count, 0)
		mouseClick(findChild(row(panel, "otherActions", "Leave Chat Room"), "actionRowBody"))
		mainWindow.confirmations.pop().callback(1)
		compare(leaves.count, 1)
		tryCompare(chat.core, "isReadOnly", true, 10000)
		tryVerify(() => shownRows(panel, "otherActions").length === 1)
		compare(shownRows(panel, "otherActions"), ["Delete history"])
		verify(!findChild(panel, "quickActions").visible)
		verify(loader.item)
		compare(shownRows(panel, "mediaActions").length, 2)
	}

	// A subject's markup shows as the text it is: no tag reaches the rich text, no link is made.
	function test_subjectMarkupIsText() {
		const subject = "<b>Bold</b> &amp; <a href='x'>link</a>"
		const chat = InfoPeers.group(subject, ["dave"])
		const panel = make(chat)
		tryCompare(chat.core, "title", subject, 10000)
		const title = findChild(panel, "conversationTitle")
		verify(title.text.length > 0)
		verify(!title.text.includes("<"), title.text)
		// What the rich text draws is the subject's characters themselves.
		const drawn = createTemporaryObject(reference, testCase, { text: title.text })
		compare(drawn.getText(0, drawn.length).replace(/\u2063/g, ""), subject)
	}

	// A title of 10 000 characters, as the conversation would report it, stays within the panel.
	function test_longSubject() {
		const longSubject = "L".repeat(10000)
		const chat = InfoPeers.group("Short", ["erin"])
		const panel = make(chat)
		tryCompare(chat.core, "title", "Short", 10000)
		chat.core.title = longSubject
		tryCompare(findChild(panel, "conversationTitle"), "text", longSubject)
		verify(findChild(panel, "groupTitleFrame").width <= panel.width)
		verify(findChild(panel, "conversationTitle").width <= panel.width)
	}

	function choices(panel) {
		const found = []
		for (let i = 0; findChild(panel, "ephemeralChoice" + i); ++i)
			found.push(findChild(panel, "ephemeralChoice" + i))
		return found
	}
	function checkedTitles(panel) {
		return choices(panel).filter(choice => choice.checked).map(choice => choice.text)
	}
	function ephemeral(chat) {
		const panel = createTemporaryObject(ephemeralComponent, testCase, { chatGui: chat })
		verify(panel)
		waitForRendering(panel)
		return panel
	}

	// The fixed choices, a custom lifetime shown greyed, and what the way back writes.
	function test_ephemeralSettings() {
		const chat = InfoPeers.oneToOne("emma")
		const writes = spy(chat.core, "lSetEphemeralLifetime")
		let panel = ephemeral(chat)
		compare(choices(panel).map(choice => choice.text), ["1 minute", "1 hour", "1 day", "1 week", "Disabled"])
		compare(checkedTitles(panel), ["Disabled"])
		// Untouched, the mark follows a lifetime set elsewhere; one no choice names leaves none marked.
		chat.core.ephemeralLifetime = 604800
		tryCompare(chat.core, "ephemeralLifetime", 604800)
		compare(checkedTitles(panel), ["1 week"])
		chat.core.ephemeralLifetime = 259200
		tryCompare(chat.core, "ephemeralLifetime", 259200)
		compare(checkedTitles(panel), [])
		const done = spy(panel, "done")
		writes.clear()
		mouseClick(findChild(panel, "ephemeralBackButton"))
		compare(done.count, 1)
		compare(writes.count, 0)

		// Opened on a custom lifetime: a sixth choice, checked, greyed and deaf to clicks.
		panel = ephemeral(chat)
		const custom = choices(panel)[5]
		compare(custom.text, "Custom: 3 days")
		verify(custom.checked)
		compare(custom.opacity, 0.5)
		verify(!custom.enabled)
		// Another choice, then back to the first one: nothing to write.
		mouseClick(choices(panel)[1])
		compare(checkedTitles(panel), ["1 hour"])
		mouseClick(custom)
		compare(checkedTitles(panel), ["1 hour"])
		mouseClick(choices(panel)[2])
		compare(checkedTitles(panel), ["1 day"])
		compare(choices(panel).length, 6)
		mouseClick(findChild(panel, "ephemeralBackButton"))
		compare(writes.count, 1)
		compare(writes.signalArguments[0][0], 86400)
		tryCompare(chat.core, "ephemeralLifetime", 86400)

		panel = ephemeral(chat)
		compare(choices(panel).length, 5)
		mouseClick(choices(panel)[0])
		mouseClick(choices(panel)[2])
		mouseClick(findChild(panel, "ephemeralBackButton"))
		compare(writes.count, 1)
		// Disabled switches them off.
		panel = ephemeral(chat)
		mouseClick(choices(panel)[4])
		mouseClick(findChild(panel, "ephemeralBackButton"))
		compare(writes.count, 2)
		compare(writes.signalArguments[1][0], 0)
		tryCompare(chat.core, "ephemeralEnabled", false)
		// A pick left without the way back writes nothing.
		panel = ephemeral(chat)
		mouseClick(choices(panel)[0])
		panel.destroy()
		const after = InfoPeers.oneToOne("emma-after")
		verify(after)
		compare(writes.count, 2)
	}

	// An ephemeral message goes on both sides once it is read and its lifetime is over.
	function test_ephemeralMessagesVanish() {
		const chat = InfoPeers.oneToOne("liam")
		chat.core.ephemeralLifetime = 2
		tryCompare(chat.core, "ephemeralEnabled", true)
		verify(InfoPeers.send(chat, "burn after reading"))
		tryVerify(() => InfoPeers.peerHistorySize("liam") === 1, 5000)
		verify(InfoPeers.read("liam"))
		tryVerify(() => InfoPeers.peerHistorySize("liam") === 0, 10000)
		tryVerify(() => InfoPeers.historySize(chat) === 0, 10000)
	}
}
