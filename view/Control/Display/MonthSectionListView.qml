// Not a Bound file: Qt 6.4 cannot make a ListView's section delegate declared in one.
import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// The base of the lists grouped under month headers, the meetings and the recordings: the search
// text, hovering, the busy indicator while the list loads, the scroll bar, a header over each month
// of the model's "$sectionMonth" role, Up and Down that wrap around, and room below the last row.
// Each list keeps its own model, rows and selection.
ListView {
	id: mainItem

	property string searchBarText
	property bool hoverEnabled: true
	property bool loading: false
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property string busyIndicatorName
	// The month headers' name and colour; by default the house text's colour.
	property string monthHeaderName
	property color monthHeaderColor: DefaultStyle.main2_600
	readonly property alias verticalScrollBar: scrollbar

	function selectIndex(index) {
		currentIndex = index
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

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Up) {
			selectIndex(currentIndex > 0 ? currentIndex - 1 : count - 1)
			event.accepted = true
		} else if (event.key === Qt.Key_Down) {
			selectIndex(currentIndex < count - 1 ? currentIndex + 1 : 0)
			event.accepted = true
		}
	}

	ListBusyIndicator {
		objectName: mainItem.busyIndicatorName
		anchors.horizontalCenter: parent.horizontalCenter
		visible: mainItem.loading
		size: mainItem.busyIndicatorSize
	}

	// Not the view's attached bar, which puts the rows where its position stands for in the view's
	// estimate of its extent: the view estimates the rows it has not made from those it has, a month
	// header coming into or out of them changes that estimate, and the next move of a held handle
	// then threw the rows back or ahead by as much. This handle moves the rows by as far as it is
	// dragged, and to either end at the ends of its groove.
	ScrollBar {
		id: scrollbar

		// Where the user last put the handle; the rows' own place while it is not held.
		property real _heldAt: 0
		property bool _following: false

		function follow() {
			_following = true
			position = mainItem.visibleArea.yPosition
			_following = false
			if (!pressed)
				_heldAt = position
		}

		parent: mainItem
		anchors.top: parent.top
		anchors.bottom: parent.bottom
		anchors.right: parent.right
		orientation: Qt.Vertical
		rightPadding: Utils.getSizeWithScreenRatio(8)
		active: true
		interactive: true
		policy: mainItem.contentHeight > mainItem.height ? Control.ScrollBar.AlwaysOn : Control.ScrollBar.AlwaysOff
		size: mainItem.visibleArea.heightRatio

		Component.onCompleted: follow()
		onPressedChanged: follow()
		// Only the user moves a held handle: the rows' own moves come through follow().
		onPositionChanged: {
			if (_following || !pressed)
				return
			const top = mainItem.originY
			const bottom = Math.max(top, top + mainItem.contentHeight - mainItem.height)
			let y = mainItem.contentY + (position - _heldAt) * mainItem.contentHeight
			if (position <= 0)
				y = top
			else if (position >= 1 - size)
				y = bottom
			_heldAt = position
			mainItem.contentY = Math.min(bottom, Math.max(top, y))
			follow()
		}
		Connections {
			target: mainItem.visibleArea
			function onYPositionChanged() {
				scrollbar.follow()
			}
		}
	}

	section.property: "$sectionMonth"
	section.criteria: ViewSection.FullString
	section.delegate: Text {
		required property string section
		objectName: mainItem.monthHeaderName
		text: section
		topPadding: Utils.getSizeWithScreenRatio(24)
		bottomPadding: Utils.getSizeWithScreenRatio(16)
		height: Utils.getSizeWithScreenRatio(29) + topPadding + bottomPadding
		color: mainItem.monthHeaderColor
		wrapMode: Text.NoWrap
		font.pixelSize: Utils.getSizeWithScreenRatio(20)
		font.weight: Utils.getSizeWithScreenRatio(800)
		font.capitalization: Font.Capitalize
	}
}
