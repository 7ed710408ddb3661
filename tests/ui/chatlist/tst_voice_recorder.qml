import QtQuick
import QtTest
import Vantrope

// The voice view's recorder mode on the null microphone: it records at once and, stopped by its
// owner or by the bar's button, hands the closed recording over once.
TestCase {
	id: testCase
	name: "VoiceRecorder"
	when: windowShown
	visible: true
	width: 400
	height: 100

	Component {
		id: recorderComponent
		ChatAudioContent {
			width: 269
			height: 48
			recording: true
		}
	}
	Component {
		id: spyComponent
		SignalSpy {
			signalName: "voiceRecordingMessageCreationRequested"
		}
	}

	function test_stoppedRecordingIsHandedOverOnce_data() {
		return [{ tag: "by the owner", byButton: false }, { tag: "by the bar's button", byButton: true }]
	}
	function test_stoppedRecordingIsHandedOverOnce(data) {
		const view = createTemporaryObject(recorderComponent, testCase)
		const spy = createTemporaryObject(spyComponent, testCase, { target: view })
		const bar = view.children[view.children.length - 1]
		tryCompare(bar, "recording", true, 10000)
		if (data.byButton) bar.playStopButtonToggled()
		else view.stopRecording()
		spy.wait(10000)
		compare(spy.count, 1)
		const recorder = spy.signalArguments[0][0]
		verify(recorder.core.file.length > 0, "the recording's file")
		compare(recorder.core.state, VantropeEnums.RecorderState.Closed)
		verify(!bar.recording)
	}
}
