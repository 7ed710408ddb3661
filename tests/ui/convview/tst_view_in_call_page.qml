import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The calls page shows an entry's conversation in the conversation view, with a way back.
TestCase {
	id: testCase
	name: "ConversationViewInCallPage"
	when: windowShown
	visible: true
	width: 1100
	height: 760

	StandInWindow {
		id: mainWindow
	}
	Component {
		id: drainComponent
		IncubationDrain {}
	}
	Component {
		id: pageComponent
		CallPage {
			width: testCase.width
			height: testCase.height
		}
	}

	function initTestCase() {
		ViewPeers.useAsMainWindow(mainWindow)
	}
	function cleanupTestCase() {
		TestCallLogs.clear()
		ViewPeers.useAsMainWindow(null)
		const drain = createTemporaryObject(drainComponent, testCase)
		tryVerify(() => drain.drained, 5000)
	}

	// An entry whose call had no conversation: the view shows nothing of one, asks for no call,
	// and its back button returns to the entry.
	function test_entryConversationAndBack() {
		TestCallLogs.clear()
		verify(TestCallLogs.add("sip:kim@example.org", Math.floor(Date.now() / 1000) - 60, true, 0, 65))
		TestCallLogs.reload(1)
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		const stack = page.rightPanelStackView
		tryVerify(() => stack.currentItem && stack.currentItem.objectName === "contactDetail", 5000, "the entry shown")
		stack.currentItem.contactDetail.conferenceChatDisplayRequested()
		tryVerify(() => stack.currentItem.objectName === "historyChatView")
		const view = stack.currentItem
		tryVerify(() => !stack.busy)
		compare(view.chat, null)
		compare(findChild(view, "chatName").text, "")
		verify(!findChild(view, "ephemeralLine").visible && !findChild(view, "mutedIcon").visible)
		const back = findChild(view, "backButton")
		verify(back.visible)
		mouseClick(findChild(view, "callButton"))
		compare(mainWindow.calls.length + mainWindow.confirmations.length, 0)
		mouseClick(back)
		tryVerify(() => stack.currentItem.objectName === "contactDetail")
	}
}
