import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// The meetings tab of the main window, to look at: empty, with a month of meetings and one
// selected, the form, the picker, and the edition, in both themes, wide and at the window's
// minimum size; saved in the folder ORVIA_SHOTS_DIR names, when it is set.
TestCase {
	id: testCase
	name: "MeetingShots"
	when: windowShown

	Component {
		id: windowComponent
		MainWindow {
			visible: true
			geometryKey: ""
			splashDismissed: true
		}
	}

	function initTestCase() {
		MeetingPeers.clearContacts()
		MeetingPeers.addContact("Bob Stone", MeetingPeers.bobUri)
		MeetingPeers.addContact("Carol Reed", MeetingPeers.carolUri)
	}
	function cleanupTestCase() {
		DefaultStyle.themeMode = "light"
		MeetingPeers.clearMeetings()
	}
	function cleanup() {
		MeetingPeers.useAsMainWindow(null)
	}

	function day(offset, hour, minute) {
		const now = new Date()
		return new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset, hour, minute ?? 0)
	}
	function openTab(window) {
		let layout = null
		tryVerify(() => (layout = findChild(window, "mainLayout")) !== null && layout._tabsReady, 10000)
		layout.tabbar.currentIndex = 3
		let page = null
		tryVerify(() => (page = findChild(window, "meetingPage")) !== null, 5000)
		const list = findChild(page, "conferenceList")
		tryVerify(() => list.count > 0 && !list.loading, 10000)
		return page
	}

	function test_shots_data() {
		return [{ tag: "light-wide", theme: "light", width: 1400, height: 900 },
		        { tag: "dark-wide", theme: "dark", width: 1400, height: 900 },
		        { tag: "light-min", theme: "light", width: 1020, height: 700 },
		        { tag: "dark-min", theme: "dark", width: 1020, height: 700 }]
	}
	function test_shots(data) {
		MeetingPeers.clearMeetings()
		tryVerify(() => MeetingPeers.storedMeetings() === 0)
		DefaultStyle.themeMode = data.theme
		const window = createTemporaryObject(windowComponent, testCase, { "width": data.width, "height": data.height })
		MeetingPeers.useAsMainWindow(window)
		tryVerify(() => window.stackView && window.stackView.currentItem
		          && window.stackView.currentItem.objectName === "mainPage", 10000)
		const save = name => {
			waitForRendering(window.contentItem)
			const path = MeetingPeers.shotPath("meetings-" + name + "-" + data.tag + ".png")
			if (path.length > 0)
				grabImage(window.contentItem).save(path)
		}
		let page = openTab(window)
		tryVerify(() => page.showDefaultItem)
		save("empty")

		// A month of meetings: today's, this week's and the next weeks', one cancelled, one of bob's.
		MeetingPeers.storeMeeting("Team stand-up", day(0, 9, 30), 15, "me", [MeetingPeers.bobUri, MeetingPeers.carolUri],
		                          false, "Daily round: what was done, what comes next, what is in the way.")
		MeetingPeers.storeMeeting("Design review", day(0, 14), 90, MeetingPeers.bobUri, [MeetingPeers.carolUri])
		MeetingPeers.storeMeeting("Budget", day(2, 11), 60, "me", [MeetingPeers.carolUri], true)
		MeetingPeers.storeMeeting("Customer call with a subject long enough to be cut at the card's end", day(6, 16),
		                          30, "me", [MeetingPeers.bobUri])
		MeetingPeers.storeMeeting("Planning", day(12, 10), 120, "me", [MeetingPeers.bobUri])
		MeetingPeers.storeMeeting("Retrospective", day(26, 15), 60, "me", [MeetingPeers.bobUri, MeetingPeers.carolUri])
		const list = findChild(page, "conferenceList")
		tryCompare(list, "count", 6, 10000)
		// The calendar button chooses today's first meeting that is not cancelled; its details open.
		findChild(page, "scrollToCurrentDateButton").clicked()
		// Each meeting stored rebuilds the list, and a rebuild shows the details anew.
		let detail = null
		let edit = null
		tryVerify(() => (detail = page.rightPanelStackView.currentItem) !== null
		          && (edit = findChild(detail, "editButton")) !== null && edit.visible, 10000)
		compare(page.selectedConference.core.subject, "Team stand-up")
		save("list")

		edit.clicked()
		let editor = null
		tryVerify(() => (editor = page.rightPanelStackView.currentItem) && editor.objectName === "editConf")
		tryCompare(page.rightPanelStackView, "busy", false)
		save("edition")
		findChild(editor, "editBackButton").clicked()
		tryVerify(() => page.rightPanelStackView.currentItem === detail)

		findChild(page, "newConfButton").clicked()
		let panel = null
		tryVerify(() => (panel = page.leftPanelStackView.currentItem) && panel.objectName === "createConf")
		tryCompare(page.leftPanelStackView, "busy", false)
		save("form")
		findChild(panel, "meetingAddParticipants").clicked()
		let picker = null
		tryVerify(() => (picker = page.leftPanelStackView.currentItem) && findChild(picker, "addParticipantsForm") !== null)
		tryCompare(page.leftPanelStackView, "busy", false)
		const chooser = findChild(picker, "addParticipantsForm")
		chooser.selectedParticipants = [MeetingPeers.bobUri, MeetingPeers.carolUri]
		tryCompare(findChild(picker, "participantsCountLine"), "text", "2 selected participants")
		tryVerify(() => findChild(chooser, "participantsContactList").count >= 2, 10000)
		save("picker")
		findChild(picker, "participantsBackButton").clicked()
		tryVerify(() => page.leftPanelStackView.currentItem === panel)
	}
}
