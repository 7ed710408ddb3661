import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The all-contacts list on the local store: its sections, the two-step search,
// rows with outside text, the keyboard between sections and the row menu.
TestCase {
	id: testCase
	name: "ContactList"
	when: windowShown
	visible: true
	width: 520
	height: 640

	Component {
		id: listComponent
		AllContactListView {
			width: 500
			height: 600
		}
	}
	SignalSpy {
		id: searchSpy
		signalName: "searchTextChanged"
	}

	function make(properties) {
		const list = createTemporaryObject(listComponent, testCase, properties || {})
		verify(list)
		tryCompare(list, "loading", false, 10000)
		return list
	}
	// The list makes its rows at its next layout after its count changes. Until that layout it
	// still holds the items of rows that left, at their old places, their index already -1 and
	// their contact gone: laid out first, it holds only the rows of its model.
	function rowAt(section, index) {
		let row = null
		tryVerify(() => {
			section.forceLayout()
			return (row = section.itemAtIndex(index)) !== null
		}, 5000)
		return row
	}
	function rows(section) {
		const names = []
		for (let i = 0; i < section.count; ++i)
			names.push(rowAt(section, i).displayName)
		return names
	}
	function sections(list) {
		return {
			"favorites": findChild(list, "favoritesList"),
			"contacts": findChild(list, "contactsList"),
			"suggestions": findChild(list, "suggestionsList")
		}
	}

	function init() {
		ContactPeers.clearContacts()
		UrlCatcher.clear()
	}

	function test_sectionsAndTheTwoWaits() {
		ContactPeers.addContact("Anna Berg", ["sip:anna@127.0.0.1"], true)
		ContactPeers.addContact("anton Cole", ["sip:anton@127.0.0.1"])
		ContactPeers.addContact("Bob Dale", ["sip:bob@127.0.0.1", "sip:robert@127.0.0.1"])
		const list = make({ "hideSuggestions": true })
		const s = sections(list)
		tryCompare(s.contacts, "count", 3, 10000)
		compare(rows(s.contacts), ["Anna Berg", "anton Cole", "Bob Dale"])
		compare(rows(s.favorites), ["Anna Berg"])
		// One printed letter per run of equal lower-case initials.
		compare([0, 1, 2].map(i => findChild(rowAt(s.contacts, i), "initialText").opacity), [1, 0, 1])

		// Favourites go at the first key; the search waits for the pause and runs once.
		searchSpy.target = list
		searchSpy.clear()
		list.searchBarText = "r"
		list.searchBarText = "ro"
		compare(s.favorites.count, 0)
		tryCompare(list, "searchText", "ro")
		compare(searchSpy.count, 1)
		tryCompare(list, "loading", false, 10000)
		tryCompare(s.contacts, "count", 1)
		const bob = rowAt(s.contacts, 0)
		compare(bob.displayName, "Bob Dale")
		tryCompare(findChild(bob, "initialText"), "opacity", 1)
		// The address that matched, with the typed letters in bold.
		compare(bob.addressFromFilter, "sip:robert@127.0.0.1")
		verify(findChild(bob, "displayNameText").text.indexOf("<b>") === -1)

		// Clearing the bar searches everything and brings the favourites back at once.
		list.searchBarText = ""
		compare(s.favorites.model, findChild(list, "favoritesList").model)
		tryCompare(list, "searchText", "*")
		tryCompare(s.contacts, "count", 3, 10000)
		tryCompare(s.favorites, "count", 1)
		// The rows come back above Bob's, which reads the row above it again.
		compare(rows(s.contacts), ["Anna Berg", "anton Cole", "Bob Dale"])
		tryVerify(() => [0, 1, 2].map(i => findChild(rowAt(s.contacts, i), "initialText").opacity).join() === "1,0,1")

		// A row that leaves gives its item to the one that comes, which shows its own contact.
		for (const [text, name] of [["anna", "Anna Berg"], ["robert", "Bob Dale"]]) {
			list.searchBarText = text
			tryCompare(list, "searchText", text)
			tryCompare(list, "loading", false, 10000)
			tryVerify(() => s.contacts.count === 1 && rowAt(s.contacts, 0).displayName === name, 10000, name)
		}
	}

	function test_outsideTextStaysText() {
		const longName = "L" + "o".repeat(10000)
		ContactPeers.addContact("<b>Eve</b> <img src='http://127.0.0.1:1/x.png'> & Co", ["sip:eve@127.0.0.1"])
		ContactPeers.addContact(longName, ["sip:long@127.0.0.1"])
		ContactPeers.addContact("Plain", ["sip:plain@127.0.0.1"])
		const list = make()
		const contacts = sections(list).contacts
		tryCompare(contacts, "count", 3, 10000)
		const names = [0, 1, 2].map(i => findChild(rowAt(contacts, i), "displayNameText"))
		const eve = names.find(n => n.text.indexOf("Eve") !== -1)
		// Shown as written: plain text, or escaped around the bold search text.
		compare(eve.textFormat, Text.PlainText)
		verify(eve.text.startsWith("<b>Eve</b>"), eve.text)
		// Ten thousand letters stay on the row's one line.
		for (let i = 0; i < 3; ++i) {
			compare(rowAt(contacts, i).height, rowAt(contacts, 0).height)
			compare(names[i].lineCount, 1)
			verify(names[i].width <= contacts.width)
		}
		// Searched, the typed letters go bold and the rest of the name stays escaped.
		list.searchBarText = "Eve"
		tryCompare(list, "searchText", "Eve")
		tryCompare(list, "loading", false, 10000)
		tryCompare(contacts, "count", 1)
		const found = findChild(rowAt(contacts, 0), "displayNameText")
		compare(found.textFormat, Text.StyledText)
		verify(found.text.indexOf("<img") === -1, found.text)
		verify(found.text.replace(/\u2063/g, "").indexOf("&lt;b&gt;<b>Eve</b>&lt;/b&gt;") !== -1, found.text)
	}

	// A section taller than the scrolling area makes the rows below it only as they come into view.
	// A new search changes the rows at once, which a row still being made would outlast:
	// its view then cancels a row that no longer exists, with a warning.
	function test_newSearchWhileRowsAreMade() {
		for (let i = 10; i < 40; ++i)
			ContactPeers.addContact("Row " + i, ["sip:row" + i + "@127.0.0.1"])
		const list = make({ "hideSuggestions": true, "height": 200 })
		const contacts = sections(list).contacts
		tryVerify(() => contacts.count >= 20, 10000)
		// The rows' count comes before their layout, which would otherwise wait for the next frame.
		contacts.forceLayout()
		verify(contacts.height > 2 * list.height)
		for (const text of ["Row 1", "Row", "Row 2"]) {
			// Laid out now, and searched again before the event loop could finish a row.
			contacts.forceLayout()
			list.searchText = text
			tryCompare(list, "loading", false, 10000)
			tryVerify(() => contacts.count >= 10, 10000)
		}
		// Made in the scrolling area, and not below it.
		contacts.forceLayout()
		verify(contacts.itemAtIndex(0) !== null)
		compare(contacts.itemAtIndex(contacts.count - 1), null)
	}

	// Rows scrolled out serve the rows scrolled in: each shows its own contact and initial.
	function test_rowsMadeAgainWhileScrolling() {
		const name = i => String.fromCharCode(97 + Math.floor(i / 3)) + "x " + (10 + i)
		for (let i = 0; i < 30; ++i)
			ContactPeers.addContact(name(i), ["sip:row" + i + "@127.0.0.1"])
		const list = make({ "hideSuggestions": true, "height": 200 })
		const contacts = sections(list).contacts
		tryVerify(() => contacts.count >= 20, 10000)
		const first = rowAt(contacts, 0)
		const check = () => {
			contacts.forceLayout()
			let reused = false
			for (let i = 0; i < contacts.count; ++i) {
				const row = contacts.itemAtIndex(i)
				if (!row)
					continue
				reused = reused || (i > 0 && row === first)
				compare(row.displayName, name(i))
				compare(row.searchResultItem.core.fullName, name(i))
				compare(findChild(row, "initialText").opacity, i % 3 === 0 ? 1 : 0, name(i))
				verify(row.visible && row.height > 0, name(i))
			}
			return reused
		}
		check()
		let reused = false
		for (const y of [300, 700, 1100, 1500]) {
			// The place asked for: reaching the end shows the next page, which makes the list taller
			// after the scroll has stopped short of it.
			const target = Math.min(y, list.contentHeight - list.height)
			list.contentY = target
			tryVerify(() => Math.abs(list.contentY - target) < 1, 5000)
			reused = check() || reused
		}
		verify(reused, "no row was made again for another contact")
		// A row made again still follows its section: collapsed, it hides.
		contacts.expanded = false
		for (let i = 0; i < contacts.count; ++i) {
			const row = contacts.itemAtIndex(i)
			if (row)
				verify(!row.visible, name(i))
		}
	}

	function test_keyboardAcrossSections() {
		ContactPeers.addContact("Anna Berg", ["sip:anna@127.0.0.1"], true)
		ContactPeers.addContact("Bob Dale", ["sip:bob@127.0.0.1"])
		const list = make()
		const s = sections(list)
		tryCompare(s.contacts, "count", 2, 10000)
		s.contacts.selectIndex(0)
		compare(list.highlightedContact.core.fullName, "Anna Berg")
		keyClick(Qt.Key_Down)
		compare(list.highlightedContact.core.fullName, "Bob Dale")
		keyClick(Qt.Key_Up)
		keyClick(Qt.Key_Up)
		// On the section's header: nothing highlighted.
		compare(list.highlightedContact, null)
		verify(findChild(s.contacts, "headerExpandButton").activeFocus)
		keyClick(Qt.Key_Up)
		compare(list.highlightedContact.core.fullName, "Anna Berg")
		compare(s.favorites.currentIndex, 0)
		keyClick(Qt.Key_Down)
		compare(list.highlightedContact, null)
		keyClick(Qt.Key_Down)
		compare(list.highlightedContact.core.fullName, "Anna Berg")
		compare(s.contacts.currentIndex, 0)
		// Down on the last row of the last section with rows wraps round to the favourites' header.
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Down)
		compare(list.highlightedContact, null)
		verify(findChild(s.favorites, "headerExpandButton").activeFocus)
	}

	// A row whose handle holds no contact shows nothing of one, and its menu only what needs none.
	Component {
		id: rowComponent
		ContactListItem {
			width: 400
		}
	}
	function test_rowWithoutContact() {
		const row = createTemporaryObject(rowComponent, testCase, { searchResultItem: ContactPeers.handleWithoutContact() })
		verify(row)
		compare(row.displayName, "")
		compare(row.addressFromFilter, "")
		mouseClick(row, 100, row.height / 2, Qt.RightButton)
		const menu = findChild(row, "friendPopup")
		verify(menu)
		tryCompare(menu.popup, "opened", true)
		verify(!findChild(menu.popup.contentItem, "favoriteEntry").visible)
		verify(!findChild(menu.popup.contentItem, "deleteEntry").visible)
		verify(findChild(menu.popup.contentItem, "shareEntry").visible)
		menu.close()
	}

	function test_rowMenu() {
		ContactPeers.addContact("Anna Berg", ["sip:anna@127.0.0.1"])
		const list = make()
		const s = sections(list)
		tryCompare(s.contacts, "count", 1, 10000)
		compare(s.favorites.count, 0)
		// Rows are made at the list's next layout, after its count.
		tryVerify(() => s.contacts.itemAtIndex(0) !== null)
		const row = s.contacts.itemAtIndex(0)
		const selected = []
		list.contactSelected.connect(contact => selected.push(contact.core.fullName))
		// A right click opens the menu and selects nothing.
		mouseClick(row, 100, row.height / 2, Qt.RightButton)
		const menu = findChild(row, "friendPopup")
		tryCompare(menu.popup, "opened", true)
		compare(selected, [])
		compare(list.highlightedContact, null)
		mouseClick(findChild(menu.popup.contentItem, "favoriteEntry"))
		tryCompare(menu.popup, "opened", false)
		// Starred once the store says so, and listed with the favourites.
		tryCompare(s.favorites, "count", 1, 10000)

		// Share: the file in the vCard folder, read by another program, and a mail with the card as its body.
		const again = rowAt(s.contacts, 0)
		mouseClick(again, 100, again.height / 2, Qt.RightButton)
		const menuAgain = findChild(again, "friendPopup")
		tryCompare(menuAgain.popup, "opened", true)
		mouseClick(findChild(menuAgain.popup.contentItem, "shareEntry"))
		compare(menuAgain.popup.opened, true)
		tryCompare(UrlCatcher.urls, "length", 1)
		const mail = UrlCatcher.urls[0]
		verify(mail.startsWith("mailto:?"), mail)
		verify(decodeURIComponent(mail).indexOf("BEGIN:VCARD") !== -1, mail)
		// Named after the full name when the contact has no given and family names.
		const core = again.searchResultItem.core
		compare(core.givenName + core.familyName, "")
		const card = ContactPeers.readCardElsewhere(ContactPeers.vcardsFolder() + "Anna Berg.vcf")
		compare(card.fn, ["Anna Berg"])
		verify(card.impp.concat(card.tel).join(" ").indexOf("anna@127.0.0.1") !== -1, JSON.stringify(card))
		menuAgain.close()

		// Delete asks its user, and deletes nothing itself.
		const deleted = []
		list.contactDeletionRequested.connect(contact => deleted.push(contact.core.fullName))
		mouseClick(again, 100, again.height / 2, Qt.RightButton)
		tryCompare(menuAgain.popup, "opened", true)
		mouseClick(findChild(menuAgain.popup.contentItem, "deleteEntry"))
		compare(deleted, ["Anna Berg"])
		compare(s.contacts.count, 1)
		// A left click selects.
		mouseClick(again, 100, again.height / 2)
		compare(selected, ["Anna Berg"])
		compare(list.highlightedContact.core.fullName, "Anna Berg")
	}
}
