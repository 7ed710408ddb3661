import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The house popup's background: surface, underline band, the hover flag, and
// what a user's own background takes away.
TestCase {
	id: testCase
	name: "Popup"
	when: windowShown
	visible: true
	width: 400
	height: 300

	Component {
		id: plain
		Popup {
			x: 50
			y: 50
			width: 200
			height: 100
		}
	}
	Component {
		id: ownBackground
		Popup {
			x: 50
			y: 50
			width: 200
			height: 100
			background: Rectangle { color: "red" }
		}
	}

	function open(component, properties) {
		const popup = createTemporaryObject(component, testCase, properties || {})
		popup.open()
		tryCompare(popup, "opened", true)
		waitForRendering(popup.contentItem)
		return popup
	}

	function test_background_data() {
		return [
			{ tag: "default", properties: {}, radius: Utils.getSizeWithScreenRatio(16) },
			{ tag: "square", properties: { radius: 0 }, radius: 0 }
		]
	}
	function test_background(data) {
		const popup = open(plain, data.properties)
		compare(popup.padding, 0)
		const underline = findChild(popup.background, "popupUnderline")
		const surface = findChild(popup.background, "popupSurface")
		compare(surface.color, Qt.color(DefaultStyle.surface))
		compare(surface.radius, data.radius)
		compare(underline.radius, data.radius)
		compare(underline.height, popup.height + Utils.getSizeWithScreenRatio(2))
		verify(underline.visible)
		compare(underline.color, Qt.color(DefaultStyle.main1_500_main))
		popup.underlineColor = "green"
		compare(underline.color, Qt.color("green"))
	}

	function test_hovered() {
		const popup = open(plain)
		mouseMove(testCase, 10, 10)
		verify(!popup.hovered)
		mouseMove(testCase, 120, 90)
		tryCompare(popup, "hovered", true)
		mouseMove(testCase, 390, 290)
		tryCompare(popup, "hovered", false)
	}

	function test_ownBackgroundDropsTheDecoration() {
		const popup = open(ownBackground)
		verify(!findChild(popup.background, "popupUnderline"))
		mouseMove(testCase, 120, 90)
		verify(!popup.hovered)
	}
}
