import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import QtQuick.Layouts
import Vantrope
import CustomControls 1.0
import SettingsCpp
import OrviaTest
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The push button over the colour schemes: state colours and their fallbacks,
// keys, keyboard-focus frame, disabled look, content kinds and tool tips.
TestCase {
	id: testCase
	name: "Button"
	when: windowShown
	// A test case is hidden by default: the controls under test must be shown to take the pointer.
	visible: true
	width: 400
	height: 300

	// Key presses the focused control left alone.
	property int keysPassedOn: 0
	Keys.onPressed: ++keysPassedOn

	function findIn(list, predicate) {
		for (let i = 0; i < list.length; ++i)
			if (predicate(list[i]))
				return list[i]
		return null
	}
	function sameColor(actual, expected, message) {
		verify(Qt.colorEqual(actual, expected), message + ": " + actual + " is not " + expected)
	}
	function role(name) {
		return DefaultStyle[name]
	}

	Component {
		id: buttonComponent
		Button {
			property int clicks: 0
			property int toggles: 0
			x: 20
			y: 20
			width: 160
			height: 40
			text: "Call"
			onClicked: ++clicks
			onToggled: ++toggles
		}
	}
	Component {
		id: autoSized
		Button {
			text: "Call"
		}
	}
	Component {
		id: plainItem
		Control.Button {
			x: 250
			y: 20
			width: 60
			height: 40
		}
	}

	// The scheme is assigned, not passed as an initial property: that would copy
	// it, and the copy neither follows the palette nor is the library's object.
	function makeButton(properties) {
		const initial = Object.assign({}, properties || {})
		const style = initial.style
		delete initial.style
		const button = createTemporaryObject(buttonComponent, testCase, initial)
		verify(button)
		if (style !== undefined)
			button.style = style
		return button
	}

	function cleanup() {
		DefaultStyle.themeMode = "light"
		tryCompare(DefaultStyle, "dark", false)
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
	}

	// Colours by state for a few schemes, each missing entry taking its fallback.
	// A value is a palette role, "#…" a literal, or [role, factor] for Qt.darker.
	function test_stateColours_data() {
		return [
			{ tag: "no scheme", style: undefined,
			  normal: "main1_500_main", hovered: ["main1_500_main", 1.05], pressed: ["main1_500_main", 1.1],
			  text: "grey_0", textHovered: ["grey_0", 1.05], textPressed: ["grey_0", 1.1],
			  image: "main2_600", imageHovered: ["main2_600", 1.05], imagePressed: ["main2_600", 1.1] },
			{ tag: "unknown scheme", style: ButtonStyle.noSuchScheme,
			  normal: "main1_500_main", hovered: ["main1_500_main", 1.05], pressed: ["main1_500_main", 1.1],
			  text: "grey_0", textHovered: ["grey_0", 1.05], textPressed: ["grey_0", 1.1],
			  image: "main2_600", imageHovered: ["main2_600", 1.05], imagePressed: ["main2_600", 1.1] },
			{ tag: "main", style: ButtonStyle.main,
			  normal: "main1_500_main", hovered: "main1_600", pressed: "main1_700",
			  text: "grey_0", textHovered: ["grey_0", 1.05], textPressed: "grey_0",
			  image: "grey_0", imageHovered: ["grey_0", 1.05], imagePressed: "grey_0" },
			{ tag: "noBackground keeps the transparent literal", style: ButtonStyle.noBackground,
			  normal: "#00000000", hovered: "#00000000", pressed: "#00000000",
			  text: "main2_600", textHovered: "main2_700", textPressed: "main2_800",
			  image: "main2_600", imageHovered: "main2_700", imagePressed: "main2_800" },
			{ tag: "hoveredBackgroundBis has no text or image", style: ButtonStyle.hoveredBackgroundBis,
			  normal: "#00000000", hovered: "main2_100", pressed: "main2_100",
			  text: "grey_0", textHovered: ["grey_0", 1.05], textPressed: ["grey_0", 1.1],
			  image: "main2_600", imageHovered: ["main2_600", 1.05], imagePressed: ["main2_600", 1.1] },
			{ tag: "numericPad has no image group", style: ButtonStyle.numericPad,
			  normal: "surface", hovered: "grey_200", pressed: "grey_300",
			  text: "main2_600", textHovered: ["main2_600", 1.05], textPressed: "main2_700",
			  image: "main2_600", imageHovered: ["main2_600", 1.05], imagePressed: ["main2_600", 1.1] }
		]
	}
	function expected(value) {
		if (Array.isArray(value))
			return Qt.darker(role(value[0]), value[1])
		return value.charAt(0) === "#" ? value : role(value)
	}
	function test_stateColours(data) {
		const button = makeButton({ style: data.style })
		sameColor(button.backgroundColor, expected(data.normal), "normal background")
		sameColor(button._textStateColor, expected(data.text), "normal text")
		sameColor(button.colorizationColor, expected(data.image), "normal icon")
		mouseMove(button, 10, 10)
		tryCompare(button, "hovered", true)
		sameColor(button.backgroundColor, expected(data.hovered), "hovered background")
		sameColor(button._textStateColor, expected(data.textHovered), "hovered text")
		sameColor(button.colorizationColor, expected(data.imageHovered), "hovered icon")
		mousePress(button, 10, 10)
		sameColor(button.backgroundColor, expected(data.pressed), "pressed wins over hovered")
		sameColor(button._textStateColor, expected(data.textPressed), "pressed text")
		sameColor(button.colorizationColor, expected(data.imagePressed), "pressed icon")
		mouseRelease(button, 10, 10)
		compare(button.clicks, 1)
	}

	function test_defaultBorders() {
		const button = makeButton()
		sameColor(button.borderColor, "transparent", "normal border")
		sameColor(button.keyboardFocusedBorderColor, role("main2_900"), "keyboard border")
		compare(String(button.icon.source), "")
	}

	// checkable: checked takes the pressed colour when the scheme has no checked one;
	// checked without checkable changes nothing.
	function test_checkedColours() {
		const button = makeButton({ style: ButtonStyle.checkable, checked: true })
		sameColor(button.backgroundColor, role("grey_500"), "checked without checkable")
		button.checkable = true
		sameColor(button.backgroundColor, role("main2_400"), "checked background from pressed")
		sameColor(button.colorizationColor, role("grey_0"), "checked icon")
		sameColor(button._textStateColor, role("grey_0"), "checked shows the pressed text")
		const plain = makeButton({ checkable: true, checked: true })
		sameColor(plain.backgroundColor, Qt.darker(role("main1_500_main"), 1.1), "fallback checked background")
		sameColor(plain._textStateColor, Qt.darker(role("grey_0"), 1.1), "fallback pressed text when checked")
	}

	// The secondary scheme follows the appearance itself; the others through their roles.
	function test_liveRecolouring() {
		const secondary = makeButton({ style: ButtonStyle.secondary })
		const main = makeButton({ style: ButtonStyle.main, y: 80 })
		sameColor(secondary._textStateColor, role("main1_500_main"), "light text")
		DefaultStyle.themeMode = "dark"
		tryCompare(DefaultStyle, "dark", true)
		sameColor(secondary._textStateColor, role("main2_700"), "dark text")
		sameColor(secondary.colorizationColor, role("main2_700"), "dark icon")
		sameColor(secondary.backgroundColor, Qt.color("#142030"), "dark surface")
		const oldTheme = SettingsCpp.themeMainColor
		const before = Qt.color(main.backgroundColor)
		const other = Object.keys(Themes.themes).find(key => !Qt.colorEqual(Themes.themes[key].main500, before))
		SettingsCpp.themeMainColor = other
		tryVerify(() => Qt.colorEqual(main.backgroundColor, Themes.themes[other].main500), 10000)
		SettingsCpp.themeMainColor = oldTheme
		tryVerify(() => Qt.colorEqual(main.backgroundColor, before), 10000)
	}

	function test_radius_data() {
		return [{ tag: "40", height: 40, radius: 20 }, { tag: "41", height: 41, radius: 21 }, { tag: "0", height: 0, radius: 0 }]
	}
	function test_radius(data) {
		compare(makeButton({ height: data.height }).radius, data.radius)
	}

	// Space activates once, and a checkable button toggles once. Return and Enter are not the
	// button's: they go on to the item around it, as a window's dial pad needs keypad Enter.
	function test_keys_data() {
		return [{ tag: "Space", key: Qt.Key_Space, clicks: 1 }, { tag: "Return", key: Qt.Key_Return, clicks: 0 },
		        { tag: "Enter", key: Qt.Key_Enter, clicks: 0 },
		        { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, clicks: 0 }]
	}
	function test_keys(data) {
		const button = makeButton()
		button.forceActiveFocus(Qt.TabFocusReason)
		const before = keysPassedOn
		keyClick(data.key, data.modifiers ?? Qt.NoModifier)
		compare(button.clicks, data.clicks)
		compare(keysPassedOn - before, 1 - data.clicks)
		const toggle = makeButton({ checkable: true, y: 80 })
		toggle.forceActiveFocus(Qt.TabFocusReason)
		keyClick(data.key, data.modifiers ?? Qt.NoModifier)
		compare(toggle.clicks, data.clicks)
		compare(toggle.toggles, data.clicks)
		compare(toggle.checked, data.clicks === 1)
		keyClick(Qt.Key_Escape)
		keyClick(Qt.Key_A)
		compare(toggle.clicks, data.clicks)
	}

	// An assistive tool's Press, offered once, is one click, after one toggle on a checkable button,
	// whose Toggle is the same click; a disabled button takes none. Pressed twice, a checkable
	// button is back as it was.
	function test_accessiblePress_data() {
		return [
			{ tag: "push button", properties: {}, clicks: 1, toggles: 0, checked: false },
			{ tag: "checkable", properties: { checkable: true }, clicks: 1, toggles: 1, checked: true },
			{ tag: "checkable, twice", properties: { checkable: true }, presses: 2, clicks: 2, toggles: 2, checked: false },
			{ tag: "checkable, Toggle", properties: { checkable: true }, action: "Toggle", clicks: 1, toggles: 1,
			  checked: true },
			{ tag: "disabled", properties: { enabled: false }, clicks: 0, toggles: 0, checked: false }
		]
	}
	function test_accessiblePress(data) {
		const button = makeButton(data.properties)
		const actions = AccessibleActions.actions(button)
		compare(actions.filter(action => action === "Press").length, 1, actions)
		for (let i = 0; i < (data.presses || 1); ++i)
			verify(AccessibleActions.act(button, data.action ?? ""), data.action + " in " + actions)
		compare(button.clicks, data.clicks)
		compare(button.toggles, data.toggles)
		compare(button.checked, data.checked)
	}

	// A button that acts on press is activated once by each way of pressing it: by the pointer
	// before the release, and by Space or a screen reader's Press; a disabled one by none, and
	// Return and Enter not at all. Its click, still emitted on the pointer's and Space's release,
	// is not also one.
	function test_actsOnPress_data() {
		return [
			{ tag: "pointer", way: "pointer", activations: 1 },
			{ tag: "Space", way: "key", key: Qt.Key_Space, activations: 1 },
			{ tag: "Return", way: "key", key: Qt.Key_Return, activations: 0 },
			{ tag: "Enter", way: "key", key: Qt.Key_Enter, activations: 0 },
			{ tag: "Press", way: "reader", activations: 1 },
			{ tag: "Press, disabled", way: "reader", enabled: false, activations: 0 }
		]
	}
	function test_actsOnPress(data) {
		const button = makeButton({ actsOnPress: true, enabled: data.enabled ?? true })
		let activations = 0
		button.activated.connect(() => ++activations)
		if (data.way === "pointer") {
			mousePress(button)
			compare(activations, 1)
			mouseRelease(button)
		} else if (data.way === "key") {
			button.forceActiveFocus(Qt.TabFocusReason)
			keyClick(data.key)
		} else {
			verify(AccessibleActions.act(button))
		}
		compare(activations, data.activations)
		compare(button.clicks, data.way === "pointer" || data.key === Qt.Key_Space ? 1 : 0)
	}

	function test_accessibleName() {
		const button = makeButton()
		compare(button.Accessible.name, "Call")
		button.text = "Hang up"
		compare(button.Accessible.name, "Hang up")
	}

	function backgroundRectangle(button) {
		return button.background.item.children[0]
	}

	// The thick frame shows for Tab and Backtab focus only.
	function test_keyboardFocusFrame() {
		const first = createTemporaryObject(plainItem, testCase)
		const button = makeButton({ style: ButtonStyle.secondary })
		const frame = backgroundRectangle(button)
		mouseClick(button, 10, 10)
		verify(button.activeFocus)
		verify(!button.keyboardFocus)
		compare(frame.border.width, 1)
		sameColor(frame.border.color, role("main1_500_main"), "normal border")
		first.forceActiveFocus()
		keyClick(Qt.Key_Tab)
		verify(button.activeFocus)
		verify(button.keyboardFocus)
		compare(frame.border.width, 3)
		sameColor(frame.border.color, role("main2_900"), "keyboard border")
		first.forceActiveFocus()
		compare(frame.border.width, 1)
		button.forceActiveFocus(Qt.BacktabFocusReason)
		compare(frame.border.width, 3)
		first.forceActiveFocus()
		button.forceActiveFocus(Qt.OtherFocusReason)
		compare(frame.border.width, 1)
	}

	function test_disabledVeil_data() {
		return [
			{ tag: "light colour: white veil", color: "#EEEEEE", veil: true, veilRole: "grey_0" },
			{ tag: "dark colour: grey veil", color: "#202020", veil: true, veilRole: "grey_400" },
			{ tag: "transparent: no veil", color: "#00000000", veil: false }
		]
	}
	function test_disabledVeil(data) {
		const button = makeButton({ color: data.color, enabled: false })
		button.icon.source = AppIcons.phone
		const veil = findIn(button.children, child => child.opacity === 0.5 && child.radius === button.radius)
		verify(veil)
		compare(veil.visible, data.veil)
		if (data.veil)
			sameColor(veil.color, role(data.veilRole), "veil")
		mouseMove(button, 10, 10)
		verify(!button.hovered)
	}

	function contentKind(button) {
		const item = button.contentItem.item
		if (!item)
			return "empty"
		if (item.imageSource !== undefined)
			return "image"
		if (item.children.length === 1 && item.children[0] instanceof Row)
			return "image and text"
		return item.font !== undefined ? "text" : "unknown"
	}
	// The text item of a text or icon-and-text content.
	function label(button) {
		const item = button.contentItem.item
		return contentKind(button) === "text" ? item : item.children[0].children[1]
	}

	// The content follows text and icon; the same kind keeps its item.
	function test_contentKinds() {
		const button = makeButton()
		compare(contentKind(button), "text")
		const textItem = button.contentItem.item
		button.text = "Hang up"
		compare(button.contentItem.item, textItem)
		compare(label(button).text, "Hang up")
		button.icon.source = AppIcons.phone
		compare(contentKind(button), "image and text")
		button.text = ""
		compare(contentKind(button), "image")
		button.enabled = false
		const overlay = findIn(button.contentItem.item.children, child => child instanceof Loader && child.item instanceof EffectImage)
		verify(overlay && overlay.item.visible)
		button.icon.source = ""
		compare(contentKind(button), "empty")
	}

	// A text button is as wide as its line and paddings; an icon-and-text one adds icon and spacing.
	function test_implicitSize() {
		const button = createTemporaryObject(autoSized, testCase)
		const line = label(button).implicitWidth
		compare(button.implicitWidth, line + button.leftPadding + button.rightPadding)
		button.icon.source = AppIcons.phone
		button.icon.width = 24
		button.icon.height = 24
		tryCompare(button, "implicitWidth", 24 + button.spacing + Math.ceil(line) + button.leftPadding + button.rightPadding)
	}

	// Bold on hover only for noBackground and noBackgroundRed themselves.
	function test_boldRule_data() {
		return [
			{ tag: "noBackground", style: ButtonStyle.noBackground, bold: true },
			{ tag: "noBackgroundRed", style: ButtonStyle.noBackgroundRed, bold: true },
			{ tag: "noBackgroundLightBorder", style: ButtonStyle.noBackgroundLightBorder, bold: false },
			{ tag: "main", style: ButtonStyle.main, bold: false }
		]
	}
	function test_boldRule(data) {
		const button = makeButton({ style: data.style })
		verify(!label(button).font.bold)
		mouseMove(button, 10, 10)
		tryCompare(button, "hovered", true)
		compare(label(button).font.bold, data.bold)
	}

	// A cut text shows its whole text on hover; a hint shows the view's text.
	// The tool tip made under an item, or null while none is.
	function toolTipUnder(item) {
		const loader = findIn(item.children, child => child instanceof Loader && child.item instanceof ToolTip)
		return loader ? loader.item : null
	}
	function test_toolTips() {
		const button = makeButton({ text: "A caption far too long for this small button", width: 80 })
		const text = label(button)
		verify(text.implicitWidth > text.width)
		compare(text.lineCount, 1)
		verify(text.truncated)
		compare(toolTipUnder(text), null)
		mouseMove(button, 10, 10)
		tryVerify(() => toolTipUnder(text) !== null)
		const cut = toolTipUnder(text)
		compare(cut.text, button.text)
		compare(cut.delay, 500)
		compare(cut.contentItem.textFormat, Text.PlainText)
		tryCompare(cut, "opened", true, 2000)
		const hinted = makeButton({ y: 80 })
		hinted.Control.ToolTip.text = "Start a call"
		compare(toolTipUnder(hinted), null)
		mouseMove(hinted, 10, 10)
		tryVerify(() => toolTipUnder(hinted) !== null)
		const hint = toolTipUnder(hinted)
		compare(hint.text, "Start a call")
		compare(hint.delay, 500)
		tryCompare(hint, "opened", true, 2000)
		// Leaving the button closes the hint; a button without a hint shows none.
		const quiet = makeButton({ y: 140 })
		mouseMove(quiet, 10, 10)
		tryCompare(quiet, "hovered", true)
		compare(toolTipUnder(quiet), null)
		verify(toolTipUnder(hinted) === null)
	}

}
