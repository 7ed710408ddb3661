import QtQuick
import QtTest
import Qt.labs.settings
import Vantrope
import SettingsCpp
import OrviaTest

// The palette follows the stored mode, the desktop's colour scheme (through the
// portal, live) and the configured theme key.
TestCase {
	name: "Palette"

	function setScheme(scheme) {
		FakePortal.setColorScheme(scheme)
	}

	function setTheme(key) {
		SettingsCpp.themeMainColor = key
		tryCompare(SettingsCpp, "themeMainColor", key, 10000)
	}

	function cleanup() {
		DefaultStyle.themeMode = "system"
		setScheme(2)
		tryCompare(DefaultStyle, "dark", false, 10000)
	}

	function test_modes_data() {
		return [
			{ tag: "system on a dark desktop", mode: "system", scheme: 1, dark: true },
			{ tag: "system on a light desktop", mode: "system", scheme: 2, dark: false },
			{ tag: "dark on a light desktop", mode: "dark", scheme: 2, dark: true },
			{ tag: "light on a dark desktop", mode: "light", scheme: 1, dark: false },
			{ tag: "exact words only", mode: "Dark", scheme: 1, dark: false },
			{ tag: "empty mode", mode: "", scheme: 1, dark: false }
		]
	}

	function test_modes(data) {
		setScheme(data.scheme)
		DefaultStyle.themeMode = data.mode
		tryCompare(DefaultStyle, "dark", data.dark, 10000)
		compare(DefaultStyle.surface, data.dark ? Qt.color("#142030") : Qt.color("#FFFFFF"))
		compare(DefaultStyle.main2_600, data.dark ? "#C6D4E4" : "#4E6074")
	}

	// In "system" mode a change of the desktop's scheme re-colours at once.
	function test_systemSchemeFollowedLive() {
		DefaultStyle.themeMode = "system"
		setScheme(1)
		tryCompare(DefaultStyle, "surface", Qt.color("#142030"), 10000)
		setScheme(2)
		tryCompare(DefaultStyle, "surface", Qt.color("#FFFFFF"), 10000)
	}

	Component {
		id: storedAppearance
		Settings {
			category: "Appearance"
		}
	}

	// The mode reaches the settings store, where the next start reads it.
	function test_modeIsStored() {
		const stored = createTemporaryObject(storedAppearance, this)
		DefaultStyle.themeMode = "dark"
		// Written after a short delay, as the settings type does.
		tryVerify(() => stored.value("theme") === "dark", 10000)
	}

	function test_fixedRoles() {
		for (const mode of ["light", "dark"]) {
			DefaultStyle.themeMode = mode
			compare(DefaultStyle.callBackground, Qt.color("#0D1623"), mode)
			compare(DefaultStyle.grey_0, "#FFFFFF", mode)
			compare(DefaultStyle.grey_1000, "#000000", mode)
			compare(DefaultStyle.success_700, "#377d71", mode)
		}
		compare(DefaultStyle.background, DefaultStyle.callBackground)
	}

	// Accents follow the theme key in both modes; the light shades only in light mode.
	function test_themes() {
		setTheme("purple")
		DefaultStyle.themeMode = "light"
		compare(DefaultStyle.main1_100, "#FFD6FF")
		compare(DefaultStyle.main1_500_main, "#800080")
		DefaultStyle.themeMode = "dark"
		compare(DefaultStyle.main1_100, "#173356")
		compare(DefaultStyle.main1_500_main, "#800080")
		compare(DefaultStyle.main1_700, "#520052")
		for (const key of ["Orange", "nope", "purple", "toString", ""]) {
			SettingsCpp.themeMainColor = key
			if (key !== "")
				tryCompare(SettingsCpp, "themeMainColor", key, 10000)
			tryCompare(DefaultStyle, "main1_500_main", key === "purple" ? "#800080" : "#0A67FF", 10000)
		}
		setTheme("orvia")
	}

	function test_themeTable() {
		const keys = Object.keys(Themes.themes).sort()
		compare(keys, ["blue", "green", "orange", "orvia", "pink", "purple", "red", "yellow"])
		for (const key of keys)
			compare(Object.keys(Themes.themes[key]).sort(),
			        ["main100", "main200", "main300", "main500", "main600", "main700"], key)
		compare(Themes.themes.red.main300, "#F5B53A")
	}
}
