import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest
import "../../../view/Control/Tool/Helper/utils.js" as Utils

// The conversation list one row high, with no rows made beyond it: what reaches every
// conversation must not go through rows the view has not made.
TestCase {
	id: testCase
	name: "ChatListRows"
	when: windowShown
	visible: true
	width: 420
	height: 300

	Component {
		id: listComponent
		ChatListView {
			property int resets: 0
			width: testCase.width
			height: Utils.getSizeWithScreenRatio(63)
			cacheBuffer: 0
			onResearchDone: ++resets
		}
	}
	Component {
		id: clickSpy
		SignalSpy {
			signalName: "chatClicked"
		}
	}

	function makeList() {
		const list = createTemporaryObject(listComponent, testCase)
		verify(list)
		tryVerify(() => list.resets >= 1, 10000, "the load")
		tryVerify(() => list.count >= 2)
		return list
	}
	function chatAt(list, row) {
		return list.chatProxy.getAt(row).core
	}

	function test_markAllAsReadReachesUnmadeRows() {
		verify(Conversations.receive("bob", "unseen from bob"))
		verify(Conversations.receive("carol", "unseen from carol"))
		const list = makeList()
		const first = chatAt(list, 0)
		const second = chatAt(list, 1)
		tryVerify(() => first.unreadMessagesCount > 0 && second.unreadMessagesCount > 0, 10000)
		compare(list.itemAtIndex(1), null, "the second row is not made")
		UtilsCpp.setLastActiveWindow(testCase.Window.window)
		list.markAllAsRead()
		tryCompare(first, "unreadMessagesCount", 0, 10000)
		tryCompare(second, "unreadMessagesCount", 0, 10000)
		UtilsCpp.setLastActiveWindow(null)
	}

	// Down goes to a row the view had not made; Return opens that one.
	function test_keyboardBeyondShownRows() {
		verify(Conversations.receive("bob", "keys from bob"))
		verify(Conversations.receive("carol", "keys from carol"))
		const list = makeList()
		const spy = createTemporaryObject(clickSpy, testCase, { target: list })
		list.forceActiveFocus(Qt.TabFocusReason)
		compare(list.currentIndex, 0)
		compare(list.itemAtIndex(1), null, "the second row is not made")
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 1)
		const row = list.currentItem
		verify(findChild(row, "chatRowArea").activeFocus)
		verify(findChild(row, "focusRing").visible)
		keyClick(Qt.Key_Return)
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0].core.identifier, chatAt(list, 1).identifier)
		compare(list.currentChatGui.core.identifier, chatAt(list, 1).identifier)
	}
}
