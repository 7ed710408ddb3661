pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// The call recordings, newest first under month headers; one row per file
// with its kind, peer, date, duration and a play button.
// The month headers come from the base, which stays unbound for them.
MonthSectionListView {
	id: mainItem

	property RecordingGui selectedRecording: null
	property string playingFilePath
	property bool playing: false

	signal playRequested(RecordingGui recording)

	function resetSelections() {
		selectedRecording = null
		currentIndex = -1
	}
	function reload() {
		recordingProxy.reload()
	}

	loading: recordingProxy.loading
	monthHeaderColor: DefaultStyle.main2_700

	model: RecordingProxy {
		id: recordingProxy
		filterText: mainItem.searchBarText
		initialDisplayItems: Math.max(20, Math.round(2 * mainItem.height / Utils.getSizeWithScreenRatio(63)))
		displayItemsStep: initialDisplayItems / 2
		onListAboutToBeReset: mainItem.resetSelections()
	}

	onCurrentItemChanged: {
		moveToCurrentItem()
		if (currentItem) {
			selectedRecording = (currentItem as RecordDelegate).itemGui
			currentItem.forceActiveFocus()
		}
	}
	onAtYEndChanged: if (atYEnd) recordingProxy.displayMore()

	delegate: RecordDelegate {
		id: itemDelegate
		width: mainItem.width
		// The row's handle; the model hands out one per row while the row stays.
		itemGui: recordingProxy.getAt(index) ?? null
		visible: !mainItem.loading
		hoverEnabled: mainItem.hoverEnabled
		isSelected: !!recordingCore && !!mainItem.selectedRecording && mainItem.selectedRecording.core === recordingCore
		isPlaying: mainItem.playing && !!recordingCore && mainItem.playingFilePath === recordingCore.filePath
		onRowClicked: mainItem.selectIndex(index)
		onPlayClicked: {
			mainItem.selectIndex(index)
			mainItem.playRequested(itemGui)
		}
	}
}
