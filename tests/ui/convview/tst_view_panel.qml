import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The conversation view's details side panel over real conversations, and forwarding a message
// to a conversation or to a contact, as the peers receive it.
TestCase {
	id: testCase
	name: "ConversationViewPanel"
	when: windowShown
	visible: true
	width: 1100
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

	property ChatGui xena: null
	property ChatGui band: null

	function initTestCase() {
		ViewPeers.useAsMainWindow(mainWindow)
		xena = ViewPeers.oneToOne("xena")
		band = ViewPeers.group("Band", ["yuri", "zoe"])
		verify(xena && band, "the conversations")
	}
	function cleanupTestCase() {
		ViewPeers.useAsMainWindow(null)
		const drain = createTemporaryObject(drainComponent, testCase)
		tryVerify(() => drain.drained, 5000)
	}
	function init() {
		mainWindow.reset()
	}

	function make(chat) {
		const view = createTemporaryObject(viewComponent, testCase, { chat: chat })
		verify(view)
		waitForRendering(view)
		tryVerify(() => !view.messagesLoading, 5000)
		return view
	}
	function part(view, name) {
		const found = findChild(view, name)
		verify(found, name)
		return found
	}
	function loaded(view) {
		return part(view, "detailsContentLoader").item
	}
	function peerGets(name, text) {
		tryVerify(() => ViewPeers.peerReceived(name).indexOf(text) !== -1, 10000,
		          JSON.stringify(ViewPeers.peerReceived(name)))
	}

	// Opened from the header on the information; its arrow closes it and unchecks the button.
	function test_openFromHeader() {
		const view = make(xena)
		const panel = part(view, "detailsPanel")
		const button = part(view, "detailsPanelButton")
		verify(!panel.visible && !loaded(view), "nothing is built while the panel is hidden")
		mouseClick(button)
		verify(panel.visible && button.checked)
		compare(loaded(view).objectName, "conversationInfos")
		compare(loaded(view).chatGui, xena)
		verify(part(view, "detailsPanelSeparator").visible)
		mouseClick(part(view, "detailsPanelCloseButton"))
		verify(!panel.visible && !button.checked && !loaded(view))
	}

	// From the information to each of its pages and back, the panel staying open.
	function test_informationPages_data() {
		return [
			{ tag: "shared medias", open: infos => infos.showSharedFilesRequested(true), name: "messageSharedFilesInfos",
			  title: "Shared medias", back: page => page.goBackRequested() },
			{ tag: "shared documents", open: infos => infos.showSharedFilesRequested(false),
			  name: "messageSharedFilesInfos", title: "Shared documents", back: page => page.goBackRequested() },
			{ tag: "ephemeral settings", open: infos => infos.ephemeralSettingsRequested(), name: "ephemeralSettings",
			  back: page => page.done() },
			{ tag: "participants", open: infos => infos.manageParticipantsRequested(), name: "manageParticipants",
			  back: page => page.done() }
		]
	}
	function test_informationPages(data) {
		const view = make(band)
		mouseClick(part(view, "detailsPanelButton"))
		data.open(loaded(view))
		const page = loaded(view)
		compare(page.objectName, data.name)
		compare(page.chatGui, band)
		if (data.title) {
			compare(page.title, data.title)
			compare(page.showAsSquare, data.title === "Shared medias")
			compare(page.filter, data.title === "Shared medias" ? ChatMessageFileProxy.FilterContentType.Medias
			                                                    : ChatMessageFileProxy.FilterContentType.Documents)
		}
		verify(!part(view, "detailsPanelCloseButton").visible)
		data.back(page)
		verify(part(view, "detailsPanel").visible)
		compare(loaded(view).objectName, "conversationInfos")
		verify(part(view, "detailsPanelCloseButton").visible)
	}

	// A message's reactions and delivery status: their way back closes the panel and forgets the message.
	function test_messagePanels_data() {
		return [
			{ tag: "reactions", request: "showReactionsForMessageRequested", name: "messageReactionsInfos" },
			{ tag: "delivery status", request: "showImdnStatusForMessageRequested", name: "messageImdnStatusInfos" }
		]
	}
	function test_messagePanels(data) {
		const message = ViewPeers.peerSays("xena", "about " + data.tag)
		const view = make(xena)
		part(view, "chatMessagesListView")[data.request](message)
		const page = loaded(view)
		compare(page.objectName, data.name)
		compare(page.chatMessageGui, message)
		page.goBackRequested()
		verify(!part(view, "detailsPanel").visible)
		compare(view.chatMessage, null)
		mouseClick(part(view, "detailsPanelButton"))
		compare(loaded(view).objectName, "conversationInfos")
	}

	// On a view narrower than the panel, the panel takes the whole width and has no separator.
	function test_narrowView() {
		const message = ViewPeers.peerSays("xena", "narrow")
		const view = make(xena)
		view.width = 300
		part(view, "chatMessagesListView").showImdnStatusForMessageRequested(message)
		tryCompare(part(view, "detailsPanel"), "width", 300)
		verify(!part(view, "detailsPanelSeparator").visible)
	}

	// At the main window's minimum width, every row the pickers suggest or list reads whole: its name,
	// or for a suggestion its address, takes the room its row leaves it.
	function test_contactRowsNamed_data() {
		return [
			{ tag: "participant picker", list: "participantsContactList",
			  open: view => {
				  mouseClick(part(view, "detailsPanelButton"))
				  loaded(view).manageParticipantsRequested()
			  } },
			{ tag: "forward-to list", list: "forwardContactList",
			  open: view => part(view, "chatMessagesListView").forwardMessageRequested(ViewPeers.peerSays("yuri", "pass on")) }
		]
	}
	function test_contactRowsNamed(data) {
		ViewPeers.addContact("yuri", "Yuri Petrov")
		const view = make(band)
		view.width = 528
		data.open(view)
		const contacts = part(view, data.list)
		const suggestions = findChild(contacts, "suggestionsList")
		tryVerify(() => suggestions.count > 0 && findChild(contacts, "contactsList").count > 0, 10000)
		waitForRendering(view)
		// Rows are made only where the list shows them: it is scrolled through, half a page at a time.
		const sections = [findChild(contacts, "contactsList"), suggestions]
		const checked = sections.map(() => new Set())
		for (let y = 0; ; y += contacts.height / 2) {
			const end = Math.max(0, contacts.contentHeight - contacts.height)
			const target = Math.min(y, end)
			contacts.contentY = target
			tryCompare(contacts, "contentY", target)
			waitForRendering(view)
			sections.forEach((section, s) => {
				for (let i = 0; i < section.count; ++i) {
					const row = section.itemAtIndex(i)
					if (!row || checked[s].has(i))
						continue
					checked[s].add(i)
					const line = findChild(row, section === suggestions ? "addressText" : "displayNameText")
					verify(line.visible && line.text.length > 0, section.objectName + " " + i)
					compare(line.width, line.parent.width, section.objectName + " " + i + ": " + line.text)
					verify(line.width > 0)
				}
			})
			if (target >= end)
				break
		}
		sections.forEach((section, s) => compare(checked[s].size, section.count, section.objectName + " rows read"))
	}

	// Forwarded to another conversation: the peer gets it, the view moves there, the panel closes.
	function test_forwardToConversation_data() {
		return [
			{ tag: "another conversation", other: true },
			{ tag: "the conversation shown", other: false }
		]
	}
	function test_forwardToConversation(data) {
		const message = ViewPeers.peerSays("xena", "pass it on " + data.tag)
		const view = make(xena)
		part(view, "chatMessagesListView").forwardMessageRequested(message)
		compare(loaded(view).objectName, "forwardToList")
		compare(loaded(view).title, "Forward to…")
		const target = data.other ? band : xena
		part(view, "forwardChatList").chatClicked(target)
		compare(view.chat, target)
		verify(!part(view, "detailsPanel").visible)
		if (data.other)
			peerGets("yuri", "→ pass it on " + data.tag)
		else
			peerGets("xena", "→ pass it on " + data.tag)
	}

	// Forwarded to a contact: its one-to-one conversation is found or made, then the message goes.
	function test_forwardToContact() {
		ViewPeers.addContact("ada", "Ada Lane")
		const message = ViewPeers.peerSays("xena", "for ada")
		const view = make(xena)
		part(view, "chatMessagesListView").forwardMessageRequested(message)
		waitForRendering(view)
		// The conversation list folds away; the contacts stay and follow the search.
		mouseClick(part(view, "expandChatButton"))
		verify(!part(view, "forwardChatList").visible, "the conversation list folds")
		const contacts = part(view, "forwardContactList")
		verify(contacts.visible, "the contacts stay")
		part(view, "forwardSearchBar").forceActiveFocus()
		for (const c of "Ada")
			keyClick(c)
		const rows = findChild(contacts, "contactsList")
		let row = null
		tryVerify(() => {
			for (let i = 0; i < rows.count; ++i) {
				const item = rows.itemAtIndex(i)
				const name = item ? findChild(item, "displayNameText") : null
				if (name && name.text === "Ada Lane")
					row = item
			}
			return row !== null
		}, 10000, "Ada's row")
		mouseClick(findChild(row, "contactArea"))
		tryVerify(() => view.chat !== xena, 10000, "the view moves to the contact's conversation")
		verify(view.chat.core.peerAddress.indexOf("ada@") !== -1, view.chat.core.peerAddress)
		verify(!part(view, "detailsPanel").visible)
		peerGets("ada", "→ for ada")
		compare(mainWindow.popups.length, 0)
	}
}
