import QtQuick
import QtQuick.Layouts
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// Icon-only and icon-and-label buttons, and the captioned button and tile.
TestCase {
	id: testCase
	name: "IconButtons"
	when: windowShown
	// A test case is hidden by default: the controls under test must be shown to take the pointer.
	visible: true
	width: 500
	height: 300

	function sameColor(actual, expected, message) {
		verify(Qt.colorEqual(actual, expected), message + ": " + actual + " is not " + expected)
	}
	function cleanup() {
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
	}

	Component {
		id: iconButton
		IconButton {
			x: 20; y: 20; width: 40; height: 40
			icon.source: AppIcons.phone
		}
	}
	Component {
		id: iconLabelButton
		IconLabelButton {
			x: 20; y: 100; width: 200; height: 40
			icon.source: AppIcons.phone
			text: "Call"
		}
	}
	Component {
		id: other
		IconButton { x: 300; y: 20; width: 40; height: 40 }
	}

	// Fill by state in the default scheme: focus lights an IconButton, not an IconLabelButton.
	function test_fillByState_data() {
		return [
			{ tag: "IconButton", component: iconButton, focusedFill: "main2_100" },
			{ tag: "IconLabelButton", component: iconLabelButton, focusedFill: "#00000000" }
		]
	}
	function fill(button) {
		return button instanceof IconLabelButton ? button.backgroundColor : button.background.color
	}
	function expected(value) {
		return value.charAt(0) === "#" ? value : DefaultStyle[value]
	}
	function test_fillByState(data) {
		const elsewhere = createTemporaryObject(other, testCase)
		const button = createTemporaryObject(data.component, testCase)
		sameColor(fill(button), "#00000000", "rest")
		compare(button.radius, Utils.getSizeWithScreenRatio(5))
		compare(button.icon.width, Utils.getSizeWithScreenRatio(24))
		mouseMove(button, 5, 5)
		tryCompare(button, "hovered", true)
		sameColor(fill(button), DefaultStyle.main2_100, "hovered")
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
		tryCompare(button, "hovered", false)
		elsewhere.forceActiveFocus()
		keyClick(Qt.Key_Backtab)
		verify(button.activeFocus)
		sameColor(fill(button), expected(data.focusedFill), "focused, not hovered")
		const frame = button instanceof IconLabelButton ? button.background.item.children[0] : button.background
		compare(frame.border.width, Utils.getSizeWithScreenRatio(3))
		sameColor(frame.border.color, DefaultStyle.main2_900, "keyboard frame")
		sameColor(button.contentImageColor, DefaultStyle.main2_500_main, "icon")
		// Space activates once, as for every button; Return is not a button's key.
		let clicks = 0
		button.clicked.connect(() => ++clicks)
		keyClick(Qt.Key_Return)
		compare(clicks, 0)
		keyClick(Qt.Key_Space)
		compare(clicks, 1)
	}

	function test_iconButtonShowsOnlyItsIcon() {
		const button = createTemporaryObject(iconButton, testCase, { text: "Hidden" })
		verify(button.contentItem instanceof EffectImage)
		compare(button.contentItem.imageWidth, button.icon.width)
		// Checked looks like unchecked.
		button.checkable = true
		button.checked = true
		sameColor(button.background.color, "#00000000", "checked")
		// Disabled: never hovered, icon at rest colour, no veil over a transparent colour.
		button.enabled = false
		mouseMove(button, 5, 5)
		verify(!button.hovered)
		sameColor(button.contentItem.colorizationColor, DefaultStyle.main2_500_main, "disabled icon")
	}

	function test_labelLayout_data() {
		return [{ tag: "icon first", inverse: false }, { tag: "icon last", inverse: true }]
	}
	function test_labelLayout(data) {
		const button = createTemporaryObject(iconLabelButton, testCase, { inverseLayout: data.inverse })
		const row = button.contentItem
		waitForRendering(button)
		const image = row.children[0]
		const label = row.children[1]
		verify(data.inverse ? image.x > label.x : image.x < label.x)
		compare(label.horizontalAlignment, Text.AlignLeft)
		compare(label.textFormat, Text.PlainText)
		compare(image.width, button.icon.width)
		// Checked: the background takes the checked fill, icon and label keep theirs.
		button.checkable = true
		button.checked = true
		sameColor(button.backgroundColor, DefaultStyle.main2_100, "checked fill")
		sameColor(label.color, DefaultStyle.main2_500_main, "checked label")
	}

	function test_longLabelElides() {
		const button = createTemporaryObject(iconLabelButton, testCase,
		                                     { width: 120, text: "<b>A label that is far too long</b>" })
		const label = button.contentItem.children[1]
		waitForRendering(button)
		compare(label.lineCount, 1)
		verify(label.truncated)
	}

	function test_labelBold_data() {
		return [
			{ tag: "noBackground", style: ButtonStyle.noBackground, bold: true },
			{ tag: "noBackgroundRed", style: ButtonStyle.noBackgroundRed, bold: true },
			{ tag: "noBackgroundLightBorder", style: ButtonStyle.noBackgroundLightBorder, bold: false },
			{ tag: "hoveredBackgroundRed", style: ButtonStyle.hoveredBackgroundRed, bold: false }
		]
	}
	function test_labelBold(data) {
		const button = createTemporaryObject(iconLabelButton, testCase)
		button.style = data.style
		const label = button.contentItem.children[1]
		verify(!label.font.bold)
		mouseMove(button, 5, 5)
		tryCompare(button, "hovered", true)
		compare(label.font.bold, data.bold)
		verify(button.shadowEnabled)
	}

	// Undefined image colours leave the icon in its own colours.
	function test_ownColours() {
		const button = createTemporaryObject(iconLabelButton, testCase,
		                                     { contentImageColor: undefined, hoveredImageColor: undefined })
		const image = button.contentItem.children[0]
		verify(!image.useColor)
		mouseMove(button, 5, 5)
		tryCompare(button, "hovered", true)
		verify(!image.useColor)
	}

	Component {
		id: labelButton
		LabelButton {
			label: "A caption much wider than the button"
			button.icon.source: AppIcons.phone
		}
	}
	function test_labelButton() {
		const made = createTemporaryObject(labelButton, testCase)
		waitForRendering(made)
		const button = made.button
		compare(button.width, Utils.getSizeWithScreenRatio(56))
		compare(button.height, Utils.getSizeWithScreenRatio(56))
		compare(button.Accessible.name, made.label)
		compare(made.text.text, made.label)
		fuzzyCompare(button.x + button.width / 2, made.width / 2, 1)
		sameColor(button.contentImageColor, DefaultStyle.main2_600, "icon")
		sameColor(button.color, DefaultStyle.main2_200, "grey scheme")
		made.label = ""
		compare(button.Accessible.name, "")
	}

	Component {
		id: helpTile
		HelpIconLabelButton {
			x: 20; y: 20
			property int clicks: 0
			iconSource: AppIcons.info
			title: "Diagnostics"
			onClicked: ++clicks
		}
	}
	function test_helpTileKeys_data() {
		return [
			{ tag: "Space", key: Qt.Key_Space, clicks: 1 },
			{ tag: "Return", key: Qt.Key_Return, clicks: 1 },
			{ tag: "Enter", key: Qt.Key_Enter, clicks: 1 },
			{ tag: "Escape", key: Qt.Key_Escape, clicks: 0 },
			{ tag: "letter", key: Qt.Key_A, clicks: 0 }
		]
	}
	function test_helpTileKeys(data) {
		const tile = createTemporaryObject(helpTile, testCase)
		const elsewhere = createTemporaryObject(other, testCase)
		elsewhere.forceActiveFocus()
		verify(!tile.shadowEnabled)
		keyClick(Qt.Key_Backtab)
		verify(tile.activeFocus)
		verify(tile.shadowEnabled)
		keyClick(data.key)
		compare(tile.clicks, data.clicks)
		elsewhere.forceActiveFocus()
		verify(!tile.shadowEnabled)
		mouseClick(tile, 5, 5)
		compare(tile.clicks, data.clicks + 1)
	}

	function test_helpTileTexts() {
		const tile = createTemporaryObject(helpTile, testCase, { width: 200 })
		const column = tile.contentItem.children[1]
		const subtitle = column.children[1]
		verify(!subtitle.visible)
		const oneLine = tile.height
		tile.subTitle = "A subtitle long enough to need more than two lines in a tile of two hundred pixels, "
		              + "and then some more words so that it is cut."
		verify(subtitle.visible)
		tryVerify(() => tile.height > oneLine)
		compare(subtitle.maximumLineCount, 2)
		tile.arrowImageVisible = true
		verify(tile.contentItem.children[3].visible)
		tile.enabled = false
		mouseClick(tile, 5, 5)
		compare(tile.clicks, 0)
	}
}
