import QtQuick
import QtTest
import Vantrope

// The help page: its centred column, the diagnostics page in its own stack,
// and a way back that only asks.
TestCase {
	id: testCase
	name: "HelpPage"
	when: windowShown
	visible: true
	width: 1000
	height: 700

	Component {
		id: pageComponent
		HelpPage {
			width: testCase.width
			height: testCase.height
		}
	}

	function make() {
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		waitForRendering(page)
		return page
	}

	function test_columnWidth_data() {
		return [
			{ tag: "wide", width: 1000, column: 760 },
			{ tag: "824", width: 824, column: 760 },
			{ tag: "narrow", width: 500, column: 436 },
			{ tag: "tiny", width: 40, column: 0 }
		]
	}
	function test_columnWidth(data) {
		const page = make()
		page.width = data.width
		const scroll = findChild(page, "aboutScroll")
		const column = findChild(page, "aboutColumn")
		tryCompare(column, "width", Math.min(760, Math.max(0, scroll.availableWidth - 64)))
		if (data.width >= 824)
			compare(column.width, 760)
		compare(column.x, (scroll.availableWidth - column.width) / 2)
		compare(scroll.contentWidth, scroll.availableWidth)
		compare(scroll.contentHeight, column.implicitHeight + 32)
	}

	function test_diagnosticsAndBack() {
		const page = make()
		let back = 0
		page.goBack.connect(() => ++back)
		mouseClick(findChild(page, "diagnosticsEntry"))
		compare(page.helpStack.depth, 2)
		compare(page.helpStack.currentItem.titleText, "Orvia diagnostics")
		tryCompare(page.helpStack, "busy", false)
		// The diagnostics layout itself, with its frame's way back above the help page.
		verify(findChild(page.helpStack.currentItem, "logsSwitch"))
		const returnButton = findChild(page.helpStack.currentItem, "backButton")
		verify(returnButton.visible)
		mouseClick(returnButton)
		tryCompare(page.helpStack, "depth", 1)
		tryCompare(page.helpStack, "busy", false)
		mouseClick(findChild(page, "helpBackButton"))
		mouseClick(findChild(page, "helpBackButton"))
		compare(back, 2)
		compare(page.helpStack.depth, 1)
	}
}
