import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The side panel's frame: header layouts, close button, scrolling content.
TestCase {
	id: testCase
	name: "CallSettingsPanel"
	when: windowShown
	visible: true
	width: 500
	height: 700

	Component {
		id: panelComponent
		CallSettingsPanel {
			width: 393
			height: 600
		}
	}
	Component {
		id: shortContent
		Item {
			height: 100
		}
	}
	Component {
		id: tallContent
		Column {
			property alias field: field
			Control.TextField {
				id: field
				width: parent.width
			}
			Item {
				width: 10
				height: 2000
			}
		}
	}
	Component {
		id: headerItem
		Rectangle {
			implicitWidth: 30
			implicitHeight: 30
		}
	}
	SignalSpy {
		id: returnSpy
		signalName: "returnRequested"
	}
	SignalSpy {
		id: validateSpy
		signalName: "validateRequested"
	}

	function init() {
		returnSpy.clear()
		validateSpy.clear()
	}
	function make(properties) {
		const panel = createTemporaryObject(panelComponent, testCase, properties || {})
		returnSpy.target = panel
		validateSpy.target = panel
		return panel
	}
	function part(panel, name) {
		const found = findChild(panel, name)
		verify(found, name)
		return found
	}

	function test_contentWidthFollowsTheScrollBar_data() {
		return [{ tag: "short", content: shortContent, scrolls: false }, { tag: "tall", content: tallContent, scrolls: true }]
	}
	function test_contentWidthFollowsTheScrollBar(data) {
		const panel = make()
		panel.contentLoader.sourceComponent = data.content
		const scrollview = part(panel, "scrollview")
		const scrollbar = part(panel, "scrollbar")
		tryVerify(() => panel.contentLoader.item !== null)
		compare(scrollbar.visible, data.scrolls)
		compare(panel.contentItemHeight, Math.trunc(scrollview.height))
		compare(scrollview.height, panel.height - panel.topPadding - panel.bottomPadding - panel.header.height)
		const expected = data.scrolls ? scrollview.width - scrollbar.width - Utils.getSizeWithScreenRatio(10)
		                              : scrollview.width
		compare(panel.contentLoader.item.width, expected)
		if (data.scrolls) {
			compare(scrollbar.x + scrollbar.width, scrollview.width)
			compare(scrollbar.height, scrollview.height)
			// Only vertical: the content is never wider than the view.
			const flick = scrollview.contentItem
			verify(flick.contentWidth <= scrollview.width)
			flick.contentY = 500
			compare(flick.contentX, 0)
		}
	}

	function test_closeHidesAndKeepsTheContent() {
		const panel = make({ headerTitleText: "Statistics" })
		panel.contentLoader.sourceComponent = shortContent
		const hidden = []
		panel.visibleChanged.connect(() => hidden.push(panel.visible))
		const close = part(panel, "closeButton")
		compare(close.Accessible.name, "Close Statistics panel")
		mouseClick(close)
		compare(panel.visible, false)
		compare(hidden, [false])
		verify(panel.contentLoader.item !== null)
		compare(returnSpy.count, 0)
		compare(validateSpy.count, 0)
		panel.headerTitleText = ""
		compare(close.Accessible.name, "Close  panel")
	}

	function test_closeButtonHiddenKeepsItsPlace() {
		const panel = make({ closeButtonVisible: false })
		const close = part(panel, "closeButton")
		const row = part(panel, "customButtonLayout")
		panel.customHeaderButtons = headerItem.createObject(null)
		compare(close.visible, false)
		verify(close.width > 0)
		waitForRendering(panel)
		const rowEnd = row.mapToItem(panel.header, row.width, 0).x
		verify(rowEnd <= panel.header.width - panel.header.rightPadding - close.width + 0.5,
		       "the row ends left of the close button's place")
	}

	function test_tabFromTheCloseButton_data() {
		return [{ tag: "undefined", set: false }, { tag: "null", set: true, value: null },
		        { tag: "an item", set: true, value: "field" }]
	}
	function test_tabFromTheCloseButton(data) {
		const panel = make()
		panel.contentLoader.sourceComponent = tallContent
		tryVerify(() => panel.contentLoader.item !== null)
		const field = panel.contentLoader.item.field
		if (data.set)
			panel.firstContentFocusableItem = data.value === "field" ? field : null
		const close = part(panel, "closeButton")
		close.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Tab)
		if (data.value === "field")
			verify(field.activeFocus, "Tab reaches the item given")
		else
			compare(close.nextItemInFocusChain().activeFocus, true)
	}

	function test_headerHeight_data() {
		return [{ tag: "taller", stack: 80, header: 80 }, { tag: "lower", stack: 20, header: 67 }]
	}
	function test_headerHeight(data) {
		const panel = make()
		panel.headerStack.height = Utils.getSizeWithScreenRatio(data.stack)
		compare(panel.header.height, Utils.getSizeWithScreenRatio(data.header))
	}

	function test_customHeaderButtons() {
		const panel = make()
		const row = part(panel, "customButtonLayout")
		const first = headerItem.createObject(null)
		const second = headerItem.createObject(null)
		panel.customHeaderButtons = first
		compare(row.children.length, 1)
		panel.customHeaderButtons = second
		compare(row.children.length, 1)
		compare(row.children[0], second)
		compare(first.parent, null)
		panel.customHeaderButtons = null
		compare(row.children.length, 0)
		first.destroy()
		second.destroy()
	}

	function test_headerLayouts() {
		const panel = make({ headerTitleText: "Add participants", headerSubtitleText: "2 selected",
		                     headerValidateButtonText: "Add" })
		const titleLayout = part(panel, "titleLayout")
		const returnLayout = part(panel, "returnLayout")
		compare(titleLayout.visible, true)
		compare(returnLayout.visible, false)
		panel.headerStack.currentIndex = 1
		compare(titleLayout.visible, false)
		compare(returnLayout.visible, true)
		compare(part(panel, "headerSubtitle").text, "2 selected")
		const validate = part(panel, "validateButton")
		compare(validate.text, "Add")
		waitForRendering(panel)
		mouseClick(part(panel, "returnButton"))
		mouseClick(validate)
		compare(returnSpy.count, 1)
		compare(validateSpy.count, 1)
		compare(panel.visible, true)
	}

	function test_longTitleIsElided() {
		const panel = make({ headerTitleText: "A title much too long to stand on one line of this narrow panel header" })
		const title = part(panel, "headerTitle")
		waitForRendering(panel)
		compare(title.lineCount, 1)
		verify(title.truncated)
	}
}
