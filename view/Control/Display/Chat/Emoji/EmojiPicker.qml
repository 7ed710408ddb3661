pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Tool/Helper/utils.js" as Utils

// Chooses one emoji by category or by keyword, with a skin tone, and inserts it at the cursor of
// `editor`. Without a mouse: typing searches, the arrows move over the cells and Enter or Space
// chooses; Tab reaches the category icons and the tone swatches.
ColumnLayout {
	id: mainItem

	property var editor
	property EmojiModel model: EmojiModel {
		iconsPath: "image://emoji/emojiSvgs/"
		iconsType: ".svg"
	}
	property var categories: ["Smileys & Emotion", "People & Body", "Animals & Nature", "Food & Drink", "Activities",
		"Travel & Places", "Objects", "Symbols", "Flags"]
	property ListModel searchModel: ListModel {}
	property bool searchMode: false
	property int skinColor: -1

	// The keyboard's cell: an entry of the list and a cell of its grid.
	property int cursorEntry: 0
	property int cursorCell: 0

	readonly property var _icons: ["emoji-smiley", "emoji-people", "emoji-animal", "emoji-food", "emoji-activity",
		"emoji-travel", "emoji-object", "emoji-symbol", "emoji-flag"]
	readonly property var _tones: ["#ffb84d", "#ffdab3", "#d2a479", "#ac7139", "#734b26", "#26190d"]
	readonly property int columnCount: Math.round(list.width / Utils.getSizeWithScreenRatio(50))

	signal emojiClicked(string emoji)

	function changeSkinColor(index) {
		if (index === skinColors.current)
			return
		swatches.itemAt(skinColors.current + 1).scale = 0.6
		swatches.itemAt(index + 1).scale = 1
		skinColors.current = index
		skinColor = index
	}
	function refreshSearchModel() {
		searchModel.clear()
		const found = model.search(searchField.text, skinColor)
		for (let i = 0; i < found.length; ++i)
			searchModel.append({ "path": found[i] })
	}
	function clearSearchField() {
		searchMode = false
		searchField.widthSize = 0
		list.positionViewAtBeginning()
		searchField.text = ""
	}
	function _enterSearch() {
		searchMode = true
		searchField.widthSize = categoriesRow.width - Utils.getSizeWithScreenRatio(25)
		list.positionViewAtBeginning()
		cursorEntry = 0
		cursorCell = 0
		searchField.forceActiveFocus()
	}
	// Text that a key types: control characters (Enter, Tab, Escape…) start no search.
	function _typedText(event) {
		const text = event.text
		return text.length > 0 && text.charCodeAt(0) >= 0x20 && text.charCodeAt(0) !== 0x7f ? text : ""
	}
	function _startSearchFromKey(event) {
		const text = _typedText(event)
		if (text.length === 0)
			return false
		_enterSearch()
		searchField.text = text
		return true
	}
	// The category whose entry lies 15 below the list's top is highlighted; in a gap, none changes.
	function _followList() {
		const entry = list.indexAt(0, list.contentY + 15)
		if (entry >= 0 && entry !== cateIcons.current)
			cateIcons.current = entry
	}
	function emojiText(path) {
		return Utils.codepointFromFilename(UtilsCpp.getFilename(path))
	}
	function _cellCount(entry) {
		return searchMode ? searchModel.count : model.count(categories[entry])
	}
	function _pathAt(entry, cell) {
		return searchMode ? searchModel.get(cell).path
		                  : model.path(categories[entry], cell, categories[entry] === "People & Body" ? skinColor : -1)
	}
	function choose(emoji) {
		if (editor)
			editor.insert(editor.cursorPosition, emoji)
		emojiClicked(emoji)
	}
	// Moves the keyboard's cell by `step` cells, into the neighbouring grids past either end.
	function _moveCursor(step) {
		const entries = searchMode ? 1 : categories.length
		let entry = cursorEntry
		let cell = cursorCell + step
		while (cell < 0 && entry > 0) {
			--entry
			const count = _cellCount(entry)
			const column = ((cursorCell % columnCount) + columnCount) % columnCount
			cell = Math.abs(step) === 1 ? count - 1 : Math.min(count - 1, count - 1 - ((count - 1) % columnCount) + column)
		}
		while (cell >= _cellCount(entry) && entry < entries - 1) {
			cell = Math.abs(step) === 1 ? 0 : Math.min(cursorCell % columnCount, _cellCount(entry + 1) - 1)
			++entry
		}
		if (cell < 0 || cell >= _cellCount(entry))
			return
		cursorEntry = entry
		cursorCell = cell
		_showCursor()
	}
	function _showCursor() {
		let grid = list.itemAtIndex(cursorEntry)
		if (!grid) {
			list.positionViewAtIndex(cursorEntry, ListView.Beginning)
			grid = list.itemAtIndex(cursorEntry)
		}
		const cell = grid ? grid.cellAt(cursorCell) : null // qmllint disable type
		if (!cell)
			return
		const top = cell.mapToItem(list.contentItem, 0, 0).y
		if (top < list.contentY)
			list.contentY = top
		else if (top + cell.height > list.contentY + list.height)
			list.contentY = top + cell.height - list.height
	}
	function _chooseCursor() {
		if (cursorCell < _cellCount(cursorEntry))
			choose(emojiText(_pathAt(cursorEntry, cursorCell)))
	}

	spacing: 0
	Keys.onPressed: event => {
		if (_startSearchFromKey(event)) {
			event.accepted = true
		} else if ([Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down].includes(event.key)) {
			list.forceActiveFocus(Qt.TabFocusReason)
			_showCursor()
			event.accepted = true
		}
	}

	component BarIcon: Image {
		id: barIcon
		signal activated()
		sourceSize.width: Utils.getSizeWithScreenRatio(20)
		sourceSize.height: Utils.getSizeWithScreenRatio(20)
		Layout.preferredWidth: sourceSize.width
		Layout.preferredHeight: sourceSize.height
		Layout.alignment: Qt.AlignVCenter
		fillMode: Image.PreserveAspectFit
		activeFocusOnTab: visible
		Keys.onPressed: event => {
			if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
				activated()
				event.accepted = true
			}
		}
		MouseArea {
			anchors.fill: parent
			cursorShape: Qt.PointingHandCursor
			onClicked: barIcon.activated()
		}
		Rectangle {
			anchors.fill: parent
			anchors.margins: -Utils.getSizeWithScreenRatio(3)
			visible: barIcon.activeFocus
			color: "transparent"
			radius: Utils.getSizeWithScreenRatio(4)
			border.color: DefaultStyle.main2_900
			border.width: Utils.getSizeWithScreenRatio(2)
		}
	}

	RowLayout {
		id: categoriesRow
		Layout.preferredWidth: mainItem.width - Utils.getSizeWithScreenRatio(15)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(35)
		Layout.leftMargin: Utils.getSizeWithScreenRatio(5)
		Layout.alignment: Qt.AlignHCenter
		spacing: searchField.width > 0 ? Utils.getSizeWithScreenRatio(7) : Utils.getSizeWithScreenRatio(17)
		clip: true

		BarIcon {
			objectName: "searchIcon"
			visible: !mainItem.searchMode
			source: "image://emoji/icons/search.svg"
			sourceSize.width: Utils.getSizeWithScreenRatio(21)
			sourceSize.height: Utils.getSizeWithScreenRatio(21)
			onActivated: mainItem._enterSearch()
		}
		BarIcon {
			objectName: "closeIcon"
			visible: mainItem.searchMode
			source: "image://emoji/icons/close.svg"
			sourceSize.width: Utils.getSizeWithScreenRatio(21)
			sourceSize.height: Utils.getSizeWithScreenRatio(21)
			onActivated: mainItem.clearSearchField()
		}
		Control.TextField {
			id: searchField
			property int widthSize: 0
			objectName: "searchField"
			visible: widthSize > 0
			Layout.preferredWidth: widthSize
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
			placeholderText: "Search Emoji"
			color: DefaultStyle.main2_700
			placeholderTextColor: DefaultStyle.main2_400
			font.pixelSize: Typography.p1.pixelSize
			background: Rectangle {
				radius: Utils.getSizeWithScreenRatio(10)
				color: "transparent"
				border.color: DefaultStyle.main1_500_main
			}
			Behavior on widthSize {
				NumberAnimation { duration: 400 }
			}
			onTextChanged: text.length > 0 ? mainItem.refreshSearchModel() : mainItem.searchModel.clear()
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Down || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
					mainItem.cursorEntry = 0
					mainItem.cursorCell = 0
					list.forceActiveFocus(Qt.TabFocusReason)
					event.accepted = true
				}
			}
		}
		Repeater {
			id: cateIcons
			property int current: 0
			model: mainItem._icons
			BarIcon {
				required property string modelData
				required property int index
				objectName: "categoryIcon" + index
				source: "image://emoji/icons/" + modelData + (index === cateIcons.current ? "-blue" : "") + ".svg"
				onActivated: {
					cateIcons.current = index
					if (mainItem.searchMode)
						return
					list.positionViewAtIndex(index, ListView.Beginning)
					mainItem.cursorEntry = index
					mainItem.cursorCell = 0
				}
			}
		}
	}

	ListView {
		id: list
		objectName: "emojiList"
		Layout.fillWidth: true
		Layout.fillHeight: true
		height: Utils.getSizeWithScreenRatio(250)
		clip: true
		spacing: Utils.getSizeWithScreenRatio(30)
		topMargin: Utils.getSizeWithScreenRatio(7)
		bottomMargin: Utils.getSizeWithScreenRatio(7)
		leftMargin: Utils.getSizeWithScreenRatio(12)
		model: mainItem.searchMode ? 1 : mainItem.categories
		activeFocusOnTab: true
		boundsBehavior: Flickable.StopAtBounds

		onContentYChanged: mainItem._followList()
		// A new model starts from the top, where contentY may already be.
		onCountChanged: Qt.callLater(mainItem._followList) // qmllint disable type
		Keys.onPressed: event => {
			const steps = { [Qt.Key_Left]: -1, [Qt.Key_Right]: 1, [Qt.Key_Up]: -mainItem.columnCount,
				[Qt.Key_Down]: mainItem.columnCount }
			if (event.key in steps) {
				mainItem._moveCursor(steps[event.key])
				event.accepted = true
			} else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
				mainItem._chooseCursor()
				event.accepted = true
			} else if (mainItem._startSearchFromKey(event)) {
				event.accepted = true
			}
		}

		delegate: GridLayout {
			id: grid
			required property int index
			required property var modelData
			readonly property string category: mainItem.searchMode ? "Search Result" : String(modelData)
			readonly property int sc: category === "People & Body" ? mainItem.skinColor : -1
			function cellAt(i) {
				return cells.itemAt(i)
			}

			width: list.width
			columns: Math.max(1, mainItem.columnCount)
			columnSpacing: Utils.getSizeWithScreenRatio(5)

			Text {
				text: grid.category
				textFormat: Text.PlainText
				horizontalAlignment: Text.AlignLeft
				font.pixelSize: Utils.getSizeWithScreenRatio(15)
				color: DefaultStyle.main2_700
				opacity: 0.5
				leftPadding: Utils.getSizeWithScreenRatio(6)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(8)
				Layout.fillWidth: true
				Layout.columnSpan: Math.max(1, mainItem.columnCount)
			}
			Repeater {
				id: cells
				model: mainItem.searchMode ? mainItem.searchModel : mainItem.model.count(grid.category)
				Rectangle {
					id: cell
					required property int index
					readonly property string path: mainItem.searchMode
					                               ? (mainItem.searchModel.get(index) ? mainItem.searchModel.get(index).path : "")
					                               : mainItem.model.path(grid.category, index, grid.sc)
					readonly property string emoji: path.length > 0 ? mainItem.emojiText(path) : ""
					readonly property bool current: list.activeFocus && mainItem.cursorEntry === grid.index
					                                && mainItem.cursorCell === index
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(40)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(40)
					radius: Utils.getSizeWithScreenRatio(40)
					// White and light grey in the light theme; the pop-up's own surface in the dark one.
					color: cellMouse.containsMouse || current ? (DefaultStyle.dark ? DefaultStyle.main2_200 : "#e6e6e6")
					                                          : (DefaultStyle.dark ? DefaultStyle.surface : "#ffffff")
					border.color: DefaultStyle.main2_900
					border.width: current ? Utils.getSizeWithScreenRatio(2) : 0
					Text {
						anchors.centerIn: parent
						text: cell.emoji
						textFormat: Text.PlainText
						font.pixelSize: Utils.getSizeWithScreenRatio(29)
						font.family: DefaultStyle.emojiFont
					}
					MouseArea {
						id: cellMouse
						anchors.fill: parent
						hoverEnabled: true
						cursorShape: Qt.PointingHandCursor
						onClicked: mainItem.choose(cell.emoji)
					}
				}
			}
		}
	}

	RowLayout {
		id: skinColors
		property int current: -1
		// Keeps the list as wide as the picker, however narrow.
		Layout.minimumWidth: 0
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(35)
		Layout.alignment: Qt.AlignHCenter
		spacing: 10
		Component.onCompleted: swatches.itemAt(current + 1).scale = 1

		Repeater {
			id: swatches
			model: mainItem._tones
			Rectangle {
				id: swatch
				required property string modelData
				required property int index
				objectName: "swatch" + index
				function activate() {
					mainItem.changeSkinColor(index - 1)
					if (mainItem.searchMode)
						mainItem.refreshSearchModel()
				}
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(3)
				radius: Utils.getSizeWithScreenRatio(30)
				color: modelData
				scale: 0.65
				border.color: DefaultStyle.main2_900
				border.width: activeFocus ? Utils.getSizeWithScreenRatio(3) : 0
				activeFocusOnTab: true
				Behavior on scale {
					NumberAnimation { duration: 100 }
				}
				Keys.onPressed: event => {
					if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
						swatch.activate()
						event.accepted = true
					}
				}
				MouseArea {
					anchors.fill: parent
					cursorShape: Qt.PointingHandCursor
					onClicked: swatch.activate()
				}
			}
		}
	}
}
