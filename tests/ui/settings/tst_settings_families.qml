import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Qt.labs.settings
import Vantrope
import SettingsCpp
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The meetings, appearance and network layouts over the real settings: each
// row edits its setting, save and undo go to the settings, the theme applies at once.
TestCase {
	id: testCase
	name: "SettingsFamilies"
	when: windowShown
	visible: true
	width: 1200
	height: 600

	Component {
		id: stackComponent
		Control.StackView {
			anchors.fill: parent
		}
	}
	Component {
		id: storedAppearance
		Settings {
			category: "Appearance"
		}
	}

	function open(name) {
		const stack = createTemporaryObject(stackComponent, testCase)
		const layout = stack.push(Qt.resolvedUrl("qrc:/qt/qml/Vantrope/view/Page/Layout/Settings/" + name + ".qml"),
		                          { titleText: name, container: stack }, Control.StackView.Immediate)
		verify(layout)
		waitForRendering(layout)
		return layout
	}
	// The switch stands at the row's right end.
	function clickSwitch(row) {
		mouseClick(row, row.width - 15, row.height / 2)
	}
	function cleanup() {
		SettingsCpp.undo()
		DefaultStyle.themeMode = "system"
	}

	function test_meetingsLayout() {
		const layout = open("MeetingsSettingsLayout")
		const combo = findChild(layout, "conferenceLayoutCombo")
		compare(combo.count, 2)
		compare(SettingsCpp.conferenceLayouts.map(e => e.id), [0, 1])
		const start = combo.currentIndex
		verify(start === 0 || start === 1)
		verify(SettingsCpp.isSaved)
		combo.currentIndex = 1 - start
		compare(SettingsCpp.conferenceLayout.id, 1 - start)
		verify(!SettingsCpp.isSaved)
		// Do not save: the value comes back as it was.
		layout.undo()
		tryCompare(SettingsCpp, "isSaved", true)
		compare(SettingsCpp.conferenceLayout.id, start)
		compare(findChild(open("MeetingsSettingsLayout"), "conferenceLayoutCombo").currentIndex, start)

		const pastMeetings = findChild(layout, "showPastMeetingsSwitch")
		const shown = SettingsCpp.showPastMeetings
		clickSwitch(pastMeetings)
		compare(SettingsCpp.showPastMeetings, !shown)
		verify(!SettingsCpp.isSaved)
		mouseClick(findChild(layout, "saveButton"))
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		compare(SettingsCpp.showPastMeetings, !shown)
		// Put back for the next tests, through the same save.
		SettingsCpp.showPastMeetings = shown
		layout.save()
		tryCompare(SettingsCpp, "isSaved", true, 5000)
	}

	function test_networkLayout() {
		const layout = open("NetworkSettingsLayout")
		const row = findChild(layout, "ipv6Switch")
		const enabled = SettingsCpp.ipv6Enabled
		compare(row.checked, enabled)
		clickSwitch(row)
		compare(SettingsCpp.ipv6Enabled, !enabled)
		verify(!SettingsCpp.isSaved)
		layout.undo()
		tryCompare(SettingsCpp, "isSaved", true)
		compare(SettingsCpp.ipv6Enabled, enabled)
		compare(row.checked, enabled)
	}

	// A theme applies and is stored at once; the settings stay saved and the chosen button stands out.
	function test_displayLayout() {
		const layout = open("DisplaySettingsLayout")
		verify(!findChild(layout, "saveButton").visible)
		const stored = createTemporaryObject(storedAppearance, testCase)
		const dark = findChild(layout, "theme_dark")
		const system = findChild(layout, "theme_system")
		compare(system.style, ButtonStyle.main)
		mouseClick(dark)
		compare(DefaultStyle.themeMode, "dark")
		verify(DefaultStyle.dark)
		compare(DefaultStyle.surface, Qt.color("#142030"))
		verify(SettingsCpp.isSaved)
		compare(dark.style, ButtonStyle.main)
		compare(system.style, ButtonStyle.secondary)
		tryVerify(() => stored.value("theme") === "dark", 10000)
		mouseClick(findChild(layout, "theme_light"))
		verify(!DefaultStyle.dark)
		tryVerify(() => stored.value("theme") === "light", 10000)
	}
}
