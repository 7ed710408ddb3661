import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest
import "../fixtures/shown.js" as Shown

// The contact directories settings over the SIP core, slapd and radicale: the
// lists of servers with their add, edit and enable controls, and the LDAP and
// CardDAV editors that store, synchronise and delete a server.
TestCase {
	id: testCase
	name: "DirectoriesSettings"
	when: windowShown
	visible: true
	width: 1200
	height: 900

	// Stands for the main window the pages show their popups on.
	Window {
		id: mainWindow
		property var popups: []
		property var confirmations: []
		function showInformationPopup(title, description, isSuccess) {
			popups = popups.concat([{ title: title, description: description, success: isSuccess }])
		}
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations = confirmations.concat([{ title: title, text: text, callback: callback }])
		}
	}

	// The settings menu's right panel: the stack in the menu that names the layouts' folder.
	Component {
		id: menuComponent
		Item {
			property string layoutsPath: "qrc:/qt/qml/Vantrope/view/Page/Layout/Settings"
			property alias stack: stack
			anchors.fill: parent
			Control.StackView {
				id: stack
				anchors.fill: parent
			}
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}
	Component {
		id: searchComponent
		MagicSearchProxy {
			aggregationFlag: VantropeEnums.MagicSearchAggregation.Friend
			sourceFlags: VantropeEnums.MagicSearchSource.LdapServers
			filterType: MagicSearchProxy.FilteringTypes.Ldap
			onInitialized: forceUpdate()
		}
	}

	property var stack: null

	function initTestCase() {
		MainWindowStandIn.use(mainWindow)
	}
	function cleanupTestCase() {
		MainWindowStandIn.use(null)
	}
	function cleanup() {
		stack = null
		DirectoryPeers.clearLdap()
		DirectoryPeers.clearCarddav()
		DirectoryPeers.clearCredentials()
		mainWindow.popups = []
		mainWindow.confirmations = []
	}

	function part(item, name) {
		const found = findChild(item, name)
		verify(found, name)
		return found
	}
	function openContacts() {
		const menu = createTemporaryObject(menuComponent, testCase)
		stack = menu.stack
		const layout = stack.push(Qt.resolvedUrl(menu.layoutsPath + "/ContactsSettingsLayout.qml"),
		                          { titleText: "Contacts", container: stack }, Control.StackView.Immediate)
		verify(layout)
		waitForRendering(layout)
		return layout
	}
	// The rows of a provider once its list has been read.
	function rows(layout, provider, count) {
		const servers = part(part(layout, provider), "servers")
		tryCompare(servers, "count", count, 5000)
		const found = []
		for (let i = 0; i < count; ++i)
			found.push(servers.itemAt(i))
		return found
	}
	function titles(layout, provider, count) {
		return rows(layout, provider, count).map(row => part(row, "serverTitle").text)
	}
	function clickShown(item) {
		Shown.clickShown(testCase, item)
	}
	function openEditor(button) {
		const depth = stack.depth
		clickShown(button)
		tryCompare(stack, "depth", depth + 1)
		tryCompare(stack, "busy", false)
		const editor = stack.currentItem
		waitForRendering(editor)
		// The form comes with the server's core.
		tryVerify(() => findChild(editor, "serverUrlField") || findChild(editor, "displayNameField"), 5000)
		return editor
	}
	function back() {
		const depth = stack.depth
		clickShown(part(stack.currentItem, "backButton"))
		tryCompare(stack, "depth", depth - 1)
		tryCompare(stack, "busy", false)
	}
	// Types into the field and lets its pause write the text.
	function typeInto(field, text) {
		const input = field.contentItem[0]
		clickShown(input)
		input.selectAll()
		keyClick(Qt.Key_Delete)
		for (const c of text)
			keyClick(c)
	}
	function fill(editor, name, text, property, expected) {
		const field = part(editor, name)
		typeInto(field, text)
		compare(field.text, text)
		tryCompare(field.propertyOwnerGui.core, property, expected === undefined ? text : expected, 10000)
	}
	function save(editor) {
		clickShown(part(editor, "saveButton"))
	}
	function waitPopups(count) {
		tryVerify(() => mainWindow.popups.length === count, 5000, JSON.stringify(mainWindow.popups))
		return mainWindow.popups[count - 1]
	}

	function test_emptyListsOfferAdd() {
		const layout = openContacts()
		rows(layout, "ldapProvider", 0)
		rows(layout, "carddavProvider", 0)
		verify(part(part(layout, "ldapProvider"), "addButton").visible)
		tryVerify(() => part(part(layout, "carddavProvider"), "addButton").visible)
	}

	// A new server: its defaults, a refused save, then one stored server the search finds.
	function test_ldapServerAddedInItsEditor() {
		const layout = openContacts()
		const editor = openEditor(part(part(layout, "ldapProvider"), "addButton"))
		compare(editor.titleText, "Add a LDAP server")
		verify(editor.isNew)
		verify(!part(editor, "deleteButton").visible)
		verify(part(editor, "tlsSwitch").checked)
		compare(part(editor, "delayField").text, "2000")
		compare(part(editor, "timeoutField").text, "5")
		compare(part(editor, "limitField").text, "50")
		compare(part(editor, "minCharactersField").text, "")
		const password = part(editor, "passwordField")
		compare(password.contentItem[0].echoMode, TextInput.Password)
		clickShown(part(password, "eyeButton"))
		compare(password.contentItem[0].echoMode, TextInput.Normal)

		// Letters do not reach a numeric row.
		typeInto(part(editor, "delayField"), "1a2")
		tryCompare(editor.ldapGui.core, "delay", 12, 5000)
		compare(part(editor, "delayField").text, "12")

		// A URL without a search base is refused, and the reverse too.
		fill(editor, "serverUrlField", DirectoryPeers.ldapUrl, "serverUrl")
		save(editor)
		let popup = waitPopups(1)
		compare([popup.description, popup.success], ["An error occurred, the LDAP configuration was not saved!", false])
		fill(editor, "serverUrlField", "", "serverUrl")
		fill(editor, "baseObjectField", DirectoryPeers.ldapBase, "baseObject")
		save(editor)
		popup = waitPopups(2)
		compare(popup.success, false)
		compare(DirectoryPeers.ldapServers(), [])

		fill(editor, "serverUrlField", DirectoryPeers.ldapUrl, "serverUrl")
		fill(editor, "bindDnField", "uid=reader,ou=people," + DirectoryPeers.ldapBase, "bindDn")
		fill(editor, "passwordField", "reader-secret", "password")
		fill(editor, "sipAttributeField", "uid", "sipAttribute")
		fill(editor, "sipDomainField", "orvia.test", "sipDomain")
		fill(editor, "delayField", "0", "delay", 0)
		clickShown(part(editor, "tlsSwitch").children[1])
		tryCompare(editor.ldapGui.core, "tls", false, 5000)
		save(editor)
		popup = waitPopups(3)
		compare([popup.title, popup.description, popup.success], ["Success", "LDAP server has been saved", true])
		tryCompare(editor.ldapGui.core, "saved", true, 10000)
		compare(DirectoryPeers.ldapServers(), [DirectoryPeers.ldapUrl])
		// Saved again, the same server: still one, and still no delete button.
		editor.ldapGui.core.saved = false
		save(editor)
		tryCompare(editor.ldapGui.core, "saved", true, 10000)
		compare(DirectoryPeers.ldapServers(), [DirectoryPeers.ldapUrl])
		verify(!part(editor, "deleteButton").visible)

		back()
		compare(titles(layout, "ldapProvider", 1), [DirectoryPeers.ldapUrl])

		const search = createTemporaryObject(searchComponent, testCase, { searchText: "Person 12" })
		tryVerify(() => search.getAll().some(gui => gui.core.fullName === "Person 12"), 15000)
	}

	// Save on the list: a notice per server gone from unsaved to saved, the switch's state stored.
	function test_ldapRowsSaveTheirSwitch() {
		const first = "ldap://127.0.0.1:1/first"
		const second = "ldap://127.0.0.1:1/" + "very-long-path-".repeat(12)
		DirectoryPeers.addLdap(first)
		DirectoryPeers.addLdap(second)
		// The page reads its list once: a second read answered later would replace the rows that
		// a save or a toggle acts on. Both reads, if asked, are answered after the release.
		DirectoryPeers.holdSipThread()
		const layout = openContacts()
		const resets = createTemporaryObject(spyComponent, testCase,
		                                     { target: part(layout, "ldapProvider").proxyModel, signalName: "modelReset" })
		DirectoryPeers.releaseSipThread()
		const shown = rows(layout, "ldapProvider", 2)
		// Answered after whatever the page asked before it.
		DirectoryPeers.ldapServers()
		wait(0)
		compare(resets.count, 1)
		const row = shown[titles(layout, "ldapProvider", 2).indexOf(first)]
		const longRow = shown[titles(layout, "ldapProvider", 2).indexOf(second)]
		// Wrapped once the rows are laid out at the page's width.
		tryVerify(() => part(longRow, "serverTitle").lineCount > 1)
		// Rows that came after the page was laid out push the next section down.
		const ldapAdd = part(part(layout, "ldapProvider"), "addButton")
		const carddav = part(layout, "carddavProvider")
		tryVerify(() => ldapAdd.mapToItem(layout, 0, ldapAdd.height).y <= carddav.mapToItem(layout, 0, 0).y)
		compare(part(row, "editButton").Accessible.name, "Edit the LDAP server " + first)
		const switchButton = part(row, "switchButton")
		compare(switchButton.Accessible.name, "Use the LDAP server " + first)
		verify(switchButton.checked)

		save(layout)
		waitPopups(2)
		verify(mainWindow.popups.every(p => p.description === "Changes have been saved" && p.success))
		// Saved again untouched: nothing more until a toggled server is saved.
		save(layout)
		clickShown(switchButton)
		compare(row.core.enabled, false)
		verify(DirectoryPeers.ldapEnabled(first))
		save(layout)
		waitPopups(3)
		tryVerify(() => !DirectoryPeers.ldapEnabled(first), 5000)
		verify(DirectoryPeers.ldapEnabled(second))

		// A toggle left unsaved is lost with the page.
		clickShown(switchButton)
		compare(row.core.enabled, true)
		const again = openContacts()
		const reread = rows(again, "ldapProvider", 2)[titles(again, "ldapProvider", 2).indexOf(first)]
		verify(!part(reread, "switchButton").checked)
		verify(!DirectoryPeers.ldapEnabled(first))
	}

	function test_ldapEditorDeletesAfterConfirmation() {
		const url = "ldap://127.0.0.1:1/gone"
		DirectoryPeers.addLdap(url)
		const layout = openContacts()
		const editor = openEditor(part(rows(layout, "ldapProvider", 1)[0], "editButton"))
		compare(editor.titleText, "Edit a LDAP server")
		verify(!editor.isNew)
		compare(part(editor, "serverUrlField").text, url)
		clickShown(part(editor, "deleteButton"))
		tryVerify(() => mainWindow.confirmations.length === 1)
		compare(mainWindow.confirmations[0].title, "")
		compare(mainWindow.confirmations[0].text, "Delete LDAP server ?")
		mainWindow.confirmations[0].callback(false)
		compare(stack.currentItem, editor)
		compare(DirectoryPeers.ldapServers(), [url])

		mainWindow.confirmations[0].callback(true)
		tryCompare(stack, "depth", 1)
		tryVerify(() => DirectoryPeers.ldapServers().length === 0, 5000)
		rows(layout, "ldapProvider", 0)
		compare(mainWindow.popups.length, 0)
	}

	// A new book: refused while incomplete, then stored, synchronised with its
	// credentials, made the book of new contacts and the only one offered.
	function test_carddavBookSyncs() {
		const layout = openContacts()
		const add = part(part(layout, "carddavProvider"), "addButton")
		tryVerify(() => add.visible)
		const editor = openEditor(add)
		compare(editor.titleText, "Add a CardDAV address book")
		verify(!part(editor, "deleteButton").visible)
		save(editor)
		let popup = waitPopups(1)
		compare([popup.description, popup.success], ["Check that all information has been entered.", false])

		// An emptied required row says so and keeps the value it had.
		fill(editor, "displayNameField", "Team book", "displayName")
		typeInto(part(editor, "displayNameField"), "")
		tryCompare(part(editor, "displayNameField"), "errorMessage", "can not be empty", 5000)
		compare(editor.carddavGui.core.displayName, "Team book")

		// Without its scheme the address is taken as a secure one.
		const url = DirectoryPeers.carddavUrl
		verify(url.startsWith("https://"))
		fill(editor, "uriField", url.substring("https://".length), "uri")
		fill(editor, "usernameField", DirectoryPeers.carddavUser, "username")
		fill(editor, "passwordField", DirectoryPeers.carddavPassword, "password")
		fill(editor, "realmField", DirectoryPeers.carddavRealm, "realm")
		clickShown(part(editor, "storeNewFriendsSwitch").children[1])
		tryCompare(editor.carddavGui.core, "storeNewFriendsInIt", true)
		// The busy state may last less than a poll: each change is recorded.
		const saveButton = part(editor, "saveButton")
		const content = part(editor, "saveButtonContent")
		const states = []
		const record = () => states.push([saveButton.enabled, content.currentIndex])
		saveButton.enabledChanged.connect(record)
		content.currentIndexChanged.connect(record)
		save(editor)
		popup = waitPopups(2)
		compare([popup.title, popup.description, popup.success],
		        ["Success", "The CardDAV address book is synchronized.", true])
		saveButton.enabledChanged.disconnect(record)
		content.currentIndexChanged.disconnect(record)
		verify(states.some(state => state[0] === false && state[1] === 1), JSON.stringify(states))
		verify(saveButton.enabled)
		compare(content.currentIndex, 0)
		compare(editor.carddavGui.core.uri, url)
		compare(DirectoryPeers.carddavLists(), ["Team book|" + url])
		compare(DirectoryPeers.credentials(), [DirectoryPeers.carddavUser + "|" + DirectoryPeers.carddavRealm])
		compare(DirectoryPeers.newContactsList(), "Team book")
		verify(!part(editor, "deleteButton").visible)

		back()
		compare(titles(layout, "carddavProvider", 1), ["Team book"])
		tryVerify(() => !add.visible)
		// Listed, it shows no credentials, and saving it keeps the stored ones.
		const existing = openEditor(part(rows(layout, "carddavProvider", 1)[0], "editButton"))
		compare(existing.titleText, "Edit a CardDAV address book")
		verify(part(existing, "deleteButton").visible)
		compare(["usernameField", "passwordField", "realmField"].map(name => part(existing, name).text), ["", "", ""])
		verify(part(existing, "storeNewFriendsSwitch").checked)
		save(existing)
		waitPopups(3)
		compare(DirectoryPeers.credentials(), [DirectoryPeers.carddavUser + "|" + DirectoryPeers.carddavRealm])

		// Gone back at once: the synchronisation ends with no word from the page.
		const gui = existing.carddavGui
		const synchronised = createTemporaryObject(spyComponent, testCase, { target: gui.core, signalName: "saved" })
		// In one turn: the synchronisation cannot end between the two.
		existing.save()
		part(existing, "backButton").clicked()
		tryCompare(stack, "depth", 1)
		synchronised.wait(15000)
		// Queued after any notice the page would have given.
		UtilsCpp.showInformationPopup("marker", "", true)
		compare(waitPopups(4).title, "marker")
	}

	// A failed first synchronisation says why and leaves the book stored; deleting
	// it asks first, and the list offers Add again.
	function test_carddavWrongPasswordThenDelete() {
		const layout = openContacts()
		const add = part(part(layout, "carddavProvider"), "addButton")
		tryVerify(() => add.visible)
		const editor = openEditor(add)
		fill(editor, "displayNameField", "Wrong", "displayName")
		fill(editor, "uriField", DirectoryPeers.carddavUrl, "uri")
		fill(editor, "usernameField", DirectoryPeers.carddavUser, "username")
		fill(editor, "passwordField", "not-the-password", "password")
		fill(editor, "realmField", DirectoryPeers.carddavRealm, "realm")
		save(editor)
		const popup = waitPopups(1)
		compare(popup.title, "Error")
		verify(popup.description.startsWith("Synchronization error : "), popup.description)
		compare(popup.success, false)
		tryVerify(() => part(editor, "saveButton").enabled)
		compare(DirectoryPeers.carddavLists(), ["Wrong|" + DirectoryPeers.carddavUrl])

		back()
		tryVerify(() => !add.visible)
		const existing = openEditor(part(rows(layout, "carddavProvider", 1)[0], "editButton"))
		clickShown(part(existing, "deleteButton"))
		tryVerify(() => mainWindow.confirmations.length === 1)
		compare(mainWindow.confirmations[0].text, "Delete CardDAV address book?")
		mainWindow.confirmations[0].callback(false)
		compare(stack.currentItem, existing)
		mainWindow.confirmations[0].callback(true)
		tryCompare(stack, "depth", 1)
		tryVerify(() => DirectoryPeers.carddavLists().length === 0, 5000)
		rows(layout, "carddavProvider", 0)
		tryVerify(() => add.visible, 5000)
	}
}
