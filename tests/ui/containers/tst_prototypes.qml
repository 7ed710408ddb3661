import QtQuick
import QtTest
import Vantrope

// The developer views load without a warning and do what they are for.
TestCase {
	id: testCase
	name: "Prototypes"
	when: windowShown
	// A test case is hidden by default: the controls under test must be shown to take the pointer.
	visible: true
	width: 400
	height: 400

	Component { id: rectangleTest; RectangleTest { width: 40; height: 40 } }
	Component { id: canvasCircle; CanvasCircle { borderColor: "red"; innerColor: "blue" } }
	Component { id: itemPrototype; ItemPrototype { width: 200; height: 200 } }
	Component { id: accountsPrototype; AccountsPrototype { width: 300; height: 200 } }

	function test_randomColours() {
		const made = createTemporaryObject(rectangleTest, testCase)
		compare(made.opacity, 0.2)
		compare(made.border.width, 2)
		for (let i = 0; i < 200; ++i) {
			const colour = made.genRandomColor()
			verify(/^#[0-9a-f]{6}$/.test(colour), colour)
			verify(colour.slice(1).match(/../g).every(part => parseInt(part, 16) <= 254), colour)
		}
	}

	function test_canvasBorder() {
		const made = createTemporaryObject(canvasCircle, testCase)
		const canvas = made.children[0]
		compare(made.width, 150)
		verify(!canvas.animated)
		made.requestPaint(true)
		verify(canvas.animated)
		tryVerify(() => canvas.offset >= 1, 1000)
		canvas.offset = 359
		tryCompare(canvas, "offset", 0, 1000)
		made.requestPaint(false)
		verify(!canvas.animated)
		// Stopped, not merely paused between ticks.
		let timers = 0
		for (let i = 0; i < made.resources.length; ++i)
			if (made.resources[i].interval === 200) {
				verify(!made.resources[i].running)
				++timers
			}
		compare(timers, 1)
	}

	function test_itemSwaps() {
		const made = createTemporaryObject(itemPrototype, testCase)
		const stack = made.children[0]
		compare(String(stack.currentItem.color), "#ffa500")
		tryCompare(made, "step", true, 2000)
		compare(String(stack.currentItem.color), "#ff0000")
		tryCompare(made, "step", false, 2000)
		compare(String(stack.currentItem.color), "#008000")
	}

	function test_accounts_data() {
		return [
			{ tag: "Ok", state: VantropeEnums.RegistrationState.Ok, text: "Online" },
			{ tag: "Failed", state: VantropeEnums.RegistrationState.Failed, text: "Error" },
			{ tag: "Progress", state: VantropeEnums.RegistrationState.Progress, text: "Connecting" },
			{ tag: "Refreshing", state: VantropeEnums.RegistrationState.Refreshing, text: "Connecting" },
			{ tag: "None", state: VantropeEnums.RegistrationState.None, text: "Offline" },
			{ tag: "Cleared", state: VantropeEnums.RegistrationState.Cleared, text: "Offline" }
		]
	}
	function test_accounts(data) {
		const made = createTemporaryObject(accountsPrototype, testCase)
		compare(made.registrationText(data.state), data.text)
		compare(made.printObject(null), "Empty")
		compare(made.printObject({ a: 1, b: "x" }), "a: 1\nb: x\n")
	}
}
