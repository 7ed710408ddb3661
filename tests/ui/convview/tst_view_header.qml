import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The conversation view's frame, header and search row over real conversations: a one-to-one
// with a peer core and a group at the conference focus.
TestCase {
	id: testCase
	name: "ConversationViewHeader"
	when: windowShown
	visible: true
	width: 1000
	height: 700

	StandInWindow {
		id: mainWindow
	}
	Component {
		id: drainComponent
		IncubationDrain {}
	}
	Component {
		id: viewComponent
		SelectedChatView {
			width: testCase.width
			height: testCase.height
		}
	}

	property ChatGui olivia: null
	property ChatGui team: null

	function initTestCase() {
		ViewPeers.useAsMainWindow(mainWindow)
		olivia = ViewPeers.oneToOne("olivia")
		team = ViewPeers.group("Team <b>one</b> & co", ["paul", "quinn"])
		verify(olivia && team, "the conversations")
	}
	function cleanupTestCase() {
		ViewPeers.useAsMainWindow(null)
		const drain = createTemporaryObject(drainComponent, testCase)
		tryVerify(() => drain.drained, 5000)
	}
	function init() {
		mainWindow.reset()
	}

	function make(chat, props) {
		const view = createTemporaryObject(viewComponent, testCase, Object.assign({ chat: chat }, props || {}))
		verify(view)
		waitForRendering(view)
		return view
	}
	function part(view, name) {
		const found = findChild(view, name)
		verify(found, name)
		return found
	}
	function shown(view, name) {
		return part(view, name).visible
	}

	function test_name_data() {
		return [
			{ tag: "one-to-one", kind: "olivia", expected: () => "olivia" },
			{ tag: "group subject with markup", kind: "team", expected: () => "Team <b>one</b> & co" },
			{ tag: "group subject of 10 000 characters", kind: "long", expected: () => "x".repeat(10000) }
		]
	}
	// Names and subjects from outside show as they were written, and never push the buttons away.
	function test_name(data) {
		const view = make(data.kind === "olivia" ? olivia : team)
		if (data.kind === "long")
			team.core.title = "x".repeat(10000)
		const name = part(view, "chatName")
		tryCompare(name, "text", data.expected())
		compare(name.textFormat, Text.PlainText)
		const buttons = part(view, "headerActionButtons")
		const right = buttons.mapToItem(view, buttons.width, 0).x
		verify(right <= view.width, "the buttons stay in the view: " + right)
		if (data.kind === "long")
			team.core.title = "Team <b>one</b> & co"
	}

	// A peer who is a contact: the header's calls go through the window's address chooser.
	function test_oneToOneCalls() {
		ViewPeers.addContact("olivia", "Olivia Stone")
		const view = make(olivia)
		tryVerify(() => view.contact !== null, 5000, "the contact found")
		verify(shown(view, "callButton") && shown(view, "videoCallButton") && shown(view, "detailsPanelButton"))
		mouseClick(part(view, "callButton"))
		mouseClick(part(view, "videoCallButton"))
		compare(mainWindow.calls.length, 2)
		compare(mainWindow.calls.map(call => call.video), [false, true])
		verify(mainWindow.calls.every(call => call.contact === view.contact && call.parentItem === view))
		compare(mainWindow.confirmations.length, 0)
	}

	// A group has no video call, and its call asks first; declined, nothing starts.
	function test_groupCallAsksFirst() {
		const view = make(team)
		verify(!shown(view, "videoCallButton"))
		mouseClick(part(view, "callButton"))
		compare(mainWindow.confirmations.length, 1)
		compare(mainWindow.confirmations[0].title, "")
		compare(mainWindow.confirmations[0].text, "Start a group call ?")
		mainWindow.confirmations[0].callback(false)
		compare(mainWindow.calls.length, 0)
	}

	function test_readOnlyConversation() {
		const view = make(olivia)
		olivia.core.isReadOnly = true
		verify(!shown(view, "callButton"))
		verify(shown(view, "videoCallButton"))
		verify(!shown(view, "messageSender"))
		const handle = findChild(view, "splitViewHandle")
		verify(!handle || !handle.visible)
		olivia.core.isReadOnly = false
		verify(shown(view, "callButton") && shown(view, "messageSender"))
	}

	// Too narrow for one row: the buttons go under the name, and come back when there is room.
	function test_narrowHeader() {
		const view = make(olivia)
		const header = part(view, "chatHeader")
		const infos = part(view, "headerInfos")
		const buttons = part(view, "headerActionButtons")
		compare(header.useVerticalLayout, false)
		verify(buttons.mapToItem(view, 0, 0).y < infos.mapToItem(view, 0, infos.height).y)
		view.width = header.minimumWidthForSwitchintToRowLayout
		tryCompare(header, "useVerticalLayout", true)
		tryVerify(() => buttons.mapToItem(view, 0, 0).y >= infos.mapToItem(view, 0, infos.height).y)
		view.width = testCase.width
		tryCompare(header, "useVerticalLayout", false)
		tryVerify(() => buttons.mapToItem(view, 0, 0).y < infos.mapToItem(view, 0, infos.height).y)
	}

	// From the main window's minimum width (its left panel at either end) to a wide one, with and without
	// the details panel: every header button shown lies whole inside the header; where the conversation
	// and the panel cannot both have their room, the panel takes the whole view.
	function test_headerButtonsInside_data() {
		const rows = []
		for (const kind of ["olivia", "team"])
			for (const [width, panel] of [[432, false], [528, false], [632, false], [528, true], [796, true], [1000, true]])
				rows.push({ tag: kind + " " + width + (panel ? " with the panel" : ""), kind: kind, width: width, panel: panel })
		return rows
	}
	function test_headerButtonsInside(data) {
		const view = make(data.kind === "olivia" ? olivia : team)
		view.width = data.width
		if (data.kind === "team")
			team.core.title = "x".repeat(200)
		if (data.panel)
			mouseClick(part(view, "detailsPanelButton"))
		waitForRendering(view)
		const splitPanel = part(view, "splitPanel")
		const panel = part(view, "detailsPanel")
		if (data.panel && !splitPanel.visible) {
			verify(data.width < 387 + 1 + view._conversationMinimumWidth, "covered only when both do not fit")
			compare(panel.width, view.width)
			verify(!part(view, "detailsPanelSeparator").visible)
			mouseClick(part(view, "detailsPanelCloseButton"))
			waitForRendering(view)
			tryVerify(() => part(view, "sendingTextArea").activeFocus, 5000, "the composer has the keyboard back")
		} else if (data.panel) {
			compare(panel.width, 387)
			verify(part(view, "detailsPanelSeparator").visible)
		}
		verify(splitPanel.visible)
		const header = splitPanel.header
		for (const name of ["callButton", "searchInHistoryButton", "videoCallButton", "detailsPanelButton"]) {
			const button = part(view, name)
			if (!button.visible)
				continue
			const topLeft = button.mapToItem(header, 0, 0)
			const bottomRight = button.mapToItem(header, button.width, button.height)
			verify(topLeft.x >= 0 && topLeft.y >= 0 && bottomRight.x <= header.width && bottomRight.y <= header.height,
			       name + " at " + topLeft.x + "," + topLeft.y + "–" + bottomRight.x + "," + bottomRight.y
			       + " in " + header.width + "×" + header.height)
		}
		const name = part(view, "chatName")
		verify(name.mapToItem(header, name.width, 0).x <= header.width, "the name elides in the header")
		if (data.kind === "team")
			team.core.title = "Team <b>one</b> & co"
	}

	// Bubbles wrap inside the timeline at every width the window allows, and follow it when it changes,
	// also once the details panel has covered the conversation: each bubble within the list, each text
	// shown within its bubble.
	function test_bubblesWrapInTheList() {
		const chat = ViewPeers.oneToOne("sara")
		const texts = ["Could you look at the new mock-ups before Friday? ".repeat(4), "x".repeat(300),
		               "see https://example.org/" + "a".repeat(200), "short"]
		for (const text of texts)
			verify(ViewPeers.peerSays("sara", text))
		const view = make(chat, { width: 528 })
		const list = part(view, "chatMessagesListView")
		tryVerify(() => !list.loading && list.count === texts.length, 5000)
		for (const width of [1020, 528, 432, 300, "covered", 700]) {
			if (width === "covered") {
				mouseClick(part(view, "detailsPanelButton"))
				verify(!part(view, "splitPanel").visible, "the panel covers the conversation")
				part(view, "detailsPanel").visible = false
			} else {
				view.width = width
			}
			waitForRendering(view)
			for (let i = 0; i < list.count; ++i) {
				const row = list.itemAtIndex(i)
				verify(row, "row " + i)
				const bubble = findChild(row, "bubbleBackground")
				const text = findChild(row, "chatTextContent")
				const left = bubble.mapToItem(list, 0, 0).x
				const right = bubble.mapToItem(list, bubble.width, 0).x
				const where = width + " px, row " + i + ": " + left + "–" + right + " in " + list.width
				verify(left >= 0 && right <= list.width, where)
				verify(right - left <= row.maxWidth + 1, where)
				verify(text.visible && text.height > 0, where + ": the text shows")
				verify(text.mapToItem(bubble, text.width, 0).x <= bubble.width, where + ", text " + text.width)
			}
		}
	}

	function test_ctrlF_data() {
		return [
			{ tag: "Ctrl+F", key: Qt.Key_F, modifiers: Qt.ControlModifier, opens: true },
			{ tag: "Ctrl+Shift+F", key: Qt.Key_F, modifiers: Qt.ControlModifier | Qt.ShiftModifier, opens: true },
			{ tag: "F alone", key: Qt.Key_F, modifiers: Qt.NoModifier, opens: false }
		]
	}
	// From a field of the view that does not take the key, as from the view itself.
	function test_ctrlF(data) {
		const view = make(olivia)
		const row = part(view, "searchBarLayout")
		const search = part(view, "searchInHistoryButton")
		part(view, "detailsPanelButton").forceActiveFocus()
		keyClick(data.key, data.modifiers)
		compare(row.visible, data.opens)
		compare(search.checked, data.opens)
		if (data.opens)
			verify(part(view, "chatMessagesSearchBar").hasActiveFocus)
	}

	// Every way of closing the row empties its field and the list's search.
	function test_searchRowCloses_data() {
		return [
			{ tag: "close button" },
			{ tag: "Escape" },
			{ tag: "search button" },
			{ tag: "other conversation" }
		]
	}
	function test_searchRowCloses(data) {
		const view = make(olivia)
		const row = part(view, "searchBarLayout")
		const bar = part(view, "chatMessagesSearchBar")
		const list = part(view, "chatMessagesListView")
		mouseClick(part(view, "searchInHistoryButton"))
		verify(row.visible && bar.hasActiveFocus)
		keyClick("n")
		keyClick("o")
		compare(bar.text, "no")
		keyClick(Qt.Key_Return)
		compare(list.filterText, "no")
		if (data.tag === "close button")
			mouseClick(part(view, "searchCloseButton"))
		else if (data.tag === "Escape")
			keyClick(Qt.Key_Escape)
		else if (data.tag === "search button")
			mouseClick(part(view, "searchInHistoryButton"))
		else
			view.chat = team
		verify(!row.visible)
		verify(!part(view, "searchInHistoryButton").checked)
		compare(list.filterText, "")
		compare(bar.text, "")
		keyClick(Qt.Key_F, Qt.ControlModifier)
		verify(row.visible && bar.hasActiveFocus)
		compare(bar.text, "")
	}

	// The first trigger applies the text, whatever its direction; the next ones step through the
	// matches, Shift+Return backwards; Ctrl+F while open leaves the text and the focus alone.
	function test_searchSteps() {
		const chat = ViewPeers.oneToOne("rose")
		for (const text of ["apple one", "nothing", "apple two", "apple three"])
			verify(ViewPeers.peerSays("rose", text))
		const view = make(chat)
		const list = part(view, "chatMessagesListView")
		tryVerify(() => list.count === 4 && !list.loading, 5000)
		const row = part(view, "searchBarLayout")
		view.forceActiveFocus()
		keyClick(Qt.Key_F, Qt.ControlModifier)
		for (const c of "apple")
			keyClick(c)
		mouseClick(part(view, "searchUpButton"))
		compare(list.filterText, "apple")
		tryVerify(() => list.currentIndex !== -1, 5000, "a first match")
		const first = list.currentIndex
		mouseClick(part(view, "searchDownButton"))
		tryVerify(() => list.currentIndex !== first, 5000, "the next match")
		const second = list.currentIndex
		for (const [key, modifiers, expected] of [["up", 0, first], [Qt.Key_Return, Qt.NoModifier, second],
		                                          [Qt.Key_Return, Qt.ShiftModifier, first]]) {
			if (key === "up") {
				mouseClick(part(view, "searchUpButton"))
			} else {
				part(view, "chatMessagesSearchBar").forceActiveFocus()
				keyClick(key, modifiers)
			}
			tryCompare(list, "currentIndex", expected)
		}
		compare(mainWindow.popups.length, 0)
		verify(row.visible, "Enter leaves the row open")

		part(view, "messageSender").focusTextArea()
		keyClick(Qt.Key_F, Qt.ControlModifier)
		compare(part(view, "chatMessagesSearchBar").text, "apple")
		verify(!part(view, "chatMessagesSearchBar").hasActiveFocus)
	}

	// A change of conversation ends a reply and an edit, and closes the details.
	function test_changeOfConversation() {
		const view = make(olivia)
		const message = ViewPeers.peerSays("olivia", "hello there")
		verify(message)
		part(view, "chatMessagesListView").replyToMessageRequested(message)
		mouseClick(part(view, "detailsPanelButton"))
		verify(view.replyingToMessage && shown(view, "detailsPanel"))
		view.chat = team
		compare(view.replyingToMessage, false)
		compare(view.editingMessage, false)
		compare(view.chatMessage, null)
		verify(!shown(view, "detailsPanel"))
		verify(!part(view, "detailsPanelButton").checked)
	}
}
