import QtQuick
import QtTest
import Vantrope
import OrviaTest

// A voice message played through the real sound player on the null sound device: its length
// shown before it plays, the button playing it to its end, a restart asked by the column.
TestCase {
	id: testCase
	name: "ChatAudioContent"
	when: windowShown
	visible: true
	width: 400
	height: 200

	Component { id: audioComponent; ChatAudioContent { width: 269; height: 48 } }
	Component { id: spyComponent; SignalSpy { signalName: "endOfFileReached" } }

	function voice(name, ms) {
		const content = TestChats.voiceContent(TestChats.writeTone(name, ms), ms)
		verify(content !== null && content.core.isVoiceRecording)
		return createTemporaryObject(audioComponent, testCase, { chatMessageContentGui: content })
	}
	function bar(view) {
		return view.children[view.children.length - 1]
	}

	function test_playsToItsEnd() {
		const view = voice("short.wav", 600)
		compare(bar(view).progressDuration, 600)
		verify(!view.isPlaying)
		const ended = createTemporaryObject(spyComponent, testCase, { target: view })
		// Both turns of the playing state are counted: a busy machine may deliver them together.
		const turns = createTemporaryObject(spyComponent, testCase, { target: view, signalName: "isPlayingChanged" })
		bar(view).playStopButtonToggled()
		tryCompare(ended, "count", 1, 10000)
		tryVerify(() => !view.isPlaying, 10000)
		compare(turns.count, 2)
	}

	function test_columnRestartsIt() {
		const view = voice("again.wav", 3000)
		view.requestPlaying()
		tryVerify(() => view.isPlaying, 10000)
		// A press on the button pauses it; a request from the column plays it again from the start.
		bar(view).playStopButtonToggled()
		tryVerify(() => !view.isPlaying, 10000)
		view.requestPlaying()
		tryVerify(() => view.isPlaying, 10000)
		bar(view).playStopButtonToggled()
		tryVerify(() => !view.isPlaying, 10000)
	}

	function test_notAVoiceContentStaysIdle() {
		const content = TestChats.fileContent(TestChats.writeTone("plain.wav", 300))
		const view = createTemporaryObject(audioComponent, testCase, { chatMessageContentGui: content })
		compare(view.children[0].active, false)
		view.requestPlaying()
		verify(!view.isPlaying)
		compare(bar(view).progressDuration, 0)
	}
}
