import QtQuick
import Vantrope

// The remote contact directories: the LDAP servers the search bar queries and
// the CardDAV address book synchronised with the local contacts. Their editors
// open above this layout on the settings menu's stack.
AbstractSettingsLayout {
	id: mainItem

	// The editors sit beside this layout, in the folder of the menu that shows it.
	function layoutUrl(name) {
		for (let item = mainItem.container; item; item = item.parent) {
			if (item.layoutsPath !== undefined)
				return item.layoutsPath + "/" + name + ".qml"
		}
		return Qt.resolvedUrl(name + ".qml")
	}
	// A server the SIP core does not know yet; it goes with this layout.
	function createGuiObject(name) {
		return Qt.createQmlObject("import Vantrope; " + name + "Gui{}", mainItem)
	}

	width: parent?.width
	contentModel: [{
		//: "LDAP servers"
		"title": qsTr("settings_contacts_ldap_title"),
		//: "Add your LDAP servers to be able to search in the magic search bar."
		"subTitle": qsTr("settings_contacts_ldap_subtitle"),
		"contentComponent": ldapParametersComponent,
		"hideTopMargin": true
	}, {
		//: "CardDAV address book"
		"title": qsTr("settings_contacts_carddav_title"),
		//: "Add a CardDAV address book to sync your Orvia contacts with a third-party address book."
		"subTitle": qsTr("settings_contacts_carddav_subtitle"),
		"contentComponent": cardDavParametersComponent,
		"hideTopMargin": true
	}]

	Component {
		id: ldapParametersComponent
		ContactsSettingsProviderLayout {
			id: ldapProvider
			objectName: "ldapProvider"
			//: "Add a LDAP server"
			addText: qsTr("settings_contacts_add_ldap_server_title")
			//: "Edit a LDAP server"
			editText: qsTr("settings_contacts_edit_ldap_server_title")
			//: "Edit the LDAP server %1"
			accessibleEditButtonText: qsTr("edit_ldap_server_accessible_name")
			//: "Use the LDAP server %1"
			accessibleUseButtonText: qsTr("use_ldap_server_accessible_name")
			proxyModel: LdapProxy {
				// Once the new server is stored, the next Add starts another one.
				onModelReset: {
					if (!mainItem)
						return
					const kept = ldapProvider.newItemGui
					if (kept && kept.core && kept.core.saved)
						ldapProvider.newItemGui = mainItem.createGuiObject("Ldap")
				}
			}
			newItemGui: mainItem.createGuiObject("Ldap")
			settingsLayout: mainItem.layoutUrl("LdapSettingsLayout")
			owner: mainItem
			titleProperty: "serverUrl"
			supportsEnableDisable: true
			showAddButton: true
			Connections {
				target: mainItem
				function onSave() { ldapProvider.save() }
				function onUndo() { ldapProvider.undo() }
			}
		}
	}
	Component {
		id: cardDavParametersComponent
		ContactsSettingsProviderLayout {
			id: carddavProvider
			objectName: "carddavProvider"
			//: "Add a CardDAV address book"
			addText: qsTr("settings_contacts_add_carddav_server_title")
			//: "Edit a CardDAV address book"
			editText: qsTr("settings_contacts_edit_carddav_server_title")
			//: "Edit the CardDAV address book %1"
			accessibleEditButtonText: qsTr("edit_cardav_server_accessible_name")
			//: "Use the CardDAV address book %1"
			accessibleUseButtonText: qsTr("use_cardav_server_accessible_name")
			// This page adds one address book at most.
			proxyModel: CarddavProxy {
				// Its list may answer after the page is gone.
				onModelReset: {
					if (!mainItem)
						return
					carddavProvider.showAddButton = count === 0
					carddavProvider.newItemGui = mainItem.createGuiObject("Carddav")
				}
			}
			newItemGui: mainItem.createGuiObject("Carddav")
			settingsLayout: mainItem.layoutUrl("CarddavSettingsLayout")
			owner: mainItem
			titleProperty: "displayName"
			supportsEnableDisable: false
			showAddButton: false
			Connections {
				target: mainItem
				function onSave() { carddavProvider.save() }
				function onUndo() { carddavProvider.undo() }
			}
		}
	}
}
