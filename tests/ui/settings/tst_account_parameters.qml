import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import OrviaTest

// An account's connection parameters: each row edits the account's pending copy,
// save writes it into the SIP library and reports how it went; a refused text
// never reaches the account.
TestCase {
	id: testCase
	name: "AccountParameters"
	when: windowShown
	visible: true
	width: 1200
	height: 600

	Window {
		id: mainWindow
		property var popups: []
		function showInformationPopup(title, description, isSuccess) {
			popups.push({ title: title, description: description, success: isSuccess })
		}
	}
	Component {
		id: stackComponent
		Control.StackView {
			anchors.fill: parent
		}
	}

	function initTestCase() {
		MainWindowStandIn.use(mainWindow)
	}
	function cleanupTestCase() {
		MainWindowStandIn.use(null)
	}
	function cleanup() {
		mainWindow.popups = []
	}
	function open(account) {
		const stack = createTemporaryObject(stackComponent, testCase)
		const layout = stack.push(Qt.resolvedUrl("qrc:/qt/qml/Vantrope/view/Page/Layout/Settings/AccountSettingsParametersLayout.qml"),
		                          { titleText: "Account settings", container: stack, model: account },
		                          Control.StackView.Immediate)
		verify(layout)
		waitForRendering(layout)
		return layout
	}
	function part(item, name) {
		const found = findChild(item, name)
		verify(found, name)
		return found
	}
	function show(layout, item) {
		for (let above = item.parent; above; above = above.parent) {
			if (above === layout) {
				layout._scrollIntoView(item)
				return
			}
		}
	}
	// Types into the field and presses Return, which checks the text at once.
	function typeInto(layout, field, text) {
		show(layout, field)
		const input = field.contentItem[0]
		mouseClick(input)
		input.selectAll()
		keyClick(Qt.Key_Delete)
		for (const c of text)
			keyClick(c)
		keyClick(Qt.Key_Return)
	}
	function save(layout) {
		mouseClick(part(layout, "saveButton"))
	}
	function successes() {
		return mainWindow.popups.filter(p => p.success && p.description === "Changes saved").length
	}

	function test_refusedText_data() {
		return [
			{ tag: "voicemail server ending with a dot", row: "mwiServerAddressField", property: "mwiServerAddress",
			  text: "sip:voicemail@example.org.", error: "Unknown format" },
			{ tag: "empty expiry", row: "expireField", property: "expire", text: "", error: "can not be empty" },
			{ tag: "expiry not a number", row: "expireField", property: "expire", text: "12a",
			  error: "Unknown format" }
		]
	}
	// Said under the field, not written, and cleared by the next keystroke.
	function test_refusedText(data) {
		const account = TestAccounts.create("sip:refused@127.0.0.1")
		const layout = open(account)
		const field = part(layout, data.row)
		const start = account.core[data.property]
		typeInto(layout, field, data.text)
		tryCompare(field, "errorMessage", data.error)
		compare(account.core[data.property], start)
		verify(account.core.isSaved)
		keyClick("1")
		compare(field.errorMessage, "")
	}

	// An empty voicemail server is a valid text: it clears the value.
	function test_emptyVoicemailServer() {
		const account = TestAccounts.create("sip:emptymwi@127.0.0.1")
		account.core.mwiServerAddress = "sip:mwi@127.0.0.1"
		const layout = open(account)
		const field = part(layout, "mwiServerAddressField")
		compare(field.text, "sip:mwi@127.0.0.1")
		typeInto(layout, field, "")
		tryCompare(account.core, "mwiServerAddress", "")
		compare(field.errorMessage, "")
	}

	function test_rows_data() {
		return [
			{ tag: "voicemail", row: "voicemailAddressField", property: "voicemailAddress", text: "sip:vm@127.0.0.1" },
			{ tag: "voicemail server", row: "mwiServerAddressField", property: "mwiServerAddress",
			  text: "sip:mwi@127.0.0.1" },
			{ tag: "registrar", row: "registrarUriField", property: "registrarUri", text: "sip:127.0.0.1:5099" },
			{ tag: "outbound proxy", row: "outboundProxyUriField", property: "outboundProxyUri",
			  text: "sip:127.0.0.1:5098" },
			{ tag: "stun", row: "stunServerField", property: "stunServer", text: "stun.example.org:3478" },
			{ tag: "expiry", row: "expireField", property: "expire", text: "1200", value: 1200 },
			{ tag: "conference factory", row: "conferenceFactoryUriField", property: "conferenceFactoryAddress",
			  text: "sip:conference@127.0.0.1" },
			{ tag: "meeting factory", row: "audioVideoConfUriField", property: "audioVideoConferenceFactoryAddress",
			  text: "sip:meetings@127.0.0.1" },
			{ tag: "vexa", row: "vexaServerUrlField", property: "vexaServerUrl", text: "https://vexa.example.org" },
			{ tag: "ccmp", row: "ccmpServerUrlField", property: "ccmpServerUrl", text: "https://ccmp.example.org" },
			{ tag: "ice", row: "iceSwitch", property: "iceEnabled" },
			{ tag: "avpf", row: "avpfSwitch", property: "avpfEnabled" },
			{ tag: "bundle", row: "bundleModeSwitch", property: "bundleModeEnabled" }
		]
	}
	// A row edits the pending copy only; save puts it into the library and says so once.
	function test_rows(data) {
		const account = TestAccounts.create("sip:rows." + data.row + "@127.0.0.1")
		const layout = open(account)
		const row = part(layout, data.row)
		const before = TestAccounts.libraryParams(account)[data.property]
		let expected
		if (data.text !== undefined) {
			typeInto(layout, row, data.text)
			expected = data.value !== undefined ? data.value : data.text
		} else {
			expected = !account.core[data.property]
			show(layout, row)
			mouseClick(row, row.width - 15, row.height / 2)
			compare(row.checked, expected)
		}
		tryCompare(account.core, data.property, expected)
		verify(!account.core.isSaved)
		compare(TestAccounts.libraryParams(account)[data.property], before)
		save(layout)
		tryCompare(account.core, "isSaved", true, 5000)
		tryVerify(() => TestAccounts.libraryParams(account)[data.property] === expected, 5000)
		tryCompare(mainWindow.popups, "length", 1)
		compare(mainWindow.popups[0].title, "Success")
		compare(successes(), 1)
	}

	// Nothing edited: the save changes nothing and says nothing, up to the next real save.
	function test_saveUnedited() {
		const account = TestAccounts.create("sip:unedited@127.0.0.1")
		const layout = open(account)
		save(layout)
		typeInto(layout, part(layout, "stunServerField"), "stun.unedited.example.org")
		tryVerify(() => !account.core.isSaved)
		save(layout)
		tryCompare(account.core, "isSaved", true, 5000)
		tryCompare(mainWindow.popups, "length", 1)
		compare(successes(), 1)
	}

	// The account's reason shows; the field gets the registrar in force back, and the
	// account stays unsaved until a save goes through.
	function test_refusedRegistrar() {
		const account = TestAccounts.create("sip:registrar@127.0.0.1")
		account.core.registrarUri = "sip:127.0.0.1:5097"
		account.core.save()
		tryCompare(account.core, "isSaved", true, 5000)
		const layout = open(account)
		const field = part(layout, "registrarUriField")
		compare(field.text, "sip:127.0.0.1:5097")
		ignoreWarning(new RegExp("Unable to set ServerAddress"))
		typeInto(layout, field, "https://not-sip.example.org")
		tryCompare(account.core, "registrarUri", "https://not-sip.example.org")
		save(layout)
		tryCompare(mainWindow.popups, "length", 1, 5000)
		compare(mainWindow.popups[0].title, "Error")
		compare(mainWindow.popups[0].description,
		        "Unable to set server address, failed creating address from https://not-sip.example.org")
		verify(!mainWindow.popups[0].success)
		tryCompare(field, "text", "sip:127.0.0.1:5097", 5000)
		compare(TestAccounts.libraryParams(account).registrarUri, "sip:127.0.0.1:5097")
		verify(!account.core.isSaved)
		save(layout)
		tryCompare(account.core, "isSaved", true, 5000)
		tryCompare(mainWindow.popups, "length", 2)
		compare(successes(), 1)
	}

	// Shown while registration is asked for and not in place; it stops it at once, outside the pending copy.
	function test_stopReconnecting() {
		const account = TestAccounts.create("sip:reconnect@127.0.0.1")
		const layout = open(account)
		const button = part(layout, "stopReconnectingButton")
		compare(account.core.registrationState, VantropeEnums.RegistrationState.None)
		verify(!account.core.registerEnabled)
		verify(!button.visible)
		account.core.lSetRegisterEnabled(true)
		tryVerify(() => button.visible, 5000)
		mouseClick(button)
		tryCompare(account.core, "registerEnabled", false, 5000)
		verify(!button.visible)
		verify(account.core.isSaved)
		compare(mainWindow.popups.length, 0)
	}

	// The CCMP row keeps its text when the value changes elsewhere; the others follow.
	function test_followsAccount() {
		const account = TestAccounts.create("sip:follows@127.0.0.1")
		const layout = open(account)
		account.core.vexaServerUrl = "https://elsewhere.example.org"
		account.core.ccmpServerUrl = "https://elsewhere.example.org"
		compare(part(layout, "vexaServerUrlField").text, "https://elsewhere.example.org")
		compare(part(layout, "ccmpServerUrlField").text, "")
		account.core.iceEnabled = !account.core.iceEnabled
		compare(part(layout, "iceSwitch").checked, account.core.iceEnabled)
	}
}
