import QtQuick
import QtTest
import Vantrope
import UtilsCpp

// The calendar combo box and the calling-code picker.
TestCase {
	id: testCase
	name: "DateAndCountry"
	when: windowShown
	visible: true
	width: 600
	height: 600

	Component {
		id: calendarBox
		CalendarComboBox {
			x: 20
			y: 20
			width: 250
			height: 49
			accessibleLabel: "Day"
		}
	}
	Component {
		id: countryBox
		CountryIndicatorCombobox {
			x: 20
			y: 20
			width: 110
			height: 49
		}
	}

	function day(offset) {
		const now = new Date()
		return new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset)
	}

	function test_dateText_data() {
		return [
			{ tag: "today", offset: 0, text: "Today" },
			{ tag: "yesterday", offset: -1, text: "Yesterday" },
			{ tag: "next year", offset: 400, text: null }
		]
	}
	function test_dateText(data) {
		const box = createTemporaryObject(calendarBox, testCase)
		compare(box.contentText.text, "")
		box.calendar.selectedDate = day(data.offset)
		const expected = data.text ?? day(data.offset).toLocaleDateString(Qt.locale(), "ddd d, MMMM")
		compare(box.contentText.text, expected)
		compare(box.Accessible.name, "Day", "the date is not part of the name")
	}

	// Open, the panel stays through Escape and outside presses; a chosen or assigned date closes it.
	function test_panel() {
		const box = createTemporaryObject(calendarBox, testCase)
		box.forceActiveFocus()
		keyClick(Qt.Key_Space)
		tryCompare(box.popup, "opened", true)
		verify(box.calendar.activeFocus)
		keyClick(Qt.Key_Escape)
		mouseClick(testCase, 590, 590)
		verify(box.popup.opened)
		const frame = box.background.children[0]
		verify(Qt.colorEqual(frame.border.color, DefaultStyle.main1_500_main))
		keyClick(Qt.Key_Return)
		tryCompare(box.popup, "opened", false)
		verify(box.selectedDate !== undefined)
		box.popup.open()
		tryCompare(box.popup, "opened", true)
		box.calendar.selectedDate = day(3)
		tryCompare(box.popup, "opened", false)
	}

	// The default code's country once the dial plans arrive; exact digits only.
	function test_defaultCode_data() {
		return [
			{ tag: "33", code: "33", expected: "33" },
			{ tag: "empty", code: "", expected: null },
			{ tag: "with plus", code: "+33", expected: null },
			{ tag: "unknown", code: "999999", expected: null }
		]
	}
	function test_defaultCode(data) {
		const box = createTemporaryObject(countryBox, testCase, { defaultCallingCode: data.code })
		tryVerify(() => box.model.count > 0, 5000)
		const first = box.model.getAt(0).countryCallingCode
		compare(box.text, data.expected ?? first)
		verify(box.currentIndex >= 0)
		compare(box.contentItem.children[1].text, "+" + box.text)
	}

	function test_pickedRowStays() {
		const box = createTemporaryObject(countryBox, testCase, { defaultCallingCode: "33" })
		tryVerify(() => box.model.count > 0, 5000)
		box.popup.open()
		tryCompare(box.popup, "opened", true)
		const list = box.popup.contentItem
		tryVerify(() => list.count > 0, 5000)
		list.positionViewAtIndex(2, ListView.Beginning)
		const row = list.itemAtIndex(2)
		mouseClick(row)
		compare(box.currentIndex, 2)
		tryCompare(box.popup, "opened", false)
		box.defaultCallingCode = "49"
		compare(box.currentIndex, 2)
	}
}
