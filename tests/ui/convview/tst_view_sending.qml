import QtQuick
import QtTest
import Vantrope
import OrviaTest

// What the conversation view sends: plain, reply and edit messages as the peers receive them, the
// attachments bar and its limits, the unsent text of each conversation and the mention pop-up.
TestCase {
	id: testCase
	name: "ConversationViewSending"
	when: windowShown
	visible: true
	width: 1000
	height: 700

	StandInWindow {
		id: mainWindow
	}
	Component {
		id: drainComponent
		IncubationDrain {}
	}
	Component {
		id: viewComponent
		SelectedChatView {
			width: testCase.width
			height: testCase.height
		}
	}

	property ChatGui tom: null
	property ChatGui crew: null

	function initTestCase() {
		ViewPeers.useAsMainWindow(mainWindow)
		tom = ViewPeers.oneToOne("tom")
		crew = ViewPeers.group("Crew", ["uma", "vic"])
		verify(tom && crew, "the conversations")
	}
	function cleanupTestCase() {
		ViewPeers.useAsMainWindow(null)
		const drain = createTemporaryObject(drainComponent, testCase)
		tryVerify(() => drain.drained, 5000)
	}
	function init() {
		mainWindow.reset()
		tom.core.sendingText = ""
		crew.core.sendingText = ""
	}

	function make(chat) {
		const view = createTemporaryObject(viewComponent, testCase, { chat: chat })
		verify(view)
		waitForRendering(view)
		tryVerify(() => !view.messagesLoading, 5000)
		return view
	}
	function part(view, name) {
		const found = findChild(view, name)
		verify(found, name)
		return found
	}
	function composer(view) {
		return part(view, "messageSender")
	}
	function type(view, text) {
		composer(view).focusTextArea()
		composer(view).textArea.cursorPosition = composer(view).text.length
		for (const c of text)
			keyClick(c === " " ? Qt.Key_Space : c)
	}
	function enter() {
		keyClick(Qt.Key_Return)
	}
	// Waits for the peer to have received exactly `expected` (its whole list, oldest first).
	function peerGets(name, expected) {
		tryVerify(() => JSON.stringify(ViewPeers.peerReceived(name)) === JSON.stringify(expected), 10000,
		          "expected " + JSON.stringify(expected) + ", received " + JSON.stringify(ViewPeers.peerReceived(name)))
	}
	// The newest message of the timeline once it is `text`.
	function newest(view, text) {
		const list = part(view, "chatMessagesListView")
		tryVerify(() => {
			const item = list.itemAtIndex(0)
			return item !== null && item.chatMessage !== null && item.chatMessage.core.text === text
		}, 10000, "the newest message reads " + text)
		return list.itemAtIndex(0).chatMessage
	}
	function files(count) {
		const paths = []
		for (let i = 0; i < count; ++i)
			paths.push(ViewPeers.sparseFile("file" + i + ".txt", 10))
		return paths
	}

	// A plain message goes as written, reply and edit through the bar; an empty Enter in reply or
	// edit mode is refused and leaves the mode on.
	function test_plainReplyAndEdit() {
		const view = make(tom)
		const bar = part(view, "selectedFilesArea")
		type(view, "tpyo")
		enter()
		peerGets("tom", ["tpyo"])
		compare(composer(view).text, "")
		compare(tom.core.sendingText, "")
		verify(!bar.visible)

		const question = ViewPeers.peerSays("tom", "lunch?")
		verify(question)
		part(view, "chatMessagesListView").replyToMessageRequested(question)
		verify(bar.visible)
		compare(part(view, "replyHeader").text, "Reply to <b>" + question.core.fromName + "</b>")
		compare(part(view, "replyText").text, "lunch?")
		verify(composer(view).textArea.activeFocus, "the composer takes the focus")
		enter()
		verify(view.replyingToMessage, "an empty reply is refused")
		type(view, "yes")
		enter()
		peerGets("tom", ["tpyo", "↩ yes"])
		verify(!view.replyingToMessage && !bar.visible)
		compare(view.chatMessage, question)

		newest(view, "yes")
		// The typo's row may be outside what the list has made (the reply's bubble is tall): the list
		// is brought to each row it has not made yet, and the typo is looked for by its text.
		const list = part(view, "chatMessagesListView")
		let typo = null
		tryVerify(() => {
			for (let row = 0; row < list.count && !typo; ++row) {
				const item = list.itemAtIndex(row)
				if (!item)
					list.positionViewAtIndex(row, ListView.Contain)
				else if (item.chatMessage && item.chatMessage.core.text === "tpyo")
					typo = item.chatMessage
			}
			return typo !== null
		}, 10000, "the typo is in the timeline")
		part(view, "chatMessagesListView").editMessageRequested(typo)
		compare(composer(view).text, "tpyo")
		compare(part(view, "replyHeader").text, "Message beeing edited")
		verify(!findChild(composer(view), "emojiPickerButton").visible)
		composer(view).text = ""
		enter()
		verify(view.editingMessage, "an empty edit is refused: it would blank the message")
		type(view, "typo")
		enter()
		peerGets("tom", ["typo", "↩ yes"])
		verify(!view.editingMessage && !bar.visible)
	}

	// A reply or an edit the SIP thread cannot make gives back its text, files and mode.
	function test_failedSendKeepsEverything_data() {
		return [{ tag: "reply" }, { tag: "edit" }]
	}
	function test_failedSendKeepsEverything(data) {
		// A message of another conversation can be neither replied to nor replaced here.
		const elsewhere = ViewPeers.peerSays("wes", "elsewhere " + data.tag)
		verify(elsewhere)
		const view = make(tom)
		const list = part(view, "chatMessagesListView")
		if (data.tag === "reply")
			list.replyToMessageRequested(elsewhere)
		else
			list.editMessageRequested(elsewhere)
		composer(view).text = ""
		type(view, "keep me")
		composer(view).dropped(files(1))
		tryCompare(part(view, "selectedFiles"), "count", 1, 5000)
		enter()
		tryCompare(mainWindow.popups, "length", 1, 10000)
		verify(!mainWindow.popups[0].success)
		tryCompare(composer(view), "text", "keep me")
		tryCompare(part(view, "selectedFiles"), "count", 1, 5000)
		compare(part(view, "sendFlow").pendingCount, 0)
		compare(view.chatMessage, elsewhere)
		compare(view.replyingToMessage, data.tag === "reply")
		compare(view.editingMessage, data.tag === "edit")
	}

	// The bar's close button ends the mode and drops the files; only an edit empties the composer.
	function test_closeButton_data() {
		return [
			{ tag: "reply", keeps: "typed" },
			{ tag: "edit", keeps: "" }
		]
	}
	function test_closeButton(data) {
		const message = ViewPeers.peerSays("tom", "close " + data.tag)
		const view = make(tom)
		const list = part(view, "chatMessagesListView")
		if (data.tag === "reply")
			list.replyToMessageRequested(message)
		else
			list.editMessageRequested(message)
		composer(view).text = "typed"
		composer(view).dropped(files(2))
		tryCompare(part(view, "selectedFiles"), "count", 2, 5000)
		verify(part(view, "selectedFilesSeparator").visible)
		mouseClick(part(view, "selectedFilesCloseButton"))
		compare(composer(view).text, data.keeps)
		verify(!view.replyingToMessage && !view.editingMessage)
		tryCompare(part(view, "selectedFiles"), "count", 0)
		verify(!part(view, "selectedFilesArea").visible)
	}

	// At most 12 files; the rest is refused in the content list's own popup.
	function test_attachmentLimits_data() {
		return [
			{ tag: "13 on none", first: 13, then: 0, kept: 12 },
			{ tag: "5 on 10", first: 10, then: 5, kept: 12 },
			{ tag: "12 exactly", first: 12, then: 0, kept: 12 }
		]
	}
	function test_attachmentLimits(data) {
		const view = make(tom)
		const tiles = part(view, "selectedFiles")
		const all = files(data.first + data.then)
		composer(view).dropped(all.slice(0, data.first))
		tryCompare(tiles, "count", Math.min(12, data.first), 5000)
		if (data.then > 0)
			composer(view).dropped(all.slice(data.first))
		tryCompare(tiles, "count", data.kept, 5000)
		const refused = data.first + data.then - data.kept
		tryCompare(mainWindow.popups, "length", refused > 0 ? 1 : 0, 5000)
		if (refused > 0)
			verify(mainWindow.popups[0].description.indexOf(String(refused)) !== -1, mainWindow.popups[0].description)
		// A tile's own button removes that file only, once the tiles are made: a tile still in creation
		// when the list shrinks makes the list warn.
		const drain = createTemporaryObject(drainComponent, testCase)
		tryVerify(() => drain.drained, 5000)
		tryVerify(() => tiles.itemAtIndex(0) !== null)
		mouseClick(findChild(tiles.itemAtIndex(0), "removeFileButton"))
		tryCompare(tiles, "count", data.kept - 1)
	}

	function test_fileSizeLimit_data() {
		return [
			{ tag: "524288000 bytes", size: 524288000, kept: 1 },
			{ tag: "one byte more", size: 524288001, kept: 0 }
		]
	}
	function test_fileSizeLimit(data) {
		const view = make(tom)
		const tiles = part(view, "selectedFiles")
		composer(view).dropped([ViewPeers.sparseFile("big.bin", data.size), ViewPeers.sparseFile("small.txt", 10)])
		tryCompare(tiles, "count", data.kept + 1, 5000)
		tryCompare(mainWindow.popups, "length", 1 - data.kept, 5000)
	}

	// Text and files go out as one message.
	function test_filesWithText() {
		const view = make(tom)
		composer(view).dropped(files(2))
		tryCompare(part(view, "selectedFiles"), "count", 2, 5000)
		type(view, "two files")
		enter()
		const sent = newest(view, "two files")
		verify(sent.core.hasFileContent)
		tryCompare(part(view, "selectedFiles"), "count", 0)
	}

	// Each conversation keeps its unsent text; the files stay for the next send wherever it goes.
	function test_unsentTextPerConversation() {
		const view = make(tom)
		type(view, "for tom")
		composer(view).dropped(files(1))
		tryCompare(part(view, "selectedFiles"), "count", 1, 5000)
		view.chat = crew
		compare(composer(view).text, "")
		type(view, "for the crew")
		view.chat = tom
		compare(composer(view).text, "for tom")
		compare(crew.core.sendingText, "for the crew")
		compare(part(view, "selectedFiles").count, 1)
		verify(composer(view).textArea.activeFocus)
	}

	// A text ending with "@" offers the participants; a choice puts the user name after it.
	function test_mentionPopup() {
		crew.core.sendingText = "hello @"
		const view = make(crew)
		const popup = part(view, "participantListPopup")
		tryVerify(() => popup.visible, 5000, "a restored text ending with @ opens the list")
		const list = part(view, "participantInfoList")
		tryVerify(() => list.count >= 2 && list.itemAtIndex(0) !== null, 5000)
		verify(popup.height > 0 && popup.height <= 200)
		type(view, "x")
		verify(!popup.visible)
		keyClick(Qt.Key_Backspace)
		verify(popup.visible)
		composer(view).textArea.cursorPosition = 0
		const row = list.itemAtIndex(0)
		const username = row.participant.username
		mouseClick(row)
		compare(composer(view).text, "hello @" + username + " ")
		compare(composer(view).textArea.cursorPosition, composer(view).text.length)
		verify(!popup.visible)
		compare(crew.core.sendingText, "hello @" + username + " ")

		// Changed to a conversation whose draft ends with "@" too: the list shows its participants.
		tom.core.sendingText = "hi @"
		view.chat = tom
		verify(popup.visible)
		const names = () => Array.from({ length: list.count }, (_, i) => list.itemAtIndex(i))
		                          .map(row => row ? row.participant.username : "")
		tryVerify(() => names().includes("tom"), 5000, names().join(","))
		verify(!names().includes("uma") && !names().includes("vic"), names().join(","))
		composer(view).text = ""
	}

	// The requests of the timeline: edit fills the composer, forward ends the edit and keeps the
	// text, and showing another message's reactions moves the bar to that message.
	function test_timelineRequests() {
		const first = ViewPeers.peerSays("tom", "first one")
		const second = ViewPeers.peerSays("tom", "second one")
		const view = make(tom)
		const list = part(view, "chatMessagesListView")
		composer(view).text = "draft"
		list.editMessageRequested(first)
		compare(composer(view).text, "first one")
		list.forwardMessageRequested(second)
		verify(!view.editingMessage)
		compare(composer(view).text, "first one")
		compare(view.chatMessage, second)
		verify(part(view, "detailsPanel").visible)
		list.replyToMessageRequested(first)
		verify(view.replyingToMessage)
		list.showReactionsForMessageRequested(second)
		verify(view.replyingToMessage)
		compare(part(view, "replyText").text, "second one")
		list.editMessageRequested(second)
		verify(view.editingMessage && !view.replyingToMessage)
		list.replyToMessageRequested(first)
		verify(view.replyingToMessage && !view.editingMessage)
	}
}
