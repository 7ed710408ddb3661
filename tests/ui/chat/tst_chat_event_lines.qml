import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest

// The notices of a real conversation of the running core, each in the line the timeline
// draws for its kind: the subject change between two rules, the ephemeral changes framed.
TestCase {
	id: testCase
	name: "ChatEventLines"
	when: windowShown
	visible: true
	width: 500
	height: 400

	Component { id: eventComponent; Event { width: 480 } }
	Component { id: ephemeralComponent; Item { property alias line: line; width: 480; height: 80; EphemeralEvent { id: line } } }

	property int conversations: 0
	function notices(subject) {
		++conversations
		return TestChats.conversationNotices("sip:event-peer-" + conversations + "@127.0.0.1", subject)
	}
	function byType(list, type) {
		return list.filter(gui => gui.core.type === type)
	}

	function test_subjectChangeBetweenRules() {
		const list = notices("Trip <b>plans</b>")
		const subject = byType(list, VantropeEnums.EventLogType.ConferenceSubjectChanged)
		compare(subject.length, 1)
		const line = createTemporaryObject(eventComponent, testCase, { eventLogGui: subject[0] })
		verify(line.visible)
		const texts = findTexts(line)
		verify(texts[0].text.indexOf("Trip <b>plans</b>") >= 0, texts[0].text)
		compare(texts[0].textFormat, Text.PlainText)
		verify(Qt.colorEqual(texts[0].color, DefaultStyle.main2_500_main))
		// Today: the time alone.
		verify(/^\d\d:\d\d:\d\d$/.test(texts[1].text), texts[1].text)
		compare(texts[1].text, UtilsCpp.toDateTimeString(subject[0].core.timestamp))
		// The two rules share what the text leaves: it sits in the middle.
		const left = line.children[0], right = line.children[2]
		tryVerify(() => left.width > 0)
		compare(left.height, 1)
		fuzzyCompare(left.width, right.width, 1)
		verify(left.width > 0)
	}

	function test_ephemeralChangesFramed() {
		const list = notices("Quiet")
		const enabled = byType(list, VantropeEnums.EventLogType.ConferenceEphemeralMessageEnabled)
		const changed = byType(list, VantropeEnums.EventLogType.ConferenceEphemeralMessageLifetimeChanged)
		const disabled = byType(list, VantropeEnums.EventLogType.ConferenceEphemeralMessageDisabled)
		compare([enabled.length, changed.length, disabled.length], [1, 1, 1])
		const two = createTemporaryObject(ephemeralComponent, testCase).line
		two.eventLogGui = enabled[0]
		const one = createTemporaryObject(ephemeralComponent, testCase).line
		one.eventLogGui = disabled[0]
		verify(two.visible && one.visible)
		verify(enabled[0].core.eventDetails.indexOf("\n") > 0, "two lines")
		// A second line makes the frame taller (once the rows are laid out); the margin stays.
		tryVerify(() => two.height > one.height)
		const row = two.children[0]
		fuzzyCompare(two.height - row.height, 15, 0.01)
		fuzzyCompare(two.width - row.width, 15, 0.01)
	}

	function test_withoutEntryNothingShows() {
		verify(!createTemporaryObject(eventComponent, testCase).visible)
		verify(!createTemporaryObject(ephemeralComponent, testCase).line.visible)
	}

	function findTexts(item) {
		let found = []
		for (let i = 0; i < item.children.length; ++i) {
			const child = item.children[i]
			if (child.hasOwnProperty("textFormat") && child.hasOwnProperty("lineCount")) found.push(child)
			found = found.concat(findTexts(child))
		}
		return found
	}
}
