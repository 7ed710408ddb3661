import QtQuick
import QtTest
import Vantrope

// The voice-message player bar: its value, the end handling, seeking, the
// time label, the button and the shader that cuts the overlay to the pill.
TestCase {
	id: testCase
	name: "MediaProgressBar"
	when: windowShown
	visible: true
	width: 400
	height: 200

	Component {
		id: barComponent
		MediaProgressBar {
			width: 300
			height: 60
		}
	}
	Component { id: spyComponent; SignalSpy {} }

	function make(properties) {
		const bar = createTemporaryObject(barComponent, testCase, properties || {})
		verify(bar)
		return bar
	}
	function spy(bar, name) {
		return createTemporaryObject(spyComponent, testCase, { target: bar, signalName: name })
	}
	function find(item, name) {
		if (item.objectName === name)
			return item
		for (let i = 0; i < item.children.length; ++i) {
			const found = find(item.children[i], name)
			if (found)
				return found
		}
		return null
	}

	function test_valueFollowsPosition_data() {
		return [
			{ tag: "half", duration: 10000, position: 5000, value: 50.5, end: false },
			{ tag: "just before the end", duration: 10000, position: 9900, value: 99.99, end: false },
			{ tag: "past 100", duration: 10000, position: 9901, value: 0, end: true },
			{ tag: "no duration", duration: 0, position: 10, value: 0, end: true },
			{ tag: "nothing yet", duration: 0, position: 0, value: 0, end: false }
		]
	}
	function test_valueFollowsPosition(data) {
		const bar = make({ progressDuration: data.duration })
		const ends = spy(bar, "endReached")
		bar.progressPosition = data.position
		fuzzyCompare(bar.value, data.value, 0.001)
		compare(ends.count, data.end ? 1 : 0)
	}

	// The end handling: [stopAtEnd, resetAtEnd, blockValueAtEnd] -> timer, value, position.
	function test_endHandling_data() {
		return [
			{ tag: "defaults", stop: true, reset: true, block: true, running: false, value: 0, position: 0 },
			{ tag: "hold full", stop: true, reset: false, block: true, running: false, value: 100, position: 10000 },
			{ tag: "leave as is", stop: true, reset: false, block: false, running: false, value: 101, position: 9990 },
			{ tag: "keep running", stop: false, reset: true, block: true, running: true, value: 0, position: 0 }
		]
	}
	function test_endHandling(data) {
		const bar = make({ progressDuration: 10000, stopAtEnd: data.stop, resetAtEnd: data.reset, blockValueAtEnd: data.block })
		const ends = spy(bar, "endReached")
		bar.start()
		verify(bar.running)
		bar.progressPosition = 9990
		bar.value = 101
		compare(ends.count, 1)
		compare(bar.running, data.running)
		compare(bar.value, data.value)
		compare(bar.progressPosition, data.position)
		bar.stop()
	}

	// With neither reset nor hold, every later value above 100 ends again.
	function test_endsAgainWhenLeftAsIs() {
		const bar = make({ progressDuration: 10000, resetAtEnd: false, blockValueAtEnd: false })
		const ends = spy(bar, "endReached")
		bar.value = 100.5
		bar.value = 100.8
		compare(ends.count, 2)
	}

	function test_capAndResume() {
		const bar = make({ progressDuration: 10000, resetAtEnd: false })
		const ends = spy(bar, "endReached")
		bar.value = 250
		compare(ends.count, 1)
		compare(bar.value, 100)
		bar.resume()
		compare(bar.value, 0)
		verify(bar.running)
		bar.stop()
		bar.value = 42
		bar.resume()
		compare(bar.value, 42)
		bar.stop()
	}

	// Each tick only asks the owner for the position.
	function test_refreshRequests() {
		const bar = make({ progressDuration: 10000 })
		const ticks = spy(bar, "refreshPositionRequested")
		bar.start()
		ticks.wait(1000)
		bar.stop()
		const count = ticks.count
		const later = make()
		later.start()
		spy(later, "refreshPositionRequested").wait(1000)
		later.stop()
		compare(ticks.count, count)
		compare(bar.progressPosition, 0)
	}

	function test_seek_data() {
		return [
			{ tag: "middle", duration: 10000, x: 150, position: 5000 },
			{ tag: "first pixel", duration: 10000, x: 1, position: 33 },
			{ tag: "no duration", duration: 0, x: 150, position: 0 }
		]
	}
	function test_seek(data) {
		const bar = make({ progressDuration: data.duration })
		const seeks = spy(bar, "seekRequested")
		waitForRendering(bar)
		// Below the button and the pill, on the bar itself.
		mouseClick(bar, data.x, 2)
		compare(seeks.count, 1)
		compare(seeks.signalArguments[0][0], data.position)
		compare(bar.progressPosition, 0)
	}

	function test_timeLabel_data() {
		return [
			{ tag: "duration shown", duration: 65000, position: 0, text: "01:05" },
			{ tag: "position shown", duration: 65000, position: 3000, text: "00:03" },
			{ tag: "fraction dropped", duration: 65000, position: 1999, text: "00:01" },
			{ tag: "nothing", duration: 0, position: 0, text: "00:00" },
			{ tag: "an hour", duration: 3725000, position: 0, text: "01:02:05" }
		]
	}
	function test_timeLabel(data) {
		const bar = make({ progressDuration: data.duration })
		bar.progressPosition = data.position
		compare(find(bar.contentItem, "durationText").text, data.text)
	}

	// The button shows play while stopped, pause (stop while recording) while running; recording adds the red mark.
	function test_buttonAndRecordMark() {
		const bar = make({ progressDuration: 10000 })
		const button = find(bar.contentItem, "playButton")
		const mark = find(bar.contentItem, "recordMark")
		const toggles = spy(bar, "playStopButtonToggled")
		compare(button.icon.source.toString(), AppIcons.playFill)
		verify(!mark.visible)
		bar.start()
		compare(button.icon.source.toString(), AppIcons.pauseFill)
		bar.recording = true
		compare(button.icon.source.toString(), AppIcons.stopFill)
		verify(mark.visible)
		compare(mark.parent.spacing, 5)
		mouseClick(button)
		compare(toggles.count, 1)
		verify(bar.running)
		bar.recording = false
		verify(!mark.visible)
		compare(mark.parent.spacing, 0)
		bar.stop()
		compare(button.icon.source.toString(), AppIcons.playFill)
	}

	// The overlay is drawn only inside the rounded outline: outside it the black
	// backdrop shows whatever the value, inside it the overlay lightens the bar.
	Rectangle {
		anchors.fill: parent
		color: "black"
		z: -1
	}
	function test_overlayCutToPill() {
		const empty = make({ progressDuration: 10000 })
		const full = make({ progressDuration: 10000, progressPosition: 9000, y: 100 })
		waitForRendering(full)
		const before = grabImage(empty)
		const after = grabImage(full)
		verify(Qt.colorEqual(after.pixel(2, 2), "black"), "outside the outline: " + after.pixel(2, 2))
		verify(Qt.colorEqual(before.pixel(2, 2), "black"))
		const x = 120, y = 4
		verify(after.pixel(x, y).r > before.pixel(x, y).r + 0.1, "inside: " + before.pixel(x, y) + " -> " + after.pixel(x, y))
		compare(find(full.background, "progressOverlay").width, full.barWidth)
	}
}
