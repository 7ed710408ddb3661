import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// The meetings page over alice's meetings: the list's headers, today's row, search and
// placeholders; a meeting made in the form with two contacts picked, received by both
// invitees, shown, copied, exported, changed with undo, cancelled and deleted; and a meeting
// of another organiser, which can only be deleted.
TestCase {
	id: testCase
	name: "MeetingPage"
	when: windowShown
	visible: true
	width: 1100
	height: 800

	// Stands for the main window the page asks for its popups.
	Window {
		id: windowFunctions
		property var popups: []
		property var loading: []
		property var loadingCancel: null
		function showInformationPopup(title, description, isSuccess) {
			popups.push({ title: title, description: description, success: isSuccess })
			popupsChanged()
		}
		function showLoadingPopup(text, cancelButtonVisible, callback) {
			loading.push(text)
			loadingCancel = callback
			loadingChanged()
		}
		function closeLoadingPopup() {
			loading.push("closed")
			loadingChanged()
		}
	}

	Component {
		id: callsWindowComponent
		CallsWindow {}
	}
	// Holds a meeting's handle, let go when the handle is destroyed.
	Component {
		id: heldComponent
		QtObject {
			property QtObject meeting
		}
	}
	Component {
		id: proxyComponent
		ConferenceInfoProxy {}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}
	Component {
		id: newMeetingComponent
		ConferenceInfoGui {}
	}
	Component {
		id: pageComponent
		MeetingPage {
			width: testCase.width
			height: testCase.height
		}
	}

	function initTestCase() {
		MeetingPeers.clearContacts()
		MeetingPeers.addContact("Bob Stone", MeetingPeers.bobUri)
		MeetingPeers.addContact("Carol Reed", MeetingPeers.carolUri)
	}
	function init() {
		MeetingPeers.clearMeetings()
		tryVerify(() => MeetingPeers.storedMeetings() === 0)
		MeetingPeers.useAsMainWindow(windowFunctions)
		windowFunctions.popups = []
		windowFunctions.loading = []
	}
	// The end of a test, run after it whether its checks passed or not: a failed check stops the
	// test function, and what it left would fail the next test too.
	property var teardown: null
	function cleanup() {
		const end = teardown
		teardown = null
		if (end)
			end()
		MeetingPeers.useAsMainWindow(null)
	}

	function day(offset, hour, minute) {
		const now = new Date()
		return new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset, hour, minute ?? 0)
	}
	function make() {
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		const list = findChild(page, "conferenceList")
		tryVerify(() => list.count > 0 && !list.loading, 10000)
		waitForRendering(page)
		return page
	}
	function listOf(page) {
		return findChild(page, "conferenceList")
	}
	// The subject of each row, "today" for today's row.
	function rows(list) {
		let names = []
		for (let i = 0; i < list.count; ++i) {
			const gui = list.model.getAt(i)
			names.push(gui.core ? gui.core.subject : "today")
		}
		return names
	}
	function rowItem(list, index) {
		list.positionViewAtIndex(index, ListView.Contain)
		let item = null
		tryVerify(() => (item = list.itemAtIndex(index)) !== null)
		return item
	}
	function indexOf(list, subject) {
		return rows(list).indexOf(subject)
	}
	function selectRow(page, subject) {
		const list = listOf(page)
		let index = -1
		tryVerify(() => (index = indexOf(list, subject)) !== -1, 10000)
		const row = rowItem(list, index)
		const area = findChild(row, "meetingMouseArea")
		mouseClick(area)
		tryVerify(() => page.selectedConference && page.selectedConference.core
		          && page.selectedConference.core.subject === subject)
		let detail = null
		tryVerify(() => (detail = page.rightPanelStackView.currentItem) !== null && findChild(detail, "joinButton") !== null)
		return detail
	}

	function test_todaysRowAndPlaceholders() {
		const page = make()
		const list = listOf(page)
		// Only today's row: the list stands empty, and the right side invites to create one.
		compare(rows(list), ["today"])
		verify(page.showDefaultItem)
		verify(findChild(page, "meetingSearchBar").visible)
		verify(!findChild(page, "meetingEmptyText").visible)
		const today = rowItem(list, 0)
		compare(findChild(today, "meetingNoneToday").text, "No meeting for today")
		verify(findChild(today, "meetingNoneToday").visible)
		verify(!findChild(today, "meetingMouseArea").visible)
		verify(!today.enabled)
		compare(findChild(today, "meetingDayName").text, UtilsCpp.toDateDayNameString(new Date()).substring(0, 3) + ".")
		verify(Qt.colorEqual(findChild(today, "meetingDayNumber").color, DefaultStyle.main1_500_main))
		// A search that matches nothing: no row, "No result…", and still no placeholder.
		const bar = findChild(page, "meetingSearchBar")
		bar.text = "nothing like it"
		tryCompare(list, "count", 0)
		// The view tells its new count once it has laid its rows out again.
		tryVerify(() => findChild(page, "meetingEmptyText").visible)
		compare(findChild(page, "meetingEmptyText").text, "No result found…")
		verify(!page.showDefaultItem)
		verify(bar.visible)
		bar.text = ""
		tryCompare(list, "count", 1)
		tryVerify(() => page.showDefaultItem)
	}

	// Later meetings after today's row, the second of a day without its date, a cancelled one
	// marked and not selectable; the keys wrap; the search keeps the matching subjects.
	function test_rowsHeadersAndSearch() {
		MeetingPeers.storeMeeting("Later", day(40, 9), 30, "me", [MeetingPeers.bobUri])
		MeetingPeers.storeMeeting("Tomorrow early", day(1, 9), 90, "me", [MeetingPeers.bobUri])
		MeetingPeers.storeMeeting("Tomorrow late", day(1, 15), 60, MeetingPeers.bobUri, [])
		MeetingPeers.storeMeeting("Called off", day(2, 10), 60, "me", [MeetingPeers.carolUri], true)
		const page = make()
		const list = listOf(page)
		tryCompare(list, "count", 5, 10000)
		compare(rows(list), ["today", "Tomorrow early", "Tomorrow late", "Called off", "Later"])
		verify(page.showDefaultItem === false)
		// No meeting today: the today row is current; it has no meeting, so the right stays empty.
		compare(list.currentIndex, 0)
		// The row's handle comes with the row, which the list may make at a later layout.
		tryVerify(() => page.selectedConference !== null, 10000)
		compare(page.selectedConference.core, null)
		compare(page.rightPanelStackView.depth, 0)

		const early = rowItem(list, 1)
		compare(findChild(early, "meetingTimes").text, "09:00 - 10:30")
		const late = rowItem(list, 2)
		verify(!findChild(late, "meetingDateColumn").visible, "a second meeting of the day shows no date")
		const off = rowItem(list, 3)
		compare(findChild(off, "meetingTimes").text, "Meeting canceled")
		verify(Qt.colorEqual(findChild(off, "meetingTimes").color, DefaultStyle.danger_500_main))
		// A left click on a cancelled meeting selects nothing.
		mouseClick(findChild(off, "meetingMouseArea"))
		compare(list.currentIndex, 0)

		// Up from the first row wraps to the last, Down from the last to the first.
		list.forceActiveFocus()
		list.currentIndex = 0
		keyClick(Qt.Key_Up)
		compare(list.currentIndex, 4)
		keyClick(Qt.Key_Down)
		compare(list.currentIndex, 0)

		const bar = findChild(page, "meetingSearchBar")
		bar.text = "tomorrow"
		tryCompare(list, "count", 2)
		compare(rows(list), ["Tomorrow early", "Tomorrow late"])
		bar.text = ""
		tryCompare(list, "count", 5)
	}

	// A day `weeks` weeks after a Monday whose week lies inside the month after next: its weeks
	// are not split by a month.
	function inAWeek(weeks, weekday, hour, minute) {
		const now = new Date()
		const first = new Date(now.getFullYear(), now.getMonth() + 2, 1)
		const monday = 1 + (8 - first.getDay()) % 7
		return new Date(first.getFullYear(), first.getMonth(), monday + 7 * weeks + weekday, hour, minute ?? 0)
	}
	// "1" for each row that shows the object named `name`, "0" for the others.
	function shown(list, name) {
		let marks = ""
		for (let i = 0; i < list.count; ++i) {
			const part = findChild(rowItem(list, i), name)
			marks += (name === "meetingWeekHeader" ? part.active : part.visible) ? "1" : "0"
		}
		return marks
	}
	// A week header and a date column open the first row and each row of another week or day than
	// the row above among the rows shown, under a search as well.
	function test_weekAndDayHeaders_data() {
		return [
			{ tag: "every meeting", search: "", rows: ["today", "Alpha", "Beta", "Alpha two", "Gamma", "Alpha three"],
			  weeks: "110010", days: "110110" },
			{ tag: "searched", search: "alpha", rows: ["Alpha", "Alpha two", "Alpha three"], weeks: "101", days: "111" },
			{ tag: "the second of a day alone", search: "beta", rows: ["Beta"], weeks: "1", days: "1" }
		]
	}
	function test_weekAndDayHeaders(data) {
		MeetingPeers.storeMeeting("Alpha", inAWeek(0, 0, 9), 30, "me", [])
		MeetingPeers.storeMeeting("Beta", inAWeek(0, 0, 14), 30, "me", [])
		MeetingPeers.storeMeeting("Alpha two", inAWeek(0, 3, 9), 30, "me", [])
		MeetingPeers.storeMeeting("Gamma", inAWeek(1, 1, 9), 30, "me", [])
		MeetingPeers.storeMeeting("Alpha three", inAWeek(1, 1, 15), 30, "me", [])
		const page = make()
		const list = listOf(page)
		tryCompare(list, "count", 6, 10000)
		findChild(page, "meetingSearchBar").text = data.search
		tryVerify(() => rows(list).join() === data.rows.join(), 10000, rows(list).join())
		// The rows around a change are told at the next turn of the event loop.
		tryVerify(() => shown(list, "meetingWeekHeader") === data.weeks, 5000, shown(list, "meetingWeekHeader"))
		tryVerify(() => shown(list, "meetingDateColumn") === data.days, 5000, shown(list, "meetingDateColumn"))
	}
	// A meeting that comes before the first of its day and week takes both headers from it; moved
	// to another day by an edit not yet saved, it keeps its row and gives the date back.
	function test_headersMoveToANewFirstMeeting() {
		MeetingPeers.storeMeeting("Alpha", inAWeek(0, 2, 9), 30, "me", [])
		const page = make()
		const list = listOf(page)
		tryCompare(list, "count", 2, 10000)
		const alpha = rowItem(list, 1)
		compare(shown(list, "meetingWeekHeader"), "11")
		MeetingPeers.storeMeeting("Early", inAWeek(0, 2, 8), 30, "me", [])
		tryVerify(() => rows(list).join() === "today,Early,Alpha", 10000, rows(list).join())
		tryCompare(alpha, "index", 2)
		tryCompare(findChild(alpha, "meetingWeekHeader"), "active", false)
		tryCompare(findChild(alpha, "meetingDateColumn"), "visible", false)
		compare(shown(list, "meetingWeekHeader"), "110")
		compare(shown(list, "meetingDateColumn"), "110")
		list.model.getAt(1).core.dateTime = inAWeek(0, 1, 8)
		tryCompare(findChild(alpha, "meetingDateColumn"), "visible", true)
		compare(rows(list), ["today", "Early", "Alpha"])
	}

	// The menu of a row reports what the organiser may do; the page asks the matching question.
	function test_deletionFromTheList_data() {
		return [
			{ tag: "mine", organizer: "me", cancel: true, buttons: ["Cancel and delete", "Delete only", "Back"] },
			{ tag: "another's", organizer: "bob", cancel: false, buttons: ["Delete", "Back"] }
		]
	}
	function test_deletionFromTheList(data) {
		MeetingPeers.storeMeeting("Menu", day(3, 11), 30, data.organizer === "me" ? "me" : MeetingPeers.bobUri,
		                          [MeetingPeers.carolUri])
		const page = make()
		const list = listOf(page)
		let index = -1
		tryVerify(() => (index = indexOf(list, "Menu")) !== -1, 10000)
		const row = rowItem(list, index)
		// The menu is made on the first right click.
		verify(findChild(row, "meetingDeletePopup") === null)
		mouseClick(findChild(row, "meetingMouseArea"), 10, 10, Qt.RightButton)
		const menu = findChild(row, "meetingDeletePopup")
		tryCompare(menu, "opened", true)
		const deleteButton = findChild(row, "meetingDeleteButton")
		// The organiser's answer comes from the SIP thread.
		tryCompare(deleteButton, "canCancel", data.cancel)
		mouseClick(deleteButton)
		const dialog = page.cancelAndDeleteConfDialog
		tryCompare(dialog, "opened", true)
		compare(dialog.cancel, data.cancel)
		const shown = ["cancelAndDeleteButton", "deleteOnlyButton", "deleteBackButton"]
		    .map(name => findChild(dialog.contentItem, name)).filter(button => button.visible).map(button => button.text)
		compare(shown, data.buttons)
		// Back sends nothing; deleting takes the meeting out of the list.
		mouseClick(findChild(dialog.contentItem, "deleteBackButton"))
		tryCompare(dialog, "opened", false)
		compare(MeetingPeers.storedMeetings(), 1)
		dialog.open()
		tryCompare(dialog, "opened", true)
		mouseClick(findChild(dialog.contentItem, "deleteOnlyButton"))
		tryVerify(() => MeetingPeers.storedMeetings() === 0, 10000)
		tryCompare(list, "count", 1, 10000)
	}

	// A meeting of alice's scheduled at the conference server with both invitees, as the form
	// makes one; announced to them.
	function schedule(subject, start) {
		const meeting = createTemporaryObject(newMeetingComponent, testCase)
		const core = meeting.core
		tryVerify(() => core.organizerAddress.length > 0, 5000, "the organiser")
		core.subject = subject
		core.dateTime = start
		core.duration = 30
		core.addParticipants([MeetingPeers.bobUri, MeetingPeers.carolUri])
		core.save()
		tryCompare(core, "schedulerState", VantropeEnums.ConferenceSchedulerState.Ready, 15000)
		for (const invitee of ["bob", "carol"])
			tryVerify(() => MeetingPeers.receivedBy(invitee).indexOf(subject + "|0") !== -1, 15000, invitee)
		return meeting
	}

	// The organiser's row knows it may cancel before its menu is ever made: Delete clicked as the
	// menu opens offers the cancellation, which reaches the invitees.
	function test_deleteAtOnceCancelsForTheInvitees() {
		schedule("Planning", day(2, 10))
		const page = make()
		const list = listOf(page)
		let index = -1
		tryVerify(() => (index = indexOf(list, "Planning")) !== -1, 10000)
		const row = rowItem(list, index)
		// The SIP thread answers in order: once a question asked after the row was made has its
		// answer, any the row asked has too.
		const probe = UtilsCpp.isMe(MeetingPeers.aliceUri)
		tryVerify(() => probe.value === true, 5000, "the probe's answer")
		verify(findChild(row, "meetingDeletePopup") === null)
		mouseClick(findChild(row, "meetingMouseArea"), 10, 10, Qt.RightButton)
		verify(findChild(row, "meetingDeletePopup").opened)
		mouseClick(findChild(row, "meetingDeleteButton"))
		const dialog = page.cancelAndDeleteConfDialog
		tryCompare(dialog, "opened", true)
		verify(dialog.cancel)
		compare(dialog.text, "Would you like to cancel and delete this meeting?")
		mouseClick(findChild(dialog.contentItem, "cancelAndDeleteButton"))
		for (const invitee of ["bob", "carol"])
			tryVerify(() => MeetingPeers.receivedBy(invitee).indexOf("Planning|2") !== -1, 15000, invitee)
		tryVerify(() => MeetingPeers.storedMeetings() === 0, 10000)
		tryVerify(() => indexOf(list, "Planning") === -1, 10000)
	}

	// An invitee's view: no edit button, and the delete entry offers deletion only.
	function test_anotherOrganizersMeeting() {
		MeetingPeers.storeMeeting("Bob's review", day(0, 23, 0), 30, MeetingPeers.bobUri, [MeetingPeers.carolUri], false,
		                          "<b>Agenda</b> & notes")
		const page = make()
		const detail = selectRow(page, "Bob's review")
		compare(findChild(detail, "detailDescription").text, "<b>Agenda</b> & notes")
		compare(findChild(detail, "detailDescription").textFormat, Text.PlainText)
		// The SIP thread answers in order: once a name asked after the organiser check has come,
		// that check has answered too.
		const participants = findChild(detail, "detailParticipantList")
		tryCompare(participants, "count", 3)
		// The row is looked for anew at each try: the list may make it anew meanwhile.
		const firstName = () => {
			const name = findChild(participants.itemAtIndex(0), "detailParticipantName")
			return name ? name.text : null
		}
		tryVerify(() => firstName() === "Carol Reed", 10000, "the first participant's name")
		verify(!findChild(detail, "editButton").visible)
		compare(findChild(detail, "detailDeleteButton").canCancel, false)
		// The organiser's row, last, carries the label.
		let organizerRow = null
		tryVerify(() => (organizerRow = participants.itemAtIndex(2)) !== null)
		verify(findChild(organizerRow, "detailOrganizerLabel").visible)
		verify(!findChild(participants.itemAtIndex(0), "detailOrganizerLabel").visible)
	}

	function lastPopup() {
		const popups = windowFunctions.popups
		return popups.length > 0 ? popups[popups.length - 1] : null
	}
	function typeText(text) {
		for (const c of text)
			keyClick(c)
	}
	function contactRow(list, name) {
		let row = null
		tryVerify(() => {
			for (const section of ["favoritesList", "contactsList", "suggestionsList"]) {
				const view = findChild(list, section)
				for (let i = 0; view && i < view.count; ++i) {
					const item = view.itemAtIndex(i)
					const text = item ? findChild(item, "displayNameText") : null
					if (text && text.text.indexOf(name) !== -1) {
						row = findChild(item, "contactArea")
						return true
					}
				}
			}
			return false
		}, 10000)
		return row
	}

	function participantRow(list, username) {
		for (let i = 0; i < list.count; ++i) {
			const row = list.itemAtIndex(i)
			if (row && row.participant && row.participant.username === username)
				return row
		}
		return null
	}
	// The tiles of the conference the calls window shows, in whichever layout it has.
	function tileCount(window) {
		const grid = findChild(window, "callGridLayout")
		if (grid)
			return grid.delegateModel.count
		const strip = findChild(window, "sideStickers")
		return strip ? strip.count : 0
	}
	// The grid's tile at `index`, whose cell the mosaic makes.
	function gridTile(window, index) {
		const grid = findChild(window, "mosaicGrid")
		const cell = grid ? grid.itemAtIndex(index) : null
		return cell ? findChild(cell, "gridTile" + index) : null
	}
	// The tile of the conference's active speaker, in the grid or alone; null while there is none.
	function speakerTile(window) {
		const device = window.conference.core.activeSpeakerDevice
		if (!device)
			return null
		const same = tile => tile && tile.participantDevice && tile.participantDevice.core.address === device.core.address
		const single = findChild(window, "activeSpeakerSticker")
		if (single)
			return same(single) ? single : null
		for (let i = 0; i < tileCount(window); ++i) {
			const tile = gridTile(window, i)
			if (same(tile))
				return tile
		}
		return null
	}
	// Our own tile in the grid, looked for anew: the grid makes its tiles anew on every change.
	function ownGridTile(window) {
		for (let i = 0; i < tileCount(window); ++i) {
			const tile = gridTile(window, i)
			if (tile && tile.participantDevice && tile.participantDevice.core.isMe)
				return tile
		}
		return null
	}
	function tilesShown(window) {
		const device = window.conference.core.activeSpeakerDevice
		const single = findChild(window, "activeSpeakerSticker")
		let text = "speaker " + (device ? device.core.address : "none") + "; grid " + !!findChild(window, "callGridLayout")
		           + " single " + (single ? (single.participantDevice ? single.participantDevice.core.address : "no device") : "none") + ";"
		for (let i = 0; i < tileCount(window); ++i) {
			const tile = gridTile(window, i)
			text += " " + (tile && tile.participantDevice ? tile.participantDevice.core.address + "/" + tile.participantDevice.core.videoEnabled : "?")
		}
		return text
	}
	// Whether an item draws a picture: its middle third is neither black nor one colour.
	function shows(item) {
		const image = grabImage(item)
		const colours = {}
		let lit = false
		for (let y = Math.floor(item.height / 3); y < 2 * item.height / 3; y += 7) {
			for (let x = Math.floor(item.width / 3); x < 2 * item.width / 3; x += 7) {
				const rgb = [image.red(x, y), image.green(x, y), image.blue(x, y)]
				colours[rgb.join(",")] = true
				lit = lit || Math.max(...rgb) > 25
			}
		}
		return lit && Object.keys(colours).length > 3
	}
	// The pattern a peer's camera stamps: bob's 2, carol's 3.
	function patternOf(device) {
		return device.address.indexOf("bob") !== -1 ? 2 : 3
	}
	// The window's layout, chosen as a user does: its options, the layout entry, then the layout
	// (0 the grid, 1 the active speaker).
	function chooseLayout(window, index) {
		const options = findChild(window, "moreOptionsButton")
		mouseClick(options)
		tryCompare(options.popup, "opened", true, 5000)
		const entry = findChild(options.popup.contentItem, "changeLayoutEntry")
		verify(entry && entry.visible)
		// Where the popup settles, just above its button, once drawn.
		waitForRendering(window.contentItem)
		mouseClick(entry)
		let button = null
		tryVerify(() => {
			const panel = window.rightPanel.contentLoader.item
			return panel && panel.objectName === "changeLayoutPanel"
			       && (button = findChild(panel, "layoutButton" + index)) !== null && button.visible
		}, 5000)
		waitForRendering(window.contentItem)
		mouseClick(button)
		tryCompare(button, "checked", true, 10000)
	}
	// Only where pictures are asked for (ORVIA_SHOTS_DIR).
	function shootWindow(window, name) {
		for (const theme of ["light", "dark"]) {
			const path = MeetingPeers.shotPath(name + "-" + theme + ".png")
			if (path.length === 0)
				return
			DefaultStyle.themeMode = theme
			// A frame asked for: with nothing changed (the theme already set) none would come.
			window.contentItem.Window.window.update()
			verify(waitForRendering(window.contentItem))
			grabImage(window.contentItem).save(path)
		}
		DefaultStyle.themeMode = "light"
	}

	// A meeting begun and left goes with its panel: each new meeting does not keep one more.
	function test_leftMeetingIsReleased() {
		const page = make()
		mouseClick(findChild(page, "newConfButton"))
		let panel = null
		tryVerify(() => (panel = page.leftPanelStackView.currentItem) && panel.objectName === "createConf")
		tryCompare(page.leftPanelStackView, "busy", false)
		const held = createTemporaryObject(heldComponent, testCase, { "meeting": panel.conferenceInfoGui })
		verify(held.meeting)
		mouseClick(findChild(panel, "createBackButton"))
		tryVerify(() => page.leftPanelStackView.currentItem.objectName === "listLayout")
		tryCompare(held, "meeting", null)
	}

	// The organiser's whole road: made in the form with two contacts picked, announced to both
	// invitees, shown, copied, exported, changed with undo then saved, cancelled and deleted.
	function test_meetingFromFormToCancellation() {
		const page = make()
		mouseClick(findChild(page, "newConfButton"))
		let panel = null
		tryVerify(() => (panel = page.leftPanelStackView.currentItem) && panel.objectName === "createConf")
		tryCompare(page.leftPanelStackView, "busy", false)
		compare(page.selectedConference, null)
		verify(!page.showDefaultItem)
		const core = panel.conferenceInfoGui.core

		// Nothing filled: refused with the mandatory-field toast.
		mouseClick(findChild(panel, "createButton"))
		compare(lastPopup().description, "Please fill the title and select at least one participant")
		compare(lastPopup().success, false)

		const form = findChild(panel, "meetingSetup")
		const title = findChild(form, "meetingSubjectField")
		compare(title.text, "Add a title")
		mouseClick(title)
		compare(title.text, "")
		typeText("Weekly review")
		compare(core.subject, "Weekly review")

		// Tomorrow, from 09:00: a new meeting's end follows one hour later; then 10:30.
		findChild(form, "meetingStartDate").calendar.selectedDate = day(1, 0)
		const start = findChild(form, "meetingStartHour")
		const end = findChild(form, "meetingEndHour")
		start.selectedDateTime = UtilsCpp.createDateTime(day(1, 0), 9, 0)
		compare(end.selectedTimeString, "10:00")
		compare(findChild(form, "meetingDuration").text, "1h")
		end.selectedDateTime = UtilsCpp.createDateTime(day(1, 0), 10, 30)
		compare(findChild(form, "meetingDuration").text, "1h30mn")
		compare(core.duration, 90)
		compare(core.dateTime.getDate(), day(1, 0).getDate())

		const description = findChild(form, "meetingDescription")
		mouseClick(description)
		typeText("Plans")
		keyClick(Qt.Key_Tab)
		compare(core.description, "Plans")

		// Two contacts picked; the count follows in the picker's header.
		mouseClick(findChild(form, "meetingAddParticipants"))
		let picker = null
		tryVerify(() => (picker = page.leftPanelStackView.currentItem) && findChild(picker, "addParticipantsForm") !== null)
		tryCompare(page.leftPanelStackView, "busy", false)
		const chooser = findChild(picker, "addParticipantsForm")
		const apply = findChild(picker, "participantsApplyButton")
		compare(findChild(picker, "participantsCountLine").text, "0 selected participants")
		verify(!apply.enabled)
		const contacts = findChild(chooser, "participantsContactList")
		mouseClick(contactRow(contacts, "Bob Stone"))
		tryCompare(chooser, "selectedParticipantsCount", 1)
		compare(findChild(picker, "participantsCountLine").text, "1 selected participant")
		mouseClick(contactRow(contacts, "Carol Reed"))
		tryCompare(chooser, "selectedParticipantsCount", 2)
		compare(findChild(picker, "participantsCountLine").text, "2 selected participants")
		// The same contact twice: chosen, then let go.
		mouseClick(contactRow(contacts, "Carol Reed"))
		tryCompare(chooser, "selectedParticipantsCount", 1)
		mouseClick(contactRow(contacts, "Carol Reed"))
		tryCompare(chooser, "selectedParticipantsCount", 2)
		compare(chooser.selectedParticipants, [MeetingPeers.bobUri, MeetingPeers.carolUri])
		mouseClick(apply)
		tryVerify(() => page.leftPanelStackView.currentItem === panel)
		tryCompare(page.leftPanelStackView, "busy", false)
		compare(core.participantCount, 2)

		mouseClick(findChild(panel, "createButton"))
		compare(windowFunctions.loading[0], "Creation in progress…")
		// Created: the panel goes, the toast says so, and the list selects the meeting.
		tryVerify(() => page.leftPanelStackView.currentItem && page.leftPanelStackView.currentItem.objectName === "listLayout", 15000)
		tryVerify(() => lastPopup() && lastPopup().description === "Meeting successfully created", 5000)
		compare(lastPopup().title, "New meeting")
		compare(windowFunctions.loading[windowFunctions.loading.length - 1], "closed")
		for (const invitee of ["bob", "carol"])
			tryVerify(() => MeetingPeers.receivedBy(invitee).indexOf("Weekly review|0") !== -1, 15000)

		tryCompare(page.leftPanelStackView, "busy", false)
		const detail = selectRow(page, "Weekly review")
		const link = findChild(detail, "linkButton")
		tryVerify(() => link.text.startsWith("sip:"), 5000)
		compare(findChild(detail, "detailDescription").text, "Plans")
		mouseClick(findChild(detail, "shareNetworkButton"))
		compare(lastPopup().description, "Meeting URI copied")
		compare(UtilsCpp.getClipboardText(), link.text)
		mouseClick(findChild(detail, "calendarPlusButton"))
		tryVerify(() => MeetingPeers.opened().length === 1, 5000)
		const ics = MeetingPeers.opened()[0]
		verify(ics.endsWith("conference.ics"), ics)
		verify(MeetingPeers.readFile(ics).indexOf("SUMMARY:Weekly review") !== -1)

		// Joined: the calls window's waiting room for the meeting, whose join calls its address at
		// the server, which answers. (The join button hands the meeting to the program's own calls
		// window, which this test's engine does not make.)
		const calls = createTemporaryObject(callsWindowComponent, testCase)
		calls.show()
		// Its first view made before the waiting room takes its place: Qt 6.4 may crash later on
		// a view whose making was cut short.
		tryVerify(() => calls.middleItemStackView.currentItem
		          && calls.middleItemStackView.currentItem.status === Loader.Ready, 10000)
		calls.setupConference(page.selectedConference)
		tryCompare(calls, "waitingRoomShown", true)
		const room = calls.middleItemStackView.currentItem
		compare(findChild(room, "subjectText").text, "Weekly review")
		findChild(room, "joinButton").clicked()
		tryVerify(() => MeetingPeers.calls().indexOf(link.text) !== -1, 10000)
		tryVerify(() => MeetingPeers.callRuns(link.text), 10000)
		// In the meeting: the window shows the server's conference, whose participants and tiles
		// follow who joins and leaves.
		tryVerify(() => calls.middleItemStackView.currentItem.objectName === "inCallItem", 10000)
		verify(MeetingPeers.join("bob", link.text))
		verify(MeetingPeers.join("carol", link.text))
		tryVerify(() => calls.isConference && calls.conference !== null, 10000)
		compare(calls.conference.core.uri, link.text)
		const participantsButton = calls.bottomButtonsLayout.participantListButton
		tryCompare(participantsButton, "visible", true, 10000)
		calls.requestActivate()
		tryCompare(calls, "active", true)
		waitForRendering(calls.contentItem)
		mouseClick(participantsButton)
		let participantsPage = null
		tryVerify(() => (participantsPage = calls.rightPanel.contentLoader.item)
		          && participantsPage.objectName === "participantListPanel", 10000,
		          "panel " + calls.rightPanel.visible + ", toggle " + participantsButton.checked + ", zrtp dialog "
		          + findChild(calls, "zrtpValidation").opened)
		let participants = null
		tryVerify(() => (participants = findChild(participantsPage, "participantListView")) !== null, 10000)
		tryCompare(participants, "count", 3, 15000)
		compare(calls.rightPanel.headerTitleText, "Participants (3)")
		for (const user of ["bob", "carol"])
			tryVerify(() => participantRow(participants, user) !== null, 5000, user)
		// A tile for each of the three, each drawing its own participant's pictures: our camera,
		// and bob's and carol's, each sent on by the server as a stream of its own. Tiles are
		// looked for anew at each try: the grid makes them anew on every change.
		tryVerify(() => tileCount(calls) === 3, 10000)
		tryCompare(calls.conference.core, "participantDeviceCount", 3, 10000)
		chooseLayout(calls, 0)
		tryVerify(() => findChild(calls, "callGridLayout") !== null, 10000)
		const drawsItsOwn = tile => {
			if (!tile || !tile.participantDevice || !tile.visible || !tile.videoEnabled || !shows(tile))
				return false
			const device = tile.participantDevice.core
			return device.isMe || MeetingPeers.patternOf(tile.participantDevice) === patternOf(device)
		}
		const gridDrawsEachOne = () => [0, 1, 2].every(i => drawsItsOwn(gridTile(calls, i)))
		tryVerify(gridDrawsEachOne, 15000, "each tile its own pictures")
		verify(ownGridTile(calls) !== null, tilesShown(calls))
		shootWindow(calls, "meeting-conference")
		// The active speaker's layout: the speaker large, the two others in the strip beside, each
		// still drawing its own.
		chooseLayout(calls, 1)
		let speaker = null
		tryVerify(() => (speaker = findChild(calls, "activeSpeakerSticker")) !== null, 10000)
		// Its tile draws the call's own line, which the server gives the speaker's pictures.
		tryVerify(() => speaker.participantDevice && speaker.videoEnabled && shows(speaker)
		          && MeetingPeers.patternOfCall(speaker.call) === patternOf(speaker.participantDevice.core),
		          15000, "the speaker's pictures: " + tilesShown(calls))
		const strip = findChild(calls, "sideStickers")
		tryCompare(strip, "visible", true, 10000)
		const stripDrawsTheOthers = () => {
			let drawn = 0
			for (let i = 0; i < strip.count; ++i) {
				const tile = findChild(strip, "sideTile" + i)
				if (tile && tile.visible && tile.height > 0) {
					if (!drawsItsOwn(tile))
						return false
					++drawn
				}
			}
			return drawn === 2
		}
		tryVerify(stripDrawsTheOthers, 15000, "the strip's pictures")
		shootWindow(calls, "meeting-active-speaker")
		chooseLayout(calls, 0)
		tryVerify(() => findChild(calls, "callGridLayout") !== null, 10000)
		// The participants again, in place of the layouts.
		mouseClick(participantsButton)
		tryVerify(() => (participantsPage = calls.rightPanel.contentLoader.item)
		          && participantsPage.objectName === "participantListPanel", 10000)
		tryVerify(() => (participants = findChild(participantsPage, "participantListView")) !== null, 10000)
		tryCompare(participants, "count", 3, 15000)
		MeetingPeers.leave("carol")
		tryCompare(participants, "count", 2, 15000)
		verify(participantRow(participants, "carol") === null)
		tryVerify(() => tileCount(calls) === 2, 10000)
		tryCompare(calls.conference.core, "participantDeviceCount", 2, 10000)
		MeetingPeers.leave("bob")
		MeetingPeers.endCalls()
		tryVerify(() => MeetingPeers.liveCalls() === 0, 10000)
		calls.close()
		// The page's window takes the keyboard back from the calls window.
		const home = testCase.Window.window
		home.requestActivate()
		tryCompare(home, "active", true)

		// Changed, then dropped on Back: the stored subject comes back.
		const edit = findChild(detail, "editButton")
		tryVerify(() => edit.visible, 5000)
		mouseClick(edit)
		let editor = null
		tryVerify(() => (editor = page.rightPanelStackView.currentItem) && editor.objectName === "editConf")
		tryCompare(page.rightPanelStackView, "busy", false)
		verify(findChild(editor, "editSaveButton").activeFocus, "the panel opens on its save button")
		verify(!findChild(page, "listLayout").enabled)
		const editTitle = findChild(editor, "editTitleField")
		compare(editTitle.text, "Weekly review")
		mouseClick(editTitle)
		verify(editTitle.activeFocus)
		keyClick(Qt.Key_End)
		typeText(" moved")
		compare(page.selectedConference.core.subject, "Weekly review moved")
		mouseClick(findChild(editor, "editBackButton"))
		tryCompare(page.selectedConference.core, "subject", "Weekly review", 5000)
		tryVerify(() => page.rightPanelStackView.currentItem === detail)
		tryCompare(page.rightPanelStackView, "busy", false)
		verify(findChild(page, "listLayout").enabled)

		// Saved: the update reaches the invitees.
		mouseClick(edit)
		tryVerify(() => (editor = page.rightPanelStackView.currentItem) && editor.objectName === "editConf")
		tryCompare(page.rightPanelStackView, "busy", false)
		const retitle = findChild(editor, "editTitleField")
		mouseClick(retitle)
		keyClick(Qt.Key_End)
		typeText(", moved")
		mouseClick(findChild(editor, "editSaveButton"))
		tryVerify(() => lastPopup() && lastPopup().description === "Meeting updated", 15000)
		verify(windowFunctions.loading.indexOf("Meeting update in progress…") !== -1)
		tryVerify(() => MeetingPeers.receivedBy("bob").indexOf("Weekly review, moved|1") !== -1, 15000)

		// Cancelled for everybody, then gone from here.
		let shown = null
		tryVerify(() => (shown = page.rightPanelStackView.currentItem) && findChild(shown, "detailDeletePopup") !== null)
		const entry = findChild(shown, "detailDeleteButton")
		tryVerify(() => entry.canCancel, 5000)
		findChild(shown, "detailDeletePopup").open()
		mouseClick(entry)
		const dialog = page.cancelAndDeleteConfDialog
		tryCompare(dialog, "opened", true)
		compare(dialog.text, "Would you like to cancel and delete this meeting?")
		mouseClick(findChild(dialog.contentItem, "cancelAndDeleteButton"))
		for (const invitee of ["bob", "carol"])
			tryVerify(() => MeetingPeers.receivedBy(invitee).indexOf("Weekly review, moved|2") !== -1, 15000)
		tryVerify(() => MeetingPeers.storedMeetings() === 0, 10000)
		tryVerify(() => indexOf(listOf(page), "Weekly review, moved") === -1, 10000)
	}

	// Scrolled by the wheel, flicked or moved by its scroll bar through many meetings, the list
	// moves on and pages in more rows, never falling back towards the selected row, which stays,
	// not even when the list is rebuilt.
	// The scroll bar's handle dragged down by `pixels`.
	function dragScrollBar(bar, pixels) {
		const x = bar.width / 2
		const y = (bar.position + bar.size / 2) * bar.height
		mousePress(bar, x, y)
		mouseMove(bar, x, y + pixels / 2)
		mouseMove(bar, x, y + pixels)
		mouseRelease(bar, x, y + pixels)
	}
	function test_scrollPagesOn_data() {
		return [{ tag: "wheel" }, { tag: "flick" }, { tag: "scroll bar" }]
	}
	function test_scrollPagesOn(data) {
		// From 08:00 on the last day of next month: month headers open the first meeting and the
		// first of the month after, 16 rows down, among the rows of the first pages. A header coming
		// into or out of the rows the list has made changes its estimate of the others' extent.
		const now = new Date()
		MeetingPeers.storeMeetings(300, new Date(now.getFullYear(), now.getMonth() + 2, 0, 8, 0))
		// Temporary, so that a failure leaves no page to the next tests; destroyed before the list
		// empties all the same (below).
		const page = createTemporaryObject(pageComponent, testCase)
		teardown = () => emptyAfter(page)
		const list = listOf(page)
		tryVerify(() => list.count > 1 && !list.loading && list.currentIndex === 0, 10000)
		// The rows may be there before the page is laid out: scrolled then, the list had no height.
		waitForRendering(page)
		const first = list.count
		const wanted = first + 3 * list.model.displayItemsStep
		const bar = list.verticalScrollBar
		let top = list.contentY
		let fallBack = 0
		const follow = () => {
			fallBack = Math.max(fallBack, top - list.contentY)
			top = Math.max(top, list.contentY)
		}
		list.contentYChanged.connect(follow)
		for (let step = 0; step < 300 && list.count < wanted; ++step) {
			if (data.tag === "wheel")
				mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
			else if (data.tag === "flick")
				list.flick(0, -3000)
			else
				dragScrollBar(bar, 8)
			tryVerify(() => !list.moving, 5000)
		}
		// A rebuild, which any announcement brings, leaves the list where it is.
		const rebuilt = createTemporaryObject(spyComponent, testCase, { target: list.model, signalName: "reloaded" })
		MeetingPeers.announceMeetings()
		rebuilt.wait(10000)
		list.contentYChanged.disconnect(follow)
		verify(list.count >= wanted, "paged in " + list.count + " rows of " + wanted)
		// Not a pixel back, not even under a held scroll bar handle while the estimate changes.
		compare(fallBack, 0, "fell back")
		// The next pages come ahead of the view, which has moved on.
		verify(list.contentY > list.height, "scrolled to " + list.contentY)
		compare(list.currentIndex, 0)
		compare(page.selectedConference.core, null)
		if (data.tag !== "scroll bar")
			return
		// Held all along, the handle taken down its groove and back to the top, through the headers
		// coming and going and a page coming in: at either end of the groove, the rows are at
		// theirs, the new page below and the first row above.
		const before = list.count
		const x = bar.width / 2
		let y = (bar.position + bar.size / 2) * bar.height
		mousePress(bar, x, y)
		for (; y < bar.height - 1; y += 4)
			mouseMove(bar, x, y)
		mouseMove(bar, x, bar.height - 1)
		verify(list.count > before, "paged in at the bottom")
		for (; y > 1; y -= 4)
			mouseMove(bar, x, y)
		mouseMove(bar, x, 1)
		mouseRelease(bar, x, 1)
		tryVerify(() => list.atYBeginning, 5000, "back at the top: " + list.contentY + " of " + list.originY)
		const row = list.itemAtIndex(0)
		verify(row && row.y >= list.contentY && row.y + row.height <= list.contentY + list.height, "the first row in view")
	}
	// Gone before the list empties: Qt 6.4 warns when a view goes after the row of a delegate it was
	// still making has left. The application's list follows the store a moment later: a page of the
	// next test would start on these rows and lose them while it makes its rows.
	function emptyAfter(page) {
		const held = heldComponent.createObject(testCase, { meeting: page })
		page.destroy()
		tryVerify(() => held.meeting === null)
		held.destroy()
		MeetingPeers.clearMeetings()
		const shown = createTemporaryObject(proxyComponent, testCase)
		tryVerify(() => shown.count === 1, 10000)
	}

	// Keys in the list: Right goes to the details (their join button), Escape to the search field;
	// in the details, Left and Right on the export button keep the focus there. A rebuild of the
	// list, which any announcement brings, keeps the details and the focus in them.
	function test_listKeys() {
		MeetingPeers.storeMeeting("Keys", day(0, 23, 30), 15, "me", [MeetingPeers.bobUri])
		const page = make()
		const detail = selectRow(page, "Keys")
		const list = listOf(page)
		list.forceActiveFocus()
		keyClick(Qt.Key_Right)
		verify(findChild(detail, "joinButton").activeFocus)
		const rebuilt = createTemporaryObject(spyComponent, testCase, { target: list.model, signalName: "reloaded" })
		MeetingPeers.announceMeetings()
		rebuilt.wait(10000)
		verify(page.rightPanelStackView.currentItem === detail)
		verify(findChild(detail, "joinButton").activeFocus)
		const exportButton = findChild(detail, "calendarPlusButton")
		exportButton.forceActiveFocus()
		keyClick(Qt.Key_Left)
		verify(exportButton.activeFocus)
		keyClick(Qt.Key_Down)
		verify(findChild(detail, "joinButton").activeFocus)
		list.forceActiveFocus()
		keyClick(Qt.Key_Escape)
		const bar = findChild(page, "meetingSearchBar")
		let focused = testCase.Window.activeFocusItem
		while (focused && focused !== bar)
			focused = focused.parent
		verify(focused === bar)
	}
}
