import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// The calls window's participants page on a conference the application leads with two peers,
// and its conversation page on a plain call: what each shows, the header each gives the side
// panel, the requests that reach the peers, and when the panel closes.
TestCase {
	id: testCase
	name: "CallsWindowPanels"
	when: windowShown

	Component {
		id: windowComponent
		CallsWindow {}
	}

	function initTestCase() {
		AppCpp.coreStarted = true
	}
	function cleanupTestCase() {
		AppCpp.coreStarted = false
	}
	function cleanup() {
		Participants.hangUp()
		DefaultStyle.themeMode = "light"
	}

	function openOn(call) {
		const window = createTemporaryObject(windowComponent, testCase, { "call": call })
		verify(window, "a calls window")
		window.show()
		window.requestActivate()
		tryCompare(window, "active", true)
		waitForRendering(window.contentItem)
		return window
	}
	function find(root, name) {
		const item = findChild(root, name)
		verify(item, name)
		return item
	}
	function pageOf(window) {
		const item = window.rightPanel.contentLoader.item
		return window.rightPanel.visible ? item : null
	}
	function rowOf(list, username) {
		for (let i = 0; i < list.count; ++i) {
			const row = list.itemAtIndex(i)
			if (row && row.participant && row.participant.username === username)
				return row
		}
		return null
	}
	function shoot(window, name) {
		for (const theme of ["light", "dark"]) {
			DefaultStyle.themeMode = theme
			// A frame asked for: with nothing changed (the theme already set) none would come.
			window.contentItem.Window.window.update()
			verify(waitForRendering(window.contentItem))
			const path = Participants.shotPath(name + "-" + theme)
			if (path.length > 0)
				grabImage(window.contentItem).save(path)
		}
		DefaultStyle.themeMode = "light"
	}

	function test_participantsOfTheConference() {
		const call = Participants.conferenceCall()
		verify(call, "a conference with two peers")
		const window = openOn(call)
		const panel = window.rightPanel
		const toggle = window.bottomButtonsLayout.participantListButton
		tryCompare(toggle, "visible", true)
		mouseClick(toggle)
		const page = pageOf(window)
		compare(page.objectName, "participantListPanel")
		verify(toggle.checked)
		const list = find(page, "participantListView")
		tryCompare(list, "count", 3, 10000)
		// Drawn: the page has the panel's room.
		window.contentItem.Window.window.update()
		verify(waitForRendering(window.contentItem))
		verify(panel.contentItemHeight > 0)
		compare(page.height, panel.contentItemHeight)
		verify(list.height > 0)
		compare(panel.headerTitleText, "Participants (3)")
		compare(panel.headerStack.currentIndex, 0)
		// Both peers, with the tools of the administrator the local user is.
		for (const user of ["ann", "bob"]) {
			tryVerify(() => rowOf(list, user) !== null, 5000, user)
			const row = rowOf(list, user)
			compare(find(row, "adminSwitch").opacity, 1, user)
			compare(find(row, "removeParticipantButton").opacity, 1, user)
		}
		shoot(window, "participants")

		// The picker: the header turns to its return and validate row, counts the choice, and
		// returning restores the list's title.
		const stack = find(page, "participantsStack")
		mouseClick(find(list.footerItem, "addParticipantsButton"))
		tryCompare(stack, "depth", 2)
		tryCompare(stack, "busy", false)
		compare(panel.headerStack.currentIndex, 1)
		compare(panel.headerTitleText, "Add participants")
		compare(panel.headerSubtitleText, "0 selected participants")
		shoot(window, "participants-picker")
		find(page, "addParticipantLayout").selectedParticipants = [Participants.uri("bob")]
		compare(panel.headerSubtitleText, "1 selected participant")
		mouseClick(find(panel, "returnButton"))
		tryCompare(stack, "depth", 1)
		tryCompare(stack, "busy", false)
		compare(panel.headerStack.currentIndex, 0)
		compare(panel.headerSubtitleText, "")
		compare(panel.headerTitleText, "Participants (3)")
		compare(panel.customHeaderButtons[0].objectName, "shareLinkButton")

		// Validated, the chosen address is invited into the conference; what a picker left by its
		// return button had chosen is not.
		mouseClick(find(list.footerItem, "addParticipantsButton"))
		tryCompare(stack, "depth", 2)
		tryCompare(stack, "busy", false)
		compare(stack.selectedParticipants, [])
		const picker = find(page, "addParticipantLayout")
		picker.selectedParticipants = [Participants.uri("cal")]
		compare(panel.headerSubtitleText, "1 selected participant")
		compare(stack.selectedParticipants, [Participants.uri("cal")])
		mouseClick(find(panel, "validateButton"))
		tryCompare(stack, "depth", 1)
		tryCompare(stack, "busy", false)
		tryVerify(() => Participants.callsTo("cal") === 1, 10000, "cal is invited")
		compare(panel.headerStack.currentIndex, 0)
		tryVerify(() => panel.headerTitleText === "Participants (" + list.count + ")")

		// The link button copies the meeting's address, tells so, and stays open.
		const link = panel.customHeaderButtons[0]
		compare(link.objectName, "shareLinkButton")
		mouseClick(link)
		tryCompare(link.popup, "opened", true)
		const before = window.popupLayout.popupList.length
		compare(link.popup.contentItem.objectName, "shareLinkEntry")
		mouseClick(link.popup.contentItem)
		tryCompare(window.popupLayout.popupList, "length", before + 1)
		compare(window.popupLayout.popupList[before].title, "Copied")
		compare(window.popupLayout.popupList[before].description, "Meeting link has been copied to the clipboard")
		compare(UtilsCpp.getClipboardText(), window.conference.core.uri)
		verify(link.popup.opened)
		link.popup.close()
		tryCompare(link.popup, "visible", false)

		// Escape closes the page; reopened, it closes when the meeting goes.
		page.forceActiveFocus()
		keyClick(Qt.Key_Escape)
		verify(!panel.visible)
		verify(!toggle.checked)
		mouseClick(toggle)
		compare(pageOf(window).objectName, "participantListPanel")
		window.call = null
		verify(!panel.visible)
	}

	// The conversation page shows the call's own conversation, its header in place of a title. The
	// window is handed a call that already runs, as when it returns to a call after another ended.
	function test_conversationOfTheCall() {
		const call = Participants.plainCall()
		verify(call, "a running call")
		const window = openOn(call)
		const panel = window.rightPanel
		tryVerify(() => window.chat !== null && window.chat !== undefined, 10000, "the call's conversation")
		const toggle = window.bottomButtonsLayout.chatPanelButton
		tryCompare(toggle, "visible", true)
		mouseClick(toggle)
		const page = pageOf(window)
		compare(page.objectName, "chatPanel")
		verify(toggle.checked)
		const view = page.chatView
		compare(view.chat, window.chat)
		compare(view.call, window.call)
		verify(view.activeFocus)
		compare(panel.headerTitleText, "")
		compare(panel.leftPadding, 0)
		compare(panel.rightPadding, 0)
		shoot(window, "conversation")

		keyClick(Qt.Key_Escape)
		verify(!panel.visible)
		verify(!toggle.checked)
		compare(panel.leftPadding, 17)
	}

	// The conversation page opened from the transfer page: the frame's paddings and scroll bar change
	// with the page, and the conversation's header grows the frame's; nothing loops on the width.
	function test_conversationAfterTransfer() {
		const call = Participants.plainCall()
		verify(call, "a running call")
		const window = openOn(call)
		const panel = window.rightPanel
		tryVerify(() => window.chat !== null && window.chat !== undefined, 10000, "the call's conversation")
		mouseClick(window.bottomButtonsLayout.transferCallButton)
		compare(pageOf(window).objectName, "callTransferPanel")
		verify(waitForRendering(window.contentItem))
		const toggle = window.bottomButtonsLayout.chatPanelButton
		tryCompare(toggle, "visible", true)
		mouseClick(toggle)
		const page = pageOf(window)
		compare(page.objectName, "chatPanel")
		verify(waitForRendering(window.contentItem))
		// The whole width inside the frame, no room kept for a scroll bar the page never shows.
		compare(page.width, panel.availableWidth)
		shoot(window, "conversation-after-transfer")
	}

	function inside(item, root) {
		for (let parent = item; parent; parent = parent.parent)
			if (parent === root)
				return true
		return false
	}
	function showPage(window, name) {
		window.rightPanel.visible = true
		window.rightPanel.replace(window.pages[name])
		const page = pageOf(window)
		compare(page.objectName, name)
		return page
	}

	// Escape pressed inside a page hides the panel on every page but three, and the key goes no
	// further; on those three the panel stays.
	function test_escapeOnEachPage_data() {
		return ["callTransferPanel", "newCallPanel", "dialerPanel", "callListPanel", "changeLayoutPanel",
		        "chatPanel", "settingsPanel", "screencastPanel", "participantListPanel", "encryptionPanel",
		        "statsPanel"].map(name => ({ "tag": name, "name": name,
		                                     "hides": !["newCallPanel", "encryptionPanel", "statsPanel"].includes(name) }))
	}
	function test_escapeOnEachPage(data) {
		const call = Participants.plainCall()
		verify(call, "a running call")
		const window = openOn(call)
		const panel = window.rightPanel
		const page = showPage(window, data.name)
		// Where a user's focus is first: the page's first control, or the page itself.
		if (!inside(window.activeFocusItem, page)) {
			const first = panel.firstContentFocusableItem
			if (first && inside(first, page))
				first.forceActiveFocus(Qt.TabFocusReason)
			else
				page.forceActiveFocus()
		}
		verify(inside(window.activeFocusItem, page), "the focus is in the page")
		keyClick(Qt.Key_Escape)
		compare(panel.visible, !data.hides)
		compare(pageOf(window) === null, data.hides)
	}

	// The transfer, layout and screen-sharing pages close when the window's call turns to a
	// conference; the participants page stays then, and closes when the conference goes.
	function test_conferenceClosesPages_data() {
		return [{ "tag": "transfer", "name": "callTransferPanel", "onCome": true },
		        { "tag": "layout", "name": "changeLayoutPanel", "onCome": true },
		        { "tag": "screencast", "name": "screencastPanel", "onCome": true },
		        { "tag": "participants", "name": "participantListPanel", "onCome": false },
		        { "tag": "dialer", "name": "dialerPanel", "onCome": false }]
	}
	function test_conferenceClosesPages(data) {
		const call = Participants.conferenceCall()
		verify(call, "a conference with two peers")
		const window = openOn(call)
		const panel = window.rightPanel
		window.call = null
		showPage(window, data.name)
		window.call = call
		verify(window.conference !== null, "the conference came")
		compare(panel.visible, !data.onCome)
		if (data.onCome)
			return
		window.call = null
		compare(panel.visible, data.name !== "participantListPanel")
	}
}
