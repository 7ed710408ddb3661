import QtQuick
import QtTest
import Vantrope

// The password asked again: refused while empty, handed to the callback once,
// nothing handed back on Cancel, Escape or Enter, and the callback object goes
// with the dialog.
TestCase {
	id: testCase
	name: "AuthenticationDialog"
	when: windowShown
	visible: true
	width: 800
	height: 600

	property var answers: []
	property int callbacksGone: 0

	Component {
		id: callbackComponent
		QtObject {
			function cb(password) {
				testCase.answers.push(password)
			}
			Component.onDestruction: ++testCase.callbacksGone
		}
	}
	Component {
		id: dialogComponent
		AuthenticationDialog {
			identity: "alice"
			domain: "sip.example.org"
		}
	}
	SignalSpy { id: rejectedSpy; signalName: "rejected" }

	function open(withCallback) {
		answers = []
		callbacksGone = 0
		const dialog = dialogComponent.createObject(testCase, withCallback === false ? {}
		                                            : { callback: callbackComponent.createObject(null) })
		rejectedSpy.clear()
		rejectedSpy.target = dialog
		dialog.open()
		tryCompare(dialog, "opened", true)
		// The opening's last frame may be drawn already: ask for the next rather than wait out the time-out.
		dialog.contentItem.Window.window.update()
		verify(waitForRendering(dialog.contentItem))
		return dialog
	}
	function part(dialog, name) {
		return findChild(dialog.contentItem, name)
	}
	function typePassword(dialog, text) {
		const field = part(dialog, "authenticationPasswordField")
		mouseClick(field)
		for (const character of text)
			keyClick(character)
		compare(field.text, text)
	}

	function test_emptyPasswordIsRefused() {
		const dialog = open()
		const item = part(dialog, "authenticationPasswordItem")
		const field = part(dialog, "authenticationPasswordField")
		mouseClick(part(dialog, "authenticationConnectButton"))
		compare(item.errorMessage, "Please enter a password")
		verify(field.isError)
		verify(dialog.opened)
		compare(answers.length, 0)
		// A new try clears the error first.
		typePassword(dialog, "x")
		field.text = ""
		item.errorMessage = "stale"
		mouseClick(part(dialog, "authenticationConnectButton"))
		compare(item.errorMessage, "Please enter a password")
		tryCompare(item, "errorTextVisible", false, 7000)
		verify(!field.isError)
		dialog.destroy()
	}

	function test_connectHandsThePasswordOnce() {
		const dialog = open()
		const field = part(dialog, "authenticationPasswordField")
		compare(field.echoMode, TextInput.Password)
		typePassword(dialog, "s3cret pass")
		// Enter in the field neither confirms nor closes.
		keyClick(Qt.Key_Return)
		verify(dialog.opened)
		compare(answers.length, 0)
		mouseClick(part(dialog, "authenticationConnectButton"))
		compare(answers, ["s3cret pass"])
		tryCompare(dialog, "visible", false)
		dialog.destroy()
		tryCompare(testCase, "callbacksGone", 1)
	}

	function test_cancelAndEscapeHandNothing_data() {
		return [{ tag: "cancel", escape: false, rejected: 1 }, { tag: "escape", escape: true, rejected: 0 }]
	}
	function test_cancelAndEscapeHandNothing(data) {
		const dialog = open()
		mouseClick(testCase, 5, 5)
		verify(dialog.opened, "a press outside leaves it")
		if (data.escape) {
			part(dialog, "authenticationPasswordField").forceActiveFocus()
			keyClick(Qt.Key_Escape)
		} else {
			mouseClick(part(dialog, "authenticationCancelButton"))
		}
		tryCompare(dialog, "visible", false)
		compare(rejectedSpy.count, data.rejected)
		compare(answers.length, 0)
		dialog.destroy()
		tryCompare(testCase, "callbacksGone", 1)
	}

	function test_withoutCallbackConnectOnlyCloses() {
		const dialog = open(false)
		typePassword(dialog, "pw")
		mouseClick(part(dialog, "authenticationConnectButton"))
		tryCompare(dialog, "visible", false)
		dialog.destroy()
	}

	function test_messageNamesTheIdentityOnly() {
		const dialog = open()
		const message = part(dialog, "authenticationMessage").text
		compare(message, "Login failed for account alice. You can enter your password again or check your account settings.")
		compare(part(dialog, "authenticationPasswordField").Accessible.name, "Password mandatory")
		verify(message.indexOf("sip.example.org") < 0)
		dialog.destroy()
	}
}
