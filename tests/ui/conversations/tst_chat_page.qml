import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// The chats tab over alice's real conversations: the roads that open a conversation, the
// left stack going back to the list, the group checks, the search and the keyboard.
TestCase {
	id: testCase
	name: "ChatPage"
	when: windowShown
	visible: true
	width: 1000
	height: 700

	// The window the page reaches by id for its popups; also the main window of the utilities.
	Window {
		id: mainWindow
		property var popups: []
		property int loadingShown: 0
		property int loadingClosed: 0
		function showInformationPopup(title, description, isSuccess) {
			popups.push({ title: title, description: description, isSuccess: isSuccess })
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
		Conversations.useAsMainWindow(mainWindow)
	}
	function cleanupTestCase() {
		Conversations.useAsMainWindow(null)
	}
	function init() {
		mainWindow.popups = []
		mainWindow.loadingShown = 0
		mainWindow.loadingClosed = 0
	}

	// Bob has written, so the loaded list has a row: its last load has then ended.
	function makePage() {
		verify(Conversations.receive("bob", "for the page"))
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		const list = listView(page)
		tryVerify(() => list.count > 0 && !list.loading, 10000, "the list loaded")
		return page
	}
	function stack(page) {
		return findChild(page, "listStackView")
	}
	function listView(page) {
		return findChild(stack(page).get(0), "chatListView")
	}
	function isPeer(chat, user) {
		return !!chat && chat.core.peerAddress.startsWith("sip:" + user + "@")
	}

	// An address opens its conversation through the list; a selection made from another page
	// of the left stack brings it back to the list.
	function test_remoteAddress() {
		const page = makePage()
		const list = listView(page)
		verify(page.showDefaultItem)
		page.remoteAddress = ""
		page.remoteAddress = Conversations.address("bob")
		tryVerify(() => isPeer(page.selectedChatGui, "bob"), 10000)
		verify(isPeer(list.currentChatGui, "bob"))
		compare(list.currentIndex, list.chatProxy.findChatIndex(page.selectedChatGui))
		verify(!page.showDefaultItem)
		verify(page.rightPanelStackView.visible)
		const view = findChild(page.rightPanelStackView.currentItem, "selectedChatView")
		verify(isPeer(view.chat, "bob"))
		verify(isPeer(AppCpp.currentChat, "bob"))
		compare(mainWindow.loadingShown, 0, "an existing conversation opens without a loading popup")

		page.goToNewChat()
		compare(stack(page).depth, 2)
		compare(stack(page).currentItem.objectName, "newChatItem")
		compare(list.currentIndex, -1, "no row is current while a new chat is started")
		verify(isPeer(page.selectedChatGui, "bob"), "the right panel keeps its conversation")
		page.goToNewChat()
		compare(stack(page).depth, 2, "the form is not pushed twice")

		// A selection made from the form brings the stack back to the list.
		page.openChatRequested(Conversations.chatWith("carol"))
		verify(isPeer(page.selectedChatGui, "carol"))
		compare(stack(page).depth, 1)
		compare(stack(page).currentItem.objectName, "chatListItem")
		page.openChatRequested(Conversations.chatWith("bob"))

		page.visible = false
		compare(AppCpp.currentChat, null)
		page.visible = true
		verify(isPeer(AppCpp.currentChat, "bob"))
	}

	// A conversation the list's filter hides (no message yet) is added to it and selected.
	function test_openChatRequested() {
		const page = makePage()
		const list = listView(page)
		const ivan = Conversations.chatWith("ivan")
		compare(list.chatProxy.findChatIndex(ivan), -1)
		page.openChatRequested(ivan)
		verify(isPeer(page.selectedChatGui, "ivan"))
		verify(list.chatProxy.findChatIndex(ivan) >= 0)
		compare(list.currentIndex, list.chatProxy.findChatIndex(ivan))
	}

	// Asked for while the list reloads for a search that hides it: the conversation is forced in once
	// the reload is in, and selected.
	SignalSpy {
		id: researchSpy
		signalName: "researchDone"
	}
	function test_openChatRequestedWhileTheListReloads() {
		const page = makePage()
		const list = listView(page)
		const zoe = Conversations.chatWith("zoe")
		compare(list.chatProxy.findChatIndex(zoe), -1)
		list.chatProxy.filterText = "bob"
		verify(list.loading, "the list reloads")
		researchSpy.target = list
		researchSpy.clear()
		page.openChatRequested(zoe)
		tryCompare(researchSpy, "count", 1, 10000)
		verify(!list.loading)
		verify(isPeer(page.selectedChatGui, "zoe"))
		verify(list.chatProxy.findChatIndex(zoe) >= 0)
		compare(list.currentIndex, list.chatProxy.findChatIndex(zoe))
	}

	// A second view of a list that reloads already: loading until that reload is in.
	function test_listAlreadyReloading() {
		const first = makePage()
		const second = makePage()
		const source = listView(first).chatProxy.model
		source.lUpdate()
		verify(listView(first).loading)
		listView(second).chatProxy.model = source
		verify(listView(second).loading, "the second view waits for the reload")
		tryVerify(() => !listView(first).loading && !listView(second).loading, 10000)
	}

	// Every failed check is reported at once, and nothing is created.
	function test_groupChecks_data() {
		return [
			{ tag: "empty name", name: "", nameError: true },
			{ tag: "blank name", name: "   ", nameError: false },
		]
	}
	function test_groupChecks(data) {
		const page = makePage()
		page.goToNewChat()
		findChild(stack(page).currentItem, "newChatForm").groupCreationRequested()
		compare(stack(page).depth, 3)
		const form = stack(page).currentItem
		compare(form.objectName, "groupChatItem")
		compare(form.formTitle, "New group")
		compare(form.createGroupButtonText, "Create")
		form.groupName.text = data.name
		form.groupCreationRequested()
		compare(form.groupNameItem.errorMessage.length > 0, data.nameError)
		compare(mainWindow.popups.length, 1)
		compare(mainWindow.popups[0].description, "Please select at least one participant")
		compare(mainWindow.popups[0].isSuccess, false)
		compare(mainWindow.loadingShown, 0)
		compare(form.groupChatObj, undefined)

		form.returnRequested()
		compare(stack(page).depth, 2)
		// The placeholder's button over the form pushes nothing.
		page.noItemButtonPressed()
		compare(stack(page).depth, 2)
	}

	// A search that matches nothing: no placeholder, the field stays, "No result…" shows.
	function test_searchWithoutResult() {
		const page = makePage()
		const listPage = stack(page).get(0)
		const bar = findChild(listPage, "chatSearchBar")
		const empty = findChild(listPage, "chatListEmptyText")
		verify(page.showDefaultItem)
		bar.inputText = "nobody-has-this-name"
		tryCompare(bar, "text", "nobody-has-this-name", 5000)
		tryCompare(listView(page), "count", 0, 10000)
		tryVerify(() => empty.visible, 10000)
		compare(empty.text, "No result…")
		verify(bar.visible)
		verify(!page.showDefaultItem)
		compare(page.selectedChatGui, null)
		verify(!findChild(page.rightPanelStackView.currentItem, "selectedChatView").visible)
		bar.inputText = ""
		tryVerify(() => page.showDefaultItem, 5000)
	}

	// The page's focus goes to "New chat"; arrows move through the header to the search field.
	function test_keyboard() {
		const page = makePage()
		const listPage = stack(page).get(0)
		const newChat = findChild(listPage, "newChatButton")
		page.forceActiveFocus(Qt.TabFocusReason)
		verify(newChat.activeFocus)
		keyClick(Qt.Key_Left)
		verify(findChild(listPage, "chatListMenu").activeFocus)
		keyClick(Qt.Key_Right)
		verify(newChat.activeFocus)
		keyClick(Qt.Key_Down)
		const bar = findChild(listPage, "chatSearchBar")
		tryVerify(() => bar.hasActiveFocus)
		keyClick(Qt.Key_Down)
		verify(listView(page).activeFocus)
		verify(page.selectedChatGui === null, "reaching the list opens nothing")
	}
}
