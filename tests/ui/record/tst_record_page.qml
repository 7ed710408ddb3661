import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import OrviaTest

// The recordings page over real recording files: empty, listed and searched,
// a recording chosen, played with a moving position, sought, exported and
// deleted after the confirmation.
TestCase {
	id: testCase
	name: "RecordPage"
	when: windowShown
	visible: true
	width: 1100
	height: 700

	// Stands for the main window the page asks for its dialogs and toasts.
	Window {
		id: windowFunctions
		property var confirmations: []
		property var popups: []
		function showConfirmationLambdaPopup(title, text, details, callback) {
			confirmations.push({ title: title, text: text, callback: callback })
		}
		function showInformationPopup(title, description, isSuccess) {
			popups.push({ title: title, description: description, success: isSuccess })
		}
	}

	Component {
		id: pageComponent
		RecordPage {
			width: testCase.width
			height: testCase.height
		}
	}

	function init() {
		RecordFiles.clear()
		windowFunctions.confirmations = []
		windowFunctions.popups = []
	}

	function make() {
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		const list = findChild(page, "recordList")
		tryCompare(list, "loading", false, 5000)
		waitForRendering(page)
		return page
	}

	function rows(list) {
		let names = []
		for (let i = 0; i < list.count; ++i)
			names.push(list.model.getAt(i).core.fileName)
		return names
	}

	function test_emptyFolder() {
		const page = make()
		verify(findChild(page, "recordEmptyState").visible)
		verify(!findChild(page, "recordList").visible)
		verify(!findChild(page, "recordSearchBar").visible)
		compare(page.rightPanelStackView.depth, 0)
	}

	function test_listAndSearch() {
		verify(RecordFiles.write("2024-03-05_14-07-09_bob_.mkv", 1500))
		verify(RecordFiles.write("2025-01-02_09-00-00_carol_.wav", 61000))
		const page = make()
		const list = findChild(page, "recordList")
		compare(rows(list), ["2025-01-02_09-00-00_carol_.wav", "2024-03-05_14-07-09_bob_.mkv"])
		verify(!findChild(page, "recordEmptyState").visible)
		const bar = findChild(page, "recordSearchBar")
		verify(bar.visible)
		bar.text = "BOB"
		tryCompare(list, "count", 1)
		compare(rows(list), ["2024-03-05_14-07-09_bob_.mkv"])
		bar.text = "nobody"
		tryCompare(list, "count", 0)
		// Searching for nothing keeps the search bar and says so.
		verify(bar.visible)
		tryVerify(() => findChild(page, "recordEmptyState").visible)
		bar.text = ""
		tryCompare(list, "count", 2)
	}

	// A file that comes while the page is open shows without a reload.
	function test_newFileAppears() {
		const page = make()
		const list = findChild(page, "recordList")
		verify(RecordFiles.write("2024-03-05_14-07-09_dave_.mka", 800))
		tryCompare(list, "count", 1, 5000)
		tryCompare(list, "loading", false, 5000)
		verify(list.visible)
	}

	function test_playSeekExportDelete() {
		RecordFiles.useAsMainWindow(windowFunctions)
		verify(RecordFiles.write("2024-03-05_14-07-09_bob_.mkv", 3000))
		const page = make()
		const list = findChild(page, "recordList")
		tryCompare(list, "count", 1)
		// The row's play button chooses it and plays it.
		const play = findChild(list, "recordingPlayButton")
		verify(play)
		tryCompare(play, "visible", true)
		mouseClick(play)
		verify(page.selectedCore)
		verify(page.selectedCore.displayName.indexOf("bob") >= 0)
		tryCompare(page.rightPanelStackView, "depth", 1)
		tryCompare(page, "isPlaying", true, 5000)
		compare(findChild(page.rightPanelStackView.currentItem, "recordPlayerName").text, page.selectedCore.displayName)
		tryVerify(() => page.playerPosition > 0, 5000)
		const time = findChild(page.rightPanelStackView.currentItem, "recordTimeText")
		verify(time.text.length > 0)

		// Paused from the transport bar, then sought to the middle.
		mouseClick(findChild(page.rightPanelStackView.currentItem, "recordPlayButton"))
		tryCompare(page, "isPlaying", false, 5000)
		const area = findChild(page.rightPanelStackView.currentItem, "recordProgressArea")
		mouseClick(area, area.width / 2, area.height / 2)
		verify(Math.abs(page.playerPosition - 1500) <= 3000 / area.width + 1)
		const fill = findChild(page.rightPanelStackView.currentItem, "recordProgressFill")
		verify(Math.abs(fill.width - area.width / 2) <= 1)

		// Exported to a path with a blank: the copy is whole.
		const target = RecordFiles.exportPath("my call.mkv")
		verify(page.selectedCore.exportTo(target))
		compare(RecordFiles.size(target), RecordFiles.size(page.selectedCore.filePath))

		// Deleted only once confirmed.
		const path = page.selectedCore.filePath
		mouseClick(findChild(page.rightPanelStackView.currentItem, "recordDeleteButton"))
		compare(windowFunctions.confirmations.length, 1)
		windowFunctions.confirmations[0].callback(0)
		verify(RecordFiles.exists(path))
		mouseClick(findChild(page.rightPanelStackView.currentItem, "recordDeleteButton"))
		windowFunctions.confirmations[1].callback(1)
		verify(!RecordFiles.exists(path))
		tryCompare(list, "count", 0)
		compare(page.selectedCore, null)
		compare(page.rightPanelStackView.depth, 0)
		compare(windowFunctions.popups.length, 0)
		RecordFiles.useAsMainWindow(null)
	}

	// A recording that cannot be read (still being written, damaged): the player's error reaches the user.
	function test_playbackErrorIsShown() {
		RecordFiles.useAsMainWindow(windowFunctions)
		verify(RecordFiles.writeText("2024-03-05_14-07-09_bob_.wav", "not yet"))
		const page = make()
		const list = findChild(page, "recordList")
		tryCompare(list, "count", 1)
		list.selectIndex(0)
		verify(page.selectedCore)
		verify(!page.selectedCore.isValid)
		ignoreWarning(/\[SoundPlayerCore\]: Unable to open: `.*bob_\.wav`/)
		page.togglePlayback()
		tryCompare(windowFunctions.popups, "length", 1, 5000)
		compare(windowFunctions.popups[0].title, "Error")
		compare(windowFunctions.popups[0].description, "Unable to open: `" + page.selectedCore.filePath + "`")
		verify(!windowFunctions.popups[0].success)
		verify(!page.isPlaying)
		RecordFiles.useAsMainWindow(null)
	}

	function test_keysWrap() {
		verify(RecordFiles.write("2024-03-05_14-07-09_a_.wav", 100))
		verify(RecordFiles.write("2024-03-06_14-07-09_b_.wav", 100))
		const page = make()
		const list = findChild(page, "recordList")
		tryCompare(list, "count", 2)
		list.forceActiveFocus()
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 0)
		keyClick(Qt.Key_Up)
		compare(list.currentIndex, 1)
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 0)
		compare(page.selectedCore.fileName, "2024-03-06_14-07-09_b_.wav")
		list.resetSelections()
		compare(page.selectedCore, null)
	}
}
