import QtQuick
import QtTest
import Vantrope
import UtilsCpp

// The month calendar: the range of pages, paging by arrows and keys, which
// days can be chosen, and how a day is drawn.
TestCase {
	id: testCase
	name: "Calendar"
	when: windowShown
	visible: true
	width: 400
	height: 400

	Component {
		id: calendarComponent
		Calendar {
			width: 280
			height: 220
			today: testCase.fixedToday
		}
	}

	function makeCalendar() {
		const calendar = createTemporaryObject(calendarComponent, testCase)
		verify(calendar)
		waitForRendering(calendar)
		return calendar
	}
	// Mid-month, years ahead: yesterday and tomorrow are on the first page whatever the date of the run.
	readonly property date fixedToday: new Date(new Date().getFullYear() + 3, 5, 18)
	function today() {
		return new Date(fixedToday.getFullYear(), fixedToday.getMonth(), fixedToday.getDate())
	}
	function addDays(date, days) {
		return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days)
	}
	// The day cells of the current page, by index in the grid.
	function cells(calendar) {
		const grid = gridOf(calendar.currentItem)
		const result = []
		for (let i = 0; i < grid.contentItem.children.length; ++i) {
			const cell = grid.contentItem.children[i]
			if (cell.objectName === "focusDay")
				result.push(cell)
		}
		return result
	}
	function gridOf(page) {
		const body = page.children[0].children[1]
		return body.children[1]
	}
	function cellOf(calendar, date) {
		for (const cell of cells(calendar))
			if (UtilsCpp.datesAreEqual(cell.date, date))
				return cell
		return null
	}
	function numberColor(cell) {
		return cell.children[2].color
	}
	// The list slides to a page: wait until it is in place before pointing at it. The slide's
	// last frame may be drawn already, so the wait asks for one more instead of timing out.
	function showPage(calendar, index) {
		calendar.currentIndex = index
		tryCompare(calendar, "contentX", index * calendar.width, 2000)
		calendar.Window.window.update()
		verify(waitForRendering(calendar), "a frame after the slide")
	}
	function header(calendar) {
		return calendar.currentItem.children[0].children[0]
	}

	function test_range() {
		const calendar = makeCalendar()
		compare(calendar.count, 61)
		compare(calendar.currentIndex, 0)
		compare(calendar.currentMonth, today().getMonth() + 1)
		compare(calendar.currentYear, today().getFullYear())
		compare(cells(calendar).length, 42)
	}

	// The arrows step within the range only; the title follows the page.
	function test_paging() {
		const calendar = makeCalendar()
		const previous = header(calendar).children[2]
		const next = header(calendar).children[3]
		mouseClick(previous)
		compare(calendar.currentIndex, 0)
		mouseClick(next)
		compare(calendar.currentIndex, 1)
		const month = new Date(today().getFullYear(), today().getMonth() + 1, 15)
		compare(calendar.currentMonth, month.getMonth() + 1)
		compare(header(calendar).children[0].text.toLowerCase(), UtilsCpp.toDateMonthAndYearString(month).toLowerCase())
		showPage(calendar, 60)
		mouseClick(header(calendar).children[3])
		compare(calendar.currentIndex, 60)
	}

	// Which days a click selects and how their numbers are drawn on the first page.
	function test_days_data() {
		return [
			{ tag: "today", offset: 0, selectable: true, color: "main1_500_main" },
			{ tag: "tomorrow", offset: 1, selectable: true },
			{ tag: "yesterday", offset: -1, selectable: false }
		]
	}
	function test_days(data) {
		const calendar = makeCalendar()
		const date = addDays(today(), data.offset)
		const cell = cellOf(calendar, date)
		verify(cell, "the day is on the first page")
		compare(cell.activeFocusOnTab, data.selectable)
		if (data.color)
			verify(Qt.colorEqual(numberColor(cell), DefaultStyle[data.color]))
		mouseClick(cell)
		compare(calendar.selectedDate !== undefined, data.selectable)
		if (data.selectable) {
			verify(UtilsCpp.datesAreEqual(calendar.selectedDate, date))
			verify(Qt.colorEqual(numberColor(cell), DefaultStyle.grey_0))
			verify(Qt.colorEqual(cell.children[1].color, DefaultStyle.main1_500_main))
		} else {
			compare(cell.children[1].border.width, 0, "a past day takes no hover ring")
		}
	}

	// A past date written from outside is shown as selected; the user cannot pick it again.
	function test_presetPast() {
		const calendar = makeCalendar()
		const yesterday = addDays(today(), -1)
		calendar.selectedDate = yesterday
		const cell = cellOf(calendar, yesterday)
		verify(cell, "yesterday is on the first page")
		verify(cell.isSelectedDay)
		const tomorrow = addDays(today(), 1)
		calendar.selectedDate = tomorrow
		mouseClick(cell)
		verify(UtilsCpp.datesAreEqual(calendar.selectedDate, tomorrow))
	}

	// Keys on a day: choosing, moving across days and into the next month.
	function test_keys() {
		const calendar = makeCalendar()
		calendar.forceActiveFocus()
		showPage(calendar, 1)
		const days = cells(calendar)
		verify(days[0].activeFocus, "a page without today starts on its first cell")
		keyClick(Qt.Key_Right)
		verify(days[1].activeFocus)
		keyClick(Qt.Key_Left)
		verify(days[0].activeFocus)
		keyClick(Qt.Key_Space)
		verify(UtilsCpp.datesAreEqual(calendar.selectedDate, days[0].date))
		keyClick(Qt.Key_Left)
		compare(calendar.currentIndex, 0, "Left on the first day goes to the previous month")
		showPage(calendar, 1)
		const last = cells(calendar)[41]
		last.forceActiveFocus()
		keyClick(Qt.Key_Right)
		compare(calendar.currentIndex, 2)
		keyClick(Qt.Key_Return)
		verify(UtilsCpp.datesAreEqual(calendar.selectedDate, cells(calendar)[0].date))
	}

	// Days of the neighbouring months are drawn lighter; the selected day stays white on the fill.
	function test_neighbourMonth() {
		const calendar = makeCalendar()
		showPage(calendar, 2)
		const days = cells(calendar)
		const first = days[0]
		const inMonth = UtilsCpp.dateIsInMonth(first.date, calendar.currentMonth, calendar.currentYear)
		verify(Qt.colorEqual(numberColor(first), inMonth ? DefaultStyle.main2_700 : DefaultStyle.main2_400))
		verify(Qt.colorEqual(numberColor(days[20]), DefaultStyle.main2_700))
		mouseClick(first)
		compare(calendar.currentIndex, 2, "choosing a day of the next month keeps the page")
		verify(Qt.colorEqual(numberColor(first), DefaultStyle.grey_0))
	}
}
