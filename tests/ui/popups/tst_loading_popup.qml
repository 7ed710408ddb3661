import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The wait box: only its caller or its cancel button closes it; shown again
// while open it takes the new message, callback and button in place.
TestCase {
	id: testCase
	name: "LoadingPopup"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: loading
		LoadingPopup {}
	}

	// The window's two functions, as every window has them.
	function show(popup, text, cancelButtonVisible, callback) {
		popup.text = text
		popup.callback = callback
		popup.cancelButtonVisible = cancelButtonVisible === undefined ? false : cancelButtonVisible
		popup.open()
	}

	function make() {
		const made = createTemporaryObject(loading, testCase)
		verify(made)
		return made
	}

	function test_onlyTheCallerCloses() {
		const made = make()
		show(made, "Chat creation pending…")
		tryCompare(made, "opened", true)
		waitForRendering(made.contentItem)
		compare(made.modal, true)
		compare(findChild(made.contentItem, "loadingText").text, "Chat creation pending…")
		verify(!findChild(made.contentItem, "loadingCancelButton").visible)
		const busy = findChild(made.contentItem, "loadingBusyIndicator")
		verify(busy.visible)
		compare(busy.width, Utils.getSizeWithScreenRatio(33))
		keyClick(Qt.Key_Escape)
		mouseClick(testCase, 5, 5)
		verify(made.visible)
		fuzzyCompare(made.x + made.width / 2, testCase.width / 2, 1)
		made.close()
		tryCompare(made, "visible", false)
	}

	function test_cancel_data() {
		return [
			{ tag: "with callback", withCallback: true },
			{ tag: "without callback", withCallback: false }
		]
	}
	function test_cancel(data) {
		const made = make()
		let calls = 0
		show(made, "Creation in progress…", true, data.withCallback ? () => ++calls : undefined)
		tryCompare(made, "opened", true)
		waitForRendering(made.contentItem)
		const cancel = findChild(made.contentItem, "loadingCancelButton")
		verify(cancel.visible)
		mouseClick(cancel)
		tryCompare(made, "visible", false)
		compare(calls, data.withCallback ? 1 : 0)
	}

	function test_shownAgainWhileOpen() {
		const made = make()
		let calls = 0
		show(made, "first", true, () => ++calls)
		tryCompare(made, "opened", true)
		waitForRendering(made.contentItem)
		const closed = signalSpy.createObject(testCase, { target: made, signalName: "closed" })
		show(made, "second")
		compare(findChild(made.contentItem, "loadingText").text, "second")
		const cancel = findChild(made.contentItem, "loadingCancelButton")
		verify(!cancel.visible)
		verify(made.opened)
		compare(made.callback, undefined)
		// The earlier callback is gone: a cancel shown again calls nothing.
		made.cancelButtonVisible = true
		mouseClick(cancel)
		tryCompare(made, "visible", false)
		compare(calls, 0)
		compare(closed.count, 1, "closed once, by the cancel button")
	}

	Component {
		id: signalSpy
		SignalSpy {}
	}
}
