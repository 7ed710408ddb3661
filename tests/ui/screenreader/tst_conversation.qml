import QtQuick
import QtTest
import Vantrope
import OrviaTest

// A conversation as a screen reader reaches it: the header's and the composer's controls by
// their names, a peer's message by its words as written, and a Press that does what a click does.
TestCase {
	id: testCase
	name: "Conversation"
	when: windowShown
	visible: true
	width: 1100
	height: 800

	Component {
		id: viewComponent
		SelectedChatView {
			width: testCase.width
			height: testCase.height
		}
	}

	readonly property string message: "Lunch at <b>noon</b> & 🍜?"
	property ChatGui chat: null

	// The names as the view looks them up, in the language the test runs in.
	readonly property var names: ({
		back: qsTranslate("MeetingPage", "back_action"),
		call: qsTranslate("ContactDetail", "contact_call_action"),
		search: qsTranslate("SelectedChatView", "chat_view_search_accessible_name"),
		video: qsTranslate("ContactDetail", "contact_video_call_action"),
		details: qsTranslate("SelectedChatView", "chat_view_details_accessible_name"),
		openEmoji: qsTranslate("PopupButton", "open_popup_panel_accessible_name")
		           .arg(qsTranslate("ChatDroppableTextArea", "chat_composer_emoji_popup_title")),
		closeEmoji: qsTranslate("PopupButton", "close_popup_panel_accessible_name")
		            .arg(qsTranslate("ChatDroppableTextArea", "chat_composer_emoji_popup_title")),
		attach: qsTranslate("ChatDroppableTextArea", "chat_composer_attach_accessible_name"),
		voice: qsTranslate("ChatDroppableTextArea", "chat_composer_voice_message_accessible_name"),
		field: qsTranslate("ChatDroppableTextArea", "chat_view_send_area_placeholder_text"),
		send: qsTranslate("ChatDroppableTextArea", "chat_composer_send_accessible_name")
	})

	function initTestCase() {
		AppCpp.coreStarted = true
		chat = ReaderPeers.conversationFrom("olivia", message)
		verify(chat, "the peer's message")
	}
	function cleanupTestCase() {
		AppCpp.coreStarted = false
	}

	function describe(nodes) {
		return JSON.stringify(nodes.map(n => n.role + ": " + n.name))
	}
	// The view once the peer's message is drawn in it.
	function makeView(properties) {
		const view = createTemporaryObject(viewComponent, testCase, Object.assign({ chat: chat }, properties || {}))
		verify(view)
		tryVerify(() => {
			const text = findChild(view, "chatTextContent")
			return text && text.visible && text.length > 0
		}, 10000, "the message drawn")
		waitForRendering(view)
		return view
	}
	function shownTree() {
		const tree = ScreenReader.walk()
		verify(tree.length > 0, "the screen reader's walk")
		return tree.filter(node => node.showing)
	}
	function press(role, name) {
		ScreenReader.press(role, name)
		tryVerify(() => ScreenReader.pressed(name) !== undefined, 10000, name)
		verify(ScreenReader.pressed(name), role + " " + name + " pressed")
	}

	function test_names() {
		const view = makeView()
		let shown = shownTree()
		const expected = [["push button", names.call], ["check box", names.search], ["push button", names.video],
		                  ["check box", names.details], ["push button", names.openEmoji],
		                  ["push button", names.attach], ["push button", names.voice], ["text", names.field],
		                  ["label", message]]
		for (const [role, name] of expected)
			verify(shown.some(node => node.role === role && node.name === name), role + " " + name + " in " + describe(shown))
		// Nothing one can press or type into goes unnamed.
		for (const node of shown)
			if (["push button", "check box", "entry", "text"].includes(node.role))
				verify(node.name.length > 0, "an unnamed " + node.role + " in " + describe(shown))

		// Something written: the send button takes the voice button's place.
		findChild(view, "sendingTextArea").text = "On my way"
		tryVerify(() => findChild(view, "sendMessageButton").visible)
		waitForRendering(view)
		shown = shownTree()
		verify(shown.some(node => node.role === "push button" && node.name === names.send), describe(shown))
		findChild(view, "sendingTextArea").text = ""
	}

	// Press on a push button clicks it once; on a checkable button it changes its state once, and
	// the view follows; on the emoji button it opens the picker, then closes it.
	function test_press() {
		const view = makeView({ backButtonVisible: true })
		let backs = 0
		view.backButtonPressed.connect(() => ++backs)
		press("push button", names.back)
		compare(backs, 1)

		const details = findChild(view, "detailsPanel")
		press("check box", names.details)
		tryVerify(() => details.visible)
		compare(findChild(view, "detailsPanelButton").checked, true)
		press("check box", names.details)
		tryVerify(() => !details.visible)

		const emoji = findChild(view, "emojiPickerButton")
		press("push button", names.openEmoji)
		tryVerify(() => emoji.popup.opened)
		press("push button", names.closeEmoji)
		tryVerify(() => !emoji.popup.visible)
	}
}
