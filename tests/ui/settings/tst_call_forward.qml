import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The forwarding page over the real settings: the switch, the destination and
// the address make one setting, save refuses an address left empty, and a saved
// choice is what the SIP library answers incoming calls with.
TestCase {
	id: testCase
	name: "CallForward"
	when: windowShown
	visible: true
	width: 1200
	height: 600

	readonly property int ringing: 0
	readonly property int toAddress: 1
	readonly property int toVoicemail: 2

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
		SettingsCpp.disableCallForward = false
		tryCompare(SettingsCpp, "disableCallForward", false)
	}
	function cleanupTestCase() {
		SettingsCpp.disableCallForward = true
		tryCompare(SettingsCpp, "disableCallForward", true)
		MainWindowStandIn.use(null)
	}
	function cleanup() {
		mainWindow.popups = []
		SettingsCpp.callForwardToAddress = ""
		SettingsCpp.save()
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		forwardingIs(ringing)
	}
	function open() {
		const stack = createTemporaryObject(stackComponent, testCase)
		const layout = stack.push(Qt.resolvedUrl("qrc:/qt/qml/Vantrope/view/Page/Layout/Settings/CallForwardSettingsLayout.qml"),
		                          { titleText: "Call forward", container: stack }, Control.StackView.Immediate)
		verify(layout)
		waitForRendering(layout)
		return layout
	}
	function part(item, name) {
		const found = findChild(item, name)
		verify(found, name)
		return found
	}
	function toggle(layout) {
		const row = part(layout, "forwardSwitch")
		mouseClick(row, row.width - 15, row.height / 2)
	}
	function choose(layout, index) {
		part(layout, "forwardDestination").currentIndex = index
	}
	function typeAddress(layout, text) {
		const input = part(layout, "sipInputField").contentItem[0]
		mouseClick(input)
		for (const c of text)
			keyClick(c)
		keyClick(Qt.Key_Return)
	}
	function saveFrom(layout) {
		mouseClick(part(layout, "saveButton"))
	}
	function forwardingIs(mode) {
		tryVerify(() => TestSipCore.callForwardingMode() === mode, 5000)
	}

	function test_opening_data() {
		return [
			{ tag: "off", stored: "", on: false, index: 0, field: false },
			{ tag: "voicemail", stored: "voicemail", on: true, index: 0, field: false },
			{ tag: "address", stored: "sip:carol@example.org", on: true, index: 1, field: true }
		]
	}
	// The page opens on what is stored, and leaves it as it is.
	function test_opening(data) {
		SettingsCpp.callForwardToAddress = data.stored
		const layout = open()
		compare(layout.enableCallForward, data.on)
		compare(part(layout, "forwardSwitch").checked, data.on)
		const box = part(layout, "forwardDestination")
		compare(box.visible, data.on)
		compare(box.currentIndex, data.index)
		const field = part(layout, "sipInputField")
		compare(field.visible, data.field)
		if (data.field)
			compare(field.text, data.stored)
		compare(SettingsCpp.callForwardToAddress, data.stored)
	}

	// Turning on starts from the voicemail at once; saved, calls go there.
	function test_onToVoicemail() {
		const layout = open()
		toggle(layout)
		verify(layout.enableCallForward)
		compare(part(layout, "forwardDestination").currentIndex, 0)
		compare(SettingsCpp.callForwardToAddress, "voicemail")
		verify(!SettingsCpp.isSaved)
		verify(!part(layout, "sipInputField").visible)
		compare(TestSipCore.callForwardingMode(), ringing)
		saveFrom(layout)
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		forwardingIs(toVoicemail)
		compare(mainWindow.popups.length, 0)
	}

	// An address is mandatory: saving without one says so and saves nothing; typed, it is saved.
	function test_address() {
		const layout = open()
		toggle(layout)
		saveFrom(layout)
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		forwardingIs(toVoicemail)
		choose(layout, 1)
		compare(SettingsCpp.callForwardToAddress, "")
		verify(part(layout, "sipInputField").visible)
		saveFrom(layout)
		compare(mainWindow.popups.length, 1)
		compare(mainWindow.popups[0].title, "")
		compare(mainWindow.popups[0].description, "A number or SIP address is mandatory")
		verify(!mainWindow.popups[0].success)
		verify(!SettingsCpp.isSaved)
		verify(layout.enableCallForward)
		typeAddress(layout, "sip:carol@127.0.0.1")
		tryCompare(SettingsCpp, "callForwardToAddress", "sip:carol@127.0.0.1")
		// Still to the voicemail: nothing was saved.
		compare(TestSipCore.callForwardingMode(), toVoicemail)
		saveFrom(layout)
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		forwardingIs(toAddress)
		compare(mainWindow.popups.length, 1)
	}

	// Back to the voicemail and to an address again: the earlier address is gone.
	function test_addressForgotten() {
		SettingsCpp.callForwardToAddress = "sip:carol@example.org"
		const layout = open()
		const field = part(layout, "sipInputField")
		compare(field.text, "sip:carol@example.org")
		choose(layout, 0)
		compare(SettingsCpp.callForwardToAddress, "voicemail")
		verify(!field.visible)
		choose(layout, 1)
		compare(SettingsCpp.callForwardToAddress, "")
		compare(field.text, "")
		verify(field.visible)
	}

	// Off forgets the destination; on again starts from the voicemail, not the address.
	function test_offAndOnAgain() {
		SettingsCpp.callForwardToAddress = "sip:carol@127.0.0.1"
		SettingsCpp.save()
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		forwardingIs(toAddress)
		const layout = open()
		toggle(layout)
		verify(!layout.enableCallForward)
		compare(SettingsCpp.callForwardToAddress, "")
		verify(!part(layout, "forwardDestination").visible)
		verify(!part(layout, "sipInputField").visible)
		saveFrom(layout)
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		forwardingIs(ringing)
		toggle(layout)
		compare(part(layout, "forwardDestination").currentIndex, 0)
		compare(SettingsCpp.callForwardToAddress, "voicemail")
		verify(!part(layout, "sipInputField").visible)
	}

	function test_pauseEndsAfterTheChoice_data() {
		return [
			{ tag: "turned off", change: layout => toggle(layout), stored: "" },
			{ tag: "back to the voicemail", change: layout => choose(layout, 0), stored: "voicemail" }
		]
	}
	// The field's pause after typing ends once it is hidden: what it held stays unwritten.
	function test_pauseEndsAfterTheChoice(data) {
		SettingsCpp.callForwardToAddress = "sip:carol@127.0.0.1"
		const layout = open()
		const input = part(layout, "sipInputField").contentItem[0]
		mouseClick(input)
		keyClick("x")
		data.change(layout)
		compare(SettingsCpp.callForwardToAddress, data.stored)
		// What the field's idle timer does when it ends.
		input.accepted()
		compare(SettingsCpp.callForwardToAddress, data.stored)
		// Shown again, it says nothing of that pause.
		if (!layout.enableCallForward)
			toggle(layout)
		choose(layout, 1)
		verify(part(layout, "sipInputField").visible)
		compare(part(layout, "sipInputField").errorMessage, "")
	}

	// Switched off by the configuration, a saved forwarding no longer applies.
	function test_disabledByConfiguration() {
		SettingsCpp.callForwardToAddress = "voicemail"
		SettingsCpp.save()
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		forwardingIs(toVoicemail)
		SettingsCpp.disableCallForward = true
		forwardingIs(ringing)
		SettingsCpp.disableCallForward = false
		forwardingIs(toVoicemail)
	}
}
