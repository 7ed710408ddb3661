import QtQuick
import QtTest
import Vantrope

// The picker alone over the compiled-in catalogue, with a plain editor or none.
TestCase {
	id: testCase
	name: "EmojiPicker"
	when: windowShown
	visible: true
	width: 393
	height: 291

	Component {
		id: pickerComponent
		Item {
			property alias picker: picker
			property alias editor: editor
			width: 393
			height: 291
			TextEdit {
				id: editor
				width: 10
				height: 10
			}
			EmojiPicker {
				id: picker
				y: 10
				width: parent.width
				height: parent.height - 10
				editor: editor
			}
		}
	}
	Component {
		id: spyComponent
		SignalSpy {
			signalName: "emojiClicked"
		}
	}

	function findNamed(item, name) {
		if (item.objectName === name)
			return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = findNamed(item.children[i], name)
			if (found)
				return found
		}
		return null
	}
	function make(withEditor) {
		const holder = createTemporaryObject(pickerComponent, testCase)
		if (!withEditor)
			holder.picker.editor = undefined
		const list = findNamed(holder.picker, "emojiList")
		tryVerify(() => list.itemAtIndex(0) !== null)
		return { picker: holder.picker, editor: holder.editor, list: list,
			field: findNamed(holder.picker, "searchField") }
	}
	// The emoji texts of the cells of list entry `entry`, once its grid is made.
	function cellTexts(list, entry) {
		tryVerify(() => list.itemAtIndex(entry) !== null)
		const grid = list.itemAtIndex(entry)
		const texts = []
		for (let i = 0; grid.cellAt(i); ++i)
			texts.push(grid.cellAt(i).emoji)
		return texts
	}
	function gridTitle(list, entry) {
		return list.itemAtIndex(entry).children[0].text
	}

	function test_typingSearchesAndRefines() {
		const p = make(true)
		p.picker.forceActiveFocus()
		keyClick(Qt.Key_Shift) // a key without text changes nothing
		verify(!p.picker.searchMode)
		keyClick("s")
		verify(p.picker.searchMode)
		compare(p.field.text, "s")
		verify(p.field.activeFocus)
		const afterOne = p.picker.searchModel.count
		for (const letter of "mile")
			keyClick(letter)
		compare(p.field.text, "smile")
		verify(p.picker.searchModel.count > 0 && p.picker.searchModel.count < afterOne)
		const expected = p.picker.model.search("smile", -1)
		const paths = []
		for (let i = 0; i < p.picker.searchModel.count; ++i)
			paths.push(p.picker.searchModel.get(i).path)
		compare(paths, expected)
		compare(new Set(paths).size, paths.length, "each emoji once")
		compare(gridTitle(p.list, 0), "Search Result")
		compare(cellTexts(p.list, 0).length, paths.length)
		// Erasing it all empties the results and stays in search mode.
		for (let i = 0; i < 5; ++i)
			keyClick(Qt.Key_Backspace)
		compare(p.picker.searchModel.count, 0)
		verify(p.picker.searchMode)
		p.picker.clearSearchField()
		verify(!p.picker.searchMode)
		compare(p.field.text, "")
		compare(gridTitle(p.list, 0), "Smileys & Emotion")
	}

	function test_searchIconWithEmptyFieldAndTones() {
		const p = make(true)
		mouseClick(findNamed(p.picker, "searchIcon"))
		verify(p.picker.searchMode)
		compare(gridTitle(p.list, 0), "Search Result")
		compare(p.picker.searchModel.count, 0)
		// An empty text matches every keyword once a tone asks for the results again.
		p.picker.changeSkinColor(2)
		p.picker.refreshSearchModel()
		compare(p.picker.searchModel.count, p.picker.model.search("", 2).length)
		verify(p.picker.searchModel.count > 1000)
		p.field.text = "x"
		p.field.text = ""
		compare(p.picker.searchModel.count, 0)
	}

	function test_toneChangesPeopleOnly() {
		const p = make(true)
		const people = p.picker.categories.indexOf("People & Body")
		const before = cellTexts(p.list, 0)
		p.picker.changeSkinColor(2)
		compare(p.picker.skinColor, 2)
		compare(cellTexts(p.list, 0), before, "other categories keep their codes")
		p.list.positionViewAtIndex(people, ListView.Beginning)
		const toned = cellTexts(p.list, people)
		const medium = String.fromCodePoint(0x1F3FD)
		verify(toned.some(text => text.includes(medium)))
		for (let i = 0; i < toned.length; ++i) {
			const path = p.picker.model.path("People & Body", i, 2)
			compare(toned[i].includes(medium), path.includes("1f3fd"))
		}
	}

	function test_swatchScales() {
		const p = make(true)
		const swatch = k => findNamed(p.picker, "swatch" + k)
		tryCompare(swatch(0), "scale", 1)
		compare(swatch(3).scale, 0.65)
		mouseClick(swatch(3))
		tryCompare(swatch(3), "scale", 1)
		tryCompare(swatch(0), "scale", 0.6)
		compare(p.picker.skinColor, 2)
		// The chosen one again rescales nothing.
		mouseClick(swatch(3))
		compare(swatch(3).scale, 1)
		compare(swatch(0).scale, 0.6)
	}

	function test_choiceInsertsAtCursorInOrder() {
		const p = make(true)
		const spy = createTemporaryObject(spyComponent, testCase, { target: p.picker })
		p.editor.text = "ab"
		p.editor.cursorPosition = 1
		const grid = p.list.itemAtIndex(0)
		tryVerify(() => grid.cellAt(1) !== null)
		mouseClick(grid.cellAt(0))
		mouseClick(grid.cellAt(1))
		const first = grid.cellAt(0).emoji
		const second = grid.cellAt(1).emoji
		compare(p.editor.text, "a" + first + second + "b")
		compare(spy.count, 2)
		compare(spy.signalArguments[1][0], second)
	}

	function test_withoutEditorOnlyEmits() {
		const p = make(false)
		const spy = createTemporaryObject(spyComponent, testCase, { target: p.picker })
		mouseClick(p.list.itemAtIndex(0).cellAt(0))
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0], p.list.itemAtIndex(0).cellAt(0).emoji)
		compare(p.editor.text, "")
	}

	function test_keyboardChoosesAcrossGrids() {
		const p = make(true)
		p.picker.forceActiveFocus()
		keyClick(Qt.Key_Right) // enters the grid at its first cell
		verify(p.list.activeFocus)
		keyClick(Qt.Key_Right)
		keyClick(Qt.Key_Return)
		const smileys = cellTexts(p.list, 0)
		compare(p.editor.text, smileys[1])
		// Left from the first cell of a grid lands on the last cell of the one before.
		findNamed(p.picker, "categoryIcon1").forceActiveFocus()
		keyClick(Qt.Key_Space) // "People & Body"
		compare(p.picker.cursorEntry, 1)
		p.list.forceActiveFocus()
		keyClick(Qt.Key_Left)
		compare(p.picker.cursorEntry, 0)
		compare(p.picker.cursorCell, smileys.length - 1)
		keyClick(Qt.Key_Space)
		compare(p.editor.text, smileys[1] + smileys[smileys.length - 1])
		// Down and Return from the search field reach the results.
		keyClick("c")
		keyClick("a")
		keyClick("t")
		keyClick(Qt.Key_Down)
		verify(p.list.activeFocus)
		keyClick(Qt.Key_Return)
		const found = cellTexts(p.list, 0)
		verify(found.length > 0)
		verify(p.editor.text.endsWith(found[0]))
	}

	function test_highlightFollowsTheList() {
		const p = make(true)
		const icon = i => findNamed(p.picker, "categoryIcon" + i)
		const highlighted = () => [0, 1, 2, 3, 4, 5, 6, 7, 8].filter(i => String(icon(i).source).endsWith("-blue.svg"))
		mouseClick(icon(4)) // "Activities"
		tryCompare(icon(4), "source", "image://emoji/icons/emoji-activity-blue.svg")
		compare(highlighted(), [4])
		compare(p.list.indexAt(0, p.list.contentY + 15), 4)
		// Search starts from the top: the first category again.
		mouseClick(findNamed(p.picker, "searchIcon"))
		tryVerify(() => highlighted()[0] === 0)
		compare(highlighted(), [0])
		// Scrolled by hand, the highlight follows the entry 15 below the top.
		p.picker.clearSearchField()
		p.list.positionViewAtIndex(7, ListView.Beginning)
		tryVerify(() => highlighted()[0] === p.list.indexAt(0, p.list.contentY + 15))
		compare(highlighted(), [7])
	}

	function test_narrowListHasNoColumns() {
		const p = make(true)
		p.picker.width = 20
		tryCompare(p.picker, "columnCount", 0)
		tryVerify(() => p.list.itemAtIndex(0) !== null)
		compare(p.list.itemAtIndex(0).columns, 1)
	}
}
