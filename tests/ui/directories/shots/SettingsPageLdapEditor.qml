import QtQuick
import Vantrope

// The LDAP editor of a new server, above the contacts family.
SettingsPage {
	id: page
	defaultIndex: 3
	width: 1600
	height: 900

	property bool pushed: false
	readonly property bool shotReady: pushed && !page._layout.container.busy
	property var gui: LdapGui {
		onCoreChanged: {
			page._layout.container.push(page._layout.layoutUrl("LdapSettingsLayout"), {
				"titleText": qsTranslate("ContactsSettingsLayout", "settings_contacts_add_ldap_server_title"),
				"model": page.gui,
				"container": page._layout.container,
				"isNew": true
			})
			page.pushed = true
		}
	}
}
