import QtQuick
import QtTest
import Vantrope
import OrviaTest
import "../fixtures/shown.js" as Shown

// The top bar's voicemail button on message summaries that sipp sends for each
// account: the count summed over the accounts, and what a click does with one
// account, with several, and with no voicemail address.
TestCase {
	id: testCase
	name: "Voicemail"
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

	function init() {
		TestAccounts.removeAll()
		ContactPeers.endCalls()
		window = null
	}
	function cleanup() {
		ContactPeers.useAsMainWindow(null)
		TestAccounts.removeAll()
		ContactPeers.stopVoicemailServers()
	}
	function voicemailButton(accounts) {
		window = createTemporaryObject(windowComponent, testCase)
		ContactPeers.useAsMainWindow(window)
		tryVerify(() => window.stackView && window.stackView.currentItem
		          && window.stackView.currentItem.objectName === "mainPage", 10000)
		tryCompare(window.accountProxy, "count", accounts, 10000)
		// The stored tab's page comes at the layout's next frame, and the bar is clicked once it is
		// there: a page made under a click moves what the click aims at.
		const layout = findChild(window, "mainLayout")
		tryVerify(() => layout.currentPage !== null, 10000)
		return findChild(window, "voicemail")
	}
	function countText(button) {
		return findChild(button, "voicemailCount")
	}
	// The button shown at last takes its place in the bar at the next layout, and the bar in the
	// window at theirs: clicked only then.
	function clickWhenPlaced(button) {
		Shown.clickShown(testCase, findChild(button, "voicemailButton"))
	}

	function test_oneAccountCallsItsVoicemail() {
		verify(ContactPeers.voicemailAccount("dan", 3, true))
		const button = voicemailButton(1)
		const count = countText(button)
		tryVerify(() => count.visible && count.text === "3", 10000)
		clickWhenPlaced(button)
		tryVerify(() => ContactPeers.calls().some(c => c.startsWith("sip:voicemail@127.0.0.1:")), 10000)
	}

	function test_severalAccountsOpenTheList() {
		verify(ContactPeers.voicemailAccount("eva", 60, true))
		verify(ContactPeers.voicemailAccount("finn", 45, true))
		const button = voicemailButton(2)
		const count = countText(button)
		tryVerify(() => count.visible && count.text === "99+", 10000)
		const callsBefore = ContactPeers.calls().length
		clickWhenPlaced(button)
		const list = findChild(window, "avatarButton")
		tryCompare(list.popup, "opened", true)
		compare(ContactPeers.calls().length, callsBefore)
	}

	function test_noAddressSaysSo() {
		verify(ContactPeers.voicemailAccount("gus", 1, false))
		const button = voicemailButton(1)
		tryVerify(() => button.visible && countText(button).text === "1", 10000)
		clickWhenPlaced(button)
		tryVerify(() => window.popupLayout.popupList.some(p => p.description === "The voicemail URI is not defined."), 5000)
	}
}
