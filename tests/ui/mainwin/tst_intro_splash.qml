import QtQuick
import QtTest
import Vantrope

// The brand overlay: its mode by start-up time and reduced motion, the
// dismissal rules, and one fade however many ways the user skips it.
TestCase {
	id: testCase
	name: "IntroSplash"
	when: windowShown
	visible: true
	width: 800
	height: 600

	Component {
		id: splashComponent
		IntroSplash {
			anchors.fill: parent
		}
	}
	SignalSpy {
		id: dismissed
		signalName: "dismissed"
	}
	SignalSpy {
		id: holdTimer
		signalName: "triggered"
	}

	function make(properties) {
		const splash = createTemporaryObject(splashComponent, testCase, properties)
		verify(splash)
		dismissed.clear()
		dismissed.target = splash
		return splash
	}

	function test_mode_data() {
		return [
			{ tag: "quick start", elapsed: 0, reduced: false, scale: 1 },
			{ tag: "1500 ms", elapsed: 1500, reduced: false, scale: 1 },
			{ tag: "1501 ms", elapsed: 1501, reduced: false, scale: 0.5 },
			{ tag: "2500 ms", elapsed: 2500, reduced: false, scale: 0.5 },
			{ tag: "2501 ms", elapsed: 2501, reduced: false, scale: 0 },
			{ tag: "reduced motion", elapsed: 0, reduced: true, scale: 0 }
		]
	}
	function test_mode(data) {
		const splash = make({ "startupElapsed": data.elapsed, "reducedMotion": data.reduced })
		compare(splash.introScale, data.scale)
		compare(splash.introSequence.running, data.scale > 0)
		compare(splash.introFinished, data.scale === 0)
	}

	function init() {
		AppCpp.coreStarted = true
	}

	// The core already On: the full sequence ends, then the fade, once.
	function test_fullSequenceThenFade() {
		const splash = make({ "startupElapsed": 0, "reducedMotion": false })
		verify(!splash.dismissRequested)
		tryCompare(splash, "introFinished", true, 3000)
		verify(splash.dismissRequested)
		tryCompare(dismissed, "count", 1, 2000)
		compare(splash.opacity, 0)
	}

	// The still picture: everything at rest, the hold timer finds the core On.
	function test_staticBrand() {
		const splash = make({ "startupElapsed": 0, "reducedMotion": true })
		compare(findChild(splash, "splashWordmark").opacity, 1)
		compare(findChild(splash, "splashEmblem").scale, 1)
		compare(findChild(splash, "splashHalo").opacity, 0)
		verify(splash.staticHoldTimer.running)
		// A second call changes nothing.
		splash.showStaticBrand()
		tryCompare(dismissed, "count", 1, 3000)
	}

	function test_skip_data() {
		return [
			{ tag: "Escape then a click", first: "escape", second: "click" },
			{ tag: "two clicks", first: "click", second: "click" },
			{ tag: "Space then Escape", first: "space", second: "escape" }
		]
	}
	function test_skip(data) {
		const splash = make({ "startupElapsed": 0, "reducedMotion": false })
		splash.forceActiveFocus()
		const act = how => {
			if (how === "click")
				mouseClick(splash)
			else
				keyClick(how === "space" ? Qt.Key_Space : Qt.Key_Escape)
		}
		act(data.first)
		verify(splash.dismissRequested)
		verify(splash.dismissFade.running)
		// The sequence goes on under the fade.
		verify(splash.introSequence.running)
		act(data.second)
		tryCompare(dismissed, "count", 1, 2000)
		verify(!splash.dismissFade.running)
	}

	// A core that starts late: the sequence holds its last frame until then; the
	// still picture waits through its hold timer.
	function test_coreStartsLate_data() {
		return [{ tag: "sequence", reduced: false }, { tag: "still picture", reduced: true }]
	}
	function test_coreStartsLate(data) {
		AppCpp.coreStarted = false
		const splash = make({ "startupElapsed": 0, "reducedMotion": data.reduced })
		tryCompare(splash, "introFinished", true, 3000)
		if (data.reduced) {
			holdTimer.target = splash.staticHoldTimer
			tryVerify(() => holdTimer.count >= 1, 3000)
			verify(splash.staticHoldTimer.running)
		} else {
			tryCompare(splash.introSequence, "running", false, 3000)
		}
		verify(!splash.dismissRequested)
		AppCpp.coreStarted = true
		verify(splash.dismissRequested)
		tryCompare(dismissed, "count", 1, 2000)
	}

	// Other keys and other buttons pass through.
	function cleanupTestCase() {
		AppCpp.coreStarted = false
	}

	function test_otherInputIgnored() {
		const splash = make({ "startupElapsed": 0, "reducedMotion": false })
		splash.forceActiveFocus()
		keyClick(Qt.Key_A)
		mouseClick(splash, 10, 10, Qt.RightButton)
		verify(!splash.dismissRequested)
	}
}
