import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest
import "../fixtures/shown.js" as Shown

// The contacts page in the main window, over the local store and an account
// registered to kamailio: empty book, creating, editing, details and their
// actions, favourites, deleting, sharing, and the keyboard through the page.
TestCase {
	id: testCase
	name: "ContactPage"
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
	function init() {
		ContactPeers.clearContacts()
		ContactPeers.endCalls()
		UrlCatcher.clear()
		SettingsCpp.setDisplayDeviceCheckConfirmation(true)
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
		verify(window)
		ContactPeers.useAsMainWindow(window)
		tryVerify(() => window.stackView && window.stackView.depth === 1 && window.stackView.currentItem.objectName === "mainPage", 10000)
		window.requestActivate()
		tryVerify(() => window.active, 5000)
		window.displayContactPage("")
		let page = null
		tryVerify(() => (page = findChild(window, "contactPage")) !== null, 5000)
		tryCompare(page.contactList, "loading", false, 10000)
		return page
	}
	function contactsSection(page) {
		return findChild(page.contactList, "contactsList")
	}
	// Laid out first: until its next layout the list still holds the items of rows that left. Then
	// placed: the search bar that shows with the first contact moves the sections down at the next
	// layout, which would take a click away from the row.
	function rowAt(section, index) {
		let row = null
		tryVerify(() => {
			section.forceLayout()
			return (row = section.itemAtIndex(index)) !== null
		}, 5000)
		Shown.settle(testCase, row)
		return row
	}
	function rowNames(section) {
		section.forceLayout()
		const names = []
		for (let i = 0; i < section.count; ++i)
			names.push(section.itemAtIndex(i) ? section.itemAtIndex(i).displayName : "?")
		return names
	}
	// Scrolls the details to an item before it is clicked.
	function shown(details, name) {
		const flick = findChild(details, "contactDetailFlickable")
		const item = findChild(details, name)
		const top = item.mapToItem(flick.contentItem, 0, 0).y
		flick.contentY = Math.max(0, Math.min(top - 40, flick.contentHeight - flick.height))
		return item
	}
	function toasts() {
		return window.popupLayout.popupList.map(p => p.title + ": " + p.description)
	}
	function dialogButton(name) {
		let button = null
		tryVerify(() => (button = findChild(window.popupLayout, name)) !== null && button.visible, 5000)
		return button
	}
	function editor(page) {
		let item = null
		tryVerify(() => (item = page.rightPanelStackView.currentItem) !== null && item.objectName === "contactEdition", 5000)
		return item
	}
	function typeInto(field, text) {
		field.forceActiveFocus()
		field.selectAll()
		key(Qt.Key_A, Qt.ControlModifier)
		key(Qt.Key_Delete)
		typeText(text)
	}

	function test_emptyBook() {
		const page = openPage()
		compare(findChild(page, "contactSearchBar").visible, false)
		const empty = findChild(page, "contactsEmptyText")
		verify(empty.visible)
		compare(empty.text, "No contact at the moment")
		verify(page.showDefaultItem)
		// The placeholder's button.
		mouseClick(findChild(page, "noItemButton"))
		const form = editor(page)
		compare(form.title, "New contact")
		compare(findChild(form, "saveButton").text, "Create")
		verify(!findChild(page, "createContactButton").visible)
	}

	// Create: the two mandatory rules, then a saved contact selected with its details.
	function test_createLocalContact() {
		const page = openPage()
		mouseClick(findChild(page, "createContactButton"))
		const form = editor(page)
		const save = findChild(form, "saveButton")
		mouseClick(save)
		const givenName = findChild(form, "givenName")
		tryCompare(givenName, "errorMessage", "Please enter a first name or a company name")

		typeInto(findChild(form, "givenNameEdit"), "Zed")
		typeInto(findChild(form, "familyNameEdit"), "Quill")
		typeInto(findChild(form, "companyEdit"), "<i>Acme</i>")

		mouseClick(save)
		tryCompare(findChild(form, "addressesErrorText"), "text", "Please enter a SIP address or phone number")

		// An address the contact cannot read stays in the field to be corrected.
		const newAddress = findChild(form, "newAddressTextField")
		typeInto(newAddress, "sip:")
		key(Qt.Key_Return)
		tryVerify(() => toasts().some(t => t.indexOf("Invalid address") !== -1), 5000)
		compare(newAddress.text, "sip:")
		typeInto(newAddress, "sip:zed@127.0.0.1")
		key(Qt.Key_Return)
		tryCompare(newAddress, "text", "")
		typeInto(findChild(form, "newPhoneTextField"), "+33 1 23 45 67 89")
		key(Qt.Key_Return)
		mouseClick(save)

		// Saved, selected and shown once the list holds it.
		tryVerify(() => page.selectedContact && page.selectedContact.core.fullName === "Zed Quill", 10000)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)
		const addresses = findChild(details, "addrList")
		tryCompare(addresses, "count", 2)
		const shown = []
		for (let i = 0; i < addresses.count; ++i)
			shown.push(findChild(rowAt(addresses, i), "addressText").text)
		compare(shown, ["sip:zed@127.0.0.1", "+33 1 23 45 67 89"])
		compare(findChild(details, "companyText").text, "<i>Acme</i>")
		compare(findChild(details, "companyText").textFormat, Text.PlainText)
		verify(!findChild(details, "jobText").parent.visible)
	}

	// Edit, then leave without saving: the question, and the old values after it.
	function test_editAndDiscard() {
		ContactPeers.addContact("Ann Lee", ["sip:ann@127.0.0.1"])
		const page = openPage()
		const contacts = contactsSection(page)
		tryCompare(contacts, "count", 1, 10000)
		mouseClick(rowAt(contacts, 0), 120, 20)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)
		mouseClick(findChild(details, "editButton"))
		const form = editor(page)
		compare(form.title, "Edit contact")
		// While the editor shows, the list takes nothing.
		verify(!page.leftPanelEnabled)
		typeInto(findChild(form, "companyEdit"), "Initech")
		tryCompare(page.selectedContact.core, "organization", "Initech")
		mouseClick(findChild(form, "closeEditionButton"))
		// Untitled question: its first button confirms.
		mouseClick(dialogButton("dialogFirstButton"))
		tryVerify(() => page.rightPanelStackView.currentItem.objectName === "contactDetail", 5000)
		tryCompare(page.selectedContact.core, "organization", "")


		// Another page over the tabs while editing: the editor goes, and the edit with it.
		mouseClick(findChild(page.rightPanelStackView.currentItem, "editButton"))
		typeInto(findChild(editor(page), "companyEdit"), "Dropped")
		tryCompare(page.selectedContact.core, "organization", "Dropped")
		const edited = page.selectedContact
		page.visible = false
		compare(page.rightPanelStackView.depth, 0)
		tryCompare(edited.core, "organization", "")
		page.visible = true
		// Shown again, the page lays its rows out at its next frame: a click before lands elsewhere.
		waitForRendering(page)
		mouseClick(rowAt(contactsSection(page), 0), 120, 20)
		tryVerify(() => page.rightPanelStackView.currentItem && page.rightPanelStackView.currentItem.objectName === "contactDetail", 5000)

		// Edited and saved: the new names, company and picture show in the details.
		mouseClick(findChild(page.rightPanelStackView.currentItem, "editButton"))
		const again = editor(page)
		verify(findChild(again, "addPictureButton").visible)
		typeInto(findChild(again, "givenNameEdit"), "Anna")
		typeInto(findChild(again, "familyNameEdit"), "Lind")
		typeInto(findChild(again, "companyEdit"), "Initech")
		const pictures = findChild(again, "pictureFileDialog")
		pictures.selectedFile = ContactPeers.writePicture()
		pictures.accepted()
		tryVerify(() => page.selectedContact.core.pictureUri.length > 0, 5000)
		verify(findChild(again, "removePictureButton").visible)
		mouseClick(findChild(again, "saveButton"))
		tryVerify(() => page.rightPanelStackView.currentItem.objectName === "contactDetail", 10000)
		tryCompare(findChild(page.rightPanelStackView.currentItem, "companyText"), "text", "Initech", 10000)
		tryCompare(findChild(page.rightPanelStackView.currentItem, "contactName"), "text", "Anna Lind", 10000)
		compare(ContactPeers.whereIs("Anna Lind").split(" / ")[0], "app_friends")
		verify(page.selectedContact.core.pictureUri.length > 0)
		// Back on the details, the Edit button has the focus.
		tryVerify(() => findChild(page.rightPanelStackView.currentItem, "editButton").activeFocus, 5000)
	}

	// Favourite, share and delete from the details' other actions; the call buttons place calls.
	function test_detailActions() {
		ContactPeers.addContact("Ann Lee", ["sip:ann@127.0.0.1"])
		const page = openPage()
		const contacts = contactsSection(page)
		const favorites = findChild(page.contactList, "favoritesList")
		tryCompare(contacts, "count", 1, 10000)
		mouseClick(rowAt(contacts, 0), 120, 20)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)

		mouseClick(shown(details, "favoriteEntry"))
		tryCompare(favorites, "count", 1, 10000)
		tryCompare(findChild(details, "favoriteEntry"), "text", "Remove from favorites")

		// The call from an address row goes out at once, audio only.
		const callButton = findChild(rowAt(findChild(details, "addrList"), 0), "addressCallButton")
		findChild(details, "contactDetailFlickable").contentY = 0
		mouseClick(callButton)
		tryVerify(() => ContactPeers.calls().some(c => c.startsWith("sip:ann@127.0.0.1 ")), 10000,
		          JSON.stringify(ContactPeers.calls()) + JSON.stringify(toasts()))
		ContactPeers.endCalls()

		mouseClick(shown(details, "shareEntry"))
		tryCompare(UrlCatcher.urls, "length", 1)
		verify(decodeURIComponent(UrlCatcher.urls[0]).indexOf("FN:Ann Lee") !== -1, UrlCatcher.urls[0])

		// Delete asks first; cancelling keeps the contact.
		mouseClick(shown(details, "deleteEntry"))
		mouseClick(dialogButton("dialogFirstButton"))
		compare(contacts.count, 1)
		verify(page.selectedContact !== null)
		mouseClick(shown(details, "deleteEntry"))
		mouseClick(dialogButton("dialogSecondButton"))
		tryVerify(() => toasts().indexOf("Contact deleted: Ann Lee has been deleted") !== -1, 5000)
		tryCompare(contacts, "count", 0, 10000)
		compare(page.selectedContact, null)
		compare(page.rightPanelStackView.depth, 0)
	}

	// The header's actions: a call through the number check (video on for the video call), a conversation.
	function test_headerActions() {
		ContactPeers.addContact("Cid Moe", ["sip:cid@127.0.0.1"])
		const page = openPage()
		mouseClick(rowAt(contactsSection(page), 0), 120, 20)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)
		const actions = findChild(details, "bannerActions")
		for (const action of [{ name: "callAction", media: "audio" }, { name: "videoCallAction", media: "video" }]) {
			mouseClick(findChild(actions, action.name).button)
			let call = null
			tryVerify(() => (call = findChild(page, "preDialCallButton") || findChild(window.contentItem, "preDialCallButton")) !== null && call.visible, 5000)
			mouseClick(call)
			tryVerify(() => ContactPeers.calls().some(c => c.startsWith("sip:cid@127.0.0.1 ") && c.endsWith(action.media)), 10000,
			          JSON.stringify(ContactPeers.calls()))
			ContactPeers.endCalls()
		}
		mouseClick(findChild(actions, "messageAction").button)
		tryCompare(window.mainPage ? window.mainPage.mainLayout.tabbar : findChild(window, "mainLayout").tabbar, "currentIndex", 2)
	}

	// The shared media, then the documents, open over the details for the contact shown, and close
	// back to the details.
	function test_sharedFiles() {
		ContactPeers.addContact("Ann Lee", ["sip:ann@127.0.0.1"])
		const page = openPage()
		const contacts = contactsSection(page)
		tryCompare(contacts, "count", 1, 10000)
		mouseClick(rowAt(contacts, 0), 120, 20)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)
		const titles = [["mediasEntry", "Shared medias"], ["documentsEntry", "Shared documents"]]
		for (const [entry, title] of titles) {
			mouseClick(shown(details, entry))
			let files = null
			tryVerify(() => (files = page.rightPanelStackView.currentItem) && files.objectName === "contactSharedFiles", 5000)
			compare(files.contact, page.selectedContact)
			compare(findChild(files, "sharedFilesTitle").text, title)
			// The stack takes no click while it slides.
			tryCompare(page.rightPanelStackView, "busy", false, 5000)
			mouseClick(findChild(files, "closeSharedFilesButton"))
			tryVerify(() => page.rightPanelStackView.currentItem === details, 5000)
			compare(page.rightPanelStackView.depth, 1)
			tryCompare(page.rightPanelStackView, "busy", false, 5000)
		}
	}

	// Verify a device: the question first, then a ZRTP call to that very device.
	function test_trustSection() {
		ContactPeers.addContact("Ann Lee", ["sip:ann@127.0.0.1"])
		const page = openPage()
		const contacts = contactsSection(page)
		tryCompare(contacts, "count", 1, 10000)
		mouseClick(rowAt(contacts, 0), 120, 20)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)
		const trust = findChild(details, "trustLayout")
		compare(findChild(trust, "deviceList").count, page.selectedContact.core.devices.length)
		verify(findChild(trust, "noDeviceText").visible === (page.selectedContact.core.devices.length === 0))
		page.openTrustInfoDialog()
		tryCompare(page.trustInfoDialog, "opened", true)
		key(Qt.Key_Escape)
		tryCompare(page.trustInfoDialog, "opened", false)
	}

	// A device known from a ZRTP call with bob: Verify asks, then calls that very device with ZRTP;
	// the code confirmed, the row shows the trusted mark once the call ends.
	function test_verifyDeviceThroughTheTrustSection() {
		ContactPeers.addContact("Bob Vale", ["sip:bob@127.0.0.1"])
		verify(ContactPeers.secureCallWithBob(), "a first ZRTP call with bob")
		const page = openPage()
		const contacts = contactsSection(page)
		tryCompare(contacts, "count", 1, 10000)
		mouseClick(rowAt(contacts, 0), 120, 20)
		let details = null
		tryVerify(() => (details = page.rightPanelStackView.currentItem) && details.objectName === "contactDetail", 5000)
		const trust = findChild(details, "trustLayout")
		const devices = findChild(trust, "deviceList")
		tryCompare(devices, "count", 1, 5000)
		const device = page.selectedContact.core.devices[0]
		compare(device.address.indexOf(ContactPeers.bobDevice()), 0, device.address)
		verify(device.name.length > 0)
		compare(findChild(trust, "trustBar").value, 0)
		verify(!findChild(trust, "trustedMark").visible)
		const verifyButton = shown(details, "verifyButton")
		verify(verifyButton.visible)
		compare(verifyButton.Accessible.name, "Verify " + device.name + " device")

		const before = ContactPeers.bobCallCount()
		const placed = ContactPeers.calls().length
		mouseClick(verifyButton)
		tryCompare(page.verifyDevicePopup, "opened", true)
		compare(page.verifyDevicePopup.deviceName, device.name)
		verify(page.verifyDevicePopup.text.indexOf("\"" + device.name + "\"") !== -1, page.verifyDevicePopup.text)
		compare(ContactPeers.calls().length, placed, "nothing placed before the answer")
		mouseClick(findChild(page.verifyDevicePopup, "verifyCallButton"))
		tryCompare(page.verifyDevicePopup, "opened", false)
		const token = ContactPeers.bobAnswers(before)
		verify(token.length > 0, "bob's device answers and both ends have their codes")
		const calls = ContactPeers.calls()
		compare(calls.length, placed + 1)
		compare(calls[placed], ContactPeers.bobDevice() + " " + VantropeEnums.MediaEncryption.Zrtp + " audio")
		verify(SettingsCpp.getDisplayDeviceCheckConfirmation(), "asked again next time")

		verify(ContactPeers.alicePicks(token), "the right code verifies bob's device")
		ContactPeers.endCalls()
		verify(ContactPeers.callsEnded())
		// The rows are made again when the contact re-reads its devices: each look finds them anew.
		tryVerify(() => findChild(trust, "trustedMark") && findChild(trust, "trustedMark").visible, 10000,
		          "the trusted mark")
		tryVerify(() => !findChild(trust, "verifyButton") || !findChild(trust, "verifyButton").visible, 5000)
		compare(page.selectedContact.core.verifiedDeviceCount, 1)
		compare(findChild(trust, "trustBar").value, 1)
	}

	// Up and Down through the page, Enter opens.
	function test_keyboard() {
		ContactPeers.addContact("Ann Lee", ["sip:ann@127.0.0.1"], true)
		ContactPeers.addContact("Bob Dale", ["sip:bob@127.0.0.1"])
		const page = openPage()
		const contacts = contactsSection(page)
		tryCompare(contacts, "count", 2, 10000)
		// Down goes to the search bar only once it shows, which the page's own count of its rows
		// brings a turn of the event loop after the rows.
		tryCompare(findChild(page, "contactSearchBar"), "visible", true, 5000)
		page.forceActiveFocus(Qt.TabFocusReason)
		verify(findChild(page, "createContactButton").activeFocus)
		key(Qt.Key_Down)
		verify(findChild(page, "contactSearchBar").hasActiveFocus)
		key(Qt.Key_Down)
		key(Qt.Key_Down)
		// The favourites' header, then its row, then the contacts' header and rows.
		key(Qt.Key_Down)
		tryCompare(page.selectedContact.core, "fullName", "Ann Lee")
		key(Qt.Key_Down)
		compare(page.selectedContact, null)
		key(Qt.Key_Down)
		key(Qt.Key_Down)
		tryCompare(page.selectedContact.core, "fullName", "Bob Dale")
		key(Qt.Key_Return)
		compare(page.rightPanelStackView.currentItem.objectName, "contactDetail")
		compare(findChild(page.rightPanelStackView.currentItem, "contactName").text, "Bob Dale")
	}
}
