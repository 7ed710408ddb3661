import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The dial pad given a running call: clicks, keys and a long press become
// tones the peer hears; "+" stays out of the call.
TestCase {
	id: testCase
	name: "NumericPadCall"
	when: windowShown
	visible: true
	width: 400
	height: 500

	Component {
		id: padComponent
		NumericPad {}
	}

	function cleanup() {
		CallPeer.hangUp()
	}

	function test_tonesReachThePeer() {
		const call = CallPeer.answeredCall()
		verify(call, "a running call")
		const pad = createTemporaryObject(padComponent, testCase, { currentCall: call })
		waitForRendering(pad)
		const grid = pad.children[0]
		mouseClick(grid.getButtonAt(4))
		pad.forceActiveFocus()
		keyClick(Qt.Key_NumberSign)
		keyClick(Qt.Key_Plus)
		const zero = grid.getButtonAt(10)
		mousePress(zero)
		wait(Qt.styleHints.mousePressAndHoldInterval + 200)
		mouseRelease(zero)
		keyClick(Qt.Key_9)
		tryVerify(() => CallPeer.heard() === "5#9", 5000, "heard " + CallPeer.heard())
		wait(300)
		compare(CallPeer.heard(), "5#9", "nothing after the last key")
	}
}
