import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The scheme library: what each scheme reads, the light-border variants and
// the members shared between schemes.
TestCase {
	name: "ButtonStyle"

	function cleanup() {
		DefaultStyle.themeMode = "light"
		tryCompare(DefaultStyle, "dark", false)
	}

	// One row per scheme: the members that are present, read in both appearances.
	// A role name stands for the role; "#…" for the literal; "-" for absent.
	function test_schemes_data() {
		const t = "#00000000"
		return [
			{ tag: "main", color: ["main1_500_main", "main1_600", "main1_700", "-"], text: ["grey_0", "-", "grey_0"] },
			{ tag: "player", color: ["surface", "main1_100", "main1_500_main", "-"], image: ["main1_500_main", "-", "main1_500_main", "-"] },
			{ tag: "tertiary", color: ["main1_100", "main1_200", "main1_300", "-"], text: ["main1_500_main", "-", "main1_500_main"] },
			{ tag: "grey", color: ["main2_200", "main2_300", "main2_400", "-"], image: ["main2_500_main", "-", "main2_700", "-"] },
			{ tag: "phoneRed", color: ["danger_500_main", "danger_700", "danger_900", "-"], icon: "endCall" },
			{ tag: "phoneGreen", color: ["success_500_main", "success_700", "success_900", "-"], icon: "phone" },
			{ tag: "checkable", color: ["grey_500", "main2_400", "main2_400", "-"], image: ["grey_0", "-", "grey_0", "grey_0"], border: ["-", "main2_0"] },
			{ tag: "noBackgroundLight", color: [t, t, t, t], image: ["main2_200", "main2_300", "main2_400", "main1_500_main"], border: [t, "main2_900"] },
			{ tag: "noBackgroundRed", color: [t, t, t, "-"], image: ["danger_500_main", "danger_700", "danger_900", "danger_900"] },
			{ tag: "noBackgroundOrange", text: ["main1_500_main", "main1_600", "main1_700"] },
			{ tag: "popupButton", color: [t, "grey_100", "main2_300", "-"], text: ["main2_600", "main2_600", "main2_600"] },
			{ tag: "hoveredBackgroundRed", color: [t, "main2_100", "main2_100", "-"], text: ["danger_500_main", "danger_700", "danger_900"] },
			{ tag: "toast", text: ["success_500_main", "-", "success_700"], border: ["success_500_main", "main2_900"], noImage: true },
			{ tag: "securityToast", text: ["info_500_main", "-", "info_500_main"], border: ["info_500_main", "main2_900"] },
			{ tag: "securityToastError", text: ["danger_500_main", "-", "danger_500_main"], border: ["danger_500_main", "main2_900"] },
			{ tag: "whiteSelected", color: ["surface", "main2_100", "-", "-"], selected: "grey_200", noImage: true, noText: true },
			{ tag: "callControl", color: ["callControlSurface", "callControlHovered", "callControlHovered", "-"], border: ["-", "callForeground"] }
		]
	}
	function checkGroup(group, names, keys, label) {
		for (let i = 0; i < names.length; ++i) {
			const value = group[keys[i]]
			if (names[i] === "-")
				compare(value, undefined, label + "." + keys[i])
			else
				verify(Qt.colorEqual(value, names[i].charAt(0) === "#" ? names[i] : DefaultStyle[names[i]]),
				       label + "." + keys[i] + " is " + value)
		}
	}
	function checkScheme(data) {
		const scheme = ButtonStyle[data.tag]
		verify(scheme, data.tag)
		if (data.color)
			checkGroup(scheme.color, data.color, ["normal", "hovered", "pressed", "checked"], "color")
		if (data.text)
			checkGroup(scheme.text, data.text, ["normal", "hovered", "pressed"], "text")
		if (data.image)
			checkGroup(scheme.image, data.image, ["normal", "hovered", "pressed", "checked"], "image")
		if (data.border)
			checkGroup(scheme.borderColor, data.border, ["normal", "keybaordFocused"], "borderColor")
		if (data.icon)
			compare(scheme.iconSource, AppIcons[data.icon])
		if (data.selected)
			verify(Qt.colorEqual(scheme.color.selected, DefaultStyle[data.selected]))
		if (data.noImage)
			compare(scheme.image, undefined)
		if (data.noText)
			compare(scheme.text, undefined)
	}
	function test_schemes(data) {
		checkScheme(data)
		DefaultStyle.themeMode = "dark"
		tryCompare(DefaultStyle, "dark", true)
		checkScheme(data)
	}

	function test_secondaryFollowsTheAppearance() {
		const scheme = ButtonStyle.secondary
		verify(Qt.colorEqual(scheme.text.normal, DefaultStyle.main1_500_main))
		verify(Qt.colorEqual(scheme.image.hovered, DefaultStyle.main1_600))
		DefaultStyle.themeMode = "dark"
		tryCompare(DefaultStyle, "dark", true)
		for (const member of ["text", "image"]) {
			verify(Qt.colorEqual(scheme[member].normal, DefaultStyle.main2_700), member)
			verify(Qt.colorEqual(scheme[member].hovered, DefaultStyle.main2_700), member)
			verify(Qt.colorEqual(scheme[member].pressed, DefaultStyle.grey_0), member)
		}
	}

	// Light-border variants: own border (focus frame only), the base's very groups, a distinct object.
	function test_lightBorderVariants_data() {
		return [
			{ tag: "main", variant: "mainLightBorder" },
			{ tag: "phoneRed", variant: "phoneRedLightBorder", icon: "endCall" },
			{ tag: "phoneGreen", variant: "phoneGreenLightBorder", icon: "phone" },
			{ tag: "noBackground", variant: "noBackgroundLightBorder" }
		]
	}
	function test_lightBorderVariants(data) {
		const base = ButtonStyle[data.tag]
		const variant = ButtonStyle[data.variant]
		verify(variant !== base)
		verify(variant.color === base.color)
		verify(variant.text === base.text)
		verify(variant.image === base.image)
		compare(variant.borderColor.normal, undefined)
		verify(Qt.colorEqual(variant.borderColor.keybaordFocused, DefaultStyle.main2_0))
		compare(variant.iconSource, data.icon ? AppIcons[data.icon] : undefined)
	}

	function test_callControlSharesCheckable() {
		verify(ButtonStyle.callControl.text === ButtonStyle.checkable.text)
		verify(ButtonStyle.callControl.image === ButtonStyle.checkable.image)
		compare(ButtonStyle.hoveredBackgroundBis.text, undefined)
		compare(ButtonStyle.hoveredBackgroundBis.image, undefined)
	}
}
