import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The toast: its two looks, where it stands, the five seconds it stays unless
// hovered, what does not close it, and toasts stacked by a host the way a
// window stacks them.
TestCase {
	id: testCase
	name: "InformationPopup"
	when: windowShown
	visible: true
	width: 800
	height: 600

	Component {
		id: toast
		InformationPopup {
			title: "Saved"
			description: "The contact was saved."
		}
	}

	// The window's stack: oldest lowest, 15 apart, renumbered on each change.
	Item {
		id: host
		anchors.fill: parent
		property var popupList: []
		function relayout() {
			let bottom = height
			for (let i = 0; i < popupList.length; ++i) {
				popupList[i].y = bottom - popupList[i].height
				popupList[i].index = i
				bottom -= popupList[i].height + 15
			}
		}
		function show(title) {
			const made = toast.createObject(host, { title: title, index: popupList.length })
			popupList = popupList.concat([made])
			made.open()
			made.closePopup.connect(index => {
				popupList = popupList.filter((entry, position) => position !== index)
				relayout()
			})
			relayout()
			return made
		}
	}

	function cleanup() {
		for (const entry of host.popupList)
			entry.destroy()
		host.popupList = []
		mouseMove(testCase, 1, 1)
	}

	function open(properties) {
		const made = createTemporaryObject(toast, testCase, properties || {})
		made.open()
		tryCompare(made, "opened", true)
		// The opening's last frame may be drawn already: ask for the next rather than wait out the time-out.
		made.contentItem.Window.window.update()
		verify(waitForRendering(made.contentItem))
		return made
	}

	function closeTimer(popup) {
		for (let i = 0; i < popup.contentData.length; ++i)
			if (popup.contentData[i].interval !== undefined)
				return popup.contentData[i]
		return null
	}

	function test_looks_data() {
		return [
			{ tag: "success", isSuccess: true, tint: DefaultStyle.success_500_main, icon: AppIcons.smiley },
			{ tag: "error", isSuccess: false, tint: DefaultStyle.danger_500_main, icon: AppIcons.smileySad }
		]
	}
	function test_looks(data) {
		const made = open({ isSuccess: data.isSuccess })
		compare(made.underlineColor, Qt.color(data.tint))
		compare(findChild(made.contentItem, "informationTitle").color, Qt.color(data.tint))
		compare(findChild(made.contentItem, "informationIcon").imageSource, data.icon)
		compare(findChild(made.contentItem, "informationDescription").color, Qt.color(DefaultStyle.main2_500_main))
		compare(made.radius, 0)
		compare(made.contentItem.Accessible.name, "Saved, The contact was saved.")
		// Its right edge 20 inside the window's whatever its texts.
		compare(made.x + made.width, testCase.width - Utils.getSizeWithScreenRatio(20))
	}

	function test_longDescriptionWraps() {
		const made = open({ description: "word ".repeat(200) })
		const description = findChild(made.contentItem, "informationDescription")
		verify(description.width <= Utils.getSizeWithScreenRatio(300), "width " + description.width)
		verify(description.height > 3 * description.font.pixelSize, "height " + description.height)
		compare(made.x + made.width, testCase.width - Utils.getSizeWithScreenRatio(20))
	}

	function test_closesAfterFiveSecondsWithItsIndex() {
		const made = open({ index: 3 })
		const closed = signalSpy.createObject(testCase, { target: made, signalName: "closePopup" })
		// Escape and a click elsewhere leave it.
		keyClick(Qt.Key_Escape)
		mouseClick(testCase, 10, 10)
		verify(made.visible)
		closed.wait(6000)
		compare(closed.signalArguments[0][0], 3)
		verify(!made.visible)
	}

	function test_staysWhileHovered() {
		const made = open()
		const closeButton = findChild(made.contentItem, "informationCloseButton")
		verify(!closeButton.visible)
		mouseMove(made.contentItem, 5, 5)
		tryCompare(made, "pointerOn", true)
		verify(closeButton.visible)
		// The clock stops under the pointer and starts over, a full five seconds, once it leaves.
		const clock = closeTimer(made)
		compare(clock.interval, 5000)
		verify(!clock.running)
		const restarts = signalSpy.createObject(testCase, { target: clock, signalName: "runningChanged" })
		mouseMove(testCase, 1, 1)
		tryCompare(made, "pointerOn", false)
		compare(restarts.count, 1)
		verify(clock.running)
		verify(made.visible)
		clock.interval = 50
		tryCompare(made, "visible", false, 6000)
		restarts.destroy()
	}

	function test_closeButton() {
		const made = open()
		mouseMove(made.contentItem, 5, 5)
		const closeButton = findChild(made.contentItem, "informationCloseButton")
		tryCompare(closeButton, "visible", true)
		made.contentItem.Window.window.update()
		verify(waitForRendering(made.contentItem))
		mouseClick(closeButton)
		tryCompare(made, "visible", false, 1000)
	}

	function test_stack() {
		const first = host.show("first")
		const second = host.show("second")
		const third = host.show("third")
		tryCompare(third, "opened", true)
		third.contentItem.Window.window.update()
		verify(waitForRendering(third.contentItem))
		verify(first.y > second.y && second.y > third.y, "oldest lowest")
		compare(first.y + first.height, testCase.height - Utils.getSizeWithScreenRatio(20))
		compare(second.y + second.height, testCase.height - first.height - 15)
		first.close()
		tryVerify(() => host.popupList.length === 2)
		compare([second.index, third.index], [0, 1])
		tryCompare(second, "y", testCase.height - second.height - Utils.getSizeWithScreenRatio(20))
	}

	Component {
		id: signalSpy
		SignalSpy {}
	}
}
