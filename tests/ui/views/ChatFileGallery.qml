import QtQuick
import Vantrope
import OrviaTest

// File tiles as a message's file grid draws them (95 x 95): a photo turned upright by its
// EXIF orientation, a PDF, a text and another file as cards, one transfer at a quarter, and
// the shared-files list's row; then a message's one picture and one video, drawn larger,
// and a voice message of 42 seconds before it plays.
Rectangle {
	id: gallery
	implicitWidth: 560
	implicitHeight: 600
	color: DefaultStyle.grey_100

	component Tile: FileView {
		property string path
		width: 95
		height: 95
		contentGui: TestChats.fileContent(path)
	}

	Column {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 20
		Row {
			spacing: 10
			Tile { path: TestChats.writePhoto("gallery-photo.jpg", 1200, 800, 6) }
			Tile { path: TestChats.writeFile("Quarterly report.pdf", 182000) }
			Tile { path: TestChats.writeFile("notes.txt", 500) }
			Tile { path: TestChats.writeFile("archive-with-a-long-name.tar.xz", 3500000) }
			Tile {
				path: TestChats.writeFile("transfer.bin", 2048)
				Component.onCompleted: {
					contentGui.core.msgStateChanged(VantropeEnums.ChatMessageState.StateFileTransferInProgress)
					contentGui.core.fileOffset = 512
				}
			}
		}
		Tile {
			path: TestChats.writeFile("shared-document.odt", 2048)
			showAsSquare: false
			width: 320
			height: 58
		}
		Row {
			spacing: 20
			ImageFileView {
				width: 285
				height: 220
				cache: false
				contentGui: TestChats.fileContent(TestChats.writePhoto("gallery-single.jpg", 1500, 1000, 0))
			}
			VideoFileView {
				width: 200
				height: 200
				contentGui: TestChats.fileContent(TestChats.writeFile("gallery-clip.mp4", 4096))
			}
		}
		ChatAudioContent {
			width: 269
			height: 48
			chatMessageContentGui: TestChats.voiceContent(TestChats.writeTone("gallery-voice.wav", 300), 42000)
		}
	}
}
