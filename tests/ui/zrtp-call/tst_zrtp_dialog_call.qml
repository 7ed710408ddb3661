import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The check dialog on a real ZRTP call: it shows the code the peer is offered,
// the peer's code is among its choices, the right pick verifies the call, and
// "No match" or a wrong pick turns it into the alert whose hang-up ends the call.
TestCase {
	id: testCase
	name: "ZrtpDialogCall"
	when: windowShown
	visible: true
	width: 600
	height: 700

	Component {
		id: dialogComponent
		ZrtpAuthenticationDialog {
			id: dialog
			// What the calls window does with the outcome of a check.
			property Connections host: Connections {
				target: dialog.call ? dialog.call.core : null
				function onTokenVerified() {
					if (!dialog.isTokenVerified)
						dialog.securityError = true
					else
						dialog.close()
				}
			}
		}
	}

	function cleanup() {
		ZrtpPeer.hangUp()
	}

	function openOn(call) {
		const dialog = createTemporaryObject(dialogComponent, testCase, { call: call })
		dialog.open()
		tryCompare(dialog, "opened", true)
		waitForRendering(dialog.contentItem)
		return dialog
	}
	function tokenButtons(dialog) {
		const grid = findChild(dialog.contentItem, "zrtpTokenGrid")
		const buttons = []
		for (let i = 0; i < grid.children.length; ++i)
			if (grid.children[i].text !== undefined)
				buttons.push(grid.children[i])
		return buttons
	}

	function test_rightTokenVerifies() {
		const call = ZrtpPeer.encryptedCall()
		verify(call, "an encrypted call")
		const dialog = openOn(call)
		const shown = findChild(dialog.contentItem, "zrtpLocalCode").text
		compare(shown, call.core.localToken)
		verify(ZrtpPeer.peerCandidates().indexOf(shown) >= 0, "the peer is offered the code shown here")
		const buttons = tokenButtons(dialog)
		compare(buttons.map(button => button.text), call.core.remoteTokens)
		const right = buttons.find(button => button.text === ZrtpPeer.peerReads())
		verify(right, "the peer's code is a choice")
		mouseClick(right)
		tryCompare(call.core, "tokenVerified", true, 5000)
		verify(!dialog.securityError)
		tryCompare(dialog, "visible", false)
	}

	function test_mismatchRaisesTheAlert_data() {
		return [{ tag: "no match", wrongPick: false }, { tag: "wrong code", wrongPick: true }]
	}
	function test_mismatchRaisesTheAlert(data) {
		const call = ZrtpPeer.encryptedCall()
		verify(call, "an encrypted call")
		const dialog = openOn(call)
		if (data.wrongPick)
			mouseClick(tokenButtons(dialog).find(button => button.text !== ZrtpPeer.peerReads()))
		else
			mouseClick(findChild(dialog.contentItem, "zrtpNoMatchButton"))
		tryCompare(dialog, "securityError", true, 5000)
		verify(dialog.opened)
		verify(!call.core.tokenVerified)
		compare(dialog.headerColor, Qt.color(DefaultStyle.danger_500_main))
		verify(findChild(dialog.contentItem, "zrtpSecurityAlert").visible)
		verify(!findChild(dialog.contentItem, "zrtpVerification").visible)
		verify(!findChild(dialog.contentItem, "zrtpNoMatchButton").visible)
		verify(!findChild(dialog.contentItem, "zrtpSkipButton").visible)
		mouseClick(findChild(dialog.contentItem, "zrtpHangUpButton"))
		tryVerify(() => ZrtpPeer.peerCallEnded(), 10000, "the hang-up ends the call")
	}
}
