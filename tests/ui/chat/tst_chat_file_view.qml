import QtQuick
import QtTest
import Vantrope
import OrviaTest

// File tiles on file contents of the running core: a picture drawn through the thumbnail
// provider, other files as cards or rows with their type icon, the transfer ring, and one
// request per press.
TestCase {
	id: testCase
	name: "ChatFileView"
	when: windowShown
	visible: true
	width: 400
	height: 400

	Component {
		id: tileComponent
		FileView { width: 95; height: 95 }
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	function tile(path, properties) {
		const content = TestChats.fileContent(path)
		verify(content !== null, path)
		return createTemporaryObject(tileComponent, testCase, Object.assign({ contentGui: content }, properties || {}))
	}
	function spy(target, signalName) {
		return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
	}
	function find(item, test) {
		if (test(item)) return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = find(item.children[i], test)
			if (found) return found
		}
		return null
	}
	function textOf(item, wanted) {
		return find(item, c => c.hasOwnProperty("lineCount") && c.visible && c.text === wanted)
	}

	function test_pictureDrawnByTheThumbnailProvider() {
		const path = TestChats.writePhoto("photo.jpg", 640, 400, 6)
		const item = tile(path)
		verify(item.haveThumbnail && item.isImage)
		const image = find(item, c => c.hasOwnProperty("sourceSize") && String(c.source).startsWith("image://thumbnail/"))
		verify(image !== null, "no thumbnail image")
		compare(String(image.source), "image://thumbnail/" + path)
		tryCompare(image, "status", Image.Ready, 10000)
		verify(image.visible)
		// Turned upright by the orientation: taller than wide.
		verify(image.implicitHeight > image.implicitWidth)
	}

	function test_otherFilesDrawnWithTheirTypeIcon_data() {
		return [
			{ tag: "pdf", name: "report.pdf", icon: AppIcons.filePdf },
			{ tag: "text", name: "notes.txt", icon: AppIcons.fileText },
			{ tag: "other", name: "archive.bin", icon: AppIcons.file }
		]
	}
	function test_otherFilesDrawnWithTheirTypeIcon(data) {
		const square = tile(TestChats.writeFile(data.name, 500))
		verify(!square.haveThumbnail)
		compare(square.imageSource, data.icon)
		verify(textOf(square, data.name) !== null)
		verify(textOf(square, "500 B") !== null || textOf(square, "500B") !== null, "formatted size")
		const row = tile(TestChats.writeFile("row-" + data.name, 2048), { showAsSquare: false, width: 300, height: 58 })
		verify(textOf(row, "2048") !== null, "bare byte count")
	}

	function test_pressOnADownloadedFileOpensItOnce() {
		const item = tile(TestChats.writeFile("open-me.txt", 10))
		const open = spy(item.contentGui.core, "lOpenFile")
		const download = spy(item.contentGui.core, "lDownloadFile")
		mouseClick(item, 40, 40)
		compare(open.count, 1)
		compare(download.count, 0)
	}

	function test_transferShowsItsRingAndAPressCancels() {
		const item = tile(TestChats.writeFile("big.bin", 2048))
		const core = item.contentGui.core
		const cancel = spy(core, "lCancelDownloadFile")
		core.msgStateChanged(VantropeEnums.ChatMessageState.StateFileTransferInProgress)
		verify(item.isTransferring)
		core.fileOffset = 512
		const ring = find(item, c => c.hasOwnProperty("to") && c.hasOwnProperty("text") && c.visible)
		verify(ring !== null, "no ring")
		compare(ring.text, "25%")
		compare(textOf(item, "big.bin"), null)
		mouseClick(item, 40, 40)
		compare(cancel.count, 1)
		core.msgStateChanged(VantropeEnums.ChatMessageState.StateDelivered)
		verify(!item.isTransferring)
	}

	function test_withoutContentNothingLoads() {
		const item = createTemporaryObject(tileComponent, testCase)
		compare(item.imageSource, "")
		compare(item.children[item.children.length - 1].item, null)
	}
}
