import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest
import "../fixtures/shown.js" as Shown

// The contacts page and the top bar's suggestions over slapd (LDAP) and radicale
// (a CardDAV book) configured as the settings pages configure them: which
// section shows what, with LDAP contacts synchronised or not, directory text
// shown as text, and a contact created in the CardDAV book.
TestCase {
	id: testCase
	name: "ContactDirectories"
	when: windowShown

	Component {
		id: windowComponent
		MainWindow {
			visible: true
			geometryKey: ""
			splashDismissed: true
		}
	}
	Component { id: newLdap; LdapGui {} }
	Component { id: newBook; CarddavGui {} }
	LdapProxy { id: ldapServers }

	property var book: null
	property var window: null
	readonly property string markup: "<b>Mal</b> <img src='http://127.0.0.1:1/x.png'>"

	function card(uid, fullName, family, given, organization) {
		return "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:" + uid + "\r\nFN:" + fullName + "\r\nN:" + family + ";" + given
		     + ";;;\r\nORG:" + organization + "\r\nIMPP:sip:" + uid + "@127.0.0.1\r\nEND:VCARD\r\n"
	}

	function initTestCase() {
		verify(ContactPeers.registered())
		ContactPeers.clearContacts()
		ContactPeers.clearBook()
		verify(ContactPeers.writeCard("carla.vcf", card("carla", "Carla Book", "Book", "Carla", "Books Ltd")))
		verify(ContactPeers.writeCard("mal.vcf", card("mal", markup + " " + "m".repeat(10000), "Mal", "Mal", markup)))

		const ldap = newLdap.createObject(testCase)
		tryVerify(() => ldap.core !== null)
		ldap.core.serverUrl = ContactPeers.ldapUrl
		ldap.core.baseObject = ContactPeers.ldapBase
		ldap.core.bindDn = ContactPeers.ldapReader
		ldap.core.password = ContactPeers.ldapPassword
		ldap.core.sipAttribute = "uid"
		ldap.core.sipDomain = "orvia.test"
		ldap.core.delay = 0
		ldap.core.minCharacters = 0
		tryVerify(() => ldap.core.isValid())
		ldap.core.save()
		tryCompare(ldap.core, "saved", true, 10000)

		book = newBook.createObject(testCase)
		tryVerify(() => book.core !== null)
		book.core.displayName = "Radicale"
		book.core.uri = ContactPeers.carddavUrl
		book.core.username = ContactPeers.carddavUser
		book.core.password = ContactPeers.carddavPassword
		book.core.realm = ContactPeers.carddavRealm
		book.core.storeNewFriendsInIt = true
		book.core.save()
		tryCompare(testCase, "_bookSaved", true, 15000)
	}
	property bool _bookSaved: false
	Connections {
		target: testCase.book ? testCase.book.core : null
		function onSaved(success) { testCase._bookSaved = success }
	}
	function cleanupTestCase() {
		SettingsCpp.syncLdapContacts = false
		ldapServers.removeAllEntries()
		if (book)
			book.core.remove()
		ContactPeers.clearContacts()
		ContactPeers.useAsMainWindow(null)
	}
	function init() {
		UrlCatcher.clear()
	}
	function cleanup() {
		ContactPeers.useAsMainWindow(null)
	}

	// Keys go to the main window, not to the test's own.
	function key(k, modifiers) {
		ContactPeers.keyClick(window, k, modifiers || 0)
	}
	function typeText(text) {
		ContactPeers.keyClicks(window, text)
	}
	function openPage() {
		window = createTemporaryObject(windowComponent, testCase)
		ContactPeers.useAsMainWindow(window)
		tryVerify(() => window.stackView && window.stackView.currentItem
		          && window.stackView.currentItem.objectName === "mainPage", 10000)
		window.requestActivate()
		tryVerify(() => window.active, 5000)
		window.displayContactPage("")
		let page = null
		tryVerify(() => (page = findChild(window, "contactPage")) !== null, 5000)
		tryCompare(page.contactList, "loading", false, 10000)
		return page
	}
	// Laid out first: until its next layout the list still holds the items of rows that left, at
	// their old places.
	function names(section) {
		section.forceLayout()
		const found = []
		for (let i = 0; i < section.count; ++i)
			found.push(section.itemAtIndex(i) ? section.itemAtIndex(i).displayName : "?")
		return found
	}
	function search(page, text) {
		const bar = findChild(page, "contactSearchBar")
		bar.forceActiveFocus()
		key(Qt.Key_A, Qt.ControlModifier)
		key(Qt.Key_Delete)
		typeText(text)
		// The bar's pause, then the list's: the text arrives, then the results.
		tryCompare(page.contactList, "searchText", text.length > 0 ? text : "*", 5000)
		tryCompare(page.contactList, "loading", false, 10000)
	}

	function test_sectionsOverTheDirectories_data() {
		return [{ tag: "ldap not synchronised", sync: false }, { tag: "ldap synchronised", sync: true }]
	}
	function test_sectionsOverTheDirectories(data) {
		SettingsCpp.syncLdapContacts = data.sync
		tryCompare(SettingsCpp, "syncLdapContacts", data.sync)
		ContactPeers.addContact("Local Lou", ["sip:lou@127.0.0.1"], true)
		const page = openPage()
		const contacts = findChild(page.contactList, "contactsList")
		const suggestions = findChild(page.contactList, "suggestionsList")
		// Local and CardDAV contacts while browsing; LDAP ones only when synchronised.
		tryVerify(() => names(contacts).indexOf("Carla Book") !== -1 && names(contacts).indexOf("Local Lou") !== -1, 15000,
		          JSON.stringify(names(contacts).map(n => n.substring(0, 12))))
		const ldapWhileBrowsing = () => names(contacts).some(n => n.startsWith("Person "))
		if (!data.sync)
			verify(!ldapWhileBrowsing())

		search(page, "Person 2")
		tryVerify(() => names(contacts).indexOf("Person 2") !== -1, 10000)
		verify(names(contacts).indexOf("Local Lou") === -1)
		compare(suggestions.count, 0)
		// Its details: the numbers the directory gives.
		Shown.clickShown(testCase, contacts.itemAtIndex(names(contacts).indexOf("Person 2")), 120, 20)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)
		const addresses = findChild(details, "addrList")
		tryVerify(() => addresses.count >= 2, 5000)
		verify(!findChild(details, "editButton").visible)
		verify(!findChild(details, "deleteEntry").visible)
		verify(findChild(details, "shareEntry").visible)

		// Synchronised, the directory's contacts found stay listed without a search text.
		search(page, "")
		tryVerify(() => names(contacts).indexOf("Local Lou") !== -1, 10000)
		if (data.sync)
			tryVerify(ldapWhileBrowsing, 10000)
		else
			verify(!ldapWhileBrowsing())
		// The book's own contacts stay for the next case.
		ContactPeers.removeContact("Local Lou")
		SettingsCpp.syncLdapContacts = false
	}

	// The top bar lists every source under its own text, the call buttons on each row.
	function test_topBarSuggestions() {
		SettingsCpp.syncLdapContacts = false
		const page = openPage()
		const bar = findChild(window, "magicSearchBar")
		bar.forceActiveFocus()
		typeText("Person 1")
		const popup = findChild(window, "suggestionsPopup")
		tryCompare(popup, "visible", true)
		const list = popup.list
		tryCompare(list, "searchText", "Person 1", 5000)
		tryCompare(list, "loading", false, 10000)
		const contacts = findChild(list, "contactsList")
		tryVerify(() => names(contacts).indexOf("Person 1") !== -1, 10000)
		const row = contacts.itemAtIndex(names(contacts).indexOf("Person 1"))
		verify(findChild(row, "callButton").visible)
		// Drawn inside the popup's frame, under the bar.
		const inFrame = row.mapToItem(popup.background, 0, 0)
		verify(inFrame.y >= 0 && inFrame.y + row.height <= popup.background.height, JSON.stringify(inFrame))
		// Without a menu the row makes no menu button.
		compare(findChild(row, "friendPopup"), null)
		// The row is not selected by the pointer, nor marked under it; its buttons still work.
		mouseMove(row, 60, row.height / 2)
		mouseClick(row, 60, row.height / 2)
		compare(list.highlightedContact, null)
		verify(!row.isSelected && !row.isLastHovered)
		for (const button of ["callButton", "videoCallButton", "chatButton"])
			verify(findChild(row, button).enabled, button)
		// Enter calls the first contact shown.
		verify(list.getFirstContact() !== null)
		key(Qt.Key_A, Qt.ControlModifier)
		key(Qt.Key_Delete)
		tryCompare(popup, "visible", false)
	}

	// Outside text from the CardDAV book stays text in the list and the details.
	function test_directoryTextIsText() {
		const page = openPage()
		const contacts = findChild(page.contactList, "contactsList")
		let at = -1
		tryVerify(() => (at = names(contacts).findIndex(n => n.indexOf("Mal") !== -1)) !== -1, 15000)
		const row = contacts.itemAtIndex(at)
		const shown = findChild(row, "displayNameText")
		compare(shown.textFormat, Text.PlainText)
		compare(shown.lineCount, 1)
		let other = null
		tryVerify(() => (other = contacts.itemAtIndex(at === 0 ? 1 : 0)) !== null, 5000)
		compare(row.height, other.height)
		Shown.clickShown(testCase, row, 120, 20)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)
		const name = findChild(details, "contactName")
		verify(name.text.indexOf("<img") === -1, name.text)
		compare(name.lineCount, 1)
		compare(findChild(details, "companyText").text, markup)
		compare(findChild(details, "companyText").textFormat, Text.PlainText)
	}

	// A contact made in the page goes to the book that takes new contacts: radicale holds its card.
	function test_createInTheBook() {
		const page = openPage()
		mouseClick(findChild(page, "createContactButton"))
		let form = null
		tryVerify(() => (form = page.rightPanelStackView.currentItem) && form.objectName === "contactEdition", 5000)
		const type = (name, text) => {
			const field = findChild(form, name)
			field.forceActiveFocus()
			tryVerify(() => field.activeFocus)
			key(Qt.Key_A, Qt.ControlModifier)
			key(Qt.Key_Delete)
			typeText(text)
			tryCompare(field, "text", text)
		}
		type("givenNameEdit", "Dora")
		type("familyNameEdit", "Dav")
		type("newAddressTextField", "sip:dora@127.0.0.1")
		key(Qt.Key_Return)
		tryCompare(findChild(form, "newAddressTextField"), "text", "")
		mouseClick(findChild(form, "saveButton"))
		tryVerify(() => page.rightPanelStackView.currentItem.objectName !== "contactEdition", 10000,
		          findChild(form, "addressesErrorText").text + findChild(form, "givenName").errorMessage)
		tryVerify(() => page.selectedContact && page.selectedContact.core.fullName === "Dora Dav", 10000,
		          JSON.stringify(names(findChild(page.contactList, "contactsList")).map(n => n.substring(0, 12))) + ContactPeers.whereIs("Dora Dav"))
		tryVerify(() => ContactPeers.bookCards().some(c => c.indexOf("FN:Dora Dav") !== -1), 15000,
		          ContactPeers.whereIs("Dora Dav"))
	}
}
