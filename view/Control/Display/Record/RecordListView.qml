import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// The call recordings, newest first under month headers; one row per file
// with its kind, peer, date, duration and a play button.
// Not a Bound file: Qt 6.4 cannot make a ListView's section delegate declared in
// one. The row delegate takes its roles as required properties all the same.
ListView {
	id: mainItem

	property string searchBarText
	property bool hoverEnabled: true
	property RecordingGui selectedRecording: null
	property bool loading: recordingProxy.loading
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property string playingFilePath
	property bool playing: false

	signal playRequested(RecordingGui recording)

	function selectIndex(index) {
		currentIndex = index
	}
	function resetSelections() {
		selectedRecording = null
		currentIndex = -1
	}
	function reload() {
		recordingProxy.reload()
	}
	function moveToCurrentItem() {
		if (currentIndex >= 0)
			positionViewAtIndex(currentIndex, ListView.Contain)
	}

	clip: true
	cacheBuffer: Math.floor(height / 2)
	spacing: Utils.getSizeWithScreenRatio(8)
	highlightFollowsCurrentItem: false
	currentIndex: -1
	footer: Item {
		height: Utils.getSizeWithScreenRatio(38)
	}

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

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Up) {
			selectIndex(currentIndex > 0 ? currentIndex - 1 : count - 1)
			event.accepted = true
		} else if (event.key === Qt.Key_Down) {
			selectIndex(currentIndex < count - 1 ? currentIndex + 1 : 0)
			event.accepted = true
		}
	}

	BusyIndicator {
		anchors.horizontalCenter: parent.horizontalCenter
		visible: mainItem.loading
		height: visible ? mainItem.busyIndicatorSize : 0
		width: mainItem.busyIndicatorSize
		indicatorWidth: mainItem.busyIndicatorSize
		indicatorHeight: mainItem.busyIndicatorSize
		indicatorColor: DefaultStyle.main1_500_main
	}

	Control.ScrollBar.vertical: ScrollBar {
		id: scrollbar
		rightPadding: Utils.getSizeWithScreenRatio(8)
		active: true
		interactive: true
		policy: mainItem.contentHeight > mainItem.height ? Control.ScrollBar.AlwaysOn : Control.ScrollBar.AlwaysOff
	}

	section.property: "$sectionMonth"
	section.criteria: ViewSection.FullString
	section.delegate: Text {
		required property string section
		text: section
		topPadding: Utils.getSizeWithScreenRatio(24)
		bottomPadding: Utils.getSizeWithScreenRatio(16)
		height: Utils.getSizeWithScreenRatio(29 + 24 + 16)
		color: DefaultStyle.main2_700
		wrapMode: Text.NoWrap
		font.pixelSize: Utils.getSizeWithScreenRatio(20)
		font.weight: Font.ExtraBold
		font.capitalization: Font.Capitalize
	}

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
