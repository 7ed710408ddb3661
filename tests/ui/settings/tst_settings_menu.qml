import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest
import "../../../view/Control/Tool/Helper/utils.js" as Utils

// The settings menus over the real settings: which family opens, what a change
// of the feature switches does, the keyboard, and leaving the account settings.
TestCase {
	id: testCase
	name: "SettingsMenu"
	when: windowShown
	visible: true
	width: 1400
	height: 800

	// Stands for the main window the account page asks for its dialog.
	Window {
		id: mainWindow
		property var confirmations: []
		function showConfirmationLambdaPopup(title, text, details, callback, firstButtonText, secondButtonText) {
			confirmations.push({ title: title, callback: callback, first: firstButtonText, second: secondButtonText })
		}
		// The account's general family reports its device fetch here.
		function showInformationPopup(title, description, isSuccess) {}
	}

	Component {
		id: stackComponent
		Control.StackView {
			anchors.fill: parent
		}
	}
	Component {
		id: settingsComponent
		SettingsPage {}
	}
	Component {
		id: accountComponent
		AccountSettingsPage {}
	}
	Component {
		id: menuComponent
		AbstractSettingsMenu {
			layoutsPath: "qrc:/qt/qml/Vantrope/view/Page/Layout/Settings"
			titleText: "Test"
		}
	}
	Component {
		id: editorComponent
		Item {
			objectName: "editor"
		}
	}
	SignalSpy {
		id: goBackSpy
		signalName: "goBack"
	}

	function setSwitch(name, value) {
		SettingsCpp[name] = value
		tryCompare(SettingsCpp, name, value)
	}

	function initTestCase() {
		MainWindowStandIn.use(mainWindow)
	}
	function cleanupTestCase() {
		MainWindowStandIn.use(null)
	}
	function cleanup() {
		setSwitch("disableCallForward", false)
		setSwitch("disableChatFeature", false)
		setSwitch("disableMeetingsFeature", false)
		mainWindow.confirmations = []
		TestAccounts.removeAll()
	}

	// Pushed as the main layout does, so that the page is activated in its stack.
	function open(component, properties) {
		const stack = createTemporaryObject(stackComponent, testCase)
		const page = stack.push(component, properties ?? {}, Control.StackView.Immediate)
		verify(page)
		goBackSpy.clear()
		goBackSpy.target = page
		return page
	}
	function layoutOf(page) {
		return page.rightPanelStackView.currentItem
	}
	function entry(page, index) {
		const list = page.familiesList
		list.forceLayout()
		list.positionViewAtIndex(index, ListView.Contain)
		return list.itemAtIndex(index)
	}

	function test_firstFamily_data() {
		return [
			{ tag: "first visible", properties: {}, forwardOff: false, index: 0, layout: "Calls & audio" },
			{ tag: "call forward", properties: { defaultIndex: 1 }, forwardOff: false, index: 1, layout: "Call forward" },
			{ tag: "hidden default", properties: { defaultIndex: 1 }, forwardOff: true, index: 0, layout: "Calls & audio" },
			{ tag: "past the end", properties: { defaultIndex: 8 }, forwardOff: false, index: 0, layout: "Calls & audio" }
		]
	}
	function test_firstFamily(data) {
		setSwitch("disableCallForward", data.forwardOff)
		const page = open(settingsComponent, data.properties)
		compare(page.familiesList.selectedIndex, data.index)
		compare(layoutOf(page).titleText, data.layout)
		compare(layoutOf(page).container, page.rightPanelStackView)
		compare(page.rightPanelStackView.depth, 1)
		// Nothing edited: leaving closes at once.
		verify(SettingsCpp.isSaved)
		mouseClick(findChild(page, "backButton"))
		compare(goBackSpy.count, 1)
		compare(mainWindow.confirmations.length, 0)
	}

	// Edits pending when the page opens stay pending, so leaving still asks about them.
	function test_pendingEditsStayUnsaved() {
		SettingsCpp.ipv6Enabled = !SettingsCpp.ipv6Enabled
		verify(!SettingsCpp.isSaved)
		open(settingsComponent)
		verify(!SettingsCpp.isSaved)
		SettingsCpp.undo()
		tryCompare(SettingsCpp, "isSaved", true)
	}

	// The shown family going away opens the first one; another going away leaves the shown layout alone.
	function test_switchesRebuildTheTable() {
		const page = open(settingsComponent)
		page.openFamily(2)
		const chats = layoutOf(page)
		compare(chats.titleText, "Chats")
		setSwitch("disableMeetingsFeature", true)
		tryCompare(entry(page, 4), "height", 0)
		verify(!entry(page, 4).enabled)
		compare(layoutOf(page), chats)
		setSwitch("disableChatFeature", true)
		tryCompare(page.familiesList, "selectedIndex", 0)
		compare(layoutOf(page).titleText, "Calls & audio")
		// A hidden family cannot be opened.
		page.openFamily(2)
		compare(page.familiesList.selectedIndex, 0)
	}

	function test_reopenDropsStackedEditor() {
		const page = open(settingsComponent)
		page.openFamily(3)
		const contacts = layoutOf(page)
		page.rightPanelStackView.push(editorComponent, {}, Control.StackView.Immediate)
		compare(page.rightPanelStackView.depth, 2)
		// The same family chosen again comes back new, alone in the panel.
		mouseClick(entry(page, 3))
		compare(page.rightPanelStackView.depth, 1)
		verify(layoutOf(page) !== contacts)
		compare(layoutOf(page).titleText, "Contacts")
		// Indexes that name no family change nothing.
		page.openFamily(-1)
		page.openFamily(42)
		compare(page.familiesList.selectedIndex, 3)
	}

	function test_noVisibleFamily() {
		const page = open(menuComponent, { families: [{ title: "A", layout: "NetworkSettingsLayout", visible: false },
		                                              { title: "B" }] })
		compare(page.familiesList.selectedIndex, -1)
		compare(page.rightPanelStackView.depth, 0)
		page.families = [{ title: "A", layout: "NetworkSettingsLayout" }, { title: "B" }]
		tryCompare(page.familiesList, "selectedIndex", 0)
		compare(layoutOf(page).titleText, "A")
		page.families = [{ title: "A", layout: "NetworkSettingsLayout", visible: false }]
		tryCompare(page.familiesList, "selectedIndex", -1)
		compare(page.rightPanelStackView.depth, 0)
	}

	// Tab walks the back button and the shown entries only; Return opens the focused one.
	function test_keyboard() {
		setSwitch("disableCallForward", true)
		const page = open(settingsComponent)
		// Activated in its stack, the page hands the focus to the first entry.
		verify(entry(page, 0).activeFocus)
		const back = findChild(page, "backButton")
		back.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Tab)
		verify(entry(page, 0).activeFocus)
		keyClick(Qt.Key_Tab)
		verify(entry(page, 2).activeFocus, "the hidden call-forward entry is skipped")
		keyClick(Qt.Key_Return)
		compare(page.familiesList.selectedIndex, 2)
		compare(layoutOf(page).titleText, "Chats")
		keyClick(Qt.Key_Down)
		compare(page.familiesList.selectedIndex, 2)
		verify(entry(page, 2).activeFocus)
	}

	// From the last entry the keyboard goes on into the layout: its save button, then its rows.
	function test_keyboardIntoLayout() {
		const page = open(settingsComponent, { defaultIndex: 6 })
		const layout = layoutOf(page)
		const enabled = SettingsCpp.ipv6Enabled
		entry(page, 7).forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Tab)
		verify(findChild(layout, "saveButton").activeFocus)
		keyClick(Qt.Key_Tab)
		verify(Utils.isDescendant(page.Window.activeFocusItem, findChild(layout, "ipv6Switch")))
		keyClick(Qt.Key_Space)
		compare(SettingsCpp.ipv6Enabled, !enabled)
		keyClick(Qt.Key_Backtab)
		keyClick(Qt.Key_Space)
		tryCompare(SettingsCpp, "isSaved", true, 5000)
		compare(SettingsCpp.ipv6Enabled, !enabled)
		// Put back, through the same save.
		SettingsCpp.ipv6Enabled = enabled
		SettingsCpp.save()
		tryCompare(SettingsCpp, "isSaved", true, 5000)
	}

	function test_accountFamilies() {
		const account = TestAccounts.create("sip:menu@127.0.0.1")
		const page = open(accountComponent, { account: account })
		compare(page.families.length, 2)
		compare(layoutOf(page).model, account)
		page.openFamily(1)
		compare(layoutOf(page).titleText, "Account settings")
		compare(layoutOf(page).model, account)
	}

	function test_leaveAccount_data() {
		return [
			{ tag: "save", answer: 1, saved: true, goBack: 1 },
			{ tag: "do not save", answer: 0, saved: false, goBack: 1 },
			{ tag: "escape", answer: undefined, saved: false, goBack: 0 }
		]
	}
	function test_leaveAccount(data) {
		const account = TestAccounts.create("sip:leave@127.0.0.1")
		const page = open(accountComponent, { account: account })
		const before = account.core.stunServer
		account.core.stunServer = "stun.example.org"
		verify(!account.core.isSaved)
		mouseClick(findChild(page, "backButton"))
		compare(goBackSpy.count, 0)
		compare(mainWindow.confirmations.length, 1)
		const asked = mainWindow.confirmations[0]
		compare(asked.title, "Unsaved changes")
		compare([asked.first, asked.second], ["Do not save", "Save"])
		if (data.answer !== undefined)
			asked.callback(data.answer)
		compare(goBackSpy.count, data.goBack)
		if (data.answer === undefined) {
			compare(account.core.stunServer, "stun.example.org")
			verify(!account.core.isSaved)
			return
		}
		// Only a completed save marks the account saved; an undo puts the stored value back.
		if (data.saved)
			tryCompare(account.core, "isSaved", true, 5000)
		tryCompare(account.core, "stunServer", data.saved ? "stun.example.org" : before, 5000)
	}

	function test_accountRemoved() {
		const account = TestAccounts.create("sip:gone@127.0.0.1")
		const page = open(accountComponent, { account: account })
		const removedSpy = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "accountRemoved" })
		account.core.removed()
		compare(removedSpy.count, 1)
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}
}
