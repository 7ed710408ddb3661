import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The dial pad panel under a search field: what closes it, its corners, the
// keys it relays to the field and the focus it takes on opening.
TestCase {
	id: testCase
	name: "NumericPadPopup"
	when: windowShown
	visible: true
	width: 500
	height: 700

	Component {
		id: holder
		Item {
			property alias bar: bar
			property alias pad: pad
			anchors.fill: parent
			SearchBar {
				id: bar
				width: 300
				numericPadPopup: pad
			}
			NumericPadPopup {
				id: pad
				y: 80
				width: 400
			}
		}
	}
	SignalSpy { id: launches; signalName: "launchCall" }

	function make(properties) {
		const made = createTemporaryObject(holder, testCase)
		for (const name in properties || {})
			made.pad[name] = properties[name]
		launches.clear()
		launches.target = made.pad
		made.pad.open()
		tryCompare(made.pad, "opened", true)
		waitForRendering(made.pad.contentItem)
		return made
	}

	function test_onlyEscapeOrTheCloseButtonClose() {
		let made = make()
		mouseClick(testCase, 480, 10)
		verify(made.pad.opened, "a press outside leaves it open")
		// A click between the keys gives the pad the focus and keeps the panel.
		const numPad = findChild(made.pad.contentItem, "numPad")
		made.bar.forceActiveFocus()
		verify(!numPad.activeFocus)
		mouseClick(made.pad.background, 2, made.pad.height - 2)
		verify(numPad.activeFocus)
		keyClick(Qt.Key_Escape)
		tryCompare(made.pad, "visible", false)
		made = make()
		mouseClick(findChild(made.pad.contentItem, "numPadCloseButton"))
		tryCompare(made.pad, "visible", false)
	}

	function test_corners_data() {
		return [
			{ tag: "square bottom", roundedBottom: false },
			{ tag: "rounded bottom", roundedBottom: true }
		]
	}
	function test_corners(data) {
		const made = make({ roundedBottom: data.roundedBottom })
		compare(findChild(made.pad.background, "numPadBackground").radius, Utils.getSizeWithScreenRatio(20))
		compare(findChild(made.pad.background, "numPadSquareBottom").visible, !data.roundedBottom)
	}

	function test_keysReachTheField_data() {
		return [
			{ tag: "7", key: Qt.Key_7, text: "7", launches: 0 },
			{ tag: "plus", key: Qt.Key_Plus, text: "+", launches: 0 },
			{ tag: "hash", key: Qt.Key_NumberSign, text: "#", launches: 0 },
			{ tag: "Return", key: Qt.Key_Return, text: "", launches: 1 },
			{ tag: "letter", key: Qt.Key_A, text: "", launches: 0 }
		]
	}
	function test_keysReachTheField(data) {
		const made = make({ lastRowVisible: false })
		// Handed by the holder ...
		made.pad.keyPadKeyPressed({ key: data.key, accepted: false })
		compare(made.bar.inputText, data.text)
		compare(launches.count, data.launches)
		// ... and typed on the pad, which has the focus since it opened.
		verify(findChild(made.pad.contentItem, "numPad").activeFocus)
		keyClick(data.key)
		compare(made.bar.inputText, data.text + data.text)
		compare(launches.count, 2 * data.launches)
	}

	function test_longPressOnZeroGivesPlus() {
		const made = make()
		const grid = findChild(made.pad.contentItem, "numPad").children[0]
		const zero = grid.getButtonAt(10)
		const held = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"pressAndHold\" }", testCase)
		held.target = zero
		mousePress(zero)
		held.wait(5000)
		mouseRelease(zero)
		compare(made.bar.inputText, "+")
		keyClick(Qt.Key_Backspace)
		compare(made.bar.inputText, "")
	}

	function test_withoutCloseButtonThePadComesFirst() {
		const made = make({ closeButtonVisible: false })
		const close = findChild(made.pad.contentItem, "numPadCloseButton")
		verify(!close.visible)
		const numPad = findChild(made.pad.contentItem, "numPad")
		tryVerify(() => Math.abs(numPad.mapToItem(made.pad.contentItem, 0, 0).y) <= 1, 2000, "the pad on top")
	}
}
