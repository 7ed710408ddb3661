import QtQuick
import Vantrope

// The application settings with one family open, once the page has chosen it.
SettingsPage {
	id: page
	defaultIndex: 1
	width: 1600
	height: 900
	readonly property bool shotReady: familiesList.selectedIndex === defaultIndex
	Timer {
		interval: 50
		repeat: true
		running: !page.shotReady
		onTriggered: page.openFamily(page.defaultIndex)
	}
}
