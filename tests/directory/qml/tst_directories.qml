import QtQuick
import QtTest
import Vantrope 1.0

// The directory types as the contacts settings page uses them from QML: a new
// configuration edited through its write-through properties, and the lists.
TestCase {
	name: "Directories"

	LdapProxy { id: ldapServers }
	CarddavProxy { id: addressBooks }

	Component { id: newLdap; LdapGui {} }
	Component { id: newBook; CarddavGui {} }

	function test_ldapFieldsComeBackFromTheModel() {
		var gui = createTemporaryObject(newLdap, this)
		// The configuration comes from the SIP thread after the handle.
		tryVerify(function() { return gui.core !== null })
		compare(gui.core.delay, 2000)
		compare(gui.core.saved, false)
		gui.core.serverUrl = "ldap://qml.example"
		gui.core.baseObject = "dc=qml"
		tryCompare(gui.core, "serverUrl", "ldap://qml.example")
		tryCompare(gui.core, "baseObject", "dc=qml")
		verify(gui.core.isValid())
		gui.core.save()
		tryCompare(gui.core, "saved", true)
		ldapServers.updateView()
		tryCompare(ldapServers, "count", 1)
		compare(ldapServers.getAt(0).core.serverUrl, "ldap://qml.example")
		ldapServers.removeAllEntries()
		compare(ldapServers.count, 0)
	}

	function test_newAddressBook() {
		var gui = createTemporaryObject(newBook, this)
		tryVerify(function() { return gui.core !== null })
		compare(gui.core.displayName, "")
		compare(gui.core.storeNewFriendsInIt, false)
		gui.core.displayName = "Work"
		verify(!gui.core.isValid())
		gui.core.uri = "dav.example"
		verify(gui.core.isValid())
		compare(addressBooks.count, 0)
	}
}
