import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The timeline of real conversations: messages sent from here, then unread ones from a peer.
TestCase {
	id: testCase
	name: "ChatMessagesList"
	when: windowShown
	visible: true
	width: 500
	height: 720

	Component {
		id: listComponent
		ChatMessagesListView {
			width: 480
			height: 400
			backgroundColor: DefaultStyle.grey_0
		}
	}

	property int conversations: 0
	// A list on a new conversation, once its first page is placed.
	function openList(sent, received) {
		++conversations
		const name = "list-peer-" + conversations
		const chat = ChatPeers.conversation(name, sent, received)
		verify(chat, "conversation " + name)
		const list = createTemporaryObject(listComponent, testCase, { chat: chat })
		tryVerify(() => !list.loading && list.count > 0 || sent + received === 0)
		return { list: list, chat: chat, peer: name }
	}
	function textAt(list, row) {
		const event = list.itemAtIndex(row)
		return event && event.chatMessage ? event.chatMessage.core.utf8Text : ""
	}
	// Bubbles the view holds, shown, buffered or pooled; and those its rows use.
	function bubblesHeld(list) {
		return Array.from(list.contentItem.children).filter(child => child.chatMessage !== undefined)
	}
	function bubblesInUse(list) {
		let used = 0
		for (let row = 0; row < list.count; ++row)
			if (list.itemAtIndex(row)) ++used
		return used
	}

	function test_opensOnOldestUnreadAndGroups() {
		const opened = openList(25, 3)
		const list = opened.list
		compare(list.count, 20) // the first page, of the newest events
		// Row 2 is the oldest unread: it sits at the bottom edge, newer unread rows below it.
		tryCompare(list.itemAtIndex(2).chatMessage.core, "isRead", true)
		compare(textAt(list, 2), "received 0")
		const oldestUnread = list.itemAtIndex(2)
		fuzzyCompare(oldestUnread.y + oldestUnread.height - list.contentY, list.height, 1)
		verify(!list.itemAtIndex(1).chatMessage.core.isRead)
		verify(!list.lastItemVisible)
		// A run of one sender: only its oldest message starts a group.
		verify(list.itemAtIndex(2).isFirstMessage)
		verify(!list.itemAtIndex(1).isFirstMessage && !list.itemAtIndex(0).isFirstMessage)
		compare(list.itemAtIndex(3).chatMessage.core.fromAddress, list.itemAtIndex(4).chatMessage.core.fromAddress)
		verify(!list.itemAtIndex(3).isFirstMessage)
		compare(list.itemAtIndex(1).nextChatMessage.core.utf8Text, "received 2")
		compare(list.itemAtIndex(0).nextChatMessage, null)

		// The scroll-to-newest button goes to the next unread message, then it is read.
		const button = findChild(list, "scrollToNewestButton")
		verify(button.visible)
		button.clicked()
		tryCompare(list.itemAtIndex(1).chatMessage.core, "isRead", true)

		// Reaching the top brings the next, last page of older history.
		list.positionViewAtEnd()
		tryCompare(list, "count", 28)
		list.positionViewAtEnd()
		tryVerify(() => textAt(list, 27) === "sent 0")
	}

	// A message row takes whether it opens its sender's run when it is made and when its index
	// changes: older history coming in below it changes the model's answer, not the row's, until
	// a newer message moves the row up.
	function test_groupTakenWithTheIndex() {
		const opened = openList(25, 0)
		const list = opened.list
		compare(list.count, 20)
		list.positionViewAtIndex(19, ListView.Beginning)
		tryCompare(list, "count", 25)
		const row = list.itemAtIndex(19)
		verify(row)
		compare(textAt(list, 19), "sent 5")
		tryVerify(() => !row.startsGroup, 5000, "the model's answer follows the older page")
		verify(row.isFirstMessage, "the row keeps the value it was made with")
		verify(ChatPeers.receive(opened.peer, "newer"))
		tryCompare(row, "index", 20)
		verify(!row.isFirstMessage, "taken again with the new index")
	}

	function test_emptyConversationShowsNoticeOnly() {
		const list = openList(0, 0).list
		tryVerify(() => list.footerItem && list.footerItem.visible)
		compare(list.count, 0)
		verify(!list.loading)
		verify(!list.headerItem.visible)
	}

	function test_ownMessageBringsTheViewBack() {
		const opened = openList(30, 0)
		const list = opened.list
		verify(list.atYEnd)
		// At the top the older page comes in; the view stays up there.
		list.positionViewAtEnd()
		tryCompare(list, "count", 30)
		tryVerify(() => !list.atYEnd)
		opened.chat.core.lSendTextMessage("mine")
		tryCompare(list, "count", 31)
		tryVerify(() => textAt(list, 0) === "mine")
		tryVerify(() => list.atYEnd)
	}

	// A row that scrolls out lets its handles go: shown again, it gets new ones, while QML that kept
	// the old ones still reads them.
	function test_scrolledOutRowsLetTheirHandlesGo() {
		const opened = openList(45, 0)
		const list = opened.list
		list.height = 120
		while (list.count < 45) {
			const had = list.count
			list.positionViewAtEnd()
			tryVerify(() => list.count > had)
		}
		list.positionViewAtBeginning()
		tryVerify(() => textAt(list, 0) === "sent 44")
		const shown = list.itemAtIndex(0).modelData
		const message = list.itemAtIndex(0).chatMessage
		compare(list.model.getEventAtIndex(0), shown)
		compare(list.model.getChatMessageAtIndex(0), message)
		list.positionViewAtEnd()
		tryVerify(() => list.itemAtIndex(0) === null)
		verify(list.model.getEventAtIndex(0) !== shown)
		verify(list.model.getChatMessageAtIndex(0) !== message)
		compare(shown.core.chatMessageGui.core.utf8Text, "sent 44")
		compare(message.core.utf8Text, "sent 44")
		list.positionViewAtBeginning()
		tryVerify(() => textAt(list, 0) === "sent 44")
		compare(list.itemAtIndex(1).nextChatMessage.core.utf8Text, "sent 44")
	}

	// Opened deep in its unread rows, the view jumps to the newest: the bubbles it left go rather than
	// wait in the pool for good, while scrolling still binds pooled bubbles rather than making them.
	function test_jumpLetsTheBubblesItLeftGo() {
		const list = openList(0, 60).list
		tryVerify(() => list.count >= 40)
		waitForRendering(list)
		verify(bubblesInUse(list) > 0)
		list.positionViewAtBeginning()
		tryVerify(() => textAt(list, 0) === "received 59")
		tryVerify(() => bubblesHeld(list).length === bubblesInUse(list), 5000,
		          bubblesHeld(list).length + " held for " + bubblesInUse(list) + " rows")
		// Up to the oldest message, the pages above coming in on the way.
		const seen = new Set(bubblesHeld(list))
		// A page that came in puts its rows above the top the view reached, so the walk goes on until
		// the oldest row is laid out, not until the top is reached.
		for (let step = 0; step < 500 && textAt(list, 59) !== "received 0"; ++step) {
			if (list.atYBeginning && list.count < 60) {
				const had = list.count
				tryVerify(() => list.count > had)
			}
			list.contentY = Math.max(list.originY, list.contentY - 60)
			waitForRendering(list)
			bubblesHeld(list).forEach(bubble => seen.add(bubble))
		}
		compare(textAt(list, 59), "received 0")
		verify(seen.size < bubblesInUse(list) + 10, seen.size + " bubbles made to scroll through " + list.count + " rows")
	}

	// A short view keeps few bubbles and binds them to the rows that scroll in: each row, reached
	// after others went by, shows its own message and its neighbours'.
	function test_reusedBubblesShowTheirRows() {
		const opened = openList(45, 0)
		const list = opened.list
		list.height = 120
		while (list.count < 45) {
			const had = list.count
			list.positionViewAtEnd()
			tryVerify(() => list.count > had)
		}
		for (const row of [44, 30, 2, 0, 21, 43, 1]) {
			list.positionViewAtIndex(row, ListView.Center)
			tryVerify(() => textAt(list, row) === "sent " + (44 - row), 5000, "row " + row + ": " + textAt(list, row))
			const bubble = list.itemAtIndex(row)
			compare(bubble.index, row)
			compare(bubble.nextChatMessage ? bubble.nextChatMessage.core.utf8Text : null,
			        row > 0 ? "sent " + (45 - row) : null, "row " + row)
			compare(bubble.isFirstMessage, row === 44, "row " + row)
		}
		// Another conversation in the same view: its rows take the bubbles at the same indexes.
		const other = ChatPeers.conversation("reuse-other-peer", 2, 1)
		verify(other)
		list.height = 400
		list.positionViewAtBeginning()
		list.chat = other
		tryVerify(() => !list.loading && list.count === 3 && textAt(list, 1) === "sent 1")
		compare(list.itemAtIndex(1).nextChatMessage.core.utf8Text, "received 0")
		compare(list.itemAtIndex(0).nextChatMessage, null)
		compare([0, 1, 2].map(row => list.itemAtIndex(row).isFirstMessage), [true, false, true])
		// Back to the first: its rows take bubbles the view already holds, shown or pooled, rather
		// than new ones.
		list.forceLayout()
		const held = Array.from(list.contentItem.children)
		list.chat = opened.chat
		tryVerify(() => !list.loading && textAt(list, 0) === "sent 44", 5000, textAt(list, 0))
		verify([0, 1, 2].every(row => held.includes(list.itemAtIndex(row))))
		compare(textAt(list, 2), "sent 42")
	}

	// The first change of conversation in a new view already binds the bubbles that showed the one
	// left, though nothing was pooled yet; and they show their new rows.
	function test_firstSwitchTakesTheBubblesShown() {
		const list = openList(6, 0).list
		list.forceLayout()
		const held = Array.from(list.contentItem.children)
		const other = ChatPeers.conversation("first-switch-peer", 4, 0)
		verify(other)
		list.chat = other
		tryVerify(() => !list.loading && list.count === 4 && textAt(list, 0) === "sent 3", 5000, textAt(list, 0))
		for (let row = 0; row < 4; ++row) {
			verify(held.includes(list.itemAtIndex(row)), "row " + row + " has a bubble of its own")
			compare(textAt(list, row), "sent " + (3 - row))
			compare(list.itemAtIndex(row).opacity, 1)
		}
		compare(list.itemAtIndex(3).isFirstMessage, true)
		compare(list.itemAtIndex(1).nextChatMessage.core.utf8Text, "sent 3")
	}

	// After a change of conversation the rows beyond the edges are bound once it has stayed on view:
	// the frames after its first bind nothing more, a conversation left meanwhile never binds them,
	// and the one that stays does once the delay is over.
	function test_switchBindsTheRowsBeyondTheEdgesOnceItStays() {
		const first = ChatPeers.conversation("buffer-first-peer", 30, 0)
		const other = ChatPeers.conversation("buffer-other-peer", 30, 0)
		verify(first && other)
		const list = createTemporaryObject(listComponent, testCase, { _bufferDelay: 3600000, chat: first })
		tryVerify(() => !list.loading && list.count > 0)
		const buffer = list.cacheBuffer
		verify(buffer > 0)
		list.forceLayout()
		const withEdges = bubblesInUse(list)
		const window = testCase.Window.window
		let swapped = 0
		const count = () => ++swapped
		window.frameSwapped.connect(count)
		for (const chat of [other, first]) {
			list.chat = chat
			tryVerify(() => !list.loading && textAt(list, 0) === "sent 29")
			for (let frame = 0; frame < 3; ++frame) {
				const had = swapped
				window.update()
				tryVerify(() => swapped > had)
			}
			compare(list.cacheBuffer, 0)
			const shown = bubblesInUse(list)
			verify(shown > 0 && shown < withEdges, shown + " rows bound, " + withEdges + " with the edges")
		}
		window.frameSwapped.disconnect(count)
		list._bufferDelay = 1
		tryCompare(list, "cacheBuffer", buffer)
		list.forceLayout()
		compare(bubblesInUse(list), withEdges)
	}

	// The bubbles taken over keep their text views, which show the other conversation's texts.
	function test_switchShowsTheOtherTextsInTheSameViews() {
		const list = openList(4, 0).list
		list.forceLayout()
		const textViewOf = row => findChild(list.itemAtIndex(row), "chatTextContent")
		const held = [0, 1, 2, 3].map(textViewOf)
		compare(held[0].getText(0, held[0].length), "sent 3")
		const other = ChatPeers.conversation("texts-switch-peer", 0, 4)
		verify(other)
		list.chat = other
		tryVerify(() => !list.loading && list.count === 4 && textAt(list, 0) === "received 3", 5000, textAt(list, 0))
		for (let row = 0; row < 4; ++row) {
			const view = textViewOf(row)
			verify(held.includes(view), "row " + row + " made a text view of its own")
			compare(view.getText(0, view.length), "received " + (3 - row))
			verify(view.visible)
		}
	}

	function test_searchCentresTheMatch() {
		const list = openList(10, 2).list
		list.filterText = "sent 4"
		tryCompare(list, "currentIndex", 7)
		compare(list.lastIndexFoundWithFilter, 7)
		// The row is made once the view has moved to it, at its next layout.
		tryVerify(() => textAt(list, 7) === "sent 4", 5000, textAt(list, 7))
	}

	function test_deletionChoicesAndDeleteLocally() {
		const list = openList(2, 1).list
		const received = list.itemAtIndex(0)
		compare(received.chatMessage.core.utf8Text, "received 0")
		received.messageDeletionRequested()
		let dialog = null
		for (let i = 0; i < list.data.length; ++i)
			if (list.data[i].objectName === "messageDeletionDialog") dialog = list.data[i]
		tryCompare(dialog, "opened", true)
		verify(!findChild(dialog.contentItem, "secondButtonId").visible, "a received message is deleted here only")
		verify(findChild(dialog.contentItem, "thirdButtonId").visible)
		findChild(dialog.contentItem, "firstButtonId").clicked()
		tryCompare(dialog, "visible", false)
		tryCompare(list, "count", 2)
		tryVerify(() => textAt(list, 0) === "sent 1", 5000, textAt(list, 0))
	}

	// A timeline of several kinds (texts short and wrapping, emoji alone, a reply, a reaction, a
	// retracted message), in both themes: each bubble laid out inside the view, and pictures when asked.
	function test_kindsInThemes_data() {
		return [{ tag: "light" }, { tag: "dark" }]
	}
	function test_kindsInThemes(data) {
		DefaultStyle.themeMode = data.tag
		tryCompare(DefaultStyle, "dark", data.tag === "dark", 10000)
		const peer = "kinds-peer-" + data.tag
		const chat = ChatPeers.conversation(peer, 1, 1)
		verify(chat)
		verify(ChatPeers.message(peer, "A longer answer from the peer, long enough to wrap over a few lines of its bubble", true))
		verify(ChatPeers.reply(peer, "A reply to it", false))
		const reacted = ChatPeers.message(peer, "Lunch at noon?", true)
		verify(reacted)
		reacted.core.lSendReaction("\u{1F44D}")
		verify(ChatPeers.message(peer, "\u{1F600}", true))
		verify(ChatPeers.retractedByPeer(peer, "taken back"))
		const list = createTemporaryObject(listComponent, testCase, { chat: chat, height: 720 })
		tryVerify(() => !list.loading && list.count === 7)
		tryVerify(() => reacted.core.reactionsSingleton.length === 1)
		// Newest first; the retracted one keeps no text.
		const texts = ["", "\u{1F600}", "Lunch at noon?", "A reply to it",
		               "A longer answer from the peer, long enough to wrap over a few lines of its bubble",
		               "received 0", "sent 0"]
		waitForRendering(list)
		for (let row = 0; row < list.count; ++row) {
			const bubble = list.itemAtIndex(row)
			verify(bubble && bubble.height > 0, "row " + row)
			verify(bubble.x >= 0 && bubble.x + bubble.implicitWidth <= list.width + 1, "row " + row)
			// Each row draws its own message: a row without its handle is an empty outgoing bubble.
			verify(bubble.modelData && bubble.modelData.core, "row " + row + " has its event")
			verify(bubble.chatMessage, "row " + row + " has its message")
			compare(bubble.chatMessage.core.utf8Text, texts[row], "row " + row)
			compare(bubble.isRemoteMessage, row !== 3 && row !== 6, "row " + row)
		}
		verify(ChatPeers.shoot(testCase.Window.window, "ChatTimeline-" + data.tag + ".png"))
		DefaultStyle.themeMode = "light"
	}
}
