import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The calls window on a real ZRTP call: the header asks for the check, the window's dialog shows
// the peer's code, the right pick verifies the call, closes the dialog and slides the "Device
// trusted" toast in; a wrong pick turns the dialog into its alert.
TestCase {
	id: testCase
	name: "CallsWindowZrtp"
	when: windowShown

	Component {
		id: windowComponent
		CallsWindow {}
	}

	function cleanup() {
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
		const grid = findChild(dialog.contentItem, "zrtpTokenGrid")
		let choice = null
		for (let i = 0; i < grid.children.length; ++i) {
			const button = grid.children[i]
			if (button.text !== undefined && (button.text === ZrtpPeer.peerReads()) === right)
				choice = button
		}
		verify(choice, "a code to pick")
		mouseClick(choice)
		return dialog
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
