import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The view of a one-to-one and of a group conversation with its details panel on each of its
// pages, in both themes, as wide as the main window leaves it at its minimum width and wide, saved
// to be looked at when ORVIA_CONVVIEW_SHOTS names a folder (ViewPeers.shotPath).
TestCase {
	id: testCase
	name: "ConversationViewShots"
	when: windowShown
	visible: true
	width: 1020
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
			height: testCase.height
		}
	}

	function initTestCase() {
		ViewPeers.useAsMainWindow(mainWindow)
	}
	function cleanupTestCase() {
		DefaultStyle.themeMode = "system"
		FakePortal.setColorScheme(2)
		ViewPeers.useAsMainWindow(null)
		const drain = createTemporaryObject(drainComponent, testCase)
		tryVerify(() => drain.drained, 5000)
	}

	function shoot(view, name) {
		waitForRendering(view)
		const path = ViewPeers.shotPath(name)
		if (path.length > 0)
			grabImage(view).save(path)
	}

	function test_pages_data() {
		const rows = []
		for (const theme of ["light", "dark"])
			for (const kind of ["one-to-one", "group"])
				rows.push({ tag: kind + " " + theme, theme: theme, kind: kind })
		return rows
	}
	function test_pages(data) {
		DefaultStyle.themeMode = data.theme
		tryCompare(DefaultStyle, "dark", data.theme === "dark", 10000)
		const group = data.kind === "group"
		const chat = group ? ViewPeers.group("Design review <i>v2</i>", ["nina", "omar"])
		                   : ViewPeers.oneToOne("mila")
		verify(chat)
		const peer = group ? "nina" : "mila"
		const message = ViewPeers.peerSays(peer, "Could you look at the new mock-ups before Friday?")
		verify(message)
		// The main window at its minimum width leaves the view 528 wide; the same view wide, without panel.
		const view = createTemporaryObject(viewComponent, testCase, { chat: chat, width: 1020 })
		tryVerify(() => !view.messagesLoading, 5000)
		const prefix = (group ? "group" : "one-to-one") + "-" + data.theme
		shoot(view, prefix + "-wide")
		view.width = 528
		shoot(view, prefix + "-narrow")
		const list = findChild(view, "chatMessagesListView")
		list.replyToMessageRequested(message)
		findChild(view, "messageSender").text = "Sure, tonight."
		shoot(view, prefix + "-reply")
		// The bar over the composer is drawn in the theme's surface, as the conversation is.
		const bar = findChild(view, "selectedFilesArea")
		const inside = bar.mapToItem(view, bar.leftPadding / 2, bar.height - bar.bottomPadding / 2)
		const drawn = grabImage(view).pixel(inside.x, inside.y)
		verify(Qt.colorEqual(drawn, DefaultStyle.surface), String(drawn))
		findChild(view, "selectedFilesCloseButton").clicked()
		// So is the list of participants that a text ending with "@" shows over the timeline.
		findChild(view, "messageSender").text = "@"
		tryVerify(() => findChild(view, "participantInfoList").count > 0, 5000)
		shoot(view, prefix + "-mentions")
		const mentions = findChild(view, "participantListPopup")
		const corner = mentions.mapToItem(view, mentions.width - 30, mentions.height - 10)
		const listDrawn = grabImage(view).pixel(corner.x, corner.y)
		verify(Qt.colorEqual(listDrawn, DefaultStyle.surface), String(listDrawn))
		findChild(view, "messageSender").text = ""

		mouseClick(findChild(view, "detailsPanelButton"))
		const loader = findChild(view, "detailsContentLoader")
		shoot(view, prefix + "-panel-information")
		const pages = [["medias", infos => infos.showSharedFilesRequested(true)],
		               ["documents", infos => infos.showSharedFilesRequested(false)],
		               ["ephemeral", infos => infos.ephemeralSettingsRequested()],
		               ["participants", infos => infos.manageParticipantsRequested()]]
		for (const [name, open] of pages) {
			loader.panelType = SelectedChatView.PanelType.None
			tryCompare(loader.item, "objectName", "conversationInfos")
			open(loader.item)
			shoot(view, prefix + "-panel-" + name)
		}
		for (const [name, request] of [["reactions", "showReactionsForMessageRequested"],
		                               ["delivery", "showImdnStatusForMessageRequested"],
		                               ["forward", "forwardMessageRequested"]]) {
			list[request](message)
			shoot(view, prefix + "-panel-" + name)
		}
		// The contacts and suggestions under the folded conversations.
		mouseClick(findChild(view, "expandChatButton"))
		shoot(view, prefix + "-panel-forward-contacts")

		// Wide, the panel beside the conversation.
		findChild(view, "detailsPanel").visible = false
		view.width = 1020
		mouseClick(findChild(view, "detailsPanelButton"))
		shoot(view, prefix + "-wide-panel-information")
		list.forwardMessageRequested(message)
		shoot(view, prefix + "-wide-panel-forward")
	}
}
