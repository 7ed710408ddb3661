import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// Size, shape and toggle variants of the push button.
TestCase {
	id: testCase
	name: "ButtonVariants"
	when: windowShown
	// A test case is hidden by default: the controls under test must be shown to take the pointer.
	visible: true
	width: 400
	height: 300

	function sameColor(actual, expected, message) {
		verify(Qt.colorEqual(actual, expected), message + ": " + actual + " is not " + expected)
	}

	Component { id: bigButton; BigButton { text: "Next" } }
	Component { id: mediumButton; MediumButton { text: "Next" } }
	Component { id: smallButton; SmallButton { text: "Next" } }
	Component { id: roundButton; RoundButton { icon.source: AppIcons.phone } }
	Component { id: checkableButton; CheckableButton { x: 20; y: 20; width: 55 } }

	function test_sizes_data() {
		return [
			{ tag: "big", component: bigButton, font: Typography.b1, side: 20, top: 11, icon: 24 },
			{ tag: "medium", component: mediumButton, font: Typography.b2, side: 16, top: 10, icon: 16 },
			{ tag: "small", component: smallButton, font: Typography.b3, side: 12, top: 6, icon: 14 }
		]
	}
	function test_sizes(data) {
		const button = createTemporaryObject(data.component, testCase)
		compare(button.textSize, data.font.pixelSize)
		compare(button.textWeight, data.font.weight)
		compare(button.leftPadding, Utils.getSizeWithScreenRatio(data.side))
		compare(button.rightPadding, Utils.getSizeWithScreenRatio(data.side))
		compare(button.topPadding, Utils.getSizeWithScreenRatio(data.top))
		compare(button.bottomPadding, Utils.getSizeWithScreenRatio(data.top))
		compare(button.icon.width, Utils.getSizeWithScreenRatio(data.icon))
		compare(button.icon.height, Utils.getSizeWithScreenRatio(data.icon))
		compare(button.radius, Math.ceil(button.height / 2))
		// A caller's own binding replaces the variant's.
		button.leftPadding = 3
		compare(button.leftPadding, 3)
	}

	function test_roundButtonIsACircle() {
		const button = createTemporaryObject(roundButton, testCase, { width: 40 })
		compare(button.height, 40)
		verify(button.radius > button.width / 2)
		compare(button.padding, Utils.getSizeWithScreenRatio(16))
		compare(button.textSize, Typography.p1s.pixelSize)
	}

	function test_checkableIconSize_data() {
		return [{ tag: "55 wide", width: 55, icon: 32 }, { tag: "100 wide", width: 100, icon: 58 }]
	}
	function test_checkableIconSize(data) {
		const button = createTemporaryObject(checkableButton, testCase, { width: data.width })
		compare(button.icon.width, data.icon)
		compare(button.icon.height, data.icon)
	}

	// Background by state, with and without a checked icon; press alone shows the hovered colour.
	function test_checkableBackground_data() {
		const scheme = ButtonStyle.checkable
		return [
			{ tag: "colour only", checkedIcon: "", rest: scheme.color.normal, hovered: scheme.color.hovered,
			  checked: scheme.color.pressed, checkedHovered: Qt.darker(scheme.color.pressed, 1.05) },
			{ tag: "second icon", checkedIcon: AppIcons.microphone, rest: scheme.color.normal, hovered: scheme.color.hovered,
			  checked: scheme.color.normal, checkedHovered: Qt.darker(scheme.color.normal, 1.05) }
		]
	}
	function test_checkableBackground(data) {
		const button = createTemporaryObject(checkableButton, testCase,
		                                     { iconUrl: AppIcons.phone, checkedIconUrl: data.checkedIcon })
		sameColor(button.backgroundColor, data.rest, "rest")
		compare(String(button.icon.source), AppIcons.phone)
		mouseMove(button, 10, 10)
		tryCompare(button, "hovered", true)
		sameColor(button.backgroundColor, data.hovered, "hovered")
		mousePress(button, 10, 10)
		sameColor(button.backgroundColor, data.hovered, "pressed shows hovered")
		mouseRelease(button, 10, 10)
		verify(button.checked)
		sameColor(button.backgroundColor, data.checkedHovered, "checked and hovered")
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
		tryCompare(button, "hovered", false)
		sameColor(button.backgroundColor, data.checked, "checked")
		compare(String(button.icon.source), data.checkedIcon.length > 0 ? data.checkedIcon : AppIcons.phone)
		sameColor(button.contentImageColor, DefaultStyle.grey_0, "icon")
		compare(button.Accessible.role, Accessible.Button)
	}

	function test_checkedIconOnly() {
		const button = createTemporaryObject(checkableButton, testCase, { checkedIconUrl: AppIcons.microphone })
		compare(String(button.icon.source), "")
		button.checked = true
		compare(String(button.icon.source), AppIcons.microphone)
	}

	// A caller's own icon keeps the check visible through the background alone.
	Component {
		id: ownIcon
		CheckableButton {
			width: 55
			icon.source: AppIcons.info
			icon.width: 20
		}
	}
	function test_callerIconReplacesVariant() {
		const button = createTemporaryObject(ownIcon, testCase, { iconUrl: AppIcons.phone })
		compare(String(button.icon.source), AppIcons.info)
		compare(button.icon.width, 20)
		button.checked = true
		compare(String(button.icon.source), AppIcons.info)
		sameColor(button.backgroundColor, ButtonStyle.checkable.color.pressed, "checked")
	}
}
