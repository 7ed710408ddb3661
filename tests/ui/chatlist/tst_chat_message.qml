import QtQuick
import QtTest
import Vantrope
import OrviaTest

// One bubble over real messages: its corners, footer and highlight; and the file grid's columns.
TestCase {
	id: testCase
	name: "ChatMessageBubble"
	when: windowShown
	visible: true
	width: 500
	height: 400

	Component {
		id: bubbleComponent
		ChatMessage {
			width: 480
			maxWidth: 360
			backgroundColor: DefaultStyle.main1_100
		}
	}
	Component {
		id: gridComponent
		ChatFilesGridLayout {
			maxWidth: 345
		}
	}

	function bubble(text, fromPeer, first) {
		const message = ChatPeers.message("bubble-peer", text, fromPeer)
		verify(message, text)
		return createTemporaryObject(bubbleComponent, testCase, { chatMessage: message, isFirstMessage: first })
	}

	function test_cornersAndFooter_data() {
		return [
			{ tag: "own, first", fromPeer: false, first: true, topLeft: false, bottomRight: true },
			{ tag: "own, later", fromPeer: false, first: false, topLeft: false, bottomRight: false },
			{ tag: "received, first", fromPeer: true, first: true, topLeft: true, bottomRight: false },
			{ tag: "received, later", fromPeer: true, first: false, topLeft: false, bottomRight: false },
		]
	}
	function test_cornersAndFooter(data) {
		const item = bubble("corner " + data.tag, data.fromPeer, data.first)
		compare(findChild(item, "topLeftCorner").visible, data.topLeft)
		compare(findChild(item, "bottomRightCorner").visible, data.bottomRight)
		verify(/^\d\d:\d\d$/.test(findChild(item, "messageTime").text), findChild(item, "messageTime").text)
		// The delivery state is drawn for own messages only, once the message has one.
		const state = findChild(item, "stateIcon")
		compare(state.visible, !data.fromPeer)
		if (!data.fromPeer) tryVerify(() => state.imageSource.toString().length > 0 || state.busy)
	}

	function test_emojiAloneHasNoBubble() {
		verify(findChild(bubble("a word", true, true), "bubbleBackground").visible)
		const emoji = bubble("\u{1F600}", true, true)
		tryVerify(() => !findChild(emoji, "bubbleBackground").visible)
	}

	function test_highlightEndsAfterTheFirstCall() {
		const item = bubble("flash", false, false)
		const overlay = findChild(item, "highlightRectangle")
		item.requestHighlight()
		item.requestHighlight()
		tryCompare(overlay, "opacity", 0.8)
		tryCompare(overlay, "opacity", 0)
	}

	Component {
		id: searchSpy
		SignalSpy {
			signalName: "searchMessageByIdRequested"
		}
	}
	function test_replyHeaders_data() {
		return [{ tag: "own", fromPeer: false }, { tag: "received", fromPeer: true }]
	}
	function test_replyHeaders(data) {
		const peer = "reply-peer-" + data.tag
		verify(ChatPeers.message(peer, "quoted " + data.tag, !data.fromPeer))
		const message = ChatPeers.reply(peer, "answer " + data.tag, data.fromPeer)
		verify(message && message.core.isReply)
		const item = createTemporaryObject(bubbleComponent, testCase, { chatMessage: message, isFirstMessage: true })
		// A one-to-one conversation names no replied-to person.
		compare(findChild(item, "replyLabelText").text,
		        data.fromPeer ? message.core.fromName + " replied to" : "You replied")
		const quote = findChild(item, "replyMessage")
		verify(quote.visible)
		compare(quote.contentItem.text, "quoted " + data.tag)
		compare(quote.contentItem.textFormat, Text.PlainText)
		const spy = createTemporaryObject(searchSpy, testCase, { target: item })
		mouseClick(quote)
		compare(spy.count, 1)
		verify(message.core.replyMessageId.length > 0)
		compare(spy.signalArguments[0][0], message.core.replyMessageId)
	}

	Component {
		id: reactionsSpy
		SignalSpy {
			signalName: "showReactionsForMessageRequested"
		}
	}
	function test_reactionsPill() {
		const item = bubble("react to me", false, false)
		verify(!findChild(item, "reactionsButton"), "no reaction yet")
		item.chatMessage.core.lSendReaction("<b>\u{1F44D}</b>")
		tryVerify(() => findChild(item, "reactionsButton") && findChild(item, "reactionsButton").visible)
		const pill = findChild(item, "reactionsButton")
		const texts = pill.contentItem.children[0].children
		// Markup from the peer stays text.
		verify(texts[0].text.indexOf("\u{1F44D}") >= 0 && texts[0].text.indexOf("<b>") < 0, texts[0].text)
		verify(!texts[1].visible, "a count of one is not written")
		const spy = createTemporaryObject(reactionsSpy, testCase, { target: item })
		mouseClick(pill)
		compare(spy.count, 1)
	}

	// Stands for the main window the copy toast goes to.
	Window {
		id: windowFunctions
		property var popups: []
		function showInformationPopup(title, description, isSuccess) {
			popups.push(title + ": " + description)
		}
	}
	Component {
		id: actionSpy
		SignalSpy {}
	}
	// The bubble's action row, made while the pointer is over the message.
	function actions(item) {
		mouseMove(item, item.width / 2, 10)
		let row = null
		tryVerify(() => (row = findChild(item, "actionsLayout")) !== null && row.visible)
		return row
	}
	function optionsEntry(row, name) {
		const menu = findChild(row, "optionsMenu")
		if (!menu.popup.visible)
			menu.open()
		tryVerify(() => menu.popup.opened)
		return findChild(menu.popup.contentItem, name)
	}

	function test_actionRowSide_data() {
		return [{ tag: "own", fromPeer: false }, { tag: "received", fromPeer: true }]
	}
	// Options next to the bubble, reactions beyond: to the right of a received bubble, to
	// the left of an own one. Moving away hides the row unless a pop-up is open.
	function test_actionRowSide(data) {
		const item = bubble("sides " + data.tag, data.fromPeer, false)
		verify(!findChild(item, "actionsLayout"), "no actions before the pointer comes")
		// A right click in the bubble opens the options menu, made for it.
		mouseClick(findChild(item, "bubbleBackground"), 5, 5, Qt.RightButton)
		tryVerify(() => findChild(item, "optionsMenu") && findChild(item, "optionsMenu").popup.opened)
		findChild(item, "optionsMenu").close()
		const row = actions(item)
		const x = name => findChild(item, name).mapToItem(item, 0, 0).x
		// Laid out at the next polish of the row.
		if (data.fromPeer)
			tryVerify(() => x("bubbleBackground") < x("optionsMenu") && x("optionsMenu") < x("emojiButton"))
		else
			tryVerify(() => x("emojiButton") < x("optionsMenu") && x("optionsMenu") < x("bubbleBackground"))
		findChild(row, "optionsMenu").open()
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
		tryVerify(() => !item.hovered)
		verify(row.visible, "an open menu keeps the row")
		findChild(row, "optionsMenu").close()
		tryVerify(() => !row.visible)
	}

	// Each entry sends its signal and closes the menu; copy reaches the clipboard and says so;
	// a retracted message keeps only what still applies to it.
	function test_optionsMenu() {
		ChatPeers.useAsMainWindow(windowFunctions)
		windowFunctions.popups = []
		const item = bubble("menu of mine", false, false)
		const row = actions(item)
		const entries = [["receptionInfoEntry", "showImdnStatusForMessageRequested"],
		                 ["editEntry", "messageEditionRequested"], ["replyEntry", "replyToMessageRequested"],
		                 ["forwardEntry", "forwardMessageRequested"], ["deleteEntry", "messageDeletionRequested"]]
		verify(!optionsEntry(row, "resendEntry").visible)
		for (const [name, signal] of entries) {
			const spy = createTemporaryObject(actionSpy, testCase, { target: item, signalName: signal })
			const entry = optionsEntry(row, name)
			if (name === "editEntry" && !item.chatMessage.core.isEditable) {
				verify(!entry.visible)
				continue
			}
			verify(entry.visible, name)
			mouseClick(entry)
			compare(spy.count, 1, signal)
			tryVerify(() => !findChild(row, "optionsMenu").popup.visible, 5000, name + " closes the menu")
		}
		const copy = optionsEntry(row, "copyEntry")
		compare(copy.text, "Copy")
		mouseClick(copy)
		tryCompare(windowFunctions.popups, "length", 1)
		compare(windowFunctions.popups[0], "Copied: in clipboard")

		// Taken back by its sender: only what still applies to it stays.
		const retracted = ChatPeers.retractedByPeer("bubble-peer", "taken back")
		verify(retracted && retracted.core.isRetracted)
		const gone = createTemporaryObject(bubbleComponent, testCase, { chatMessage: retracted })
		const goneRow = actions(gone)
		const shown = ["resendEntry", "receptionInfoEntry", "editEntry", "replyEntry", "copyEntry", "forwardEntry",
		               "deleteEntry"].filter(name => optionsEntry(goneRow, name).visible)
		compare(shown.join(), "receptionInfoEntry,deleteEntry")
		ChatPeers.useAsMainWindow(null)
	}

	// A quick reaction is sent, marked as the user's own, and taken back by the same choice.
	function test_quickReactions() {
		const item = bubble("react quickly", true, false)
		const row = actions(item)
		const button = findChild(row, "emojiButton")
		button.open()
		tryVerify(() => button.popup.opened)
		let thumbs = null
		const quick = []
		for (let i = 0; i < button.popup.contentItem.children.length; ++i) {
			const child = button.popup.contentItem.children[i]
			if (child.objectName === "quickReaction") quick.push(child)
		}
		compare(quick.length, 6)
		thumbs = quick[1]
		verify(!thumbs.background.visible)
		mouseClick(thumbs)
		tryVerify(() => !button.popup.visible)
		tryCompare(item, "ownReaction", "\u{1F44D}", 10000)
		tryVerify(() => findChild(item, "reactionsButton") && findChild(item, "reactionsButton").visible)
		button.open()
		tryVerify(() => button.popup.opened)
		verify(thumbs.background.visible, "the own reaction is marked")
		verify(!quick[0].background.visible)
		mouseClick(thumbs)
		tryCompare(item, "ownReaction", "", 10000)
		// The pill goes with the last reaction.
		tryVerify(() => !findChild(item, "reactionsButton") || !findChild(item, "reactionsButton").visible)
	}

	Component {
		id: panelComponent
		Rectangle {
			width: testCase.width
			height: testCase.height
			color: DefaultStyle.grey_100
		}
	}
	// Both sides with their actions, the options menu open, in both themes: no warning, and
	// pictures when asked.
	function test_actionsInThemes_data() {
		return [{ tag: "light", mode: "light" }, { tag: "dark", mode: "dark" }]
	}
	function test_actionsInThemes(data) {
		DefaultStyle.themeMode = data.mode
		const panel = createTemporaryObject(panelComponent, testCase)
		const make = (text, fromPeer, y) => createTemporaryObject(bubbleComponent, panel, {
			chatMessage: ChatPeers.message("bubble-peer", text, fromPeer), y: y, isFirstMessage: true,
			backgroundColor: fromPeer ? DefaultStyle.main2_100 : DefaultStyle.main1_100 })
		const received = make("Did you get the photos?", true, 20)
		const own = make("Yes, thanks a lot!", false, 110)
		received.chatMessage.core.lSendReaction("\u{1F602}")
		tryVerify(() => findChild(received, "reactionsButton") && findChild(received, "reactionsButton").visible, 10000)
		const row = actions(own)
		optionsEntry(row, "replyEntry")
		waitForRendering(panel)
		verify(ChatPeers.shoot(testCase.Window.window, "ChatMessageActions-" + data.mode + ".png"))
		// The reactions pop-up over the received message.
		findChild(row, "optionsMenu").close()
		const emoji = findChild(actions(received), "emojiButton")
		emoji.open()
		tryVerify(() => emoji.popup.opened)
		waitForRendering(panel)
		verify(ChatPeers.shoot(testCase.Window.window, "ChatMessageReactions-" + data.mode + ".png"))
		emoji.close()
		DefaultStyle.themeMode = "light"
	}

	function test_gridColumns_data() {
		return [
			{ tag: "1", count: 1, columns: 1 },
			{ tag: "2", count: 2, columns: 2 },
			{ tag: "3", count: 3, columns: 3 },
			{ tag: "4", count: 4, columns: 2 },
			{ tag: "5", count: 5, columns: 3 },
			{ tag: "7", count: 7, columns: 3 },
		]
	}
	function test_gridColumns(data) {
		const grid = createTemporaryObject(gridComponent, testCase, { itemCount: data.count })
		compare(grid.columns, data.columns)
		grid.maxWidth = 50 // narrower than one tile
		compare(grid.columns, 1)
	}
}
