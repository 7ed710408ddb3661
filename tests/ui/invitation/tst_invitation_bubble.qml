import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import UtilsCpp
import OrviaTest

// The invitation card on invitations a peer sent for real (new, updated, cancelled) and on a
// meeting made here for the texts: dates, the time range, the sender's text shown as text, the
// links, the clicks handed on, the export and the Join button.
TestCase {
	id: testCase
	name: "InvitationBubble"
	when: windowShown
	visible: true
	width: 520
	height: 420

	Component {
		id: cardComponent
		Rectangle {
			property alias card: content
			property alias bubble: content.bubble
			property var message
			width: 520
			height: 400
			color: DefaultStyle.surface
			ChatMessageContent {
				id: content
				readonly property var bubble: findChild(content, "infoControl") ? findChild(content, "infoControl").parent : null
				x: 15
				y: 15
				width: 490
				chatMessageGui: parent.message
			}
		}
	}
	Component {
		id: localComponent
		Rectangle {
			property alias bubble: bubble
			property alias meeting: meeting
			width: 520
			height: 400
			color: DefaultStyle.surface
			ConferenceInfoGui {
				id: meeting
			}
			ChatMessageInvitationBubble {
				id: bubble
				x: 15
				y: 15
				conferenceInfoGui: meeting
			}
		}
	}
	SignalSpy {
		id: spy
	}

	function initTestCase() {
		SettingsCpp.disableMeetingsFeature = false
	}
	function cleanup() {
		SettingsCpp.disableMeetingsFeature = false
		Invitations.hangUp()
		spy.clear()
		spy.target = null
		DefaultStyle.themeMode = "light"
	}
	function findChild(item, name) {
		if (!item)
			return null
		if (item.objectName === name)
			return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = findChild(item.children[i], name)
			if (found)
				return found
		}
		if (item.contentItem && item.contentItem !== item) {
			const inContent = findChild(item.contentItem, name)
			if (inContent)
				return inContent
		}
		return null
	}
	function shown(item, name) {
		const child = findChild(item, name)
		return !!child && child.visible
	}
	function shoot(item, name) {
		const path = Invitations.shotPath(name)
		if (path.length === 0)
			return
		let saved = false
		verify(item.grabToImage(result => saved = result.saveToFile(path)))
		tryVerify(() => saved)
	}
	function cardFor(message) {
		const holder = createTemporaryObject(cardComponent, testCase, { "message": message })
		tryVerify(() => holder.bubble !== null)
		return holder
	}

	// One meeting through its three versions, each a message from the peer: the state line,
	// its colour and the Join button follow, and the texts are those the peer sent.
	function test_invitationsFromAPeer() {
		const start = new Date(2027, 2, 4, 9, 0)
		const first = Invitations.invite("Quarterly review", "Agenda: figures", start, 90)
		verify(first, "the invitation came")
		const fresh = cardFor(first)
		const bubble = fresh.bubble
		tryCompare(findChild(bubble, "subject"), "text", "Quarterly review")
		verify(!shown(bubble, "stateLine"))
		compare(findChild(bubble, "dayOfMonth").text, "4")
		compare(findChild(bubble, "weekday").text, start.toLocaleString(Qt.locale(), "ddd"))
		compare(findChild(bubble, "fullDate").text, start.toLocaleString(Qt.locale(), "dddd d MMMM yyyy"))
		verify(findChild(bubble, "timeRange").text.startsWith("from 09:00 to 10:30 (UTC"))
		// The two invitees and the organiser.
		compare(findChild(bubble, "participantCount").text, "3 participants")
		tryVerify(() => findChild(bubble, "description").text.indexOf("Agenda: figures") >= 0)
		verify(shown(bubble, "joinButton"))
		DefaultStyle.themeMode = "light"
		shoot(fresh, "invitation-new-light")
		DefaultStyle.themeMode = "dark"
		shoot(fresh, "invitation-new-dark")
		DefaultStyle.themeMode = "light"

		// Each later version comes as a new message; the first card follows the meeting too.
		const moved = new Date(2027, 2, 5, 14, 0)
		const rows = [
			{ "tag": "updated", "make": () => Invitations.update("Quarterly review, moved", moved),
			  "line": "Meeting has been updated :", "colour": DefaultStyle.warning_600, "join": true },
			{ "tag": "cancelled", "make": () => Invitations.cancel(),
			  "line": "Meeting has been cancelled :", "colour": DefaultStyle.danger_500_main, "join": false }
		]
		for (const row of rows) {
			const message = row.make()
			verify(message, row.tag + " came")
			const holder = cardFor(message)
			for (const card of [holder.bubble, bubble]) {
				const which = row.tag + (card === bubble ? ", first card" : ", its own card")
				tryCompare(findChild(card, "subject"), "text", "Quarterly review, moved", 5000, which)
				const line = findChild(card, "stateLine")
				tryCompare(line, "visible", true, 5000, which)
				tryCompare(line, "text", row.line, 5000, which)
				verify(Qt.colorEqual(line.color, row.colour), which)
				tryCompare(findChild(card, "joinButton"), "visible", row.join, 5000, which)
				verify(shown(card, "calendarPlusButton"), which)
				compare(findChild(card, "dayOfMonth").text, "5", which)
				compare(findChild(card, "fullDate").text, moved.toLocaleString(Qt.locale(), "dddd d MMMM yyyy"), which)
				verify(findChild(card, "timeRange").text.startsWith("from 14:00 to 15:30 (UTC"), which)
				compare(findChild(card, "participantCount").text, "3 participants", which)
			}
			DefaultStyle.themeMode = "light"
			shoot(holder, "invitation-" + row.tag + "-light")
			DefaultStyle.themeMode = "dark"
			shoot(holder, "invitation-" + row.tag + "-dark")
			DefaultStyle.themeMode = "light"
		}
		DefaultStyle.themeMode = "dark"
		shoot(fresh, "invitation-first-after-cancel-dark")
		DefaultStyle.themeMode = "light"
		shoot(fresh, "invitation-first-after-cancel-light")
	}

	function local(subject, description, start, minutes, participants) {
		const holder = createTemporaryObject(localComponent, testCase)
		const core = holder.meeting.core
		core.subject = subject
		core.description = description
		core.dateTime = start
		core.duration = minutes
		for (let i = 0; i < participants; ++i)
			core.addParticipant("sip:p" + i + "@127.0.0.1")
		return holder
	}

	function test_timeRange_data() {
		return [
			{ "tag": "east one hour, past midnight", "zone": 3600, "hour": 23, "minutes": 90,
			  "text": "from 23:30 to 01:00 (UTC+1)" },
			{ "tag": "utc", "zone": 0, "hour": 9, "minutes": 30, "text": "from 09:30 to 10:00 (UTC0)" },
			{ "tag": "west five hours", "zone": -5 * 3600, "hour": 9, "minutes": 60,
			  "text": "from 09:30 to 10:30 (UTC-5)" },
			{ "tag": "east five and a half", "zone": 5.5 * 3600, "hour": 9, "minutes": 0,
			  "text": "from 09:30 to 09:30 (UTC+5.5)" }
		]
	}
	function test_timeRange(data) {
		const holder = local("Zones", "", new Date(2027, 0, 10, data.hour, 30), data.minutes, 1)
		Invitations.setZone(holder.meeting, data.zone)
		compare(findChild(holder.bubble, "timeRange").text, data.text)
	}

	// The count's plural, and a meeting with neither description nor participants shows its
	// information block alone.
	function test_participantsAndDetails() {
		const one = local("One", "", new Date(2027, 0, 10, 9, 0), 30, 0)
		one.meeting.core.addParticipant("sip:solo@127.0.0.1")
		compare(findChild(one.bubble, "participantCount").text, "1 participant")
		one.meeting.core.clearParticipants()
		verify(!shown(one.bubble, "detailsControl"))
		verify(shown(one.bubble, "infoControl"))
		one.meeting.core.description = "Now with words"
		verify(shown(one.bubble, "detailsControl"))
		verify(!shown(one.bubble, "participantsRow"))
	}

	// The sender's subject and description are text: markup stays as typed, nothing it names is
	// loaded, a long text keeps to its lines with an ellipsis, and only plain links are live.
	function test_outsideTextStaysText() {
		const markup = "<b>bold</b> <img src=\"https://127.0.0.1:1/track.png\"> <a href=\"https://evil.example\">bank</a>"
		const holder = local(markup, markup + " see https://example.org/agenda", new Date(2027, 0, 10, 9, 0), 30, 2)
		const subject = findChild(holder.bubble, "subject")
		compare(subject.text, markup)
		compare(subject.textFormat, Text.PlainText)
		const description = findChild(holder.bubble, "description")
		tryVerify(() => description.text.indexOf("example.org/agenda") >= 0)
		verify(description.text.indexOf("<img") < 0)
		verify(description.text.indexOf("&lt;img") >= 0)
		// The sender's own anchor is shown as typed; the links made show their target as their text.
		verify(description.text.indexOf("&lt;a href=") >= 0)
		const anchor = /<a [^>]*href="([^"]*)"[^>]*>([^<]*)<\/a>/g
		const targets = []
		for (let found = anchor.exec(description.text); found; found = anchor.exec(description.text)) {
			compare(found[2], found[1])
			targets.push(found[1])
		}
		verify(targets.indexOf("https://example.org/agenda") >= 0, description.text)

		const longText = "word ".repeat(2000)
		holder.meeting.core.subject = longText
		holder.meeting.core.description = longText
		tryVerify(() => description.text.length > 10000)
		// The texts lay out again at the bubble's next polish: the frame after it shows them placed.
		tryVerify(() => subject.truncated)
		tryVerify(() => description.truncated)
		waitForRendering(holder.bubble)
		compare(subject.lineCount, 2)
		compare(description.lineCount, 3)
		verify(holder.bubble.height < 400)
	}

	// A web link opens with the desktop; a SIP link calls; the pointer over the details block is a
	// hand only while over a link; clicks off the links are handed on from the details block only.
	function test_linksAndClicks() {
		const holder = local("Links", "web https://example.org/room or sip:" + Invitations.annUri().substring(4),
		                     new Date(2027, 0, 10, 9, 0), 30, 2)
		const bubble = holder.bubble
		const description = findChild(bubble, "description")
		tryVerify(() => description.text.indexOf("href") >= 0)
		// Clicked before its layouts placed the new text, the information block would still lie
		// over the details.
		waitForRendering(bubble)
		spy.target = bubble
		spy.signalName = "mouseEvent"

		const details = findChild(bubble, "detailsControl")
		mouseClick(details, details.width - 5, details.height - 5, Qt.RightButton)
		tryCompare(spy, "count", 1)
		compare(spy.signalArguments[0][0].button, Qt.RightButton)
		const info = findChild(bubble, "infoControl")
		mouseClick(info, 5, 5)
		// A later click on the details block proves the first one was not handed on.
		mouseClick(details, details.width - 5, details.height - 5)
		tryCompare(spy, "count", 2)

		description.linkActivated("https://example.org/room")
		tryVerify(() => Invitations.opened().indexOf("https://example.org/room") >= 0)
		description.linkActivated("sip:" + Invitations.annUri().substring(4))
		tryVerify(() => Invitations.callsToAnn() === 1)

		const area = findChild(bubble, "detailsMouseArea")
		compare(area.cursorShape, Qt.ArrowCursor)
		description.linkHovered("https://example.org/room")
		verify(bubble.linkHovered)
		compare(area.cursorShape, Qt.PointingHandCursor)
		description.linkHovered("")
		compare(area.cursorShape, Qt.ArrowCursor)
	}

	// The export writes the calendar file and opens it, in any state; with meetings disabled no
	// card offers Join; a meeting long past still does.
	function test_exportAndJoinOffer() {
		const holder = local("Past", "", new Date(2020, 0, 10, 9, 0), 30, 2)
		const bubble = holder.bubble
		verify(shown(bubble, "joinButton"))
		SettingsCpp.disableMeetingsFeature = true
		verify(!shown(bubble, "joinButton"))
		SettingsCpp.disableMeetingsFeature = false
		verify(shown(bubble, "joinButton"))
		const before = Invitations.opened().length
		mouseClick(findChild(bubble, "calendarPlusButton"))
		tryVerify(() => Invitations.opened().length === before + 1)
		verify(Invitations.opened()[before].endsWith("conference.ics"))
	}

	// Join hands the meeting to the program's calls window; where that window cannot be made (this
	// test's engine makes none) it stops there and shows nothing.
	function test_joinAsksForTheCallsWindow() {
		const holder = local("Join me", "", new Date(2027, 0, 10, 9, 0), 30, 2)
		Invitations.expectNoCallsWindow()
		mouseClick(findChild(holder.bubble, "joinButton"))
		compare(Invitations.callsWindow(), null)
	}
}
