import QtQuick
import Vantrope

// The contacts family of the application settings with two LDAP servers, one
// of them with a URL too long for a line, and no CardDAV book.
SettingsPage {
	id: page
	defaultIndex: 3
	width: 1600
	height: 900

	property int stored: 0
	readonly property bool shotReady: familiesList.selectedIndex === defaultIndex && stored === urls.length
		&& rowCount() === urls.length
	readonly property var urls: ["ldap://directory.example.org",
		"ldaps://a-directory-server-with-a-rather-long-name.department.example.org:636/ou=people,dc=example,dc=org"]

	function find(item, name) {
		if (!item)
			return null
		if (item.objectName === name)
			return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = find(item.children[i], name)
			if (found)
				return found
		}
		return null
	}
	function rowCount() {
		const servers = find(find(page._layout, "ldapProvider"), "servers")
		return servers ? servers.count : -1
	}

	Repeater {
		model: page.urls
		delegate: Item {
			id: server
			required property string modelData
			property var gui: LdapGui {}
			Connections {
				target: server.gui.core
				function onServerUrlChanged() {
					server.gui.core.save()
				}
				function onSavedChanged() {
					// Every server stored: the list is read again.
					if (++page.stored === page.urls.length)
						page.openFamily(page.defaultIndex)
				}
			}
			Connections {
				target: server.gui
				function onCoreChanged() {
					server.gui.core.baseObject = "dc=example,dc=org"
					server.gui.core.serverUrl = server.modelData
				}
			}
		}
	}
}
