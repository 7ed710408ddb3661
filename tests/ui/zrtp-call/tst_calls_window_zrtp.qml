import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The calls window on a real ZRTP call: the dialog comes by itself once the codes are agreed, and
// once only; the header asks for the check, the window's dialog shows the peer's code, the right
// pick verifies the call, closes the dialog and slides the "Device trusted" toast in; a wrong pick
// turns the dialog into its alert.
TestCase {
	id: testCase
	name: "CallsWindowZrtp"
	when: windowShown

	Component {
		id: windowComponent
		CallsWindow {}
	}

	SignalSpy {
		id: dialogShown
		signalName: "aboutToShow"
	}

	function cleanup() {
		dialogShown.target = null
		dialogShown.clear()
		DefaultStyle.themeMode = "light"
		ZrtpPeer.hangUp()
	}

	function openOn(call) {
		const window = createTemporaryObject(windowComponent, testCase, { "call": call })
		window.show()
		tryCompare(window, "visible", true)
		waitForRendering(window.contentItem)
		return window
	}
	function pick(window, right) {
		const dialog = findChild(window, "zrtpValidation")
		dialog.open()
		tryCompare(dialog, "opened", true)
		clickCode(dialog, right)
		return dialog
	}
	function clickCode(dialog, right) {
		const grid = findChild(dialog.contentItem, "zrtpTokenGrid")
		let choice = null
		for (let i = 0; i < grid.children.length; ++i) {
			const button = grid.children[i]
			if (button.text !== undefined && (button.text === ZrtpPeer.peerReads()) === right)
				choice = button
		}
		verify(choice, "a code to pick")
		mouseClick(choice)
	}
	function shoot(window, name) {
		for (const theme of ["light", "dark"]) {
			DefaultStyle.themeMode = theme
			// A frame asked for: with nothing changed (the theme already set) none would come.
			window.update()
			verify(waitForRendering(window.contentItem))
			const path = ZrtpPeer.shotPath(name + "-" + theme)
			if (path.length > 0)
				grabImage(window.contentItem).save(path)
		}
		DefaultStyle.themeMode = "light"
	}

	// The window holds the call before it is answered: the dialog opens by itself once, whatever
	// number of security reports and state changes come, and not again once the code is confirmed,
	// through a hold and a resume.
	function test_dialogComesByItselfOnce() {
		const call = ZrtpPeer.ringingEncryptedCall()
		verify(call, "a ringing encrypted call")
		const window = openOn(call)
		const dialog = findChild(window, "zrtpValidation")
		dialogShown.target = dialog
		verify(!dialog.visible)
		call.core.lAccept(false)
		verify(ZrtpPeer.codesAgreedOn(call), "the codes agreed")
		tryCompare(dialog, "opened", true, 5000)
		compare(dialogShown.count, 1)
		compare(dialog.securityError, false)
		shoot(window, "CallsWindow-zrtp-check")

		clickCode(dialog, true)
		tryCompare(call.core, "tokenVerified", true, 5000)
		tryCompare(dialog, "visible", false)
		call.core.lSetPaused(true)
		tryCompare(call.core, "state", VantropeEnums.CallState.Paused, 10000)
		call.core.lSetPaused(false)
		tryCompare(call.core, "state", VantropeEnums.CallState.StreamsRunning, 10000)
		verify(!dialog.visible)
		compare(dialogShown.count, 1)
	}

	function test_rightCodeVerifiesTheCall() {
		const call = ZrtpPeer.encryptedCall()
		verify(call, "an encrypted call")
		const window = openOn(call)
		const text = findChild(window.contentItem, "encryptionStatusText")
		verify(findChild(window.contentItem, "securityStateLayout").visible)
		compare(text.text, "Validation required")
		compare(text.color, Qt.color(DefaultStyle.warning_600))
		const dialog = pick(window, true)
		tryCompare(call.core, "tokenVerified", true, 5000)
		tryCompare(dialog, "visible", false)
		tryCompare(text, "text", "End-to-end encrypted call")
		const toast = findChild(window, "zrtpValidationToast")
		tryVerify(() => toast.y >= 0, 5000, "the toast slides in")

		// The encryption line opens the page with the algorithms both sides agreed on.
		mouseClick(text)
		tryCompare(window.rightPanel, "visible", true)
		compare(window.rightPanel.contentLoader.item.objectName, "encryptionPanel")
		const agreed = ZrtpPeer.peerAlgorithms()
		compare(agreed.length, 5)
		const lines = ["zrtpCipher", "zrtpKeyAgreement", "zrtpHash", "zrtpAuthentication", "zrtpSas"]
		for (let i = 0; i < lines.length; ++i) {
			verify(agreed[i].length > 0, lines[i])
			const line = findChild(window.rightPanel.contentLoader.item, lines[i])
			tryVerify(() => line.text.endsWith(" " + agreed[i]), 5000, line.text + " / " + agreed[i])
		}
	}

	function test_wrongCodeRaisesTheAlert() {
		const call = ZrtpPeer.encryptedCall()
		verify(call, "an encrypted call")
		const window = openOn(call)
		const dialog = pick(window, false)
		tryCompare(dialog, "securityError", true, 5000)
		verify(dialog.opened)
		verify(!call.core.tokenVerified)
	}
}
