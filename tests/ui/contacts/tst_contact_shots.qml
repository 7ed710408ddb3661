import QtQuick
import QtTest
import Vantrope
import OrviaTest

// Pictures of the contacts page to look at: the empty book, the list with each
// section, the details with their trust and action sections, and the editor, in both
// themes, wide and narrow (the details switch their layout under 756); saved in the folder
// ORVIA_SHOTS_DIR names, when it is set.
TestCase {
	id: testCase
	name: "ContactShots"
	when: windowShown

	Component {
		id: windowComponent
		MainWindow {
			visible: true
			geometryKey: ""
			splashDismissed: true
		}
	}
	property var window: null

	function initTestCase() {
		verify(ContactPeers.registered())
	}
	function fill() {
		ContactPeers.clearContacts()
		ContactPeers.addContact("Anna Berg", ["sip:anna@127.0.0.1"], true, "Acme")
		ContactPeers.addContact("anton Cole", ["sip:anton@127.0.0.1", "sip:anton.cole@127.0.0.1"])
		ContactPeers.addContact("<b>Bob</b> Dale " + "x".repeat(300), ["sip:bob@127.0.0.1"])
	}
	function cleanupTestCase() {
		DefaultStyle.themeMode = "light"
		ContactPeers.clearContacts()
	}
	function cleanup() {
		ContactPeers.useAsMainWindow(null)
	}

	function test_shots_data() {
		return [{ tag: "light-wide", theme: "light", width: 1400 }, { tag: "dark-wide", theme: "dark", width: 1400 },
		        { tag: "light-narrow", theme: "light", width: 1020 }, { tag: "dark-narrow", theme: "dark", width: 1020 }]
	}
	function openPage(data) {
		DefaultStyle.themeMode = data.theme
		window = createTemporaryObject(windowComponent, testCase, { "width": data.width, "height": 900 })
		ContactPeers.useAsMainWindow(window)
		tryVerify(() => window.stackView && window.stackView.currentItem
		          && window.stackView.currentItem.objectName === "mainPage", 10000)
		window.displayContactPage("")
		let page = null
		tryVerify(() => (page = findChild(window, "contactPage")) !== null, 5000)
		tryCompare(page.contactList, "loading", false, 10000)
		return page
	}
	function save(name, data) {
		waitForRendering(window.contentItem)
		const path = ContactPeers.shotPath("contacts-" + name + "-" + data.tag + ".png")
		if (path.length > 0)
			grabImage(window.contentItem).save(path)
	}

	function test_emptyShots_data() {
		return test_shots_data()
	}
	function test_emptyShots(data) {
		ContactPeers.clearContacts()
		const page = openPage(data)
		tryVerify(() => page.showDefaultItem, 5000)
		save("empty", data)
	}

	function test_searchShots_data() {
		return test_shots_data()
	}
	// The rows of a search, its text in bold in the names and addresses.
	function test_searchShots(data) {
		fill()
		const page = openPage(data)
		const contacts = findChild(page.contactList, "contactsList")
		tryCompare(contacts, "count", 3, 10000)
		page.contactList.searchBarText = "an"
		tryCompare(page.contactList, "upToDate", true, 10000)
		tryCompare(contacts, "count", 2, 10000)
		save("search", data)
	}

	function test_shots(data) {
		fill()
		const page = openPage(data)
		const contacts = findChild(page.contactList, "contactsList")
		tryCompare(contacts, "count", 3, 10000)
		tryCompare(page.contactList, "loading", false, 10000)
		const save = name => testCase.save(name, data)
		save("list")
		let row = null
		tryVerify(() => (row = contacts.itemAtIndex(0)) !== null)
		mouseClick(row, 120, 20)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)
		const layout = findChild(details, "secondLineActions")
		compare(layout.visible, data.width < 1100)
		save("details")
		const flick = findChild(details, "contactDetailFlickable")
		flick.contentY = Math.max(0, flick.contentHeight - flick.height)
		save("trust")
		page.editContact(page.selectedContact)
		tryVerify(() => page.rightPanelStackView.currentItem.objectName === "contactEdition", 5000)
		save("editor")
	}
}
