import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The calls page over the running core: real calls with a peer fill the
// history, the page and its panels place calls, show a correspondent's calls,
// copy, add and delete, and the keyboard alone goes through it.
TestCase {
	id: testCase
	name: "CallPage"
	when: windowShown
	visible: true
	width: 1100
	height: 760

	// Stands for the main window the page reaches by name for its toasts and pages.
	Window {
		id: mainWindow
		property var popups: []
		property var shownContacts: []
		function showInformationPopup(title, description, isSuccess) {
			popups.push({ title: title, description: description, success: isSuccess })
		}
		function displayContactPage(address) {
			shownContacts.push(address)
		}
	}

	Component {
		id: pageComponent
		CallPage {
			width: testCase.width
			height: testCase.height
		}
	}
	SignalSpy {
		id: contactSpy
		signalName: "createContactRequested"
	}
	// Frames as the GUI thread starts each of them.
	SignalSpy {
		id: frameSpy
		target: testCase.Window.window
		signalName: "afterAnimating"
	}
	SignalSpy {
		id: selectionSpy
		signalName: "selectedRowHistoryGuiChanged"
	}
	SignalSpy {
		id: forwardSpy
		signalName: "goToCallForwardSettings"
	}

	property string peer

	function initTestCase() {
		peer = HistoryPeer.peerAddress()
		verify(HistoryPeer.signIn(), "alice signed in")
		HistoryPeer.useAsMainWindow(mainWindow)
	}
	function cleanupTestCase() {
		HistoryPeer.useAsMainWindow(null)
	}
	function init() {
		TestCallLogs.clear()
		mainWindow.popups = []
		mainWindow.shownContacts = []
	}
	function cleanup() {
		HistoryPeer.hangUp()
		SettingsCpp.callForwardToAddress = ""
	}

	function make() {
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		const list = listOf(page)
		tryCompare(list, "loading", false)
		return page
	}
	function panelOf(page) { return findChild(page, "historyListItem") }
	function listOf(page) { return findChild(page, "historyListView") }
	function searchOf(page) { return findChild(page, "historySearchBar") }
	function detailOf(page) {
		const item = page.rightPanelStackView.currentItem
		return item && item.objectName === "contactDetail" ? item : null
	}
	function rowsOf(list) {
		const rows = []
		for (let i = 0; i < list.count; ++i) {
			tryVerify(() => list.itemAtIndex(i) !== null, 5000, "row " + i + " made")
			rows.push(list.itemAtIndex(i))
		}
		return rows
	}
	// A page over logs written behind the history's back and read again by it.
	function pageWithLogs(logs) {
		for (const log of logs)
			verify(TestCallLogs.add(log.remote, log.start, log.outgoing, log.status, log.duration ?? 0))
		TestCallLogs.reload(logs.length)
		const page = make()
		tryCompare(listOf(page), "count", logs.length)
		tryVerify(() => detailOf(page) !== null, 5000, "the first entry chosen")
		return page
	}
	function typeText(text) {
		for (const c of text)
			keyClick(c)
	}

	function test_emptyPage() {
		const page = make()
		const empty = findChild(page, "historyEmptyText")
		tryCompare(empty, "visible", true)
		compare(empty.text, "No call in history")
		compare(searchOf(page).visible, false)
		compare(page.showDefaultItem, true)
		compare(page.selectedRowHistoryGui ?? null, null)
		// The round button opens the pad over the panel; the search bar comes with it.
		mouseClick(findChild(page, "orviaDialFab"))
		tryCompare(page.numericPadPopup, "visible", true)
		compare(searchOf(page).visible, true)
		compare(findChild(page, "orviaDialFab").width, 56)
		// Emitting openNumPadRequest does nothing of its own.
		page.openNumPadRequest()
		compare(page.numericPadPopup.visible, true)
	}

	// An answered call placed from the page, a missed one and a declined one: the three rows
	// with their outcome, the details of one, and calls back from the row and from the details.
	function test_realCallsInTheHistory() {
		let page = make()
		// Placed from the pad: the typed address, Enter, the peer answers and the calls window is asked for.
		mouseClick(findChild(page, "newCallButton"))
		tryCompare(page.numericPadPopup, "visible", true)
		searchOf(page).inputText = peer
		page.createCallFromSearchBarRequested()
		compare(page.numericPadPopup.visible, false)
		verify(HistoryPeer.answerNext(), "the peer answers")
		compare(HistoryPeer.placedTo(), peer)
		HistoryPeer.hangUp()
		verify(HistoryPeer.ringAndEnd(false), "a missed call")
		verify(HistoryPeer.ringAndEnd(true), "a declined call")

		tryCompare(listOf(page), "count", 3)
		// The page as the calls tab shows it next time. (One left open while calls end can show a
		// stale row: the paging proxy loses its mapping after inserts at the top, left to its owner.)
		page.destroy()
		page = make()
		const list = listOf(page)
		tryCompare(list, "count", 3)
		tryCompare(list, "loading", false)
		// One row per outcome, whatever order calls of the same second take.
		const expected = {
			[AppIcons.arrowElbow]: DefaultStyle.danger_500_main,    // declined here
			[AppIcons.arrowDownLeft]: DefaultStyle.danger_500_main, // missed
			[AppIcons.arrowUpRight]: DefaultStyle.info_500_main     // answered, outgoing
		}
		const rows = rowsOf(list)
		tryVerify(() => rows.every(row => row.remoteAddress !== ""), 5000, "every row has its entry")
		const seen = []
		for (let i = 0; i < 3; ++i) {
			const icon = findChild(rows[i], "statusIcon")
			const source = String(icon.imageSource)
			verify(expected[source] !== undefined, source)
			verify(Qt.colorEqual(icon.colorizationColor, expected[source]), "row " + i)
			compare(icon.transform[0].angle, 0, "row " + i)
			seen.push(source)
			verify(findChild(rows[i], "historyDate").text.startsWith("Today | "), findChild(rows[i], "historyDate").text)
			compare(findChild(rows[i], "historyName").text, "bob")
		}
		compare(seen.sort(), Object.keys(expected).sort())
		// The first row is selected and the right panel shows its details.
		tryVerify(() => detailOf(page) !== null)
		compare(page.selectedRowHistoryGui.core.remoteAddress, peer)
		const detail = detailOf(page)
		compare(findChild(detail, "detailAddress").text, peer)
		const calls = findChild(detail, "detailListView")
		tryCompare(calls, "count", 3)
		tryCompare(calls, "loading", false)
		const directions = []
		for (let i = 0; i < 3; ++i) {
			const callRow = calls.itemAtIndex(i)
			const direction = findChild(callRow, "callDirection").text
			directions.push(direction)
			if (direction === "Missed call")
				verify(Qt.colorEqual(findChild(callRow, "callDate").color, DefaultStyle.danger_700))
		}
		compare(directions.sort(), ["Incoming call", "Missed call", "Outgoing call"])

		// Calling back from the row.
		mouseClick(findChild(rowsOf(list)[1], "historyCallButton"))
		verify(HistoryPeer.answerNext(), "the call back from the row")
		compare(HistoryPeer.placedTo(), peer)
		HistoryPeer.hangUp()
		// And from the details' Call action.
		tryVerify(() => detailOf(page) !== null)
		mouseClick(findChild(detailOf(page), "callAction").button)
		verify(HistoryPeer.answerNext(), "the call back from the details")
		compare(HistoryPeer.placedTo(), peer)
	}

	// The details of a call to a meeting that alice scheduled at the conference server offer the
	// meeting's conversation there, which the call's log carries. Its button opens that conversation
	// on its press, by the pointer or by a screen reader's Press, once.
	function test_conversationActionActsOnPress_data() {
		return [{ tag: "pointer", reader: false }, { tag: "Press", reader: true }]
	}
	function test_conversationActionActsOnPress(data) {
		verify(HistoryPeer.callMeeting("Review " + data.tag), "a meeting's call, in its conversation")
		const page = make()
		tryCompare(listOf(page), "count", 1)
		tryVerify(() => detailOf(page) !== null, 5000, "the first entry chosen")
		const entry = page.selectedRowHistoryGui.core
		verify(entry.isConference && entry.hasChat)
		const action = findChild(detailOf(page).contactDetail, "conversationAction")
		const button = action.button
		tryCompare(button, "visible", true)
		waitForRendering(button)
		const stack = page.rightPanelStackView
		const depth = stack.depth
		if (data.reader) {
			verify(AccessibleActions.act(button), "Press in " + AccessibleActions.actions(button))
		} else {
			mousePress(button)
			compare(stack.depth, depth + 1)
			mouseRelease(button)
		}
		tryVerify(() => stack.currentItem.objectName === "historyChatView" && !stack.busy)
		compare(stack.depth, depth + 1)
		tryVerify(() => stack.currentItem.chat !== null, 5000, "the meeting's conversation")
		compare(stack.currentItem.chat.core.title, "Review " + data.tag)
	}

	function test_statusTable_data() {
		const S = VantropeEnums.CallStatus
		return [
			{ tag: "missed outgoing", status: S.Missed, outgoing: true, icon: AppIcons.arrowUpRight, color: DefaultStyle.danger_500_main, rotation: 0, text: "Missed call" },
			{ tag: "missed incoming", status: S.Missed, outgoing: false, icon: AppIcons.arrowDownLeft, color: DefaultStyle.danger_500_main, rotation: 0, text: "Missed call" },
			{ tag: "declined outgoing", status: S.Declined, outgoing: true, icon: AppIcons.arrowElbow, color: DefaultStyle.danger_500_main, rotation: 180, text: "Outgoing call" },
			{ tag: "aborted incoming", status: S.Aborted, outgoing: false, icon: AppIcons.arrowElbow, color: DefaultStyle.danger_500_main, rotation: 0, text: "Incoming call" },
			{ tag: "early aborted outgoing", status: S.EarlyAborted, outgoing: true, icon: AppIcons.arrowElbow, color: DefaultStyle.danger_500_main, rotation: 180, text: "Outgoing call" },
			{ tag: "declined elsewhere incoming", status: S.DeclinedElsewhere, outgoing: false, icon: AppIcons.arrowElbow, color: DefaultStyle.danger_500_main, rotation: 0, text: "Incoming call" },
			{ tag: "success outgoing", status: S.Success, outgoing: true, icon: AppIcons.arrowUpRight, color: DefaultStyle.info_500_main, rotation: 0, text: "Outgoing call" },
			{ tag: "accepted elsewhere incoming", status: S.AcceptedElsewhere, outgoing: false, icon: AppIcons.arrowDownLeft, color: DefaultStyle.success_500_main, rotation: 0, text: "Incoming call" }
		]
	}
	function test_statusTable(data) {
		const page = pageWithLogs([{ remote: "sip:desk@example.org", start: Math.floor(Date.now() / 1000) - 60, outgoing: data.outgoing, status: data.status, duration: 65 }])
		const icon = findChild(listOf(page).itemAtIndex(0), "statusIcon")
		compare(String(icon.imageSource), data.icon)
		verify(Qt.colorEqual(icon.colorizationColor, data.color))
		compare(icon.transform[0].angle, data.rotation)
		tryVerify(() => detailOf(page) !== null)
		const calls = findChild(detailOf(page), "detailListView")
		tryCompare(calls, "count", 1)
		tryCompare(calls, "loading", false)
		// Rows are made at the list's next layout, after its count.
		tryVerify(() => calls.itemAtIndex(0) !== null)
		const row = calls.itemAtIndex(0)
		compare(findChild(row, "callDirection").text, data.text)
		compare(findChild(row, "statusIcon").transform[0].angle, data.rotation)
		compare(findChild(row, "callDuration").text, "1min 5s")
	}

	// Rows read their entry again only when their place or their data changes: after each page loaded
	// at the end, and after newer calls come in at the top (as a call's end reloads the history,
	// unannounced) with the view at the end and then with the top rows shown, every row shows its call.
	function test_rowsAfterPagesAndNewCalls() {
		const logOf = i => ({ remote: "sip:p" + i + "@example.org", start: 1700000000 + 60 * i })
		for (let i = 0; i < 60; ++i)
			verify(TestCallLogs.add(logOf(i).remote, logOf(i).start, false, VantropeEnums.CallStatus.Success, 0))
		TestCallLogs.reload(60)
		const page = make()
		const list = listOf(page)
		tryVerify(() => list.count > 0)
		verify(list.count < 60, "the list starts with a page")
		// A page loaded keeps the selected entry's details as they are: set anew, they would read the
		// correspondent's whole history again at every page.
		tryVerify(() => !!page.selectedRowHistoryGui, 5000, "the first entry chosen")
		selectionSpy.target = page
		selectionSpy.clear()
		while (list.count < 60) {
			const before = list.count
			list.positionViewAtEnd()
			tryVerify(() => list.count > before, 5000, "the next page after " + before)
		}
		compare(selectionSpy.count, 0, "the selection set again as pages loaded")
		// The row is looked up at each try: until the view lays out an insert, the row at an index
		// is the one about to move down.
		const nameAt = row => {
			const item = list.itemAtIndex(row)
			return item ? findChild(item, "historyName").text : null
		}
		const checkRows = (newest, rows) => {
			for (let row = 0; row < rows; ++row) {
				list.positionViewAtIndex(row, ListView.Contain)
				tryVerify(() => nameAt(row) === "p" + (newest - row), 5000,
				          "row " + row + " shows p" + (newest - row) + ", not " + nameAt(row))
			}
		}
		checkRows(59, list.count)
		const arrive = i => {
			verify(TestCallLogs.add(logOf(i).remote, logOf(i).start, true, VantropeEnums.CallStatus.Success, 0))
			TestCallLogs.reload(i + 1, false)
			tryCompare(list, "count", i + 1)
		}
		arrive(60)
		checkRows(60, list.count)
		list.positionViewAtBeginning()
		for (let i = 61; i < 63; ++i) {
			arrive(i)
			checkRows(i, 4)
		}
		checkRows(62, list.count)
	}

	function test_nameLine_data() {
		return [
			{ tag: "name and number", remote: "\"Front desk\" <sip:201@example.org>", name: "Front desk (201)" },
			{ tag: "name is the number", remote: "\"201\" <sip:201@example.org>", name: "201" },
			{ tag: "no name", remote: "sip:201@example.org", name: "201" },
			{ tag: "sips keeps its scheme", remote: "\"Front desk\" <sips:desk@example.org>", name: "Front desk (sips:desk)" }
		]
	}
	function test_nameLine(data) {
		const page = pageWithLogs([{ remote: data.remote, start: 1700000000, outgoing: false, status: VantropeEnums.CallStatus.Success }])
		compare(findChild(listOf(page).itemAtIndex(0), "historyName").text, data.name)
	}

	// What is not a destination gives the error popup; the pad and the text stay, nothing is called.
	function test_invalidEntryKeepsThePadOpen_data() {
		return [{ tag: "empty", text: "" }, { tag: "a name", text: "alice" }, { tag: "sip: without host", text: "sip:bob" }]
	}
	function test_invalidEntryKeepsThePadOpen(data) {
		const page = make()
		page.goToNewCall()
		tryCompare(page.numericPadPopup, "visible", true)
		searchOf(page).inputText = data.text
		page.numericPadPopup.launchCall()
		compare(mainWindow.popups.length, 1)
		compare(mainWindow.popups[0].title, "Error")
		compare(mainWindow.popups[0].description, "Enter a valid extension, number or SIP address.")
		compare(mainWindow.popups[0].success, false)
		compare(page.numericPadPopup.visible, true)
		compare(searchOf(page).inputText, data.text)
		compare(HistoryPeer.placedTo(), "")
	}

	// Enter in the search field with the pad closed dials what it holds, normalised.
	function test_searchFieldEnterDials() {
		const page = make()
		const search = findChild(page, "historySearchBar")
		page.openDialPad()
		tryCompare(page.numericPadPopup, "visible", true)
		page.numericPadPopup.close()
		search.inputText = " bob@127.0.0.1 "
		search.validated(search.inputText)
		verify(HistoryPeer.answerNext())
		compare(HistoryPeer.placedTo(), peer)
	}

	// The first details are built once a frame has shown the rows, not in the frame of the rows.
	function test_detailsAfterTheRows() {
		verify(TestCallLogs.add("sip:carol@example.org", 1700000100, true, VantropeEnums.CallStatus.Success, 0))
		TestCallLogs.reload(1)
		const page = createTemporaryObject(pageComponent, testCase)
		// What the right panel holds when the entry is chosen, during the page's making or after it.
		let atSelection = null
		const record = () => {
			if (atSelection === null && page.selectedRowHistoryGui)
				atSelection = { item: page.rightPanelStackView.currentItem.objectName, frames: frameSpy.count }
		}
		record()
		page.selectedRowHistoryGuiChanged.connect(record)
		tryVerify(() => atSelection !== null, 5000, "the first entry chosen")
		compare(atSelection.item, "emptySelection")
		tryVerify(() => detailOf(page) !== null, 5000, "the details built")
		verify(frameSpy.count > atSelection.frames, "a frame came in between")
		compare(detailOf(page).contactDetail.callHistoryGui, page.selectedRowHistoryGui)
	}

	function test_detailsMenu() {
		const page = pageWithLogs([
			{ remote: "\"Bob\" <sip:bob@example.org>", start: 1700000300, outgoing: false, status: VantropeEnums.CallStatus.Missed },
			{ remote: "sip:bob@example.org", start: 1700000200, outgoing: true, status: VantropeEnums.CallStatus.Success },
			{ remote: "sip:bobby@example.org", start: 1700000100, outgoing: true, status: VantropeEnums.CallStatus.Success }
		])
		contactSpy.target = page
		contactSpy.clear()
		const detail = detailOf(page)
		const options = findChild(detail, "detailOptions")
		// No contact has this address: "Add to contacts" with the entry's name and address.
		mouseClick(options)
		tryCompare(options.popup, "opened", true)
		const add = findChild(options.popup.contentItem, "addContactButton")
		compare(add.text, "Add to contacts")
		compare(String(add.icon.source), AppIcons.plusCircle)
		mouseClick(add)
		compare(contactSpy.count, 1)
		compare(contactSpy.signalArguments[0][0], "Bob")
		compare(contactSpy.signalArguments[0][1], "sip:bob@example.org")
		tryCompare(options.popup, "visible", false)

		// Copy: the whole address, scheme included, and the success toast.
		mouseClick(options)
		tryCompare(options.popup, "opened", true)
		mouseClick(findChild(options.popup.contentItem, "copySIPAddressButton"))
		compare(HistoryPeer.clipboard(), "sip:bob@example.org")
		compare(mainWindow.popups.length, 1)
		compare(mainWindow.popups[0].title, "SIP address copied")
		compare(mainWindow.popups[0].success, true)

		// Delete: Cancel, then Escape, keep everything; Confirm removes Bob's calls only, on disk too.
		const ask = findChild(page, "deleteForUserPopup")
		for (const close of ["cancel", "escape"]) {
			mouseClick(options)
			tryCompare(options.popup, "opened", true)
			mouseClick(findChild(options.popup.contentItem, "deleteHistoryButton"))
			tryCompare(ask, "opened", true)
			if (close === "cancel")
				mouseClick(ask.secondButton)
			else
				keyClick(Qt.Key_Escape)
			tryCompare(ask, "visible", false)
			compare(TestCallLogs.stored(), 3, close)
		}
		mouseClick(options)
		tryCompare(options.popup, "opened", true)
		mouseClick(findChild(options.popup.contentItem, "deleteHistoryButton"))
		tryCompare(ask, "opened", true)
		mouseClick(ask.firstButton)
		tryCompare(listOf(page), "count", 1)
		tryCompare(listOf(page), "loading", false)
		compare(TestCallLogs.stored("sip:bob@"), 0)
		compare(TestCallLogs.stored("sip:bobby@"), 1)
		// The remembered correspondent is gone: no row is chosen and the right panel empties.
		tryCompare(page, "selectedRowHistoryGui", null)
		compare(page.rightPanelStackView.currentItem.objectName, "emptySelection")
	}

	function test_clearWholeHistory() {
		const page = pageWithLogs([
			{ remote: "sip:a@example.org", start: 1700000100, outgoing: true, status: VantropeEnums.CallStatus.Success },
			{ remote: "sip:b@example.org", start: 1700000200, outgoing: false, status: VantropeEnums.CallStatus.Missed }
		])
		const options = findChild(page, "historyOptionsButton")
		const ask = findChild(page, "deleteHistoryPopup")
		for (const close of ["cancel", "escape", "confirm"]) {
			mouseClick(options)
			tryCompare(options.popup, "opened", true)
			mouseClick(findChild(options.popup.contentItem, "deleteAllHistoryButton"))
			tryCompare(options.popup, "visible", false)
			tryCompare(ask, "opened", true)
			if (close === "cancel")
				mouseClick(ask.secondButton)
			else if (close === "escape")
				keyClick(Qt.Key_Escape)
			else
				mouseClick(ask.firstButton)
			tryCompare(ask, "visible", false)
			if (close !== "confirm")
				compare(TestCallLogs.stored(), 2, close)
		}
		tryCompare(listOf(page), "count", 0)
		tryCompare(listOf(page), "loading", false)
		tryCompare(page, "selectedRowHistoryGui", null)
		compare(TestCallLogs.stored(), 0)
		tryCompare(page, "showDefaultItem", true)
	}

	function test_searchWithoutMatch() {
		const page = pageWithLogs([{ remote: "sip:a@example.org", start: 1700000100, outgoing: true, status: VantropeEnums.CallStatus.Success }])
		searchOf(page).inputText = "zzz"
		tryCompare(listOf(page), "count", 0)
		const empty = findChild(page, "historyEmptyText")
		tryCompare(empty, "visible", true)
		compare(empty.text, "No result found…")
		compare(page.showDefaultItem, false)
	}

	function test_forwardBanner_data() {
		return [
			{ tag: "voicemail", address: "voicemail", disabled: false, shown: true, text: "Forward calls to: Voicemail" },
			{ tag: "address", address: "sip:desk@example.org", disabled: false, shown: true, text: "Forward calls to: sip:desk@example.org" },
			{ tag: "none", address: "", disabled: false, shown: false, text: "" },
			{ tag: "forwarding off", address: "voicemail", disabled: true, shown: false, text: "" }
		]
	}
	function test_forwardBanner(data) {
		const wasDisabled = SettingsCpp.disableCallForward
		SettingsCpp.callForwardToAddress = data.address
		SettingsCpp.disableCallForward = data.disabled
		const page = make()
		forwardSpy.target = page
		forwardSpy.clear()
		const banner = findChild(page, "callForwardBanner")
		// The settings reach the page once their copy has come back from the SIP thread.
		tryCompare(banner, "visible", data.shown)
		if (data.shown) {
			tryCompare(banner, "text", data.text)
			mouseClick(banner)
			compare(forwardSpy.count, 1)
		}
		SettingsCpp.disableCallForward = wasDisabled
	}

	// Tab and the arrows alone: the title row, the search field, the list, a row's call button.
	function test_keyboardOnly() {
		const page = pageWithLogs([
			{ remote: "sip:a@example.org", start: 1700000200, outgoing: true, status: VantropeEnums.CallStatus.Success },
			{ remote: "sip:b@example.org", start: 1700000100, outgoing: false, status: VantropeEnums.CallStatus.Missed }
		])
		const panel = panelOf(page)
		page.forceActiveFocus(Qt.TabFocusReason)
		verify(panel.newCallButton.activeFocus)
		keyClick(Qt.Key_Left)
		verify(findChild(page, "historyOptionsButton").activeFocus)
		keyClick(Qt.Key_Right)
		verify(panel.newCallButton.activeFocus)
		keyClick(Qt.Key_Down)
		verify(panel.activeFocus)
		searchOf(page).forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		const list = listOf(page)
		verify(list.activeFocus)
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 1)
		verify(list.currentItem.activeFocus)
		// The selection follows a turn later: read it afresh each time, not the entry selected before.
		tryVerify(() => page.selectedRowHistoryGui && page.selectedRowHistoryGui.core.remoteAddress === "sip:b@example.org",
		          5000, "the second row selected")
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 1)
		keyClick(Qt.Key_Right)
		const callButton = findChild(list.currentItem, "historyCallButton")
		verify(callButton.activeFocus)
		keyClick(Qt.Key_Left)
		const area = findChild(list.currentItem, "historyRowArea")
		verify(area.activeFocus)
		verify(area.keyboardFocus)
		keyClick(Qt.Key_Up)
		compare(list.currentIndex, 0)
		keyClick(Qt.Key_Up)
		verify(searchOf(page).hasActiveFocus)
		keyClick(Qt.Key_Up)
		verify(panel.newCallButton.activeFocus)
		// Space on "New call" opens the pad; the pad's keys type into the search field.
		keyClick(Qt.Key_Space)
		tryCompare(page.numericPadPopup, "visible", true)
		// The details menu: Down wraps from the last entry to the first, Left closes it.
		tryVerify(() => detailOf(page) !== null)
		page.numericPadPopup.close()
		const options = findChild(detailOf(page), "detailOptions")
		options.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		tryCompare(options.popup, "opened", true)
		const content = options.popup.contentItem
		findChild(content, "deleteHistoryButton").forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(findChild(content, "addContactButton").activeFocus)
		keyClick(Qt.Key_Up)
		verify(findChild(content, "deleteHistoryButton").activeFocus)
		keyClick(Qt.Key_Left)
		tryCompare(options.popup, "visible", false)
	}
}
