import QtQuick
import QtQuick.Layouts
import QtTest
import Vantrope
import OrviaTest

// The details of real messages: who reacted in a group, how far a group message went for each
// member, and the files a peer shared.
TestCase {
	id: testCase
	name: "MessageDetails"
	when: windowShown
	visible: true
	width: 420
	height: 700

	Component {
		id: reactionsComponent
		MessageReactionsInfos {
			width: 400
			height: 600
		}
	}
	Component {
		id: statusComponent
		MessageImdnStatusInfos {
			width: 400
			height: 600
		}
	}
	Component {
		id: filesComponent
		MessageSharedFilesInfos {
			width: 400
			height: 600
		}
	}

	function make(component, properties) {
		const panel = createTemporaryObject(component, testCase, properties)
		verify(panel)
		return panel
	}
	// The rows of the list, once the view has made them.
	function listRows(panel, count) {
		tryCompare(panel.listView, "count", count)
		const rows = []
		for (let i = 0; i < count; ++i) {
			tryVerify(() => panel.listView.itemAtIndex(i) !== null)
			rows.push(panel.listView.itemAtIndex(i))
		}
		return rows
	}

	function test_noMessage_data() {
		return [ { tag: "reactions", component: reactionsComponent }, { tag: "status", component: statusComponent } ]
	}
	function test_noMessage(data) {
		const panel = make(data.component, {})
		compare(panel.tabbarModel, [])
		verify(panel.tabbar.visible)
		compare(panel.tabbar.count, 0)
		compare(panel.listView.count, 0)
	}

	// Two members' thumbs and the user's heart: a tab for all, one per emoji; the user's own row
	// takes the reaction back.
	function test_reactions() {
		const chat = InfoPeers.group("Reacting", ["rita", "sam"])
		verify(chat)
		const message = InfoPeers.send(chat, "react to me")
		verify(message)
		verify(InfoPeers.react("rita", "react to me", "👍"))
		verify(InfoPeers.react("sam", "react to me", "👍"))
		tryVerify(() => message.core.reactions.length === 2, 10000)
		message.core.lSendReaction("❤️")
		const panel = make(reactionsComponent, { chatMessageGui: message })
		tryCompare(panel, "tabbarModel", ["Reactions 3", "👍 2", "❤️ 1"], 10000)
		compare(panel.title, "Reactions")
		compare(listRows(panel, 3).length, 3)
		panel.tabbar.currentIndex = 1
		const thumbs = listRows(panel, 2)
		for (const row of thumbs) {
			compare(findChild(row, "reactionEmoji").text, "👍")
			verify(!findChild(row, "reactionDeleteHint").visible)
			verify(!findChild(row, "reactionRowArea").enabled)
		}
		tryVerify(() => thumbs.map(row => findChild(row, "reactionName").text).sort().join() === "rita,sam")
		panel.tabbar.currentIndex = 2
		const own = listRows(panel, 1)[0]
		compare(findChild(own, "reactionEmoji").text, "❤️")
		tryVerify(() => findChild(own, "reactionDeleteHint").visible)
		compare(findChild(own, "reactionDeleteHint").text, "Click to delete")
		compare(findChild(own, "reactionRowArea").cursorShape, Qt.PointingHandCursor)
		// From the keyboard, then, on a new reaction, with the pointer.
		verify(!thumbs[0].activeFocusOnTab)
		own.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Return)
		tryCompare(panel, "tabbarModel", ["Reactions 2", "👍 2"], 10000)
		message.core.lSendReaction("🎉")
		tryCompare(panel, "tabbarModel", ["Reactions 3", "👍 2", "🎉 1"], 10000)
		panel.tabbar.currentIndex = 2
		const party = listRows(panel, 1)[0]
		tryVerify(() => findChild(party, "reactionDeleteHint").visible)
		mouseClick(party)
		tryCompare(panel, "tabbarModel", ["Reactions 2", "👍 2"], 10000)
	}

	// Delivered to both members, then read by one, then by the other: the counts and rows follow.
	function test_deliveryStates() {
		const chat = InfoPeers.group("Reading", ["tom", "uma"])
		verify(chat)
		const message = InfoPeers.send(chat, "read me")
		verify(message)
		const panel = make(statusComponent, { chatMessageGui: message })
		compare(panel.title, "Message status")
		tryCompare(panel, "tabbarModel", ["read 0", "received 2", "sent 0", "error 0"], 10000)
		compare(panel.tabbar.currentIndex, 0)
		compare(panel.listView.count, 0)
		verify(InfoPeers.read("tom", "Reading"))
		tryCompare(panel, "tabbarModel", ["read 1", "received 1", "sent 0", "error 0"], 10000)
		const reader = listRows(panel, 1)[0]
		tryCompare(findChild(reader, "imdnName"), "text", "tom")
		verify(/^\d\d:\d\d$/.test(findChild(reader, "imdnTime").text), findChild(reader, "imdnTime").text)
		verify(!findChild(reader, "imdnPresence").visible)
		panel.tabbar.currentIndex = 1
		tryCompare(findChild(listRows(panel, 1)[0], "imdnName"), "text", "uma")
		for (const tab of [2, 3]) {
			panel.tabbar.currentIndex = tab
			tryCompare(panel.listView, "count", 0)
		}
		verify(InfoPeers.read("uma", "Reading"))
		tryCompare(panel, "tabbarModel", ["read 2", "received 0", "sent 0", "error 0"], 10000)
		panel.tabbar.currentIndex = 0
		compare(listRows(panel, 2).length, 2)
	}

	// What a peer shared, split into media and documents, voice messages left out; cells of a quarter
	// of the width, rounded, or full-width rows.
	function test_sharedFiles() {
		const chat = InfoPeers.oneToOne("vera")
		verify(chat)
		verify(InfoPeers.shareFile("vera", "photo.png", "image", "png"))
		verify(InfoPeers.shareFile("vera", "clip.webm", "video", "webm"))
		verify(InfoPeers.shareFile("vera", "minutes.pdf", "application", "pdf"))
		verify(InfoPeers.shareFile("vera", "voice.wav", "audio", "wav", true))
		const medias = make(filesComponent, { chatGui: chat, filter: ChatMessageFileProxy.FilterContentType.Medias,
		                                      showAsSquare: true, width: 402 })
		const grid = findChild(medias, "sharedFilesGrid")
		verify(findChild(medias, "sharedFilesBusy").visible)
		verify(!medias.tabbar.visible)
		verify(!medias.listView.visible)
		tryCompare(grid, "loading", false)
		verify(!findChild(medias, "sharedFilesBusy").visible)
		verify(!findChild(medias, "sharedFilesEmpty").visible)
		compare(grid.count, 2)
		compare(grid.cellWidth, Math.round(grid.width / 4))
		compare(grid.cellHeight, grid.cellWidth)
		const documents = make(filesComponent, { chatGui: chat, filter: ChatMessageFileProxy.FilterContentType.Documents })
		const rows = findChild(documents, "sharedFilesGrid")
		tryCompare(rows, "loading", false)
		compare(rows.count, 1)
		compare(rows.cellWidth, rows.width)
		tryVerify(() => rows.itemAtIndex(0) !== null)
		verify(rows.itemAtIndex(0).width < rows.cellWidth && rows.itemAtIndex(0).height < rows.cellHeight)
		verify(!rows.itemAtIndex(0).showAsSquare)
	}

	function test_squareCells_data() {
		return [ { tag: "400", width: 400, cell: 100 }, { tag: "402", width: 402, cell: 101 } ]
	}
	function test_squareCells(data) {
		const panel = make(filesComponent, { filter: ChatMessageFileProxy.FilterContentType.Medias })
		const grid = findChild(panel, "sharedFilesGrid")
		grid.Layout.fillWidth = false
		grid.Layout.preferredWidth = data.width
		tryCompare(grid, "width", data.width)
		compare(grid.cellWidth, data.cell)
		compare(grid.cellHeight, data.cell)
	}

	// Nothing shared: the busy indicator, then the text; without a conversation it keeps turning.
	function test_nothingShared() {
		const waiting = make(filesComponent, { filter: ChatMessageFileProxy.FilterContentType.Medias })
		const chat = InfoPeers.oneToOne("walt")
		const medias = make(filesComponent, { chatGui: chat, filter: ChatMessageFileProxy.FilterContentType.Medias })
		const documents = make(filesComponent, { chatGui: chat, filter: ChatMessageFileProxy.FilterContentType.Documents })
		tryCompare(findChild(medias, "sharedFilesEmpty"), "visible", true)
		compare(findChild(medias, "sharedFilesEmpty").text, "No media")
		tryCompare(findChild(documents, "sharedFilesEmpty"), "visible", true)
		compare(findChild(documents, "sharedFilesEmpty").text, "No document")
		verify(findChild(waiting, "sharedFilesBusy").visible)
		verify(!findChild(waiting, "sharedFilesEmpty").visible)
	}
}
