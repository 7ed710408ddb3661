import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The main layout with the real settings: the tab it starts on, the
// navigation functions, contextual pages over the tabs, shortcut links and the
// top bar's search and menus.
TestCase {
	id: testCase
	name: "MainLayout"
	when: windowShown
	visible: true
	width: 1280
	height: 760

	Component {
		id: layoutComponent
		MainLayout {
			anchors.fill: parent
		}
	}

	function make() {
		const layout = createTemporaryObject(layoutComponent, testCase)
		verify(layout)
		tryVerify(() => layout.mainStackLayout !== null && layout._tabsReady)
		return layout
	}
	function stack(layout) {
		return layout.mainStackLayout
	}
	// A tab's page by its object name: the calls page is a page of its own, the others still empty ones.
	function pageName(page) {
		return page.objectName.replace(/Page$/, "")
	}
	function loadedPages(layout) {
		const names = []
		for (let i = 0; i < stack(layout).children.length; ++i)
			if (stack(layout).children[i].item)
				names.push(pageName(stack(layout).children[i].item))
		return names
	}

	function enableMeetings() {
		SettingsCpp.disableMeetingsFeature = false
		tryCompare(SettingsCpp, "disableMeetingsFeature", false)
	}

	function cleanup() {
		SettingsCpp.shortcutCount = 0
		SettingsCpp.shortcuts = []
		SettingsCpp.maxAccount = 0
		tryCompare(SettingsCpp, "maxAccount", 0)
		UrlCatcher.clear()
		TestAccounts.removeAll()
	}

	// Runs first: nothing stored yet, so the contacts tab opens, and only its page exists.
	function test_0_firstStartOnContacts() {
		const layout = make()
		compare(layout.tabbar.currentIndex, 1)
		compare(stack(layout).currentIndex, 1)
		compare(loadedPages(layout), ["contact"])
		compare(SettingsCpp.getLastActiveTabIndex(), 1)
	}

	// No page is made before the stored tab is known, not even the first tab's for a moment; a page
	// made again when its tab comes back is the same page, under its name.
	function test_pagesMadeWhenShown() {
		SettingsCpp.setLastActiveTabIndex(1)
		const layout = createTemporaryObject(layoutComponent, testCase)
		verify(layout.mainStackLayout)
		compare(loadedPages(layout), [])
		tryVerify(() => layout._tabsReady)
		compare(loadedPages(layout), ["contact"])
		layout.displayChatPage("")
		compare(loadedPages(layout), ["chat"])
		layout.displayContactPage("")
		compare(loadedPages(layout), ["contact"])
		compare(layout.currentPage.objectName, "contactPage")
	}

	function test_restoredTab() {
		enableMeetings()
		SettingsCpp.setLastActiveTabIndex(3)
		const layout = make()
		compare(stack(layout).currentIndex, 3)
		compare(loadedPages(layout), ["meeting"])
		// A stored index past every entry falls back to the calls tab.
		SettingsCpp.setLastActiveTabIndex(9)
		const other = make()
		compare(other.tabbar.currentIndex, 0)
		compare(stack(other).currentIndex, 0)
	}

	function test_navigation_data() {
		return [
			{ tag: "new call", call: l => l.goToNewCall(), index: 0, signal: "openNewCallRequest" },
			{ tag: "call history", call: l => l.goToCallHistory(), index: 0, signal: "openCallHistory" },
			{ tag: "contact", call: l => l.displayContactPage("sip:a@x"), index: 1, signal: "displayContactRequested" },
			{ tag: "new contact", call: l => l.createContact("A", "sip:a@x"), index: 1, signal: "createContactRequested" },
			{ tag: "chat", call: l => l.displayChatPage("sip:a@x"), index: 2, signal: "displayChatRequested" },
			{ tag: "open chat", call: l => l.openChat(null), index: 2, signal: "openChatRequested" },
			{ tag: "meeting", call: l => l.scheduleMeeting("Plan", ["sip:a@x"]), index: 3, signal: "scheduleMeetingRequested" }
		]
	}
	// The target page exists when the request is emitted, so it hears it.
	function test_navigation(data) {
		enableMeetings()
		SettingsCpp.setLastActiveTabIndex(data.index === 1 ? 2 : 1)
		const layout = make()
		let pageAtSignal = ""
		layout[data.signal].connect(() => pageAtSignal = layout.currentPage ? pageName(layout.currentPage) : "none")
		data.call(layout)
		compare(layout.tabbar.currentIndex, data.index)
		compare(pageAtSignal, ["call", "contact", "chat", "meeting"][data.index])
		compare(loadedPages(layout).length, 1)
	}

	// Until the chats page exists, the layout keeps the conversation asked for, on the chats entry.
	function test_openChatKeepsTheConversation() {
		SettingsCpp.setLastActiveTabIndex(1)
		const layout = make()
		compare(layout.selectedChatGui, null)
		const chat = { core: { title: "Team" } }
		layout.openChat(chat)
		compare(layout.tabbar.currentIndex, 2)
		compare(stack(layout).currentIndex, 2)
		compare(layout.selectedChatGui, chat)
		// Another tab leaves it kept: the chats page opens it when it comes back.
		layout.displayContactPage("sip:a@x")
		compare(layout.selectedChatGui, chat)
	}

	// A contextual page holds the bar at no entry; closing gives back the tab it had.
	function test_contextualPages() {
		SettingsCpp.setLastActiveTabIndex(0)
		const layout = make()
		const menu = layout.topRow.settingsMenuButton
		menu.open()
		tryCompare(menu.popup, "opened", true)
		mouseClick(findChild(menu.popup.contentItem, "helpButton"))
		compare(layout.mainStackView.depth, 2)
		compare(layout.tabbar.currentIndex, -1)
		compare(layout.mainStackView.currentItem.objectName, "helpPage")
		verify(!menu.popup.visible)
		// Another contextual page replaces it, without a transition.
		layout.openContextualMenuComponent(layout.settingsPageComponent.createObject(null))
		compare(layout.mainStackView.depth, 2)
		compare(layout.mainStackView.currentItem.objectName, "settingsPage")
		verify(!findChild(layout.mainStackView, "helpPage"))
		// The help page's way back closes it.
		layout.openContextualMenuComponent(layout.helpPageComponent.createObject(null))
		mouseClick(findChild(layout.mainStackView.currentItem, "helpBackButton"))
		compare(layout.mainStackView.depth, 1)
		compare(layout.contextualMenuOpenedComponent, undefined)
		compare(layout.tabbar.currentIndex, 0)
		compare(stack(layout).currentIndex, 0)
	}

	// The account settings, made from their file when opened: their way back closes them, and so
	// does the removal of their account, which the layout reports once.
	function test_accountSettingsPage() {
		SettingsCpp.setLastActiveTabIndex(1)
		const layout = make()
		const account = TestAccounts.create("sip:settings@127.0.0.1")
		layout.openAccountSettings(account)
		compare(layout.mainStackView.depth, 2)
		let page = layout.mainStackView.currentItem
		compare(page.objectName, "accountSettingsPage")
		compare(page.account, account)
		page.goBack()
		compare(layout.mainStackView.depth, 1)
		compare(layout.contextualMenuOpenedComponent, undefined)
		compare(layout.tabbar.currentIndex, 1)

		const removed = createTemporaryObject(spyComponent, testCase, { target: layout, signalName: "accountRemoved" })
		layout.openAccountSettings(account)
		page = layout.mainStackView.currentItem
		verify(page.objectName === "accountSettingsPage")
		page.accountRemoved()
		compare(layout.mainStackView.depth, 1)
		compare(removed.count, 1)
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	// The calls page's forwarding banner opens the settings on their call-forwarding family.
	function test_forwardBannerOpensItsSettings() {
		SettingsCpp.disableCallForward = false
		SettingsCpp.callForwardToAddress = "voicemail"
		SettingsCpp.setLastActiveTabIndex(0)
		const layout = make()
		let banner = null
		tryVerify(() => (banner = findChild(stack(layout), "callForwardBanner")) !== null && banner.visible, 5000)
		mouseClick(banner)
		let settings = null
		tryVerify(() => (settings = layout.mainStackView.currentItem) && settings.objectName === "settingsPage", 5000)
		tryCompare(settings, "familyPageReady", true)
		compare(settings.families[settings.familiesList.selectedIndex].layout, "CallForwardSettingsLayout")
		SettingsCpp.callForwardToAddress = ""
	}

	function test_shortcuts() {
		enableMeetings()
		SettingsCpp.setLastActiveTabIndex(1)
		SettingsCpp.shortcuts = [
			{ "name": "Wiki", "link": "https://wiki.example.org/", "icon": AppIcons.question },
			{ "name": "Desk", "link": "https://desk.example.org/", "icon": AppIcons.question }
		]
		SettingsCpp.shortcutCount = 2
		const layout = make()
		compare(layout.tabbar.count, 6)
		compare(layout.tabbar.visibleCount, 6)
		layout.tabbar.currentIndex = 5
		compare(UrlCatcher.urls, ["https://desk.example.org/"])
		// The page stays, nothing is stored.
		compare(stack(layout).currentIndex, 1)
		compare(SettingsCpp.getLastActiveTabIndex(), 1)
		layout.tabbar.currentIndex = 5
		compare(UrlCatcher.urls.length, 1)
	}

	function test_noShortcutWhenCountIsZero() {
		SettingsCpp.shortcuts = [{ "name": "Wiki", "link": "https://wiki.example.org/", "icon": AppIcons.question }]
		SettingsCpp.shortcutCount = 0
		compare(make().tabbar.count, 4)
	}

	function test_dialInput_data() {
		return [
			{ tag: "plus", text: "+331", dial: true },
			{ tag: "star", text: "*21", dial: true },
			{ tag: "hash", text: "#31#", dial: true },
			{ tag: "digit", text: "0612", dial: true },
			{ tag: "persian digit", text: "\u06F1\u06F2", dial: true },
			{ tag: "arabic-indic digit", text: "\u0661", dial: true },
			{ tag: "letter", text: "anna", dial: false },
			{ tag: "space first", text: " 06", dial: false },
			{ tag: "empty", text: "", dial: false }
		]
	}
	function test_dialInput(data) {
		const bar = make().topRow.magicSearchBar
		bar.inputText = data.text
		compare(bar.dialInput, data.dial)
	}

	function test_placeholderFollowsChats() {
		const bar = make().topRow.magicSearchBar
		SettingsCpp.disableChatFeature = true
		tryVerify(() => bar.placeholderText === "Find contact, call …")
		SettingsCpp.disableChatFeature = false
		tryVerify(() => bar.placeholderText === "Find contact, call or send message …")
	}

	// Down from "Enable do not disturb" skips the hidden entries; the last wraps to the first.
	function test_menuKeys() {
		SettingsCpp.hideSettings = true
		SettingsCpp.disableCallRecordings = true
		tryCompare(SettingsCpp, "hideSettings", true)
		tryCompare(SettingsCpp, "disableCallRecordings", true)
		const layout = make()
		const menu = layout.topRow.settingsMenuButton
		menu.open()
		tryCompare(menu.popup, "opened", true)
		const entry = name => findChild(menu.popup.contentItem, name)
		entry("dndButton").forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(entry("helpButton").activeFocus)
		entry("addAccountButton").forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(entry("accountButton").activeFocus)
		keyClick(Qt.Key_Escape)
		tryCompare(menu.popup, "visible", false)
		SettingsCpp.hideSettings = false
		SettingsCpp.disableCallRecordings = false
		tryCompare(SettingsCpp, "hideSettings", false)
		tryCompare(SettingsCpp, "disableCallRecordings", false)
	}

	function test_addAccountEntryFollowsTheLimit() {
		TestAccounts.add("sip:limit@127.0.0.1")
		const layout = make()
		tryCompare(layout.accountProxy, "count", 1)
		layout.topRow.settingsMenuButton.open()
		tryCompare(layout.topRow.settingsMenuButton.popup, "opened", true)
		const add = findChild(layout.topRow.settingsMenuButton.popup.contentItem, "addAccountButton")
		SettingsCpp.maxAccount = 1
		tryCompare(add, "visible", false)
		SettingsCpp.maxAccount = 2
		tryCompare(add, "visible", true)
		SettingsCpp.maxAccount = 0
		tryCompare(SettingsCpp, "maxAccount", 0)
		verify(add.visible)
		let requests = 0
		layout.addAccountRequest.connect(() => ++requests)
		mouseClick(add)
		compare(requests, 1)
	}
}
