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
	Component { id: callPrototype; CallPrototype {} }
	Component { id: cameraPrototype; CameraPrototype {} }
	Component { id: friendPrototype; FriendPrototype {} }
	Component { id: phoneNumberPrototype; PhoneNumberPrototype { width: 300; height: 400 } }
	Component { id: itemsTest; ItemsTest {} }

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
		tryVerify(() => canvas.offset >= 1, 5000)
		// The wrap to 0 lasts one tick, which a loaded machine's polls can miss: each value is seen
		// as it is set.
		let wrapped = false
		const watch = () => {
			if (canvas.offset === 0)
				wrapped = true
		}
		canvas.offsetChanged.connect(watch)
		canvas.offset = 359
		tryVerify(() => wrapped, 5000)
		canvas.offsetChanged.disconnect(watch)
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

	function childWhere(item, test) {
		if (test(item))
			return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = childWhere(item.children[i], test)
			if (found)
				return found
		}
		return null
	}

	function test_callPrototypeWithoutCall() {
		const window = createTemporaryObject(callPrototype, testCase)
		compare(window.width, 800)
		compare(window.height, 400)
		verify(window.visible)
		const band = childWhere(window.contentItem, i => i.height === 50 && String(i.color) === "#ff0000")
		verify(band, "the state band is red without a call")
		verify(childWhere(window.contentItem, i => i.text === "State:None"))
		// No account and a sign-in page that never started: the status square is red.
		const square = childWhere(window.contentItem, i => i.accountCount !== undefined)
		compare(String(square.color), "#ff0000")
		// A click on the square brings the sign-in form into the account stack.
		mouseClick(square)
		tryVerify(() => childWhere(window.contentItem, i => i.objectName === "usernameEdit"))
		window.close()
		compare(square.defaultAccount, square)
	}

	function test_cameraPrototypeRemakesAnUnreadyCamera() {
		const window = createTemporaryObject(cameraPrototype, testCase)
		const camera = childWhere(window.contentItem, i => i.qmlName !== undefined && i.isReady !== undefined)
		verify(camera)
		verify(!camera.visible)
		verify(childWhere(window.contentItem, i => i._address === "sip:camera-test@sip.orviadesk.org"))
		// With no source the item has no renderer: it asks for a new item, and the view makes one.
		const loader = childWhere(window.contentItem, i => i.sourceComponent !== undefined)
		let loads = 0
		loader.loaded.connect(() => ++loads)
		tryVerify(() => loads >= 1, 3000)
		verify(!loader.item.children[0].isReady)
	}

	function test_friendPrototypeEditsANewContact() {
		const window = createTemporaryObject(friendPrototype, testCase)
		const name = childWhere(window.contentItem, i => i.placeholderText === "Name")
		const saved = childWhere(window.contentItem, i => String(i.text).startsWith("IsSaved:"))
		compare(saved.text, "IsSaved:false")
		name.text = "Nora"
		// The field starts from the contact's given name, which now holds the typed one.
		compare(name.initialText, "Nora")
	}

	function test_phoneNumberPrototypeListsThePlans() {
		const list = createTemporaryObject(phoneNumberPrototype, testCase)
		tryVerify(() => list.count > 100)
		// Rows are made at the list's next layout, after its count.
		tryVerify(() => list.itemAtIndex(0) !== null)
		const first = list.itemAtIndex(0)
		verify(first.plan.country.length > 0)
		verify(childWhere(first, i => i.text === first.plan.country))
	}

	function test_itemsTest() {
		const window = createTemporaryObject(itemsTest, testCase)
		compare(window.title, "Test")
		compare(window.width, 960)
		// A tool tip is a popup: among the button's data, not its children.
		const button = findChild(window.contentItem, "tooltipButton")
		let tip = null
		for (let i = 0; i < button.data.length; ++i)
			if (button.data[i].objectName === "longToolTip")
				tip = button.data[i]
		compare(tip.text.length, 1627)
		verify(tip.text.startsWith(" Lorem ipsum dolor sit amet,"))
		verify(tip.text.endsWith(" "))
		compare(tip.delay, 1000)
		const tabs = childWhere(window.contentItem, i => i.model !== undefined && i.model.length === 18)
		verify(tabs)
		verify(childWhere(window.contentItem, i => i.itemsCount === 4))
		compare(childWhere(window.contentItem, i => i.text === "scaled text").scaleLettersFactor, 2)
	}
}
