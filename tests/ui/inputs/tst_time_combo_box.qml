import QtQuick
import QtTest
import Vantrope
import UtilsCpp

// The time picker: typed and chosen times on the stored date, the bounds
// that clamp them and the rows the lower bound hides.
TestCase {
	id: testCase
	name: "TimeComboBox"
	when: windowShown
	visible: true
	width: 400
	height: 500

	Component {
		id: pickerComponent
		TimeComboBox {
			x: 20
			y: 20
			width: 120
			height: 40
			property int changes: 0
			onSelectedDateTimeChanged: ++changes
		}
	}

	function at(hour, min) {
		return new Date(2030, 5, 12, hour, min)
	}
	function make(properties) {
		const picker = createTemporaryObject(pickerComponent, testCase, properties || {})
		verify(picker)
		return picker
	}
	function typeTime(picker, keys) {
		picker.contentText.forceActiveFocus()
		picker.contentText.selectAll()
		keyClick(Qt.Key_Backspace)
		picker.contentText.cursorPosition = 0
		for (const c of keys) {
			if (c === ">")
				picker.contentText.cursorPosition = 3
			else
				keyClick(c)
		}
		keyClick(Qt.Key_Return)
	}
	function shown(picker) {
		return picker.contentText.text
	}

	// Typed "hh:mm" (Return commits), clamped by the bounds; an impossible time keeps the stored one.
	function test_typed_data() {
		return [
			{ tag: "plain", keys: "0930", stored: "09:30" },
			{ tag: "under the lower bound", keys: "0900", min: at(10, 15), stored: "10:15" },
			{ tag: "over the upper bound", keys: "2359", max: at(22, 0), stored: "22:00" },
			{ tag: "last minute", keys: "2359", max: at(23, 59), stored: "23:59" },
			{ tag: "impossible", keys: "2570", stored: "08:00" },
			{ tag: "one digit each side", keys: "7:5", stored: "07:05" }
		]
	}
	function test_typed(data) {
		const picker = make({ minTime: data.min, maxTime: data.max })
		picker.selectedDateTime = at(8, 0)
		typeTime(picker, data.keys)
		compare(Qt.formatDateTime(picker.selectedDateTime, "hh:mm"), data.stored)
		compare(shown(picker), data.stored)
		compare(picker.selectedDateTime.getDate(), 12, "the date is kept")
	}

	function test_emptiedField() {
		const picker = make()
		picker.selectedDateTime = at(8, 0)
		picker.contentText.forceActiveFocus()
		picker.contentText.selectAll()
		keyClick(Qt.Key_Delete)
		testCase.forceActiveFocus()
		compare(Qt.formatDateTime(picker.selectedDateTime, "hh:mm"), "00:00")
	}

	// Leaving the field unchanged still writes the value, and observers run again.
	function test_leavingWritesAgain() {
		const picker = make()
		picker.selectedDateTime = at(8, 30)
		const before = picker.changes
		picker.contentText.forceActiveFocus()
		testCase.forceActiveFocus()
		verify(picker.changes > before)
		compare(shown(picker), "08:30")
	}

	function test_typingIsReadBeforeCommit() {
		const picker = make()
		picker.selectedDateTime = at(8, 0)
		picker.contentText.forceActiveFocus()
		picker.contentText.cursorPosition = 0
		keyClick("1")
		keyClick("4")
		compare(picker.selectedHour, 14)
		compare(Qt.formatDateTime(picker.selectedDateTime, "hh"), "08")
	}

	// The rows after the lower bound, and the popup's height from them.
	function test_rows_data() {
		return [
			{ tag: "no bound", min: undefined, first: "00:00", visible: 48, height: 204 },
			{ tag: "10:00", min: at(10, 0), first: "10:30", visible: 27, height: 204 },
			{ tag: "10:15", min: at(10, 15), first: "10:30", visible: 27, height: 204 },
			{ tag: "22:00", min: at(22, 0), first: "22:30", visible: 3, height: 75 }
		]
	}
	function test_rows(data) {
		const picker = make({ minTime: data.min })
		picker.selectedDateTime = at(23, 0)
		picker.popup.open()
		tryCompare(picker.popup, "opened", true)
		const list = picker.listView
		let count = 0
		let first = ""
		for (let i = 0; i < 48; ++i) {
			list.positionViewAtIndex(i, ListView.Contain)
			const row = list.itemAtIndex(i)
			if (row && row.visible) {
				++count
				if (first === "")
					first = row.text
			}
		}
		compare(first, data.first)
		compare(count, data.visible)
		compare(picker.popup.height, data.height)
	}

	function test_rowClick() {
		const picker = make({ maxTime: at(23, 59) })
		picker.selectedDateTime = at(8, 0)
		picker.popup.open()
		tryCompare(picker.popup, "opened", true)
		picker.listView.positionViewAtIndex(3, ListView.Beginning)
		const row = picker.listView.itemAtIndex(3)
		mouseClick(row)
		compare(Qt.formatDateTime(picker.selectedDateTime, "hh:mm"), "01:30")
		tryCompare(picker.popup, "opened", false)
	}

	// Bounds that cross, as the end's do for a meeting begun in the day's last minute with its
	// seconds, settle on the upper one.
	function test_crossedBounds() {
		const picker = make({ minTime: new Date(2030, 5, 12, 23, 59, 30), maxTime: at(23, 59) })
		picker.selectedDateTime = at(8, 0)
		compare(Qt.formatDateTime(picker.selectedDateTime, "hh:mm:ss"), "23:59:00")
		compare(shown(picker), "23:59")
	}

	// A bound set later hides rows at once but leaves the stored time.
	function test_lateBound() {
		const picker = make()
		picker.selectedDateTime = at(8, 0)
		picker.minTime = at(9, 0)
		compare(shown(picker), "08:00")
	}

	function test_spaceOpensAndCloses() {
		const picker = make()
		picker.selectedDateTime = at(8, 0)
		picker.contentText.forceActiveFocus()
		keyClick(Qt.Key_Space)
		tryCompare(picker.popup, "opened", true)
		picker.contentText.forceActiveFocus()
		keyClick(Qt.Key_Space)
		tryCompare(picker.popup, "opened", false)
	}
}
