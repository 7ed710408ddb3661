import QtQuick
import QtTest
import Vantrope

// The collapsible detail section: the title icon button and the fold toggle.
TestCase {
	id: testCase
	name: "DetailLayout"
	when: windowShown
	// A test case is hidden by default: the controls under test must be shown to take the pointer.
	visible: true
	width: 400
	height: 300

	Component {
		id: section
		DetailLayout {
			width: 300
			label: "Details"
			property int iconClicks: 0
			onTitleIconClicked: ++iconClicks
			content: TextInput {
				text: "kept"
			}
		}
	}
	function titleRow(made) {
		return made.children[0]
	}

	function test_titleIcon_data() {
		return [
			{ tag: "undefined", icon: undefined, shown: false },
			{ tag: "null", icon: null, shown: false },
			{ tag: "empty string", icon: "", shown: true },
			{ tag: "an icon", icon: AppIcons.info, shown: true }
		]
	}
	function test_titleIcon(data) {
		const made = createTemporaryObject(section, testCase, { icon: data.icon })
		waitForRendering(made)
		const button = titleRow(made).children[1]
		compare(button.visible, data.shown)
		if (data.shown) {
			mouseClick(button)
			compare(made.iconClicks, 1)
		}
	}

	function test_folding() {
		const made = createTemporaryObject(section, testCase)
		waitForRendering(made)
		const toggle = titleRow(made).children[3]
		const pane = made.children[1]
		const input = made.content
		verify(toggle.checked)
		verify(pane.visible)
		compare(String(toggle.icon.source), AppIcons.upArrow)
		const open = made.implicitHeight
		input.text = "edited"
		mouseClick(toggle)
		verify(!pane.visible)
		compare(String(toggle.icon.source), AppIcons.downArrow)
		tryCompare(made, "implicitHeight", titleRow(made).implicitHeight)
		verify(made.implicitHeight < open)
		keyClick(Qt.Key_Space)
		verify(pane.visible)
		compare(made.content, input)
		compare(input.text, "edited")
		// Down from the toggle moves into the shown pane.
		toggle.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(pane.activeFocus)
	}

	function test_emptyLabelKeepsTheButtons() {
		const made = createTemporaryObject(section, testCase, { label: "", icon: AppIcons.info })
		waitForRendering(made)
		const row = titleRow(made)
		compare(row.children[0].text, "")
		verify(row.children[1].visible)
		verify(row.children[3].x + row.children[3].width > 290)
	}
}
