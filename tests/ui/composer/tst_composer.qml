import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The composer on alice's conversation with bob through kamailio: what it sends, bob's core
// reads. The embedder here does what the conversation view does with a plain message.
TestCase {
	id: testCase
	name: "Composer"
	when: windowShown
	visible: true
	width: 600
	height: 500

	property var chat: null
	property string server: ""

	Component {
		id: composerComponent
		Item {
			id: embedder
			property alias composer: composer
			property var seen: []
			width: testCase.width
			height: testCase.height
			ChatDroppableTextArea {
				id: composer
				anchors.bottom: parent.bottom
				width: parent.width
				chat: testCase.chat
				onSendMessage: {
					embedder.seen.push(text)
					if (text.trim().length > 0)
						chat.core.lSendTextMessage(text)
				}
			}
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	function initTestCase() {
		chat = ComposerPeers.conversation()
		verify(chat)
		server = SettingsCpp.fileTransferServer
		verify(server.length > 0)
	}
	function cleanup() {
		useServer(true)
	}
	// The setting changes once the SIP side has taken it.
	function useServer(on) {
		ComposerPeers.useFileSharing(on)
		tryCompare(SettingsCpp, "fileTransferServer", on ? server : "")
	}

	function findNamed(item, name) {
		if (item.objectName === name)
			return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = findNamed(item.children[i], name)
			if (found)
				return found
		}
		return null
	}
	function make(properties) {
		const embedder = createTemporaryObject(composerComponent, testCase)
		for (const key in properties || {})
			embedder.composer[key] = properties[key]
		const field = findNamed(embedder.composer, "sendingTextArea")
		verify(field)
		return { embedder: embedder, composer: embedder.composer, field: field }
	}
	function part(c, name) {
		return findNamed(c.composer, name)
	}
	function typeText(text) {
		for (const letter of text)
			keyClick(letter)
	}
	function waitAtBob(text) {
		tryVerify(() => ComposerPeers.bobTexts().includes(text), 15000, "bob received " + text)
	}

	function test_keysSendOrBreakLines() {
		const c = make()
		c.composer.focusTextArea()
		verify(c.field.activeFocus)
		// Tab leaves the field for the action button shown, and types nothing.
		keyClick(Qt.Key_Tab)
		verify(part(c, "recordButton").button.activeFocus)
		c.composer.focusTextArea()
		typeText("x")
		keyClick(Qt.Key_Tab)
		verify(part(c, "sendMessageButton").activeFocus)
		compare(c.composer.text, "x")
		c.composer.text = ""
		c.composer.focusTextArea()
		typeText("hello")
		compare(c.composer.text, "hello")
		keyClick(Qt.Key_Return)
		compare(c.embedder.seen, ["hello"], "the handler read the unsent text")
		compare(c.composer.text, "")
		compare(c.field.text, "")
		waitAtBob("hello")

		typeText("two")
		keyClick(Qt.Key_Return, Qt.ShiftModifier)
		typeText("lines")
		compare(c.composer.text.split(/\n|\u2028/), ["two", "lines"])
		const twoLines = c.composer.text
		keyClick(Qt.Key_Enter, Qt.KeypadModifier)
		waitAtBob(twoLines)

		typeText("control")
		keyClick(Qt.Key_Return, Qt.ControlModifier)
		compare(c.composer.text, "")
		waitAtBob("control")
	}

	function test_emptyAndBlankTextsSendNothing() {
		const c = make()
		const spy = createTemporaryObject(spyComponent, testCase, { target: c.composer, signalName: "sendMessage" })
		c.composer.focusTextArea()
		keyClick(Qt.Key_Return)
		compare(spy.count, 1)
		compare(c.composer.text, "")
		typeText("   ")
		verify(part(c, "sendMessageButton").visible)
		mouseClick(part(c, "sendMessageButton"))
		compare(spy.count, 2)
		compare(c.field.text, "")
		// A message sent after them arrives alone: the blanks never left.
		c.composer.focusTextArea()
		typeText("after blanks")
		keyClick(Qt.Key_Return)
		waitAtBob("after blanks")
		const texts = ComposerPeers.bobTexts()
		verify(!texts.includes("   ") && !texts.includes(""))
	}

	function test_textFollowsBothWays() {
		const c = make({ text: "a draft" })
		compare(c.field.text, "a draft", "a draft set before the row exists")
		c.composer.focusTextArea()
		c.field.cursorPosition = 2
		typeText("new ")
		compare(c.composer.text, "a new draft")
		compare(c.field.cursorPosition, 6)
		c.composer.text = "replaced"
		compare(c.field.text, "replaced")
		c.field.cursorPosition = 3
		c.composer.text = c.field.text // the same text leaves the cursor alone
		compare(c.field.cursorPosition, 3)
	}

	function test_actionButtons_data() {
		return [
			{ tag: "empty", text: "", files: 0, editing: false, call: false, record: true, send: false },
			{ tag: "text", text: "x", files: 0, editing: false, call: false, record: false, send: true },
			{ tag: "files", text: "", files: 2, editing: false, call: false, record: false, send: true },
			{ tag: "editing, empty", text: "", files: 0, editing: true, call: false, record: false, send: false },
			{ tag: "editing, text", text: "x", files: 0, editing: true, call: false, record: false, send: true },
			{ tag: "call, empty", text: "", files: 0, editing: false, call: true, record: false, send: false }
		]
	}
	function test_actionButtons(data) {
		const c = make({ text: data.text, selectedFilesCount: data.files, isEditing: data.editing,
			callOngoing: data.call })
		compare(part(c, "recordButton").visible, data.record)
		compare(part(c, "sendMessageButton").visible, data.send)
		compare(part(c, "emojiPickerButton").visible, !data.editing)
		compare(String(part(c, "sendMessageButton").icon.source), data.editing ? AppIcons.pencil : AppIcons.paperPlaneRight)
	}

	function test_disabledButtonsExplain_data() {
		return [{ tag: "no file-sharing server", server: false }, { tag: "file-sharing server", server: true }]
	}
	function test_disabledButtonsExplain(data) {
		if (!data.server)
			useServer(false)
		const c = make()
		for (const name of ["attachmentButton", "recordButton"]) {
			const button = part(c, name)
			compare(button.button.enabled, data.server)
			mouseMove(button, button.width / 2, button.height / 2)
			tryCompare(button, "pointerOver", true)
			compare(button.hintWanted, !data.server)
			if (!data.server)
				tryCompare(button, "hintShown", true)
			mouseMove(c.field, 5, 5)
			tryCompare(button, "hintShown", false)
		}
	}

	function test_drops() {
		const c = make()
		const spy = createTemporaryObject(spyComponent, testCase, { target: c.composer, signalName: "dropped" })
		const overlay = part(c, "hoverContent")
		ComposerPeers.dragEnter(c.composer, "text/plain", "just words")
		verify(!overlay.visible)
		ComposerPeers.dragLeave(c.composer)
		ComposerPeers.dragEnter(c.composer, "text/uri-list",
		                        "file:///tmp/a.txt\nhttps://example.org/b\nfile:///tmp/c%20d.png\nfile:///tmp/e")
		verify(overlay.visible)
		ComposerPeers.dragLeave(c.composer)
		verify(!overlay.visible)
		ComposerPeers.dragEnter(c.composer, "text/uri-list",
		                        "file:///tmp/a.txt\nhttps://example.org/b\nfile:///tmp/c%20d.png\nfile:///tmp/e")
		ComposerPeers.drop(c.composer)
		verify(!overlay.visible)
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0], ["/tmp/a.txt", "/tmp/c d.png", "/tmp/e"])
		ComposerPeers.dragEnter(c.composer, "text/uri-list", "https://example.org/only")
		ComposerPeers.drop(c.composer)
		compare(spy.count, 1, "web links alone give nothing")
		// Without a file-sharing server there is nothing to drop on.
		useServer(false)
		ComposerPeers.dragEnter(c.composer, "text/uri-list", "file:///tmp/a.txt")
		verify(!overlay.visible)
		ComposerPeers.drop(c.composer)
		compare(spy.count, 1)
	}

	function test_heightFollowsLines() {
		const c = make()
		c.composer.focusTextArea()
		const oneLine = c.composer.height
		const padding = oneLine - c.field.contentHeight
		verify(oneLine > 0)
		const heights = [oneLine]
		for (let i = 0; i < 12; ++i) {
			keyClick(Qt.Key_Return, Qt.ShiftModifier)
			keyClick("x")
			heights.push(c.composer.height)
		}
		verify(heights[1] > heights[0], "grows with a second line")
		const tallest = Math.max(...heights)
		compare(heights[heights.length - 1], tallest, "keeps its height once the text is 100 high")
		compare(heights[heights.length - 2], tallest)
		verify(c.field.contentHeight > tallest - padding, "the text is taller than its view")
		// The cursor's line stays in view as the field scrolls.
		const flickable = c.field.parent.parent
		verify(flickable.contentY > 0)
		verify(c.field.cursorRectangle.y + c.field.cursorRectangle.height <= flickable.contentY + flickable.height + 1)
		// Resized by the user, it no longer shrinks until the next send.
		c.composer.textAreaHeightSetByUser = true
		for (let i = 0; i < 11; ++i) {
			keyClick(Qt.Key_Backspace)
			keyClick(Qt.Key_Backspace)
		}
		compare(c.composer.height, tallest)
		keyClick(Qt.Key_Return)
		verify(!c.composer.textAreaHeightSetByUser)
		tryCompare(c.composer, "height", oneLine)
		// A long draft opens no taller than the text grows to, and scrolls.
		const draft = make({ text: "1\n2\n3\n4\n5\n6\n7\n8\n9" })
		tryVerify(() => draft.field.contentHeight > tallest)
		verify(draft.composer.height < draft.field.contentHeight + padding)
		verify(draft.composer.height >= tallest)
	}

	// Records until the row's send button is pressed: sent once, heard by bob, and the text row comes back.
	function test_voiceMessageSentWhileRecording() {
		const c = make()
		const before = ComposerPeers.bobVoiceMessages()
		mouseClick(part(c, "recordButton"))
		const stack = part(c, "sendingAreaStackView")
		tryCompare(stack, "depth", 2)
		tryCompare(stack, "busy", false)
		const voice = findNamed(stack.currentItem, "voiceMessage")
		const bar = voice.children[voice.children.length - 1]
		tryCompare(bar, "recording", true, 10000)
		compare(c.composer.height, voice.height + c.composer.topPadding + c.composer.bottomPadding)
		const send = findNamed(stack.currentItem, "sendVoiceButton")
		mouseClick(send)
		tryCompare(stack, "depth", 1, 15000)
		tryVerify(() => ComposerPeers.bobVoiceMessages() === before + 1, 20000, "bob received the voice message")
		verify(ComposerPeers.bobPlaysNewestVoiceMessage(), "bob downloaded and played it")
		// A text sent after it comes alone: the voice message went once.
		c.composer.focusTextArea()
		typeText("after voice")
		keyClick(Qt.Key_Return)
		waitAtBob("after voice")
		compare(ComposerPeers.bobVoiceMessages(), before + 1)
		verify(part(c, "sendingTextArea").visible)
	}

	function test_voiceMessageCancelledAfterStop() {
		const c = make()
		const before = ComposerPeers.bobVoiceMessages()
		mouseClick(part(c, "recordButton"))
		const stack = part(c, "sendingAreaStackView")
		tryCompare(stack, "depth", 2)
		tryCompare(stack, "busy", false)
		const voice = findNamed(stack.currentItem, "voiceMessage")
		tryCompare(voice.children[voice.children.length - 1], "recording", true, 10000)
		voice.stopRecording()
		tryVerify(() => voice.chatMessage !== null, 10000, "the voice message was made")
		tryVerify(() => voice.chatMessageContentGui !== null)
		mouseClick(findNamed(stack.currentItem, "cancelVoiceButton"))
		tryCompare(stack, "depth", 1)
		tryVerify(() => ComposerPeers.ownVoiceMessages() === 0, 10000, "the voice message is gone")
		c.composer.focusTextArea()
		typeText("after cancel")
		keyClick(Qt.Key_Return)
		waitAtBob("after cancel")
		compare(ComposerPeers.bobVoiceMessages(), before)
	}

	function test_emojiPickerByKeyboard() {
		const c = make()
		const button = part(c, "emojiPickerButton")
		const picker = button.popup.contentItem
		button.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		tryCompare(button.popup, "opened", true)
		compare(String(button.icon.source), AppIcons.closeX)
		tryVerify(() => picker.activeFocus)
		typeText("grin")
		verify(picker.searchMode)
		tryVerify(() => picker.searchModel.count > 0)
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Return)
		keyClick(Qt.Key_Right)
		keyClick(Qt.Key_Return)
		const first = picker.emojiText(picker.searchModel.get(0).path)
		const second = picker.emojiText(picker.searchModel.get(1).path)
		compare(c.composer.text, first + second, "inserted in the order chosen")
		verify(button.popup.opened, "the picker stays open after a choice")
		keyClick(Qt.Key_Escape)
		tryCompare(button.popup, "visible", false)
		compare(String(button.icon.source), AppIcons.smiley)
		verify(!picker.searchMode)
		tryVerify(() => c.field.activeFocus)
		keyClick(Qt.Key_Return)
		waitAtBob(first + second)
		// Opened again, it shows no trace of the search.
		button.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		tryCompare(button.popup, "opened", true)
		verify(!picker.searchMode)
		compare(findNamed(picker, "searchField").text, "")
		keyClick(Qt.Key_Escape)
		tryCompare(button.popup, "visible", false)
	}
}
