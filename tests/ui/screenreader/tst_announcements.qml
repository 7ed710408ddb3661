import QtQuick
import QtTest
import Vantrope
import OrviaTest
import AccessibilityHelperCpp

// What a screen reader hears on the SIP sign-in page: the reason a field is refused, and the
// transport a user picks; nothing while the page opens.
TestCase {
	id: testCase
	name: "Announcements"
	when: windowShown
	visible: true
	width: 1200
	height: 1000

	Component {
		id: pageComponent
		SIPLoginPage {
			width: testCase.width
			height: testCase.height
		}
	}

	function makePage() {
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		waitForRendering(page)
		return page
	}
	function child(page, name) {
		const item = findChild(page, name)
		verify(item, name)
		return item
	}
	// What the screen reader heard announced since forget(), up to a last announcement of the
	// test's own: what it had not heard by then was never said.
	function heardUntilNow(context) {
		const last = "last announcement " + Math.random()
		AccessibilityHelperCpp.announceMessage(last, context)
		tryVerify(() => ScreenReader.heard("notification", last), 10000)
		const names = ScreenReader.names("notification")
		return names.slice(0, names.indexOf(last))
	}

	function init() {
		ScreenReader.forget()
	}

	function test_fieldError_data() {
		return [
			{ tag: "no username", fields: {}, error: qsTranslate("SIPLoginPage", "Enter your extension or SIP username.") },
			{ tag: "no server", fields: { username: "alice", password: "secret" },
			  error: qsTranslate("SIPLoginPage", "Enter your phone system's server address.") }
		]
	}
	function test_fieldError(data) {
		const page = makePage()
		child(page, "sipUsernameInput").text = data.fields.username || ""
		child(page, "sipPasswordInput").text = data.fields.password || ""
		mouseClick(child(page, "sipConnectButton"))
		tryVerify(() => ScreenReader.heard("notification", data.error), 10000)
	}

	function test_pickedTransport() {
		const page = makePage()
		mouseClick(child(page, "sipConnectionOptionsButton"))
		const transport = child(page, "sipTransportInput")
		tryVerify(() => transport.visible)
		waitForRendering(page)
		compare(heardUntilNow(page), [])

		transport.forceActiveFocus()
		keyClick(Qt.Key_Space)
		tryVerify(() => transport.popup.opened)
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Return)
		tryVerify(() => !transport.popup.opened)
		compare(transport.currentValue, "UDP")
		tryVerify(() => ScreenReader.heard("notification", "UDP"), 10000)
	}
}
