import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// The conversation list over alice's real conversations: rows that follow messages both
// ways, the selection kept across re-ordering, the keyboard, and the row's menu.
TestCase {
	id: testCase
	name: "ChatListView"
	when: windowShown
	visible: true
	width: 420
	height: 600

	// Stands for the main window the rows ask for their confirmations.
	Window {
		id: windowFunctions
		property var confirmations: []
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations.push({ title: title, text: text, callback: callback })
		}
		function showInformationPopup(title, description, isSuccess) {}
	}

	Component {
		id: listComponent
		ChatListView {
			property int resets: 0
			width: testCase.width
			height: testCase.height
			onResearchDone: ++resets
		}
	}
	// The list on the panel colour the chats page gives it.
	Component {
		id: panelComponent
		Rectangle {
			width: testCase.width
			height: testCase.height
			color: DefaultStyle.grey_100
			ChatListView {
				objectName: "panelList"
				property int resets: 0
				anchors.fill: parent
				onResearchDone: ++resets
			}
		}
	}
	Component {
		id: searchComponent
		SearchBar {
			delaySearch: false
		}
	}
	Component {
		id: clickSpy
		SignalSpy {
			signalName: "chatClicked"
		}
	}
	Component {
		id: actionSpy
		SignalSpy {}
	}

	function initTestCase() {
		Conversations.useAsMainWindow(windowFunctions)
	}
	function cleanupTestCase() {
		Conversations.useAsMainWindow(null)
	}
	function init() {
		windowFunctions.confirmations = []
	}

	// A new list loads its conversations once.
	function makeList() {
		const list = createTemporaryObject(listComponent, testCase)
		verify(list)
		tryVerify(() => list.resets >= 1, 10000, "the load")
		return list
	}
	// The row whose title begins with `title`, once the view has made it.
	function rowOf(list, title) {
		let found = null
		tryVerify(() => {
			for (let i = 0; i < list.count; ++i) {
				const row = list.itemAtIndex(i)
				if (row && findChild(row, "chatTitle").text.startsWith(title)) {
					found = row
					return true
				}
			}
			return false
		}, 10000, "a row for " + title)
		return found
	}
	function part(row, name) {
		return findChild(row, name)
	}

	function test_nameWithNumber_data() {
		return [
			{ tag: "name and number", title: "Alice", address: "sip:1234@example.org", result: "Alice (1234)" },
			{ tag: "title is the number", title: "1234", address: "sip:1234@example.org", result: "1234" },
			{ tag: "no title", title: "", address: "sip:1234@example.org", result: "1234" },
			{ tag: "no address", title: "Alice", address: "", result: "Alice" },
			{ tag: "nothing", title: "", address: "", result: "" },
		]
	}
	function test_nameWithNumber(data) {
		compare(makeList().nameWithNumber(data.title, data.address), data.result)
	}

	// Received, then sent: summary, unread weight and badge, date, delivery state; then the
	// peer writing and a draft in place of the summary.
	function test_rowFollowsMessages() {
		verify(Conversations.receive("bob", "hello <b>alice</b>"))
		const list = makeList()
		const row = rowOf(list, "bob")
		const summary = part(row, "lastMessageText")
		tryCompare(summary, "text", "hello <b>alice</b>")
		compare(summary.textFormat, Text.PlainText)
		const badge = part(row, "unreadCount")
		tryVerify(() => badge.unread > 0)
		verify(badge.visible)
		compare(part(row, "chatTitle").font.weight, Typography.p2.weight)
		verify(/^\d\d:\d\d$/.test(part(row, "chatDate").text), part(row, "chatDate").text)
		verify(!part(row, "deliveryIcon").visible, "a received message has no delivery state")
		verify(!part(row, "chatroomPopup") || !part(row, "chatroomPopup").parent.visible, "no menu button untouched")
		compare(list.currentChatGui, null, "a received message selects nothing")

		verify(Conversations.send("bob", "hi bob"))
		tryCompare(summary, "text", "hi bob", 10000)
		const delivery = part(row, "deliveryIcon")
		tryVerify(() => delivery.visible && delivery.imageSource.toString().length > 0, 10000)
		// The picture is made once the icon shows.
		tryVerify(() => delivery.item !== null && delivery.item.imageSource === delivery.imageSource)
		verify(!part(row, "replyIcon").visible && part(row, "replyIcon").item === null)

		Conversations.compose("bob")
		const writing = part(row, "remoteComposingInfo")
		tryVerify(() => writing.visible, 10000)
		verify(writing.text.endsWith(" is writing…"), writing.text)
		verify(!writing.font.italic)
		verify(!summary.visible)

		const chat = row.modelData.core
		chat.sendingText = "unsent words"
		verify(writing.font.italic)
		chat.sendingText = ""
		// The writing stops with the peer's next message, which brings the summary back.
		verify(Conversations.receive("bob", "done"))
		tryVerify(() => !writing.visible && summary.visible && summary.text === "done", 10000)
		chat.sendingText = "unsent words"
		compare(writing.text, "Draft : unsent words")
		verify(writing.font.italic)
		chat.sendingText = ""
		verify(summary.visible)
	}

	// The library stamps activity in whole seconds: a later event needs a later second.
	function nextSecond() {
		const second = Math.floor(Date.now() / 1000)
		tryVerify(() => Math.floor(Date.now() / 1000) > second)
	}

	// A conversation written to chatToSelect is added and made current; it stays current
	// when a message moves another conversation above it.
	function test_selectionSurvivesReordering() {
		verify(Conversations.receive("carol", "from carol"))
		const list = makeList()
		rowOf(list, "carol")
		nextSecond()
		const erin = Conversations.chatWith("erin")
		verify(erin)
		compare(list.chatProxy.findChatIndex(erin), -1)
		list.chatToSelect = erin
		compare(list.chatToSelect, null)
		verify(list.currentChatGui)
		compare(list.currentChatGui.core.identifier, erin.core.identifier)
		compare(list.currentIndex, list.chatProxy.findChatIndex(erin))
		compare(list.currentIndex, 0)

		nextSecond()
		verify(Conversations.receive("carol", "carol again"))
		tryVerify(() => list.chatProxy.getAt(0).core.peerAddress.startsWith("sip:carol"), 10000)
		compare(list.currentChatGui.core.identifier, erin.core.identifier)
		compare(list.currentIndex, 1)
		// Any handle of a listed conversation selects it without adding it again.
		const count = list.count
		list.chatToSelect = Conversations.chatWith("carol")
		compare(list.count, count)
		compare(list.currentIndex, 0)
		verify(list.currentChatGui.core.peerAddress.startsWith("sip:carol"))
	}

	// Focus enters on the first row without opening it; Down moves the focus ring; Return
	// opens the focused conversation.
	function test_keyboard() {
		verify(Conversations.receive("bob", "keys from bob"))
		verify(Conversations.receive("carol", "keys from carol"))
		const list = makeList()
		rowOf(list, "carol")
		tryVerify(() => list.count >= 2)
		const spy = createTemporaryObject(clickSpy, testCase, { target: list })
		list.forceActiveFocus(Qt.TabFocusReason)
		compare(list.currentIndex, 0)
		compare(list.currentChatGui, null)
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 1)
		const second = list.itemAtIndex(1)
		verify(part(second, "focusRing").visible)
		verify(part(second, "chatroomPopup").parent.visible, "the menu button shows for the focused row")
		compare(spy.count, 0)
		keyClick(Qt.Key_Return)
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0].core.identifier, list.chatProxy.getAt(1).core.identifier)
		compare(list.currentChatGui.core.identifier, list.chatProxy.getAt(1).core.identifier)
		keyClick(Qt.Key_Up)
		compare(list.currentIndex, 0)
		verify(!part(second, "focusRing").visible)

		// A click takes the row without a focus ring; a right click opens the menu only.
		const first = list.itemAtIndex(0)
		mouseClick(first, 5, 5, Qt.RightButton)
		tryVerify(() => part(first, "chatroomPopup").popup.opened)
		compare(spy.count, 1)
		part(first, "chatroomPopup").close()
		mouseClick(first, 5, 5)
		compare(spy.count, 2)
		verify(!part(first, "focusRing").visible)
	}

	// The row's menu, opened by a right click on the row when it is not open: its entry `name`.
	function menuEntry(row, name) {
		let popup = part(row, "chatroomPopup")
		if (!popup || !popup.popup.visible)
			mouseClick(row, 5, 5, Qt.RightButton)
		tryVerify(() => (popup = part(row, "chatroomPopup")) !== null && popup.popup.opened)
		return findChild(popup.popup.contentItem, name)
	}

	// Mute, mark as read and delete through the row's menu; a refused confirmation sends nothing.
	function test_menu() {
		verify(Conversations.receive("carol", "menu from carol"))
		const list = makeList()
		const row = rowOf(list, "carol")
		const chat = row.modelData.core
		tryVerify(() => chat.unreadMessagesCount > 0)
		verify(!menuEntry(row, "leaveEntry").parent.visible, "a one-to-one conversation cannot be left")

		const mute = menuEntry(row, "muteEntry")
		compare(mute.text, "Mute")
		mouseClick(mute)
		tryVerify(() => part(row, "mutedIcon").visible, 10000)
		compare(menuEntry(row, "muteEntry").text, "Unmute")
		mouseClick(menuEntry(row, "muteEntry"))
		tryVerify(() => !part(row, "mutedIcon").visible, 10000)

		UtilsCpp.setLastActiveWindow(testCase.Window.window)
		const read = menuEntry(row, "markAsReadEntry")
		verify(read.visible)
		mouseClick(read)
		tryCompare(part(row, "unreadCount"), "unread", 0, 10000)
		verify(!part(row, "unreadCount").visible)
		compare(part(row, "chatTitle").font.weight, Typography.p1.weight)
		verify(!menuEntry(row, "markAsReadEntry").visible)
		UtilsCpp.setLastActiveWindow(null)
		part(row, "chatroomPopup").close()

		const doomed = Conversations.chatWith("dave")
		list.chatToSelect = doomed
		const daveRow = list.itemAtIndex(list.chatProxy.findChatIndex(doomed))
		verify(daveRow)
		mouseClick(menuEntry(daveRow, "deleteEntry"))
		compare(windowFunctions.confirmations.length, 1)
		compare(windowFunctions.confirmations[0].title, "Delete the conversation ?")
		const before = list.count
		windowFunctions.confirmations[0].callback(0)
		verify(part(daveRow, "chatroomPopup").popup.opened, "the menu waits for the answer")
		// A later request of the same conversation comes back: the refused one would have come first.
		mouseClick(menuEntry(daveRow, "muteEntry"))
		tryVerify(() => part(daveRow, "mutedIcon").visible, 10000)
		compare(list.count, before)
		compare(list.chatProxy.findChatIndex(doomed) >= 0, true)
		mouseClick(menuEntry(daveRow, "deleteEntry"))
		windowFunctions.confirmations[1].callback(1)
		tryCompare(list, "count", before - 1, 10000)
		compare(list.chatProxy.findChatIndex(doomed), -1)
		tryVerify(() => list.currentChatGui === null || list.currentChatGui.core.identifier !== doomed.core.identifier)
	}

	// Mark all as read reaches every listed conversation.
	function test_markAllAsRead() {
		verify(Conversations.receive("bob", "all from bob"))
		verify(Conversations.receive("carol", "all from carol"))
		const list = makeList()
		const bobRow = rowOf(list, "bob")
		const carolRow = rowOf(list, "carol")
		tryVerify(() => part(bobRow, "unreadCount").unread > 0)
		tryVerify(() => part(carolRow, "unreadCount").unread > 0)
		UtilsCpp.setLastActiveWindow(testCase.Window.window)
		list.markAllAsRead()
		tryCompare(part(bobRow, "unreadCount"), "unread", 0, 10000)
		tryCompare(part(carolRow, "unreadCount"), "unread", 0, 10000)
		UtilsCpp.setLastActiveWindow(null)
	}

	// A search reloads the matching conversations: the current one stays current when it is
	// among them, and none is current when it is not; each reload ends with researchDone.
	function test_search() {
		verify(Conversations.receive("bob", "search from bob"))
		verify(Conversations.receive("carol", "search from carol"))
		const bar = createTemporaryObject(searchComponent, testCase)
		const list = makeList()
		list.searchBar = bar
		const done = createTemporaryObject(actionSpy, testCase, { target: list, signalName: "researchDone" })
		list.chatToSelect = list.chatProxy.getAt(list.chatProxy.findChatIndex(Conversations.chatWith("carol")))
		verify(list.currentChatGui.core.peerAddress.startsWith("sip:carol"))

		bar.inputText = "carol"
		verify(list.makingResearch)
		tryVerify(() => done.count > 0 && !list.makingResearch, 10000)
		tryVerify(() => list.count === 1)
		verify(list.currentChatGui.core.peerAddress.startsWith("sip:carol"))
		compare(list.currentIndex, 0)

		const before = done.count
		bar.inputText = "bob"
		tryVerify(() => done.count > before && !list.makingResearch, 10000)
		tryVerify(() => list.count === 1 && list.chatProxy.getAt(0).core.peerAddress.startsWith("sip:bob"))
		compare(list.currentChatGui, null)
		compare(list.currentIndex, -1)
	}

	// Rows of every kind, drawn in both themes at their fixed height; pictures of them when asked.
	function test_themes_data() {
		return [{ tag: "light", mode: "light" }, { tag: "dark", mode: "dark" }]
	}
	function test_themes(data) {
		verify(Conversations.receive("bob", "Are we still on for tomorrow? I booked the room at 10"))
		verify(Conversations.send("carol", "Sent you the slides, tell me what you think"))
		const panel = createTemporaryObject(panelComponent, testCase)
		const list = findChild(panel, "panelList")
		tryVerify(() => list.resets >= 1, 10000, "the load")
		const draft = rowOf(list, "carol").modelData.core
		draft.sendingText = "Let me check and"
		DefaultStyle.themeMode = data.mode
		const bob = rowOf(list, "bob")
		compare(bob.height, 63)
		// A muted row shows its icon, made on demand, in the theme's colours.
		bob.modelData.core.muted = true
		tryVerify(() => findChild(bob, "mutedIcon").item !== null, 10000, "the muted icon")
		const next = list.itemAtIndex(1)
		compare(next.y - list.itemAtIndex(0).y, 73)
		list.currentIndex = 1
		const folder = Conversations.shotFolder()
		if (folder.length > 0) {
			waitForRendering(panel)
			let saved = false
			panel.grabToImage(result => saved = result.saveToFile(folder + "/ChatList-" + data.mode + ".png"))
			tryVerify(() => saved)
		}
		draft.sendingText = ""
		bob.modelData.core.muted = false
		tryVerify(() => !bob.modelData.core.muted, 10000)
		DefaultStyle.themeMode = "light"
	}
}
