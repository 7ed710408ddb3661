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
		const pressed = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"buttonPressed\" }", testCase)
		pressed.target = pad
		mousePress(zero)
		tryVerify(() => pressed.signalArguments.some(args => args[0] === "+"), 5000, "the long press gives +")
		mouseRelease(zero)
		keyClick(Qt.Key_9)
		tryVerify(() => CallPeer.heard() === "5#9", 5000, "heard " + CallPeer.heard())
		// Tones arrive in order: the next key's tone right after the 9 shows nothing came between.
		keyClick(Qt.Key_1)
		tryVerify(() => CallPeer.heard() === "5#91", 5000, "heard " + CallPeer.heard())
	}
}
