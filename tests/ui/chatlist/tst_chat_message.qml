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
		const pill = findChild(item, "reactionsButton")
		verify(!pill.visible, "no reaction yet")
		item.chatMessage.core.lSendReaction("<b>\u{1F44D}</b>")
		tryVerify(() => pill.visible)
		const texts = pill.contentItem.children[0].children
		// Markup from the peer stays text.
		verify(texts[0].text.indexOf("\u{1F44D}") >= 0 && texts[0].text.indexOf("<b>") < 0, texts[0].text)
		verify(!texts[1].visible, "a count of one is not written")
		const spy = createTemporaryObject(reactionsSpy, testCase, { target: item })
		mouseClick(pill)
		compare(spy.count, 1)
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
