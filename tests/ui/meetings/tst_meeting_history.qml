import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// The entry a meeting's call leaves in the call history: alice joins a meeting of the test conference
// server from its waiting room, then leaves. The calls page shows the meeting's entry; its row's call
// button and the details' Join each open that meeting's waiting room in the calls window and call
// nobody: the user chooses camera and microphone there first.
TestCase {
	id: testCase
	name: "MeetingHistory"
	when: windowShown
	visible: true
	width: 1100
	height: 760

	// Stands for the main window the page reaches by name.
	Window {
		id: mainWindow
		property var popups: []
		function showInformationPopup(title, description, isSuccess) {
			popups.push({ title: title, description: description, success: isSuccess })
		}
		function displayContactPage(address) {
		}
	}

	Component {
		id: callsWindowComponent
		CallsWindow {}
	}
	Component {
		id: meetingComponent
		ConferenceInfoGui {}
	}
	Component {
		id: meetingsComponent
		ConferenceInfoProxy {}
	}
	// On the main window's background, as the calls tab shows it.
	Component {
		id: pageComponent
		Rectangle {
			property alias page: page
			width: testCase.width
			height: testCase.height
			color: DefaultStyle.surface
			CallPage {
				id: page
				anchors.fill: parent
			}
		}
	}
	SignalSpy {
		id: setupSpy
		signalName: "setUpConferenceRequested"
	}

	function init() {
		TestCallLogs.clear()
		MeetingPeers.clearMeetings()
		MeetingPeers.useAsMainWindow(mainWindow)
	}
	function cleanup() {
		MeetingPeers.endCalls()
		tryVerify(() => MeetingPeers.liveCalls() === 0, 10000)
		MeetingPeers.useAsCallsWindow(null)
		MeetingPeers.useAsMainWindow(null)
		DefaultStyle.themeMode = "light"
	}

	function waitingRoomOf(calls) {
		tryCompare(calls, "waitingRoomShown", true)
		return calls.middleItemStackView.currentItem
	}
	// The meeting of that subject as the meetings list gives it, with the address the server gave it.
	function listedMeeting(subject) {
		const meetings = createTemporaryObject(meetingsComponent, testCase)
		let found = null
		tryVerify(() => {
			for (let i = 0; i < meetings.count && !found; ++i) {
				const gui = meetings.getAt(i)
				if (gui && gui.core && gui.core.subject === subject && gui.core.uri.startsWith("sip:"))
					found = gui
			}
			return found !== null
		}, 15000, "the meeting listed with its address")
		return found
	}
	// The page with the entry chosen, in both themes, where ORVIA_SHOTS_DIR says.
	function shoot(item) {
		for (const theme of ["light", "dark"]) {
			const path = MeetingPeers.shotPath("history-meeting-" + theme + ".png")
			if (path.length === 0)
				return
			DefaultStyle.themeMode = theme
			testCase.Window.window.update()
			verify(waitForRendering(item))
			grabImage(item).save(path)
		}
		DefaultStyle.themeMode = "light"
	}

	function test_meetingEntryOpensItsWaitingRoom() {
		// Scheduled as the meeting form saves one, without invitations.
		const meeting = createTemporaryObject(meetingComponent, testCase)
		meeting.core.subject = "Retro"
		meeting.core.addParticipant(MeetingPeers.bobUri)
		meeting.core.inviteEnabled = false
		meeting.core.save()
		tryCompare(meeting.core, "schedulerState", VantropeEnums.ConferenceSchedulerState.Ready, 15000)
		const listed = listedMeeting("Retro")
		const uri = listed.core.uri

		// Alice joins from its waiting room, then leaves.
		const calls = createTemporaryObject(callsWindowComponent, testCase)
		calls.show()
		// Its first view made before the waiting room takes its place (Qt 6.4 may crash later on a
		// view whose making was cut short).
		tryVerify(() => calls.middleItemStackView.currentItem
		          && calls.middleItemStackView.currentItem.status === Loader.Ready, 10000)
		MeetingPeers.useAsCallsWindow(calls)
		setupSpy.target = calls
		calls.setupConference(listed)
		findChild(waitingRoomOf(calls), "joinButton").clicked()
		tryVerify(() => MeetingPeers.callRuns(uri), 10000)
		tryVerify(() => calls.isConference && calls.conference !== null, 10000)
		MeetingPeers.endCalls()
		tryVerify(() => MeetingPeers.liveCalls() === 0, 10000)
		// Over with the meeting's call, the calls window closes by itself.
		tryCompare(calls, "visible", false, 10000)
		const placed = MeetingPeers.calls().length

		// The page shows the meeting's entry, named by its subject, and its details with Join and the
		// meeting's conversation, which the server gave it.
		const shown = createTemporaryObject(pageComponent, testCase)
		const page = shown.page
		const list = findChild(page, "historyListView")
		tryCompare(list, "count", 1, 10000)
		tryCompare(list, "loading", false)
		let row = null
		tryVerify(() => (row = list.itemAtIndex(0)) !== null)
		const entry = list.model.getAt(0).core
		verify(entry.isConference)
		compare(entry.remoteAddress, uri)
		compare(entry.conferenceInfo.core.uri, uri)
		compare(findChild(row, "historyName").text, "Retro (" + UtilsCpp.getUsername(uri) + ")")
		let detail = null
		tryVerify(() => (detail = page.rightPanelStackView.currentItem) && detail.objectName === "contactDetail", 5000)
		const header = detail.contactDetail
		compare(header.conferenceInfo.core.uri, uri)
		compare(header.conferenceInfo.core.subject, "Retro")
		compare(findChild(header, "detailName").text, "Retro")
		const join = findChild(header, "joinMeetingAction").button
		tryCompare(join, "visible", true)
		verify(findChild(header, "conversationAction").visible)
		verify(!findChild(header, "joinMeetingButton").visible)
		verify(!findChild(header, "actionRow").visible)
		shoot(shown)

		// The row's call button: the calls window comes up on the meeting's waiting room.
		setupSpy.clear()
		mouseClick(findChild(row, "historyCallButton"))
		compare(setupSpy.count, 1)
		compare(setupSpy.signalArguments[0][0].core.uri, uri)
		tryCompare(calls, "visible", true)
		compare(findChild(waitingRoomOf(calls), "subjectText").text, "Retro")
		calls.close()
		tryCompare(calls, "visible", false)
		// The details' Join does the same.
		mouseClick(join)
		compare(setupSpy.count, 2)
		compare(setupSpy.signalArguments[1][0].core.uri, uri)
		tryCompare(calls, "visible", true)
		const room = waitingRoomOf(calls)
		compare(findChild(room, "subjectText").text, "Retro")

		// Neither called: the one call placed since is the waiting room's, to the meeting.
		findChild(room, "joinButton").clicked()
		tryVerify(() => MeetingPeers.callRuns(uri), 10000)
		compare(MeetingPeers.calls().slice(placed), [uri])
		MeetingPeers.endCalls()
		tryCompare(calls, "visible", false, 10000)
	}
}
