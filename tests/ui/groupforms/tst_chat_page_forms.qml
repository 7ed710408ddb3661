import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The chats page with both forms, for real: a typed address opens a one-to-one conversation
// through kamailio, and a group named and picked with the keyboard is made at the conference
// focus, where each of its three participants joins it.
TestCase {
	id: testCase
	name: "ChatPageForms"
	when: windowShown
	visible: true
	width: 1000
	height: 700

	// The window the page reaches by id for its popups.
	Window {
		id: mainWindow
		property var popups: []
		property int loadingShown: 0
		property int loadingClosed: 0
		function showInformationPopup(title, description, isSuccess) {
			popups.push(description)
		}
		function showLoadingPopup(text, cancelButtonVisible, callback) {
			++loadingShown
		}
		function closeLoadingPopup() {
			++loadingClosed
		}
	}

	Component {
		id: pageComponent
		ChatPage {
			width: testCase.width
			height: testCase.height
		}
	}

	function initTestCase() {
		FormPeers.useAsMainWindow(mainWindow)
	}
	function cleanupTestCase() {
		FormPeers.useAsMainWindow(null)
	}

	function stack(page) {
		return findChild(page, "listStackView")
	}
	function typeText(text) {
		for (const c of text)
			keyClick(c)
	}
	function makePage() {
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		waitForRendering(page)
		page.goToNewChat()
		const form = findChild(stack(page).currentItem, "newChatForm")
		verify(form)
		tryCompare(stack(page), "busy", false)
		return page
	}
	function contactRow(list, name) {
		let row = null
		tryVerify(() => {
			const view = findChild(list, "contactsList")
			for (let i = 0; view && i < view.count; ++i) {
				const item = view.itemAtIndex(i)
				const text = item ? findChild(item, "displayNameText") : null
				if (text && text.text === name) {
					row = findChild(item, "contactArea")
					return true
				}
			}
			return false
		}, 10000, "the row of " + name)
		return row
	}

	// An address typed in the form opens its conversation, which reaches bob through the proxy.
	function test_startChat() {
		verify(FormPeers.registerPeer("bob"))
		const page = makePage()
		const form = findChild(stack(page).currentItem, "newChatForm")
		// The page's back button first, then the field.
		stack(page).forceActiveFocus()
		verify(findChild(stack(page).currentItem, "newChatBackButton").activeFocus)
		keyClick(Qt.Key_Tab)
		verify(findChild(form, "destinationField").activeFocus)
		typeText(" bob@127.0.0.1:" + FormPeers.proxyPort + " ")
		keyClick(Qt.Key_Return)
		const address = "sip:bob@127.0.0.1:" + FormPeers.proxyPort
		tryVerify(() => !!page.selectedChatGui, 10000, "the conversation opened")
		compare(page.selectedChatGui.core.peerAddress, address)
		compare(stack(page).depth, 1, "back on the list")
		verify(FormPeers.deliver(address, "bob", "through the proxy"))
	}

	// A group with a name from outside (markup, 10 000 characters) and three contacts picked
	// with the keyboard; each contact joins it, and the page opens it.
	function test_createGroup() {
		const names = ["Dave <b>Bold</b>", "Erin " + "e".repeat(10000), "Frank &amp; Co"]
		const people = ["dave", "erin", "frank"]
		for (let i = 0; i < 3; ++i)
			verify(FormPeers.contactPeer(people[i], names[i]).length > 0)
		const page = makePage()
		const newChatForm = findChild(stack(page).currentItem, "newChatForm")
		const groupButton = findChild(newChatForm, "groupCreationButton")
		verify(groupButton.visible, "the account has a conference factory")
		groupButton.forceActiveFocus()
		keyClick(Qt.Key_Space)
		compare(stack(page).depth, 3)
		const form = stack(page).currentItem
		compare(form.objectName, "groupChatItem")
		tryCompare(stack(page), "busy", false)
		const picker = form.addParticipantsLayout
		tryVerify(() => picker.activeFocus, 5000, "the picker takes the focus")

		// From the search field down into the list, whose first row (Dave) Space chooses; the others
		// chosen on their rows the same way, once the list holds all three.
		const list = findChild(picker, "participantsContactList")
		contactRow(list, names[2])
		verify(findChild(picker, "participantsSearchBar").activeFocus)
		keyClick(Qt.Key_Down) // the list
		keyClick(Qt.Key_Down) // its section's header
		keyClick(Qt.Key_Down) // the section's first row
		keyClick(Qt.Key_Space)
		tryCompare(form, "selectedParticipantsCount", 1)
		for (let i = 1; i < 3; ++i) {
			const row = contactRow(list, names[i])
			row.forceActiveFocus()
			keyClick(Qt.Key_Space)
			tryCompare(form, "selectedParticipantsCount", i + 1)
		}
		compare(picker.selectedParticipants.length, 3)
		// The names shown under the picked avatars are the names as written.
		const grid = findChild(picker, "selectedParticipantsGrid")
		for (let i = 0; i < 3; ++i) {
			let name = null
			tryVerify(() => grid.itemAtIndex(i) !== null && (name = findChild(grid.itemAtIndex(i), "selectedParticipantName"))
			          && name.text.length > 0, 10000)
			compare(name.text, names[i])
			compare(name.textFormat, Text.PlainText)
		}

		const subject = "<i>Plans</i> & more"
		form.groupName.forceActiveFocus()
		typeText(subject)
		keyClick(Qt.Key_Tab, Qt.ShiftModifier)
		verify(findChild(form, "groupCallButton").activeFocus)
		keyClick(Qt.Key_Space)
		compare(mainWindow.popups, [], "no check failed")
		compare(mainWindow.loadingShown, 1)
		for (const person of people)
			verify(FormPeers.joinedGroup(person, subject), person + " is in the group")
		tryVerify(() => !!page.selectedChatGui && page.selectedChatGui.core.isGroupChat, 10000, "the group opened")
		compare(page.selectedChatGui.core.title, subject)
		verify(mainWindow.loadingClosed >= 1)
		compare(stack(page).depth, 1)
	}
}
