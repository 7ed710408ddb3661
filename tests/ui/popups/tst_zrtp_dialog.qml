import QtQuick
import QtTest
import Vantrope

// The check dialog's own rules over a call object that records its requests:
// header colour and message by state, what each button sends, and closing
// itself on skip and when its call goes.
TestCase {
	id: testCase
	name: "ZrtpAuthenticationDialog"
	when: windowShown
	visible: true
	width: 600
	height: 700

	Component {
		id: fakeCall
		QtObject {
			property QtObject core: QtObject {
				property bool tokenVerified: false
				property bool isMismatch: false
				property string localToken: "4f"
				property var remoteTokens: ["a1", "b2", "c3", "d4"]
				property var requests: []
				function lCheckAuthenticationTokenSelected(token) { requests.push("check:" + token) }
				function lSkipZrtpAuthentication() { requests.push("skip") }
				function lTerminate() { requests.push("terminate") }
			}
		}
	}
	Component {
		id: dialogComponent
		ZrtpAuthenticationDialog {}
	}

	function openWith(state) {
		const call = createTemporaryObject(fakeCall, testCase)
		for (const name in state || {})
			call.core[name] = state[name]
		const dialog = createTemporaryObject(dialogComponent, testCase, { call: call })
		dialog.open()
		tryCompare(dialog, "opened", true)
		waitForRendering(dialog.contentItem)
		return dialog
	}
	function part(dialog, name) {
		return findChild(dialog.contentItem, name)
	}

	function test_headerAndMessage_data() {
		const plain = "To ensure encryption, we need to authenticate your contact's device. Please exchange your codes:"
		const again = "To ensure encryption, we need to re-authenticate your contact's device. Exchange your codes:"
		return [
			{ tag: "fresh", state: {}, header: DefaultStyle.info_500_main, message: plain },
			{ tag: "mismatch", state: { isMismatch: true }, header: DefaultStyle.warning_600, message: again },
			{ tag: "verified, mismatch", state: { isMismatch: true, tokenVerified: true },
			  header: DefaultStyle.warning_600, message: plain },
			{ tag: "alert over mismatch", state: { isMismatch: true }, error: true, header: DefaultStyle.danger_500_main }
		]
	}
	function test_headerAndMessage(data) {
		const dialog = openWith(data.state)
		if (data.error)
			dialog.securityError = true
		compare(findChild(dialog.background, "zrtpHeader").color, Qt.color(data.header))
		compare(findChild(dialog.background, "zrtpWarningShield").visible, !!data.error)
		compare(findChild(dialog.contentItem, "zrtpSkipButton").visible, !data.error)
		if (data.message)
			compare(part(dialog, "zrtpMessage").text, data.message)
		compare(part(dialog, "zrtpLocalCode").text, "4f")
	}

	function test_requests() {
		const dialog = openWith()
		const grid = part(dialog, "zrtpTokenGrid")
		// Four codes fill the grid row by row in the call's order.
		const buttons = []
		for (let i = 0; i < grid.children.length; ++i)
			if (grid.children[i].text !== undefined)
				buttons.push(grid.children[i])
		compare(buttons.map(button => button.text), ["a1", "b2", "c3", "d4"])
		verify(buttons[0].y === buttons[1].y && buttons[2].y > buttons[0].y && buttons[1].x > buttons[0].x)
		mouseClick(buttons[2])
		mouseClick(part(dialog, "zrtpNoMatchButton"))
		compare(dialog.call.core.requests, ["check:c3", "check: "])
		dialog.securityError = true
		mouseClick(part(dialog, "zrtpHangUpButton"))
		compare(dialog.call.core.requests.length, 3)
		compare(dialog.call.core.requests[2], "terminate")
		verify(dialog.opened, "the host closes it when the call ends")
	}

	function test_skipCloses() {
		const dialog = openWith()
		mouseClick(findChild(dialog.contentItem, "zrtpSkipButton"))
		tryCompare(dialog, "visible", false)
		compare(dialog.call.core.requests, ["skip"])
	}

	function test_losingTheCallCloses() {
		const dialog = openWith()
		dialog.call = null
		tryCompare(dialog, "visible", false)
		compare(part(dialog, "zrtpLocalCode").text, "")
	}
}
