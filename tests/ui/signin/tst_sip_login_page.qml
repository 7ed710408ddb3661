import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import OrviaTest
import SettingsCpp
import UtilsCpp

// The SIP sign-in page against kamailio and a server that reads and never
// answers: a sign-in typed at the keyboard, a refused password, a time-out, a
// cancel, and the form's own checks, none of which lets a request out.
TestCase {
	id: testCase
	name: "SIPLoginPage"
	when: windowShown
	visible: true
	width: 1200
	height: 1000

	readonly property string timeoutText: "Connection timed out. Check the server address and try again."

	Component {
		id: pageComponent
		SIPLoginPage {
			width: testCase.width
			height: testCase.height
		}
	}
	SignalSpy {
		id: goBackSpy
		signalName: "goBack"
	}

	function makePage(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {})
		verify(page)
		waitForRendering(page)
		return page
	}
	// A frame drawn after `page` was made. While an attempt runs, its progress bar animates and
	// the events never run out: waitForRendering() sees the frame only once its time-out is over.
	function waitForFrame(page) {
		const window = page.Window.window
		let drawn = false
		const onDrawn = () => { drawn = true }
		window.frameSwapped.connect(onDrawn)
		window.update()
		tryVerify(() => drawn, 5000)
		window.frameSwapped.disconnect(onDrawn)
	}
	function child(page, name) {
		const item = findChild(page, name)
		verify(item, name)
		return item
	}
	function type(text) {
		for (const c of text)
			keyClick(c)
	}
	// Tab until `item` has the focus, as a user would.
	function tabTo(item) {
		for (let i = 0; i < 20 && !item.activeFocus; ++i)
			keyClick(Qt.Key_Tab)
		verify(item.activeFocus, item.objectName)
	}
	function fill(page, fields) {
		const names = { username: "sipUsernameInput", password: "sipPasswordInput", server: "sipServerInput",
		                displayName: "sipDisplayNameInput", authenticationId: "sipAuthenticationIdInput",
		                registrar: "sipRegistrarInput", proxy: "sipProxyInput" }
		for (const key in names)
			child(page, names[key]).text = fields[key] !== undefined ? fields[key] : ""
	}
	function connectButton(page) {
		return child(page, "sipConnectButton")
	}
	// An attempt to the silent server, under way once its REGISTER arrived.
	function startSilentAttempt(page) {
		fill(page, { username: "alice", password: "secret", server: SignInPeer.silentDomain() })
		mouseClick(connectButton(page))
		tryVerify(() => SignInPeer.silentCount() > 0, 5000)
		compare(LoginPageCpp.registrationState, VantropeEnums.RegistrationState.Progress)
	}

	function cleanup() {
		LoginPageCpp.cancelLogin()
		SignInPeer.setLoginTimeout(LoginPageCpp, 20000)
		SignInPeer.reset()
		SettingsCpp.assistantThirdPartySipAccountDomain = ""
		tryCompare(SettingsCpp, "assistantThirdPartySipAccountDomain", "", 5000)
	}

	function test_signInTypedAtTheKeyboard() {
		const page = makePage()
		const username = child(page, "sipUsernameInput")
		tryVerify(() => username.activeFocus)
		type("alice")
		keyClick(Qt.Key_Return)
		verify(child(page, "sipPasswordInput").activeFocus)
		type(SignInPeer.password("alice"))
		keyClick(Qt.Key_Return)
		verify(child(page, "sipServerInput").activeFocus)
		type(SignInPeer.domain)
		// UDP picked in the connection options.
		tabTo(child(page, "sipConnectionOptionsButton"))
		keyClick(Qt.Key_Space)
		verify(page.advanced)
		const transport = child(page, "sipTransportInput")
		tabTo(transport)
		keyClick(Qt.Key_Space)
		tryVerify(() => transport.popup.opened)
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Return)
		tryVerify(() => !transport.popup.opened)
		compare(transport.currentValue, "UDP")
		compare(child(page, "sipConnectionSummary").text, "Connection: UDP")
		tabTo(connectButton(page))
		keyClick(Qt.Key_Space)

		tryCompare(LoginPageCpp, "registrationState", VantropeEnums.RegistrationState.Ok, 10000)
		verify(SignInPeer.defaultIdentity().indexOf("sip:alice@127.0.0.1") >= 0, SignInPeer.defaultIdentity())
		verify(SignInPeer.challenged("alice") > 0)
		compare(child(page, "sipRegistrationError").visible, false)
		verify(!page.connecting)
	}

	function test_wrongPasswordKeepsTheForm() {
		const page = makePage()
		fill(page, { username: "alice", password: "not-the-secret", server: SignInPeer.domain })
		child(page, "sipServerInput").forceActiveFocus()
		keyClick(Qt.Key_Return)
		const error = child(page, "sipRegistrationError")
		tryCompare(error, "text", "Error during connection", 15000)
		verify(error.visible)
		compare(child(page, "sipUsernameInput").text, "alice")
		compare(child(page, "sipServerInput").text, SignInPeer.domain)
		compare(child(page, "sipPasswordInput").text, "not-the-secret")
		verify(child(page, "sipPasswordInput").activeFocus)
		verify(connectButton(page).enabled)
		tryVerify(() => SignInPeer.accountCount() === 0 && SignInPeer.credentialCount() === 0, 5000)
	}

	function test_silentServerTimesOut() {
		SignInPeer.setLoginTimeout(LoginPageCpp, 1500)
		const page = makePage({ showBackButton: true })
		startSilentAttempt(page)
		// The connecting look.
		verify(!connectButton(page).enabled)
		compare(connectButton(page).text, "Connecting…")
		verify(child(page, "sipCancelButton").visible)
		verify(child(page, "sipProgress").visible)
		verify(!child(page, "sipBackButton").visible)
		verify(!child(page, "sipUsernameInput").enabled)
		verify(!child(page, "sipConnectionOptionsButton").enabled)
		// A second start while connecting is refused by the page.
		page.connectAccount()
		compare(page.validationError, "")

		tryCompare(child(page, "sipRegistrationError"), "text", timeoutText, 10000)
		compare(LoginPageCpp.registrationState, VantropeEnums.RegistrationState.None)
		verify(connectButton(page).enabled)
		verify(child(page, "sipBackButton").visible)
		compare(child(page, "sipPasswordInput").text, "secret")
		tryVerify(() => SignInPeer.accountCount() === 0 && SignInPeer.credentialCount() === 0, 5000)
	}

	function test_cancelWhileRegistering() {
		const page = makePage()
		startSilentAttempt(page)
		mouseClick(child(page, "sipCancelButton"))
		compare(LoginPageCpp.registrationState, VantropeEnums.RegistrationState.None)
		compare(child(page, "sipRegistrationError").visible, false)
		verify(connectButton(page).enabled)
		verify(!child(page, "sipCancelButton").visible)
		verify(child(page, "sipUsernameInput").enabled)
		tryVerify(() => SignInPeer.accountCount() === 0 && SignInPeer.credentialCount() === 0, 5000)
	}

	function test_backCancelsThenLeaves() {
		SignInPeer.setLoginTimeout(LoginPageCpp, 1000)
		const page = makePage({ showBackButton: true })
		startSilentAttempt(page)
		tryCompare(LoginPageCpp, "errorMessage", timeoutText, 10000)
		goBackSpy.target = page
		goBackSpy.clear()
		mouseClick(child(page, "sipBackButton"))
		compare(goBackSpy.count, 1)
		compare(LoginPageCpp.errorMessage, "")
	}

	// Every row is refused under its field with nothing sent; the corrected form
	// then sends its REGISTER as the first thing the silent server ever reads.
	function test_formChecks_data() {
		const longText = "a".repeat(10000)
		const tooLong = "Use at most 256 characters."
		const badServer = "Enter a valid SIP server address, for example sip.example.org:5060 or sips:sip.example.org:5061."
		const badPort = "The port must be a number from 0 to 65535."
		const badUser = "The username can hold only Latin letters, digits and signs such as - _ . +"
		const schemeUser = "Enter the username alone, without a scheme or a port."
		return [
			{ tag: "blank username", username: "   ", field: "extension", message: "Enter your extension or SIP username." },
			{ tag: "space in username", username: "ali ce", field: "extension", message: "The username cannot contain spaces." },
			{ tag: "username with a scheme", username: "sips:alice@pbx.example", field: "extension", message: schemeUser },
			{ tag: "username with a port", username: "alice:5060", field: "extension", message: schemeUser },
			{ tag: "username of 10 000 characters", username: longText, field: "extension", message: tooLong },
			{ tag: "right-to-left username", username: "سارا", field: "extension", message: badUser },
			{ tag: "emoji in username", username: "alice😀", field: "extension", message: badUser },
			{ tag: "empty password", password: "", field: "password", message: "Enter your account password." },
			{ tag: "line break in password", password: "sec\nret", field: "password", message: "The password cannot contain line breaks." },
			{ tag: "password of 10 000 characters", password: longText, field: "password", message: tooLong },
			{ tag: "blank server", server: "  ", field: "server", message: "Enter your phone system's server address." },
			{ tag: "web address as server", server: "http://127.0.0.1:5060", field: "server", message: badServer },
			{ tag: "server port out of range", server: "127.0.0.1:70000", field: "server", message: badPort },
			{ tag: "server port of eleven digits", server: "sip:127.0.0.1:99999999999", field: "server", message: badPort },
			{ tag: "space in server", server: "pbx example.com", field: "server", message: "The server address cannot contain spaces." },
			{ tag: "right-to-left server", server: "مثال.ایران", field: "server", message: badServer },
			{ tag: "emoji server", server: "😀.example", field: "server", message: badServer },
			{ tag: "server of 10 000 characters", server: longText, field: "server", message: tooLong },
			{ tag: "display name of 10 000 characters", displayName: longText, field: "displayName", message: tooLong },
			{ tag: "space in authentication ID", authenticationId: "a b", field: "authenticationId", message: "The authentication ID cannot contain spaces." },
			{ tag: "telephone number as registrar", registrar: "tel:+12345", field: "registrar", message: badServer },
			{ tag: "proxy port out of range", proxy: "127.0.0.1:65536", field: "proxy", message: badPort },
			// Accepted as typed.
			{ tag: "right-to-left display name with emoji", displayName: "سارا 😀", field: "" },
			{ tag: "whole address as username", username: "sip:alice@elsewhere.example", field: "" },
			{ tag: "password of blanks", password: "   ", field: "" }
		]
	}
	function test_formChecks(row) {
		const page = makePage()
		const form = { username: "alice", password: "secret", server: SignInPeer.silentDomain() }
		for (const key of ["username", "password", "server", "displayName", "authenticationId", "registrar", "proxy"])
			if (row[key] !== undefined)
				form[key] = row[key]
		fill(page, form)
		mouseClick(connectButton(page))

		if (row.field.length > 0) {
			compare(page.validationField, row.field)
			compare(page.validationError, row.message)
			const field = page.fieldOf(row.field)
			verify(field.activeFocus)
			verify(field.visible)
			// Shown under its field, not on the line of the server's errors.
			const message = field.parent.children[field.parent.children.length - 1]
			verify(message.visible)
			compare(message.text, row.message)
			compare(child(page, "sipRegistrationError").visible, false)
			compare(LoginPageCpp.registrationState, VantropeEnums.RegistrationState.None)
			compare(SignInPeer.accountCount(), 0)
			compare(SignInPeer.credentialCount(), 0)
			fill(page, { username: "fixed", password: "secret", server: SignInPeer.silentDomain() })
			mouseClick(connectButton(page))
			compare(page.validationField, "")
		}
		tryVerify(() => SignInPeer.silentCount() > 0, 5000)
		const first = SignInPeer.silentRequest(0)
		verify(first.startsWith("REGISTER "), first)
		verify(first.indexOf(row.field.length > 0 ? "sip:fixed@" : "sip:alice@") > 0, first)
	}

	function test_messageClearsOnlyWithItsField() {
		const page = makePage()
		fill(page, { username: "alice", password: "secret" })
		mouseClick(connectButton(page))
		compare(page.validationField, "server")
		child(page, "sipUsernameInput").forceActiveFocus()
		type("x")
		compare(page.validationField, "server")
		child(page, "sipServerInput").forceActiveFocus()
		type("p")
		compare(page.validationField, "")
		compare(page.validationError, "")
	}

	function test_optionsAndSummary() {
		const page = makePage()
		const options = child(page, "sipConnectionOptionsButton")
		compare(options.text, "Connection options")
		verify(!child(page, "sipAdvancedOptions").visible)
		mouseClick(options)
		compare(options.text, "Hide connection options")
		verify(child(page, "sipAdvancedOptions").visible)
		const summary = child(page, "sipConnectionSummary")
		compare(summary.text, "Connection: Automatic")
		child(page, "sipTransportInput").currentIndex = 3
		compare(summary.text, "Connection: TLS")
		// A check failing in the collapsed options opens them.
		fill(page, { username: "alice", password: "secret", server: "127.0.0.1", proxy: "http://x" })
		mouseClick(options)
		verify(!page.advanced)
		mouseClick(connectButton(page))
		verify(page.advanced)
		compare(page.validationField, "proxy")
	}

	function test_widthRules_data() {
		return [
			{ tag: "1179", width: 1179, pane: false, margin: 24 },
			{ tag: "1180", width: 1180, pane: true, paneWidth: 354, margin: 36 },
			{ tag: "1200", width: 1200, pane: true, paneWidth: 360, margin: 36 }
		]
	}
	function test_widthRules(row) {
		const page = makePage()
		page.width = row.width
		const pane = child(page, "sipBrandPane")
		// The layouts settle on their next polish, not on the width change.
		tryCompare(pane, "visible", row.pane)
		tryCompare(child(page, "sipCompactHeader"), "visible", !row.pane)
		if (row.pane)
			tryCompare(pane, "width", row.paneWidth)
		const first = row.pane ? pane : child(page, "sipLoginScroll")
		tryVerify(() => first.mapToItem(page, 0, 0).x === row.margin, 5000, "left edge")
	}

	// A stack shows its page hidden first and sizes it in the same turn, as the main window does: the
	// wrapped texts must still end up with the height of their final width.
	Component {
		id: stackComponent
		Control.StackView {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: stackedPageComponent
		SIPLoginPage {}
	}
	function collect(item, test, found) {
		if (test(item))
			found.push(item)
		for (let i = 0; i < item.children.length; ++i)
			collect(item.children[i], test, found)
		return found
	}
	function test_laidOutWhenAStackShowsIt() {
		const stack = createTemporaryObject(stackComponent, testCase)
		stack.replace(stackedPageComponent, {}, Control.StackView.Immediate)
		const page = stack.currentItem
		verify(page)
		waitForRendering(stack)
		wait(0) // the layouts' second polish
		const benefits = collect(child(page, "sipBrandPane"), (item) => item.iconSource !== undefined, [])
		compare(benefits.length, 3)
		for (const benefit of benefits) {
			const texts = collect(benefit, (item) => item.text === benefit.label, [])
			const icons = collect(benefit, (item) => item.imageSource !== undefined, [])
			const text = texts[0].mapToItem(page, 0, 0)
			const iconMiddle = icons[0].mapToItem(page, 0, icons[0].height / 2).y
			verify(iconMiddle > text.y && iconMiddle < text.y + texts[0].height, benefit.label + ": icon beside its text")
			compare(texts[0].height, texts[0].implicitHeight, benefit.label)
		}
		for (const name of ["sipUsernameInput", "sipPasswordInput", "sipServerInput"]) {
			const field = child(page, name)
			const label = field.parent.children[0]
			compare(label.height, label.implicitHeight, name)
			verify(label.mapToItem(page, 0, label.height).y <= field.mapToItem(page, 0, 0).y, name + ": label above its field")
		}
	}

	function test_serverTakesTheConfiguredDomainOnce() {
		SettingsCpp.assistantThirdPartySipAccountDomain = "pbx.example.org"
		tryCompare(SettingsCpp, "assistantThirdPartySipAccountDomain", "pbx.example.org", 5000)
		const page = makePage()
		compare(child(page, "sipServerInput").text, "pbx.example.org")
		SettingsCpp.assistantThirdPartySipAccountDomain = "other.example.org"
		tryCompare(SettingsCpp, "assistantThirdPartySipAccountDomain", "other.example.org", 5000)
		compare(child(page, "sipServerInput").text, "pbx.example.org")
	}

	function test_newPageShowsTheRunningAttempt() {
		const first = makePage()
		startSilentAttempt(first)
		const second = createTemporaryObject(pageComponent, testCase)
		verify(second)
		waitForFrame(second)
		verify(second.connecting)
		verify(child(second, "sipCancelButton").visible)
	}
}
