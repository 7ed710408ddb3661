import QtQuick
import QtTest
import Vantrope

// The layout form marks what the call reports and only asks for a change: a click never moves
// the mark, and nothing can be clicked without a call or while it is paused.
TestCase {
	id: testCase
	name: "ChangeLayoutForm"
	when: windowShown
	visible: true
	width: 400
	height: 300

	// What the form reads of a call.
	Component {
		id: fakeCall
		QtObject {
			property QtObject core: QtObject {
				property int conferenceVideoLayout: VantropeEnums.ConferenceLayout.ActiveSpeaker
				property bool paused: false
			}
		}
	}
	Component {
		id: formComponent
		ChangeLayoutForm {
			width: 393
			height: 250
		}
	}
	SignalSpy {
		id: requestSpy
		signalName: "changeLayoutRequested"
	}

	function buttons(form) {
		const found = [0, 1, 2].map(i => findChild(form, "layoutButton" + i))
		for (const button of found)
			verify(button)
		return found
	}
	function checkedStates(form) {
		return buttons(form).map(button => button.checked)
	}

	function test_withoutACall() {
		const form = createTemporaryObject(formComponent, testCase)
		compare(checkedStates(form), [true, false, false])
		compare(buttons(form).map(button => button.enabled), [false, false, false])
	}

	function test_marksWhatTheCallReports() {
		const call = createTemporaryObject(fakeCall, testCase)
		const form = createTemporaryObject(formComponent, testCase, { "call": call })
		compare(checkedStates(form), [false, true, false])
		call.core.conferenceVideoLayout = VantropeEnums.ConferenceLayout.AudioOnly
		compare(checkedStates(form), [false, false, true])
		call.core.conferenceVideoLayout = 7
		compare(checkedStates(form), [false, false, false])
	}

	function test_clicksOnlyAsk() {
		const call = createTemporaryObject(fakeCall, testCase)
		const form = createTemporaryObject(formComponent, testCase, { "call": call })
		requestSpy.target = form
		requestSpy.clear()
		const [grid, speaker, audio] = buttons(form)
		mouseClick(grid)
		compare(requestSpy.count, 1)
		compare(requestSpy.signalArguments[0][0], 0)
		// The mark stays until the call reports the new layout.
		compare(checkedStates(form), [false, true, false])
		mouseClick(speaker)
		compare(requestSpy.signalArguments[1][0], 1, "the checked entry asks again")
		mouseClick(audio)
		compare(requestSpy.signalArguments[2][0], 2)
		compare(checkedStates(form), [false, true, false])
		call.core.conferenceVideoLayout = VantropeEnums.ConferenceLayout.Grid
		compare(checkedStates(form), [true, false, false])

		// A paused call: nothing to click, the mark stays as reported.
		call.core.paused = true
		compare(buttons(form).map(button => button.enabled), [false, false, false])
		compare(checkedStates(form), [true, false, false])
		mouseClick(audio)
		compare(requestSpy.count, 3)
	}
}
