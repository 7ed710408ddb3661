import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The main window's page stack over the real account list: the first page by
// the accounts, adding an account over the main page and coming back, and the
// navigation functions the back end calls by name.
TestCase {
	id: testCase
	name: "MainWindow"
	when: windowShown

	Component {
		id: windowComponent
		MainWindow {
			visible: true
			geometryKey: ""
		}
	}

	Component {
		id: proxyComponent
		AccountProxy {}
	}
	// Accounts added to the core reach the application's list a moment later.
	function addAccount(identity) {
		const proxy = createTemporaryObject(proxyComponent, testCase)
		const before = proxy.count
		TestAccounts.add(identity)
		tryCompare(proxy, "count", before + 1)
	}

	function make() {
		const window = createTemporaryObject(windowComponent, testCase)
		verify(window)
		tryVerify(() => window.accountProxy && window.accountProxy.isInitialized, 5000)
		tryVerify(() => window.stackView && window.stackView.depth === 1, 5000)
		return window
	}
	function page(window) {
		return window.stackView.currentItem.objectName
	}

	function initTestCase() {
		AppCpp.coreStarted = true
	}
	function cleanupTestCase() {
		AppCpp.coreStarted = false
	}
	function cleanup() {
		const proxy = createTemporaryObject(proxyComponent, testCase)
		TestAccounts.removeAll()
		tryCompare(proxy, "count", 0)
	}

	function test_windowSettings() {
		const window = make()
		compare(window.minimumWidth, 1020)
		compare(window.minimumHeight, 700)
		compare(window.title, "Orvia")
		compare(window.color, DefaultStyle.surface)
		verify(window.width <= 1512)
	}

	// No account: the sign-in page alone, without a way back; nothing brings the main page
	// but an account, and the back request leaves it in place.
	function test_noAccount() {
		const window = make()
		compare(page(window), "sipLoginPage")
		compare(window.stackView.currentItem.showBackButton, false)
		window.leaveSipLogin()
		compare(page(window), "sipLoginPage")
		window.goToLogin()
		compare(window.stackView.depth, 1)
	}

	function test_withAccount() {
		addAccount("sip:main@127.0.0.1")
		const window = make()
		compare(page(window), "mainPage")
		const footerChip = findChild(window.stackView.currentItem, "connectionChip")
		verify(footerChip.visible)
		compare(footerChip.registered, false)
		// Adding an account: the sign-in page over the main page, with a way back.
		window.goToLogin()
		compare(window.stackView.depth, 2)
		compare(page(window), "sipLoginPage")
		compare(window.stackView.currentItem.showBackButton, true)
		window.goToLogin()
		compare(window.stackView.depth, 2)
		tryCompare(window.stackView, "busy", false)
		window.leaveSipLogin()
		tryCompare(window.stackView, "busy", false)
		compare(page(window), "mainPage")
		// The main page found below the sign-in page is kept, without a transition.
		const main = window.stackView.currentItem
		window.goToLogin()
		tryCompare(window.stackView, "busy", false)
		window.openMainPage()
		compare(window.stackView.depth, 1)
		verify(window.stackView.currentItem === main)
	}

	// The sign-in's codec proposal goes through the video codecs still to download. With no digest
	// to check the archive against (the shipped setting) the codec is listed but not proposed:
	// its download could only fail.
	function test_h264Proposal() {
		const window = make()
		const codecs = window.stackView.downloadableVideoPayloadTypeProxy
		compare(codecs.filterType, PayloadTypeProxy.Video | PayloadTypeProxy.Downloadable)
		tryCompare(codecs, "count", 1, 5000)
		window.stackView.proposeH264CodecsDownload()
		// Each row decides as it is made, and the rows are made at once.
		const proposals = findChild(window.stackView, "codecDownloader")
		compare(proposals.count, 1)
		compare(proposals.itemAt(0).modelData.core.mimeType, "H264")
		verify(!proposals.itemAt(0).modelData.core.canDownload)
		compare(findChild(window.popupLayout, "dialogFirstButton"), null)
	}

	// Functions called by name reach the main layout's tabs.
	function test_displayFunctions_data() {
		return [
			{ tag: "chat", call: w => w.displayChatPage("sip:x@127.0.0.1"), index: 2 },
			{ tag: "contact", call: w => w.displayContactPage("sip:x@127.0.0.1"), index: 1 },
			{ tag: "new contact", call: w => w.displayCreateContactPage("", "sip:x@127.0.0.1"), index: 1 },
			{ tag: "meeting", call: w => w.scheduleMeeting("Plan", []), index: 3 }
		]
	}
	function test_displayFunctions(data) {
		const window = make()
		compare(page(window), "sipLoginPage")
		// Even without an account the page asked for replaces the sign-in page.
		data.call(window)
		compare(page(window), "mainPage")
		compare(window.stackView.currentItem.mainLayout.tabbar.currentIndex, data.index)
	}

	function test_themeToggle() {
		addAccount("sip:theme@127.0.0.1")
		const window = make()
		tryCompare(window, "splashDismissed", true, 5000)
		const toggle = findChild(window.stackView.currentItem, "themeToggle")
		const before = DefaultStyle.themeMode
		DefaultStyle.themeMode = "light"
		compare(toggle.text, "Dark theme")
		mouseClick(toggle)
		compare(DefaultStyle.themeMode, "dark")
		compare(toggle.text, "Light theme")
		mouseClick(toggle)
		compare(DefaultStyle.themeMode, "light")
		DefaultStyle.themeMode = before
	}

	// The splash covers the window first, then goes, once.
	function test_splashGoes() {
		const window = make()
		tryCompare(window, "splashDismissed", true, 5000)
		verify(!findChild(window.contentItem, "orviaSplashRoot"))
	}
}
