import QtQuick
import QtTest
import Vantrope
import OrviaTest
import SettingsCpp
import UtilsCpp
import ConstantsCpp

// The assistant's frame and pages on their own: the frame's width switch,
// margins and about dialog; the provider sign-in page and its form; the
// registration form's checks and the service's answers; the code page's
// digits and paste; the security mode choice.
TestCase {
	id: testCase
	name: "AssistantPages"
	when: windowShown
	visible: true
	width: 1300
	height: 900

	Component {
		id: layoutComponent
		LoginLayout {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: loginPageComponent
		LoginPage {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: registerPageComponent
		RegisterPage {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: checkingPageComponent
		RegisterCheckingPage {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: securityPageComponent
		SecurityModePage {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}
	// Made with the test: a spy made for one function stays connected to the singleton after it.
	SignalSpy {
		id: stateSpy
		target: LoginPageCpp
		signalName: "registrationStateChanged"
	}

	function make(component, properties) {
		const page = createTemporaryObject(component, testCase, properties || {})
		verify(page)
		waitForRendering(page)
		return page
	}
	function child(page, name) {
		const item = findChild(page, name)
		verify(item, name)
		return item
	}
	function spy(target, signalName) {
		return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
	}
	function type(text) {
		for (const c of text)
			keyClick(c)
	}

	function cleanup() {
		LoginPageCpp.cancelLogin()
		SignInPeer.reset()
		SettingsCpp.assistantHideThirdPartyAccount = false
		tryCompare(SettingsCpp, "assistantHideThirdPartyAccount", false, 5000)
	}

	// ---- Frame ----

	function test_frameWidthSwitch_data() {
		return [
			{ tag: "760", width: 760, pane: true, paneWidth: 304 },
			{ tag: "759", width: 759, pane: false },
			{ tag: "1300", width: 1300, pane: true, paneWidth: 520 }
		]
	}
	function test_frameWidthSwitch(row) {
		const layout = make(layoutComponent)
		layout.width = row.width
		const pane = child(layout, "brandPane")
		// The row layouts settle on their next polish, not on the width change.
		tryCompare(pane, "visible", row.pane)
		tryCompare(child(layout, "compactHeader"), "visible", !row.pane)
		if (row.pane)
			tryCompare(pane, "width", row.paneWidth)
		else
			tryCompare(child(layout, "titleLayout"), "width", row.width)
	}

	// Design size 1512 × 1007, minimum 1020 × 700.
	function test_frameMargins_data() {
		return [
			{ tag: "design height, about top", base: 25, floor: 5, design: 1007, minimum: 700, size: 982, margin: 23 },
			{ tag: "design height, title top", base: 40, floor: 10, design: 1007, minimum: 700, size: 982, margin: 37 },
			{ tag: "design height, centre top", base: 70, floor: 15, design: 1007, minimum: 700, size: 982, margin: 64 },
			{ tag: "minimum height, about top", base: 25, floor: 5, design: 1007, minimum: 700, size: 700, margin: 5 },
			{ tag: "minimum height, centre top", base: 70, floor: 15, design: 1007, minimum: 700, size: 700, margin: 15 },
			{ tag: "1200 high, title top", base: 40, floor: 10, design: 1007, minimum: 700, size: 1200, margin: 65 },
			{ tag: "1200 high, centre top", base: 70, floor: 15, design: 1007, minimum: 700, size: 1200, margin: 114 },
			{ tag: "1920 wide, about right", base: 42, floor: 5, design: 1512, minimum: 1020, size: 1920, margin: 77 },
			{ tag: "minimum width, about right", base: 42, floor: 5, design: 1512, minimum: 1020, size: 1020, margin: 5 }
		]
	}
	function test_frameMargins(row) {
		const layout = make(layoutComponent)
		compare(Math.round(layout.scaledMargin(row.base, row.floor, row.design, row.minimum, row.size)), row.margin)
	}

	function test_aboutDialog() {
		const layout = make(layoutComponent)
		const about = child(layout, "aboutButton")
		compare(about.text, "About Orvia")
		mouseClick(about)
		const dialog = child(layout, "aboutPopup")
		tryVerify(() => dialog.opened)
		// A click outside stays; Escape closes.
		mouseClick(layout, 5, 5)
		verify(dialog.visible)
		keyClick(Qt.Key_Escape)
		tryVerify(() => !dialog.visible)
		mouseClick(about)
		tryVerify(() => dialog.opened)
		mouseClick(child(layout, "aboutCloseButton"))
		tryVerify(() => !dialog.visible)
	}

	// ---- Provider sign-in page and form ----

	function test_providerPageButtons() {
		const page = make(loginPageComponent)
		const back = child(page, "backButton")
		compare(back.opacity, 0)
		verify(!back.enabled)
		const backX = back.x
		page.showBackButton = true
		compare(back.opacity, 1)
		compare(back.x, backX)
		const goBack = spy(page, "goBack")
		mouseClick(back)
		compare(goBack.count, 1)

		const sip = child(page, "sipAccountButton")
		const useSip = spy(page, "useSIPButtonClicked")
		mouseClick(sip)
		compare(useSip.count, 1)
		SettingsCpp.assistantHideThirdPartyAccount = true
		tryVerify(() => !sip.visible, 5000)
	}

	function test_remoteConfigurationDialogKeepsItsText() {
		const page = make(loginPageComponent)
		mouseClick(child(page, "remoteProvisioningButton"))
		const dialog = child(page, "fetchConfigDialog")
		tryVerify(() => dialog.opened)
		const field = child(page, "configUrl")
		field.forceActiveFocus()
		type("file")
		mouseClick(child(dialog, "dialogFirstButton"))
		tryVerify(() => !dialog.visible)
		mouseClick(child(page, "remoteProvisioningButton"))
		tryVerify(() => dialog.opened)
		compare(field.text, "file")
		keyClick(Qt.Key_Escape)
		tryVerify(() => !dialog.visible)
	}

	function test_formMissingFields_data() {
		return [
			{ tag: "both empty", username: "", password: "", usernameError: "Please enter a username", passwordError: "Please enter a password" },
			{ tag: "password empty", username: "alice", password: "", usernameError: "", passwordError: "Please enter a password" },
			{ tag: "username empty", username: "", password: "secret", usernameError: "Please enter a username", passwordError: "" }
		]
	}
	function test_formMissingFields(row) {
		const page = make(loginPageComponent)
		child(page, "usernameEdit").text = row.username
		child(page, "passwordEdit").text = row.password
		const button = child(page, "connectionButton")
		mousePress(button)
		compare(child(page, "username").errorMessage, row.usernameError)
		compare(child(page, "password").errorMessage, row.passwordError)
		verify(button.enabled)
		compare(LoginPageCpp.registrationState, VantropeEnums.RegistrationState.None)
		mouseRelease(button)
	}

	// The connect button acts on its press, by the pointer or by a screen reader's Press, and once:
	// a second run would clear the user name's error and set it again. With both fields filled the
	// request reaches the sign-in back end, which refuses an identity the core already holds
	// without a word to the provider's service.
	function test_formActsOncePerPress_data() {
		return [{ tag: "pointer", reader: false }, { tag: "Press", reader: true }]
	}
	function test_formActsOncePerPress(row) {
		const page = make(loginPageComponent)
		const button = child(page, "connectionButton")
		const press = () => {
			if (row.reader) {
				verify(AccessibleActions.act(button), "Press in " + AccessibleActions.actions(button))
			} else {
				mousePress(button)
				mouseRelease(button)
			}
		}
		const errors = spy(child(page, "username"), "errorMessageChanged")
		press()
		compare(errors.count, 1)
		compare(child(page, "username").errorMessage, "Please enter a username")

		SignInPeer.addUnregisteredAccount("sip:alice@sip.orviadesk.org")
		child(page, "usernameEdit").text = "alice"
		child(page, "passwordEdit").text = "secret"
		stateSpy.clear()
		press()
		compare(LoginPageCpp.registrationState, VantropeEnums.RegistrationState.Progress)
		tryCompare(child(page, "errorText"), "text", "The account is already connected", 5000)
		// Under way, then refused: one attempt.
		compare(stateSpy.count, 2)
		verify(button.enabled)
		compare(child(page, "username").errorMessage, "")
	}

	// The provider's service is never reached from a test: its outcome is
	// reported to the form as the back end reports one.
	function test_formShowsTheOutcome() {
		const page = make(loginPageComponent)
		const username = child(page, "usernameEdit")
		username.forceActiveFocus()
		type("alice")
		keyClick(Qt.Key_Return)
		verify(child(page, "passwordEdit").activeFocus)
		type("secret")
		const button = child(page, "connectionButton")
		const content = child(page, "connectionButtonContent")
		// The look that a started attempt leaves.
		button.enabled = false
		content.currentIndex = 1
		SignInPeer.reportOutcome(LoginPageCpp, VantropeEnums.RegistrationState.None, "The account is already connected")
		compare(child(page, "errorText").text, "The account is already connected")
		verify(button.enabled)
		compare(content.currentIndex, 0)
		verify(username.isError)
		verify(child(page, "passwordEdit").isError)
		// Clears itself after 5 s, and the fields' colouring with it.
		tryCompare(child(page, "errorText"), "text", "", 8000)
		verify(!username.isError)

		// With both fields emptied meanwhile, the message is not shown.
		username.text = ""
		child(page, "passwordEdit").text = ""
		SignInPeer.reportOutcome(LoginPageCpp, VantropeEnums.RegistrationState.None, "Error during connection")
		compare(child(page, "errorText").text, "")
		SignInPeer.reportOutcome(LoginPageCpp, VantropeEnums.RegistrationState.None, "")
	}

	// ---- Registration page ----

	function test_createNeedsTheTerms() {
		const page = make(registerPageComponent)
		const create = child(page, "createButton")
		verify(!create.enabled)
		mouseClick(child(page, "termsCheckBox"))
		verify(create.enabled)
		mouseClick(child(page, "termsCheckBox"))
		verify(!create.enabled)
	}

	// At the window's minimum width the fixed-size rows wrap and the heading's button stays in the page.
	function test_registerPageAtMinimumWidth() {
		const page = make(registerPageComponent)
		page.width = 1020
		page.height = 700
		const confirmation = child(page, "confirmationInput")
		const password = child(page, "passwordInput")
		tryVerify(() => confirmation.mapToItem(page, 0, 0).y > password.mapToItem(page, 0, 0).y + password.height)
		for (const name of ["connectionButton", "aboutButton", "domainBox"]) {
			const item = child(page, name)
			tryVerify(() => item.mapToItem(page, item.width, 0).x <= page.width, 5000, name)
		}
		page.width = 1512
		tryVerify(() => Math.abs(confirmation.mapToItem(page, 0, 0).y - password.mapToItem(page, 0, 0).y) < 1)
	}

	function test_registrationChecks_data() {
		return [
			{ tag: "everything empty, phone", mode: 0, username: "", password: "", confirmation: "", phone: "", email: "x@y",
			  usernameError: "Please enter a username", passwordError: "Please enter a password",
			  phoneError: "Please enter a phone number", emailError: "" },
			{ tag: "confirmation differs", mode: 1, username: "u", password: "", confirmation: "p", phone: "", email: "x@y",
			  usernameError: "", passwordError: "Passwords do not match", phoneError: "", emailError: "" },
			{ tag: "email empty", mode: 1, username: "u", password: "p", confirmation: "p", phone: "612", email: "",
			  usernameError: "", passwordError: "", phoneError: "", emailError: "Please enter an email" }
		]
	}
	function test_registrationChecks(row) {
		const page = make(registerPageComponent)
		const requested = spy(page, "browserValidationRequested")
		child(page, "registerTabBar").setCurrentIndex(row.mode)
		child(page, "usernameInput").text = row.username
		child(page, "passwordInput").text = row.password
		child(page, "confirmationInput").text = row.confirmation
		child(page, "emailInput").text = row.email
		page.create()
		compare(child(page, "usernameItem").errorMessage, row.usernameError)
		compare(child(page, "passwordItem").errorMessage, row.passwordError)
		compare(child(page, "phoneNumberInput").errorMessage, row.phoneError)
		compare(child(page, "emailItem").errorMessage, row.emailError)
		compare(requested.count, 0)
		verify(!page.requestRunning)
	}

	function test_serviceAnswers() {
		const page = make(registerPageComponent)
		RegisterPageCpp.errorInField("phone", "Number refused")
		compare(child(page, "phoneNumberInput").errorMessage, "Number refused")
		RegisterPageCpp.errorInField("captcha", "Too many attempts")
		compare(child(page, "generalError").text, "Too many attempts")
		RegisterPageCpp.errorInField("captcha", "")
		compare(child(page, "generalError").text, "")
		RegisterPageCpp.registerNewAccountFailed("Service down")
		compare(child(page, "generalError").text, "Service down")

		// No SMS: the dialog offers the e-mail way, keeping the fields.
		child(page, "usernameInput").text = "kept"
		RegisterPageCpp.phoneNumberValidationNotAvailable()
		const dialog = child(page, "phoneValidationDialog")
		tryVerify(() => dialog.opened)
		const email = child(dialog, "dialogFirstButton")
		compare(email.text, "Register with an email")
		// The button row is laid out on the next polish after opening.
		const second = child(dialog, "dialogSecondButton")
		tryVerify(() => second.x >= email.x + email.width)
		mouseClick(email)
		tryVerify(() => !dialog.visible)
		compare(child(page, "registerTabBar").currentIndex, 1)
		compare(child(page, "usernameInput").text, "kept")
	}

	// One request at a time: Create waits for the running one's outcome.
	function test_createWaitsForTheRunningRequest() {
		const page = make(registerPageComponent)
		mouseClick(child(page, "termsCheckBox"))
		child(page, "registerTabBar").setCurrentIndex(1)
		child(page, "usernameInput").text = "u"
		child(page, "passwordInput").text = "p"
		child(page, "confirmationInput").text = "p"
		child(page, "emailInput").text = "u@example.invalid"
		// The request itself never goes out: its answer is given here first.
		page.requestRunning = true
		verify(!child(page, "createButton").enabled)
		RegisterPageCpp.registerNewAccountFailed("refused")
		verify(child(page, "createButton").enabled)
	}

	function test_termsTextTogglesOrOpens() {
		const page = make(registerPageComponent)
		const terms = child(page, "termsText")
		const box = child(page, "termsCheckBox")
		// Clicking the words around the links toggles the box.
		mouseClick(terms, 3, terms.height / 2)
		verify(box.checked)
		UrlCatcher.clear()
		let linkX = -1
		for (let x = 0; x < terms.width && linkX < 0; x += 2)
			if (terms.linkAt(x, terms.height / 2).length > 0)
				linkX = x
		verify(linkX >= 0)
		mouseClick(terms, linkX + 1, terms.height / 2)
		verify(box.checked)
		compare(UrlCatcher.urls.length, 1)
		compare(UrlCatcher.urls[0], ConstantsCpp.CguUrl)
	}

	// ---- Registration code page ----

	function test_typedCodeIsSentOnce() {
		const page = make(checkingPageComponent, { registerWithEmail: true, address: "a@b.example" })
		const sent = spy(page, "sendCode")
		child(page, "digit0").forceActiveFocus()
		for (const d of ["1", "2", "3", "4"])
			keyClick(d)
		compare(sent.count, 1)
		compare(sent.signalArguments[0][0], "1234")
		compare(page.code, "")
		verify(child(page, "title").text.indexOf("email") >= 0)
		// Backspace deletes the digit and steps back.
		keyClick(Qt.Key_Backspace)
		compare(child(page, "digit3").text, "")
		verify(child(page, "digit2").activeFocus)
		child(page, "digit2").text = ""
		child(page, "digit1").text = ""
		child(page, "digit1").forceActiveFocus()
		keyClick(Qt.Key_Backspace)
		verify(child(page, "digit0").activeFocus)
		compare(child(page, "digit0").text, "1")
	}

	function test_pastedCode_data() {
		return [
			{ tag: "six digits", clip: "123456", digits: ["1", "2", "3", "4"], sent: ["1234"] },
			{ tag: "two digits", clip: "12", digits: ["1", "2", "", ""], sent: [] },
			{ tag: "letters", clip: "12a4", digits: ["", "", "", ""], sent: [] }
		]
	}
	function test_pastedCode(row) {
		const page = make(checkingPageComponent)
		const sent = spy(page, "sendCode")
		UtilsCpp.copyToClipboard(row.clip)
		child(page, "digit0").forceActiveFocus()
		keyPress(Qt.Key_Control)
		keyClick(Qt.Key_V, Qt.ControlModifier)
		keyRelease(Qt.Key_Control)
		for (let i = 0; i < 4; ++i)
			compare(child(page, "digit" + i).text, row.digits[i], "digit " + i)
		compare(sent.count, row.sent.length)
		if (row.sent.length > 0)
			compare(sent.signalArguments[0][0], row.sent[0])
		verify(!page.ctrlIsPressed)
	}

	function test_codeErrorClearsItself() {
		const page = make(checkingPageComponent)
		page.errorMessage = "Error in validation code"
		verify(child(page, "digit0").isError)
		tryCompare(page, "errorMessage", "", 8000)
		verify(!child(page, "digit0").isError)
	}

	// ---- Security mode ----

	function test_modeChoice_data() {
		return [
			{ tag: "untouched", clicks: [], index: 0 },
			{ tag: "interoperable", clicks: [1], index: 1 },
			{ tag: "back to the first", clicks: [1, 0], index: 0 },
			{ tag: "checked one again", clicks: [0], index: 0 }
		]
	}
	function test_modeChoice(row) {
		const page = make(securityPageComponent)
		const selected = spy(page, "modeSelected")
		for (const i of row.clicks)
			mouseClick(child(page, "mode" + i))
		compare(child(page, "mode0").checked, row.index === 0)
		compare(child(page, "mode1").checked, row.index === 1)
		mouseClick(child(page, "continueButton"))
		compare(selected.count, 1)
		compare(selected.signalArguments[0][0], row.index)
	}
}
