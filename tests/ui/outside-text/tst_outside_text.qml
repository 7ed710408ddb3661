import QtQuick
import QtQuick as Q
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// Texts from outside shown as they were written: no tag of theirs takes
// effect, no link of theirs can be followed and no image of theirs is
// fetched, on each view that shows them.
TestCase {
	id: testCase
	name: "OutsideText"
	when: windowShown
	visible: true
	width: 1280
	height: 760

	// Each input carries "Eve", by which its items are found.
	function inputs_data() {
		return [
			{ tag: "bold", text: "<b>Eve</b>" },
			{ tag: "link", text: "<a href='https://example.org/'>Eve</a>" },
			{ tag: "image", text: "<img src=" + Outside.imageUrl("x.png") + ">Eve" },
			{ tag: "entity", text: "Eve &lt;3" }
		]
	}

	Component {
		id: windowComponent
		AbstractWindow {
			visible: true
			width: 900
			height: 700
		}
	}
	Component {
		id: layoutComponent
		MainLayout {
			anchors.fill: parent
		}
	}
	Component {
		id: avatarComponent
		Avatar { width: 100; height: 100 }
	}
	Component {
		id: callWindowComponent
		NotificationReceivedCall {}
	}
	Component {
		id: messageWindowComponent
		NotificationReceivedMessage {}
	}
	Component {
		id: editorComponent
		TextArea { width: 600; height: 80; displayAsRichText: true }
	}
	Component {
		id: checkingPageComponent
		RegisterCheckingPage {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: richComponent
		Q.Text { textFormat: Q.Text.RichText }
	}
	// What a rich text reads as once its markup is taken.
	Component {
		id: documentComponent
		Q.TextEdit { textFormat: Q.TextEdit.RichText }
	}
	Component {
		id: imageComponent
		Image { cache: false }
	}

	function cleanup() {
		Outside.hangUp()
		Outside.forgetRequests()
	}

	// The text items under `root` that show the input.
	function textsOf(root) {
		let found = []
		if (root.textFormat !== undefined && String(root.text).includes("Eve"))
			found.push(root)
		for (let i = 0; i < root.children.length; ++i)
			found = found.concat(textsOf(root.children[i]))
		return found
	}

	// A plain item shows the input as it is; a rich one shows it as it is once drawn, and
	// links at most what the program itself made a link of: a web address in the input.
	function verifyShownAsWritten(root, input) {
		// Drawn once more, so a frame comes even when nothing else changed.
		const window = root.Window.window
		if (window && window.visible) {
			window.update()
			waitForRendering(root)
		}
		const items = textsOf(root)
		verify(items.length > 0, "an item shows the input")
		for (const item of items) {
			if (item.textFormat === Q.Text.PlainText) {
				verify(item.text.includes(input), item.text)
				continue
			}
			const drawn = createTemporaryObject(documentComponent, testCase, { text: item.text })
			// The escaper marks each angle bracket with an invisible separator, and the link
			// maker puts a space after a link.
			const shown = drawn.getText(0, drawn.length).replace(/[\u2063\s]/g, "")
			verify(shown.includes(input.replace(/\s/g, "")), shown)
			for (let x = 1; x < item.width; x += 4) {
				for (let y = 1; y < item.height; y += 4) {
					const link = item.linkAt(x, y)
					verify(link === "" || input.includes(link), "a link to " + link)
				}
			}
		}
	}

	// No request for the input's image reached the server: a request for an image of the
	// test's own, asked for after the views were drawn, has been answered.
	property int _probes: 0
	function verifyNoImageFetched() {
		const name = "allowed-" + (++_probes) + ".png"
		const probe = createTemporaryObject(imageComponent, testCase, { source: Outside.imageUrl(name) })
		tryCompare(probe, "status", Image.Ready, 5000)
		verify(Outside.requested().includes("/" + name))
		verify(!Outside.requested().includes("/x.png"), Outside.requested().join(", "))
	}

	// The server sees what a rich item fetches: without this the checks above would prove nothing.
	function test_0_richTextFetches() {
		const rich = createTemporaryObject(richComponent, testCase,
		                                   { text: "<img src=" + Outside.imageUrl("control.png") + ">" })
		tryVerify(() => Outside.requested().includes("/control.png"), 5000)
		verify(rich)
	}

	function makeWindow() {
		const window = createTemporaryObject(windowComponent, testCase)
		verify(window)
		Outside.useAsMainWindow(window)
		return window
	}
	function shownToast(window) {
		tryVerify(() => window.popupLayout.popupList.length === 1, 5000)
		const toast = window.popupLayout.popupList[0]
		tryCompare(toast, "opened", true)
		return toast
	}

	// The views' own callers and the command line, the provisioning failure and the
	// back end's other errors through Utils.
	function test_toast_data() {
		let rows = []
		for (const input of inputs_data()) {
			rows.push({ tag: "view " + input.tag, text: input.text,
			            show: (w, text) => w.showInformationPopup(text, text, false) })
			rows.push({ tag: "command line " + input.tag, text: input.text,
			            show: (w, text) => Outside.commandLine("foo:" + text) })
			rows.push({ tag: "provisioning " + input.tag, text: input.text, warning: /Configuration failed/,
			            show: (w, text) => Outside.provisioningFailed(text) })
		}
		return rows
	}
	function test_toast(data) {
		const window = makeWindow()
		if (data.warning)
			ignoreWarning(data.warning)
		data.show(window, data.text)
		const toast = shownToast(window)
		verifyShownAsWritten(toast.contentItem, data.text)
		verifyNoImageFetched()
	}

	// An address typed for a call that names no one: its refusal quotes it. (A link's
	// address that cannot be read is refused before a call, without a toast; one of
	// another scheme is the command line's case above.)
	function test_typedAddress_data() { return inputs_data() }
	function test_typedAddress(data) {
		verify(Outside.signIn(), "an account online")
		const window = makeWindow()
		UtilsCpp.createCall(data.text + " <")
		const toast = shownToast(window)
		verifyShownAsWritten(toast.contentItem, data.text)
		verifyNoImageFetched()
	}

	// The current-call banner and the caller's avatar, for a caller named by the peer.
	function test_callBanner_data() { return inputs_data() }
	function test_callBanner(data) {
		const call = Outside.callFrom(data.text)
		verify(call, "a running call")
		compare(call.core.remoteName, data.text)
		const layout = createTemporaryObject(layoutComponent, testCase)
		const banner = findChild(layout, "currentCallNotif")
		// Made while the call runs: the banner still finds it.
		tryCompare(banner, "opened", true, 5000)
		verifyShownAsWritten(banner.contentItem, data.text)
		const avatar = createTemporaryObject(avatarComponent, testCase, { call: call })
		tryVerify(() => avatar.item !== null, 5000)
		const initials = findChild(avatar.item, "initialsText")
		compare(initials.textFormat, Q.Text.PlainText)
		// The window of our own that stands in for the desktop's notification.
		const notice = createTemporaryObject(callWindowComponent, testCase,
		                                     { notificationData: { call: call, displayName: call.core.remoteName } })
		verifyShownAsWritten(findChild(notice, "notificationCallContent").contentItem, data.text)
		verifyNoImageFetched()
	}

	// The window of our own for a message: the room's name, the sender and the text.
	function test_messageNotification_data() { return inputs_data() }
	function test_messageNotification(data) {
		const notice = createTemporaryObject(messageWindowComponent, testCase, { notificationData: {
			chatRoomName: data.text, remoteAddress: data.text, message: data.text, isGroupChat: true } })
		const content = findChild(notice, "notificationMessageContent").contentItem
		compare(textsOf(content).length, 3)
		verifyShownAsWritten(content, data.text)
		verifyNoImageFetched()
	}

	// The editor's rich view, where the program makes links of the web addresses.
	function test_richEditor_data() { return inputs_data() }
	function test_richEditor(data) {
		const editor = createTemporaryObject(editorComponent, testCase, { text: data.text })
		tryVerify(() => textsOf(editor).length === 2, 5000)
		verifyShownAsWritten(editor, data.text)
		verifyNoImageFetched()
	}

	// The account assistant's explanation is markup of our own around the address typed.
	function test_registerChecking_data() { return inputs_data() }
	function test_registerChecking(data) {
		const page = createTemporaryObject(checkingPageComponent, testCase, { address: data.text })
		const explanation = findChild(page, "explanation")
		compare(explanation.textFormat, Q.Text.RichText)
		verifyShownAsWritten(explanation, data.text)
		verifyNoImageFetched()
	}
}
