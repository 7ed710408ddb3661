import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// The conversation the test conference server gives a meeting: alice schedules one with bob and
// both join it. The calls window offers its conversation; what alice types there reaches bob and
// what bob writes shows there; the conversation list does not list it. Once the call is over, the
// meeting's entry in the call history opens that conversation, with what was said.
TestCase {
	id: testCase
	name: "MeetingChat"
	when: windowShown
	visible: true
	width: 1100
	height: 760

	// Stands for the main window the pages reach by name.
	Window {
		id: mainWindow
		function showInformationPopup(title, description, isSuccess) {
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
	Component {
		id: chatsComponent
		ChatProxy {}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}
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

	function init() {
		TestCallLogs.clear()
		MeetingPeers.clearMeetings()
		MeetingPeers.useAsMainWindow(mainWindow)
	}
	function cleanup() {
		MeetingPeers.endCalls()
		MeetingPeers.leave("bob")
		tryVerify(() => MeetingPeers.liveCalls() === 0, 10000)
		MeetingPeers.useAsCallsWindow(null)
		MeetingPeers.useAsMainWindow(null)
		DefaultStyle.themeMode = "light"
	}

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
	function typeText(text) {
		for (const letter of text)
			keyClick(letter)
	}
	// The texts of the messages a conversation view shows, in alphabetical order.
	function shownTexts(view) {
		const list = findChild(view, "chatMessagesListView")
		const texts = []
		for (let i = 0; list && i < list.count; ++i) {
			const message = list.model.getChatMessageAtIndex(i)
			if (message)
				texts.push(message.core.text)
		}
		return texts.sort()
	}
	// Pictures of `item` in both themes, where ORVIA_SHOTS_DIR says.
	function shoot(item, name) {
		for (const theme of ["light", "dark"]) {
			const path = MeetingPeers.shotPath(name + "-" + theme + ".png")
			if (path.length === 0)
				return
			DefaultStyle.themeMode = theme
			item.Window.window.update()
			verify(waitForRendering(item))
			grabImage(item).save(path)
		}
		DefaultStyle.themeMode = "light"
	}
	// The history's meeting entry opens its conversation, which shows `texts`.
	function historyOpensConversation(texts) {
		const shown = createTemporaryObject(pageComponent, testCase)
		const page = shown.page
		const list = findChild(page, "historyListView")
		tryCompare(list, "count", 1, 10000)
		tryCompare(list, "loading", false)
		verify(list.model.getAt(0).core.isConference)
		verify(list.model.getAt(0).core.hasChat)
		let detail = null
		tryVerify(() => (detail = page.rightPanelStackView.currentItem) && detail.objectName === "contactDetail", 5000)
		const header = detail.contactDetail
		verify(!findChild(header, "joinMeetingButton").visible)
		verify(findChild(header, "joinMeetingAction").visible)
		const conversation = findChild(header, "conversationAction")
		tryCompare(conversation, "visible", true)
		shoot(shown, "history-meeting-chat")
		mousePress(conversation.button)
		mouseRelease(conversation.button)
		let view = null
		tryVerify(() => (view = page.rightPanelStackView.currentItem) && view.objectName === "historyChatView", 5000)
		tryVerify(() => !!view.chat, 10000, "the meeting's conversation")
		tryCompare(view.chat.core, "title", "Standup")
		tryVerify(() => JSON.stringify(shownTexts(view)) === JSON.stringify(texts), 10000, "its history")
		tryCompare(page.rightPanelStackView, "busy", false)
		shoot(shown, "history-meeting-conversation")
	}

	function test_meetingConversationInCallAndHistory() {
		const meeting = createTemporaryObject(meetingComponent, testCase)
		meeting.core.subject = "Standup"
		meeting.core.addParticipant(MeetingPeers.bobUri)
		meeting.core.inviteEnabled = false
		meeting.core.save()
		tryCompare(meeting.core, "schedulerState", VantropeEnums.ConferenceSchedulerState.Ready, 15000)
		const uri = listedMeeting("Standup").core.uri

		const calls = createTemporaryObject(callsWindowComponent, testCase)
		calls.show()
		tryVerify(() => calls.middleItemStackView.currentItem
		          && calls.middleItemStackView.currentItem.status === Loader.Ready, 10000)
		MeetingPeers.useAsCallsWindow(calls)
		calls.setupConference(listedMeeting("Standup"))
		tryCompare(calls, "waitingRoomShown", true)
		findChild(calls.middleItemStackView.currentItem, "joinButton").clicked()
		tryVerify(() => MeetingPeers.callRuns(uri), 10000)
		verify(MeetingPeers.join("bob", uri))
		tryVerify(() => calls.isConference && calls.conference !== null, 10000)

		// The control bar offers the meeting's conversation, which opens in the side panel.
		const button = findChild(calls, "chatPanelButton")
		tryCompare(button, "visible", true, 10000)
		tryVerify(() => !!calls.chat, 10000, "the meeting's conversation")
		compare(calls.chat.core.title, "Standup")
		// Brought to the front, as the program does when the call starts.
		calls.requestActivate()
		tryVerify(() => calls.active, 5000)
		mouseClick(button)
		let panel = null
		tryVerify(() => (panel = findChild(calls, "chatPanel")) !== null && panel.visible, 5000)
		const view = panel.chatView
		compare(view.chat, calls.chat)
		const field = findChild(view, "sendingTextArea")
		tryVerify(() => field.visible && field.width > 0 && field.enabled, 5000)
		verify(waitForRendering(view))
		mouseClick(field)
		tryVerify(() => field.activeFocus)
		typeText("Agenda first")
		keyClick(Qt.Key_Return)
		tryVerify(() => MeetingPeers.readInMeeting("bob", uri).includes("Agenda first"), 15000, "bob read it")

		// The conversation list leaves the meeting's conversation out, on a load and when bob writes.
		const chats = createTemporaryObject(chatsComponent, testCase)
		const reloaded = createTemporaryObject(spyComponent, testCase, { target: chats, signalName: "listReloaded" })
		tryVerify(() => reloaded.count > 0 || chats.count > 0, 10000)
		verify(MeetingPeers.writeInMeeting("bob", uri, "Sounds good"))
		tryVerify(() => JSON.stringify(shownTexts(view)) === JSON.stringify(["Agenda first", "Sounds good"]), 15000,
		          "bob's message in the call's conversation")
		compare(chats.count, 0)
		shoot(calls.contentItem, "meeting-call-chat")

		MeetingPeers.endCalls()
		MeetingPeers.leave("bob")
		tryVerify(() => MeetingPeers.liveCalls() === 0, 10000)
		tryCompare(calls, "visible", false, 10000)
		historyOpensConversation(["Agenda first", "Sounds good"])
	}
}
