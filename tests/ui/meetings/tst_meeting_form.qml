import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// The meeting form's rules on a meeting of its own: the end after a new start, the duration
// text, editing without moving the end, the subject's hint, the description's Escape, the
// participant list's height; and the participant picker's count, removals and assignments.
TestCase {
	id: testCase
	name: "MeetingForm"
	when: windowShown
	visible: true
	width: 500
	height: 800

	Component {
		id: meetingComponent
		ConferenceInfoGui {}
	}
	Component {
		id: formComponent
		MeetingForm {
			width: 420
		}
	}
	Component {
		id: pickerComponent
		AddParticipantsForm {
			width: 420
			height: 760
		}
	}
	Item {
		id: before
		objectName: "before"
		activeFocusOnTab: true
		width: 10
		height: 10
	}

	function initTestCase() {
		MeetingPeers.clearContacts()
		MeetingPeers.addContact("Bob Stone", MeetingPeers.bobUri)
		MeetingPeers.addContact("Carol Reed", MeetingPeers.carolUri)
	}

	function tomorrow(hour, minute, second) {
		const now = new Date()
		return new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, hour, minute, second ?? 0)
	}
	// A meeting from `start` to `end` (hour and minute pairs), tomorrow, in a form of the given mode.
	function make(start, end, creation, participants) {
		const meeting = createTemporaryObject(meetingComponent, testCase)
		meeting.core.dateTime = tomorrow(start[0], start[1])
		meeting.core.endDateTime = tomorrow(end[0], end[1])
		if (participants)
			meeting.core.resetParticipants(participants)
		const form = createTemporaryObject(formComponent, testCase, { "conferenceInfoGui": meeting, "isCreation": creation })
		verify(form)
		return form
	}
	function field(form, name) {
		return findChild(form, name)
	}

	function test_newStart_data() {
		return [
			{ tag: "an hour after 09:00", start: [9, 0], end: null, endText: "10:00", label: "1h" },
			{ tag: "an end moved to 10:30", start: [9, 0], end: [10, 30], endText: "10:30", label: "1h30mn" },
			{ tag: "bounded to 23:59", start: [23, 30], end: null, endText: "23:59", label: "29mn" },
			// As a meeting made in the day's last minute starts: with its seconds, after 23:59.
			{ tag: "seconds into 23:59", start: [23, 59, 30], end: null, endText: "23:59", label: "" },
			{ tag: "raised to the start", start: [9, 0], end: [8, 0], endText: "09:00", label: "" }
		]
	}
	function test_newStart(data) {
		const form = make([8, 0], [9, 0], true)
		const core = form.conferenceInfoGui.core
		field(form, "meetingStartHour").selectedDateTime = tomorrow(data.start[0], data.start[1], data.start[2])
		if (data.end)
			field(form, "meetingEndHour").selectedDateTime = tomorrow(data.end[0], data.end[1])
		compare(field(form, "meetingEndHour").selectedTimeString, data.endText)
		compare(field(form, "meetingDuration").text, data.label)
		compare(UtilsCpp.toDateHourString(core.endDateTime), data.endText)
		verify(core.duration >= 0)
	}

	// Editing leaves the end where it is, even before the start, and the end's list starts after it.
	function test_editedStartKeepsTheEnd() {
		const form = make([14, 0], [14, 30], false)
		const core = form.conferenceInfoGui.core
		compare(UtilsCpp.toDateHourString(core.dateTime), "14:00")
		compare(UtilsCpp.toDateHourString(core.endDateTime), "14:30")
		compare(core.duration, 30)
		field(form, "meetingStartHour").selectedDateTime = tomorrow(15, 0)
		compare(field(form, "meetingEndHour").selectedTimeString, "14:30")
		compare(field(form, "meetingDuration").text, "")
		verify(core.duration <= 0)
		compare(UtilsCpp.toDateHourString(field(form, "meetingEndHour").minTime), "15:00")
		verify(!field(form, "meetingTypeRow").visible)
		verify(!field(form, "meetingSubjectField").visible)
	}

	// Another day keeps the hours shown.
	function test_anotherDay() {
		const form = make([10, 0], [11, 0], true)
		const core = form.conferenceInfoGui.core
		const later = new Date(tomorrow(0, 0).getTime() + 2 * 86400000)
		field(form, "meetingStartDate").calendar.selectedDate = later
		compare(core.dateTime.getDate(), later.getDate())
		compare(UtilsCpp.toDateHourString(core.dateTime), "10:00")
		compare(UtilsCpp.toDateHourString(core.endDateTime), "11:00")
	}

	function test_subjectHint() {
		const form = make([10, 0], [11, 0], true)
		const title = field(form, "meetingSubjectField")
		compare(title.text, "Add a title")
		verify(!field(form, "meetingTypeRow").visible, "broadcasts are off by default")
		mouseClick(title)
		compare(title.text, "")
		keyClick(Qt.Key_A)
		compare(form.conferenceInfoGui.core.subject, "a")
		keyClick(Qt.Key_Backspace)
		mouseClick(field(form, "meetingDescription"))
		compare(title.text, "Add a title")
		compare(form.conferenceInfoGui.core.subject, "")
	}

	// Escape drops what was typed and moves on; leaving the area stores it.
	function test_descriptionEscape() {
		const form = make([10, 0], [11, 0], true)
		const core = form.conferenceInfoGui.core
		core.description = "Kept"
		const again = createTemporaryObject(formComponent, testCase, { "conferenceInfoGui": form.conferenceInfoGui, "isCreation": true })
		const area = field(again, "meetingDescription")
		compare(area.text, "Kept")
		mouseClick(area)
		keyClick(Qt.Key_End)
		keyClick(Qt.Key_X)
		keyClick(Qt.Key_Escape)
		compare(area.text, "Kept")
		verify(!area.activeFocus)
		compare(core.description, "Kept")
		mouseClick(area)
		keyClick(Qt.Key_End)
		keyClick(Qt.Key_X)
		keyClick(Qt.Key_Tab)
		verify(field(again, "meetingAddParticipants").activeFocus)
		compare(core.description, "Keptx")
	}

	function test_participantList_data() {
		return [{ tag: "four fit", count: 4, scrolls: false }, { tag: "five scroll", count: 5, scrolls: true }]
	}
	function test_participantList(data) {
		const addresses = []
		for (let i = 0; i < data.count; ++i)
			addresses.push("sip:guest" + i + "@127.0.0.1")
		const form = make([10, 0], [11, 0], false, addresses)
		const list = field(form, "meetingParticipantList")
		tryCompare(list, "count", data.count)
		tryCompare(list, "height", data.scrolls ? 250 : data.count * 56)
		compare(list.contentHeight > list.height, data.scrolls)
		let row = null
		tryVerify(() => (row = list.itemAtIndex(0)) !== null)
		mouseClick(findChild(row, "meetingRemoveParticipant"))
		compare(form.conferenceInfoGui.core.participantCount, data.count - 1)
		tryCompare(list, "count", data.count - 1)
		compare(form.conferenceInfoGui.core.getParticipantAddressAt(0), "sip:guest1@127.0.0.1")
	}

	// The zone list arrives later: the box shows once it has rows, on a zone of the meeting's.
	function test_timeZone() {
		const form = make([10, 0], [11, 0], true)
		const box = field(form, "meetingTimeZone")
		tryVerify(() => box.visible, 10000)
		verify(box.currentIndex >= 0)
	}

	function test_pickerCount() {
		const picker = createTemporaryObject(pickerComponent, testCase)
		const count = findChild(picker, "selectedParticipantsCount")
		verify(!count.visible)
		picker.selectedParticipants = [MeetingPeers.bobUri]
		tryCompare(count, "text", "1 selected participant")
		verify(count.visible)
		picker.selectedParticipants = [MeetingPeers.bobUri, MeetingPeers.carolUri]
		tryCompare(count, "text", "2 selected participants")
		compare(findChild(picker, "participantsContactList").selectedContacts, [MeetingPeers.bobUri, MeetingPeers.carolUri])
	}

	// An address given twice goes at once, through its cell.
	function test_pickerRemovesEveryCopy() {
		const picker = createTemporaryObject(pickerComponent, testCase)
		picker.selectedParticipants = [MeetingPeers.bobUri, MeetingPeers.carolUri, MeetingPeers.bobUri]
		const grid = findChild(picker, "selectedParticipantsGrid")
		tryCompare(grid, "count", 3)
		let cell = null
		tryVerify(() => (cell = grid.itemAtIndex(0)) !== null)
		const remove = findChild(cell, "removeSelectedParticipant")
		remove.clicked()
		tryCompare(picker, "selectedParticipants", [MeetingPeers.carolUri])
		compare(picker.selectedParticipantsCount, 1)
	}

	// A meeting's participants start selected; with none, the search field holds the focus and Up leaves.
	function test_pickerSeededAndKeys() {
		const meeting = createTemporaryObject(meetingComponent, testCase)
		meeting.core.resetParticipants([MeetingPeers.carolUri])
		const seeded = createTemporaryObject(pickerComponent, testCase, { "conferenceInfoGui": meeting })
		tryCompare(seeded, "selectedParticipants", [MeetingPeers.carolUri])
		seeded.destroy()

		const picker = createTemporaryObject(pickerComponent, testCase)
		picker.forceActiveFocus()
		const bar = findChild(picker, "participantsSearchBar")
		verify(focusWithin(bar))
		keyClick(Qt.Key_Up)
		verify(!focusWithin(picker))
	}
	function focusWithin(item) {
		for (let focused = testCase.Window.activeFocusItem; focused; focused = focused.parent)
			if (focused === item)
				return true
		return false
	}
}
