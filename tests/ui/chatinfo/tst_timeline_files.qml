import QtQuick
import QtTest
import Vantrope
import OrviaTest

// A timeline holding files a peer shared (a picture, a document, a voice message) beside texts and
// a reaction, in both themes: each bubble laid out inside the view and drawn with its message; a
// picture of it when ORVIA_SHOT_DIR names a folder.
TestCase {
	id: testCase
	name: "TimelineFiles"
	when: windowShown
	visible: true
	width: 500
	height: 900

	Component {
		id: listComponent
		ChatMessagesListView {
			width: 480
			height: 880
			backgroundColor: DefaultStyle.grey_0
		}
	}

	function test_filesInThemes_data() {
		return [{ tag: "light" }, { tag: "dark" }]
	}
	function test_filesInThemes(data) {
		DefaultStyle.themeMode = data.tag
		tryCompare(DefaultStyle, "dark", data.tag === "dark", 10000)
		const peer = "files-" + data.tag
		const chat = InfoPeers.oneToOne(peer)
		verify(chat)
		const asked = InfoPeers.send(chat, "Could you send the plans?")
		verify(asked)
		verify(InfoPeers.shareFile(peer, "plan.png", "image", "png"))
		verify(InfoPeers.shareFile(peer, "minutes.pdf", "application", "pdf"))
		verify(InfoPeers.shareFile(peer, "note.wav", "audio", "wav", true))
		verify(InfoPeers.react(peer, "Could you send the plans?", "\u{1F44D}"))
		tryVerify(() => asked.core.reactions.length === 1, 10000)
		const list = createTemporaryObject(listComponent, testCase, { chat: chat })
		tryVerify(() => !list.loading && list.count === 4, 10000)
		waitForRendering(list)
		const kinds = [["isVoiceRecording", true], ["hasFileContent", true], ["hasFileContent", true],
		               ["hasTextContent", true]]
		for (let row = 0; row < list.count; ++row) {
			const bubble = list.itemAtIndex(row)
			verify(bubble && bubble.height > 0, "row " + row)
			verify(bubble.x >= 0 && bubble.x + bubble.implicitWidth <= list.width + 1, "row " + row)
			verify(bubble.chatMessage, "row " + row + " has its message")
			compare(bubble.chatMessage.core[kinds[row][0]], kinds[row][1], "row " + row)
		}
		const path = InfoPeers.shotPath("ChatTimelineFiles-" + data.tag)
		if (path.length > 0)
			grabImage(list).save(path)
		DefaultStyle.themeMode = "light"
	}
}
