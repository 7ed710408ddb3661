import QtQuick
import Vantrope

// The CardDAV editor of a listed book (with its delete button), above the contacts family.
SettingsPage {
	id: page
	defaultIndex: 3
	width: 1600
	height: 900

	property bool pushed: false
	readonly property bool shotReady: pushed && !page._layout.container.busy
	property var gui: CarddavGui {
		onCoreChanged: {
			core.displayName = "Team book"
			core.uri = "https://dav.example.org/alice/contacts/"
			page._layout.container.push(page._layout.layoutUrl("CarddavSettingsLayout"), {
				"titleText": qsTranslate("ContactsSettingsLayout", "settings_contacts_edit_carddav_server_title"),
				"model": page.gui,
				"container": page._layout.container,
				"isNew": false
			})
			page.pushed = true
		}
	}
}
