import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The right-hand panel frame, the scroll bar and the section.
TestCase {
	id: testCase
	name: "PanelFrame"
	when: windowShown
	visible: true
	width: 500
	height: 600

	Component {
		id: panelComponent
		MainRightPanel {
			width: 400
			height: 500
			headerContentItem: Text { text: "Title" }
			content: Item {
				property alias field: field
				property alias button: button
				TextInput {
					id: field
					width: 200
					height: 30
					text: "typed"
				}
				MouseArea {
					id: button
					y: 100
					width: 100
					height: 40
					onClicked: field.forceActiveFocus()
				}
			}
		}
	}

	function test_headerOverContent() {
		const panel = createTemporaryObject(panelComponent, testCase)
		const header = panel.header
		compare(header.topPadding, Utils.getSizeWithScreenRatio(30))
		compare(header.bottomPadding, Utils.getSizeWithScreenRatio(24))
		compare(header.leftPadding, Utils.getSizeWithScreenRatio(32))
		verify(header.z > panel.children[1].z)
		verify(Qt.colorEqual(header.background.children[0].color, DefaultStyle.surface))
		// Paddings set through the header replace the defaults one by one.
		header.topPadding = Utils.getSizeWithScreenRatio(6)
		compare(header.bottomPadding, Utils.getSizeWithScreenRatio(24))
		// Without the header the content takes the whole height.
		header.visible = false
		tryCompare(panel.children[1], "height", 500)
	}

	function test_panelColour() {
		const panel = createTemporaryObject(panelComponent, testCase)
		const content = panel.children[1]
		verify(Qt.colorEqual(content.background.color, DefaultStyle.grey_100))
		panel.panelColor = DefaultStyle.surface
		verify(Qt.colorEqual(content.background.color, DefaultStyle.surface))
		verify(Qt.colorEqual(panel.header.background.children[0].color, DefaultStyle.surface))
		panel.contentTopPadding = 24
		compare(content.topPadding, 24)
	}

	// A click on nothing takes the focus from a field; a click on an item that handles it does not reach the frame.
	function test_clickResetsFocus() {
		const panel = createTemporaryObject(panelComponent, testCase)
		waitForRendering(panel)
		const body = panel.content
		body.field.forceActiveFocus()
		verify(body.field.activeFocus)
		mouseClick(panel, 300, 400)
		verify(!body.field.activeFocus)
		mouseClick(body.button)
		verify(body.field.activeFocus)
	}

	Component {
		id: listComponent
		ListView {
			width: 200
			height: 100
			model: 50
			delegate: Text { text: "row " + index; height: 20 }
			Control.ScrollBar.vertical: ScrollBar {}
		}
	}

	function test_scrollBar() {
		const list = createTemporaryObject(listComponent, testCase)
		const bar = list.Control.ScrollBar.vertical
		compare(bar.width, Utils.getSizeWithScreenRatio(6))
		compare(bar.padding, 0)
		const handle = bar.contentItem
		verify(handle.radius > handle.width / 2)
		verify(Qt.colorEqual(handle.color, DefaultStyle.grey_850))
		bar.color = DefaultStyle.main1_500_main
		verify(Qt.colorEqual(handle.color, DefaultStyle.main1_500_main))
	}

	Component {
		id: sectionComponent
		Section {
			width: 300
		}
	}
	Component { id: block; Rectangle { implicitWidth: 100; implicitHeight: 30 } }

	function test_section_data() {
		return [ { tag: "empty", items: 0 }, { tag: "one item", items: 1 }, { tag: "three items", items: 3 } ]
	}
	function test_section(data) {
		const section = createTemporaryObject(sectionComponent, testCase)
		const items = []
		for (let i = 0; i < data.items; ++i)
			items.push(block.createObject(null, { objectName: "block" + i }))
		section.content = items
		waitForRendering(section)
		const separator = section.children[1]
		compare(separator.height, Utils.getSizeWithScreenRatio(1))
		compare(separator.width, 300)
		verify(Qt.colorEqual(separator.color, DefaultStyle.main2_200))
		for (let i = 0; i < data.items; ++i) {
			compare(section.contentLayout.children[i].objectName, "block" + i)
			// The layout places its children at its next polish, which a loaded machine may not have reached.
			tryCompare(items[i], "y", i * (30 + Utils.getSizeWithScreenRatio(8)))
		}
		const bodyHeight = data.items ? section.contentLayout.height + Utils.getSizeWithScreenRatio(15) : 0
		tryCompare(separator, "y", data.items ? bodyHeight : separator.y)
	}
}
