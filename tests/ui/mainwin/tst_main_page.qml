import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope

// The overview pages' frame: the placeholder's layout, its button, and the
// detail stack hidden while the placeholder shows.
TestCase {
	id: testCase
	name: "AbstractMainPage"
	when: windowShown
	visible: true
	width: 1200
	height: 700

	Component {
		id: pageComponent
		AbstractMainPage {
			width: testCase.width
			height: testCase.height
		}
	}
	Component {
		id: detailComponent
		Rectangle { color: "red" }
	}

	function make(properties) {
		const page = createTemporaryObject(pageComponent, testCase, properties || {})
		verify(page)
		waitForRendering(page)
		return page
	}

	function test_emptyPlaceholder() {
		const page = make()
		verify(findChild(page, "placeholder").visible)
		compare(findChild(page, "placeholderTitle").text, "")
		verify(!findChild(page, "placeholderDescription").visible)
		verify(Qt.colorEqual(page.rightPanel.color, DefaultStyle.grey_100))
		compare(findChild(page, "leftPanel").width, 404)
	}

	// The description takes room only when it has text, 20 from the title and the button.
	function test_description() {
		const page = make({ "emptyListText": "No call", "noItemButtonText": "Call" })
		const title = findChild(page, "placeholderTitle")
		const button = findChild(page, "noItemButton")
		tryVerify(() => button.y - (title.y + title.height) === 20)
		page.emptyListDescription = "Your calls show here"
		const description = findChild(page, "placeholderDescription")
		verify(description.visible)
		tryVerify(() => description.y - (title.y + title.height) === 20)
		tryVerify(() => button.y - (description.y + description.height) === 20)
	}

	function test_placeholderWidth_data() {
		return [
			{ tag: "narrow panel", panel: 300, column: 252 },
			{ tag: "478 wide", panel: 478, column: 430 },
			{ tag: "wide panel", panel: 700, column: 430 }
		]
	}
	// The left panel starts 404 wide and the handle takes 6.
	function test_placeholderWidth(data) {
		const page = make()
		page.width = 410 + data.panel
		tryCompare(page.rightPanel, "width", data.panel)
		tryCompare(findChild(page, "placeholderColumn"), "width", data.column)
	}

	// Dragging the handle stays between 300 and 500.
	function test_splitLimits() {
		const page = make()
		const left = findChild(page, "leftPanel")
		const y = page.height / 2
		mouseDrag(page, 407, y, -300, 0)
		tryCompare(left, "width", 300)
		mouseDrag(page, 303, y, 400, 0)
		tryCompare(left, "width", 500)
	}

	function test_buttonAndStack() {
		const page = make({ "noItemButtonText": "New" })
		let pressed = 0
		page.noItemButtonPressed.connect(() => ++pressed)
		mouseClick(findChild(page, "noItemButton"))
		compare(pressed, 1)
		verify(page.showDefaultItem)
		page.rightPanelStackView.push(detailComponent)
		verify(!page.rightPanelStackView.visible)
		page.showDefaultItem = false
		verify(page.rightPanelStackView.visible)
		compare(page.rightPanelStackView.depth, 1)
		page.showDefaultItem = true
		page.showDefaultItem = false
		compare(page.rightPanelStackView.depth, 1)
	}
}
