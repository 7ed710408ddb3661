import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The unread badge and the busy indicator.
TestCase {
	id: testCase
	name: "BadgeAndBusy"
	when: windowShown
	visible: true
	width: 300
	height: 300

	Component { id: badgeComponent; UnreadNotification {} }
	Item {
		id: before
		width: 10
		height: 10
		activeFocusOnTab: true
	}

	// The badge rule: count -> shown, text.
	function test_badgeRule_data() {
		return [
			{ tag: "zero", unread: 0, visible: false },
			{ tag: "negative", unread: -1, visible: false },
			{ tag: "false", unread: false, visible: false },
			{ tag: "one", unread: 1, visible: true, text: "1" },
			{ tag: "ninety-nine", unread: 99, visible: true, text: "99" },
			{ tag: "hundred", unread: 100, visible: true, text: "99+" },
			{ tag: "many", unread: 250, visible: true, text: "99+" }
		]
	}
	function test_badgeRule(data) {
		const badge = createTemporaryObject(badgeComponent, testCase, { unread: data.unread })
		compare(badge.visible, data.visible)
		if (data.visible)
			compare(badge.contentItem.text, data.text)
		compare(badge.width, Utils.getSizeWithScreenRatio(14))
	}

	function test_badgeFollowsCount() {
		const badge = createTemporaryObject(badgeComponent, testCase, { unread: 3 })
		badge.unread = 0
		verify(!badge.visible)
		badge.unread = 4
		verify(badge.visible)
		compare(badge.contentItem.text, "4")
	}

	// What a screen reader hears: the kind of data and the count.
	function test_badgeAccessibleName() {
		const badge = createTemporaryObject(badgeComponent, testCase, { unread: 5 })
		compare(badge.Accessible.name, "Unread notification badge : 5 unread")
		badge.badgeType = "Team chat"
		compare(badge.Accessible.name, "Team chat notification badge : 5 unread")
	}

	// Tab reaches a visible badge and draws the focus ring; Tab onwards removes it.
	function test_badgeFocusRing() {
		const badge = createTemporaryObject(badgeComponent, testCase, { unread: 2, x: 50 })
		before.forceActiveFocus()
		keyClick(Qt.Key_Tab)
		verify(badge.activeFocus)
		const disc = badge.background.children[0]
		compare(disc.border.width, Utils.getSizeWithScreenRatio(2))
		keyClick(Qt.Key_Tab)
		verify(!badge.activeFocus)
		compare(disc.border.width, 0)
		// The shadow lies beneath the disc, never over the digits.
		verify(badge.background.children[1].z < badge.contentItem.z)
	}

	Component { id: busyComponent; BusyIndicator {} }

	function test_busySizes_data() {
		return [
			{ tag: "default", settings: "", root: [60, 60], ring: [60, 60] },
			{ tag: "width given", settings: "indicatorWidth: 42", root: [42, 42], ring: [42, 42] },
			{ tag: "height given", settings: "indicatorHeight: 42", root: [60, 42], ring: [60, 42] },
			{ tag: "root given", settings: "width: 20; height: 20", root: [20, 20], ring: [20, 20] }
		]
	}
	function test_busySizes(data) {
		const busy = createTemporaryQmlObject("import Vantrope; BusyIndicator { " + data.settings + " }", testCase)
		compare([busy.width, busy.height], data.root.map(size => Utils.getSizeWithScreenRatio(size)))
		const ring = busy.children[0].contentItem
		compare([ring.imageWidth, ring.imageHeight], data.ring.map(size => Utils.getSizeWithScreenRatio(size)))
		verify(Qt.colorEqual(ring.colorizationColor, DefaultStyle.main1_500_main))
	}

	function stepperOf(busy) {
		return findChild(busy, "busyStepper")
	}

	// It turns only while effectively visible: what is drawn changes over time.
	function test_busyTurnsWhileShown() {
		const holder = createTemporaryQmlObject("import QtQuick; Item { width: 100; height: 100 }", testCase)
		const busy = busyComponent.createObject(holder)
		const ring = busy.children[0].contentItem
		const stepper = stepperOf(busy)
		compare(ring.turnMs, 15000)
		verify(stepper.running)
		waitForRendering(busy)
		const first = grabImage(busy)
		tryVerify(() => {
			waitForRendering(busy)
			return !first.equals(grabImage(busy))
		}, 10000, "the ring turns")
		busy.visible = false
		verify(!stepper.running)
		busy.visible = true
		verify(stepper.running)
		holder.visible = false
		verify(!stepper.running)
		holder.visible = true
		busy.indicatorColor = DefaultStyle.grey_0
		verify(stepper.running)
		verify(Qt.colorEqual(ring.colorizationColor, DefaultStyle.grey_0))
	}

	// Rings step by about half a pixel at their edge, on beats every ring shares, so that they move
	// in the same frames: a ring started between two beats of another still moves on them. The
	// timers may fire late on a loaded machine, so the middle of the moves is what is checked.
	Component { id: smallBusy; BusyIndicator { width: 14; height: 14 } }
	function test_busyRingsStepOnSharedBeats() {
		const large = createTemporaryQmlObject("import Vantrope; BusyIndicator { width: 60; height: 60 }", testCase)
		const ringOf = busy => busy.children[0].contentItem
		compare(ringOf(large).stepMs, 40)
		const small = createTemporaryObject(smallBusy, testCase)
		compare(ringOf(small).stepMs, 160)
		for (const ring of [ringOf(large), ringOf(small)]) {
			const edgeMove = Math.PI * ring.imageWidth * ring.stepMs / ring.turnMs
			verify(edgeMove > 0.25 && edgeMove < 0.55, "moves " + edgeMove + " px a step")
		}
		let late = null
		const phases = []
		ringOf(large).rotationChanged.connect(() => {
			const phase = Date.now() % 160
			if (late || phase < 60 || phase >= 100)
				return
			// Started off the small ring's beat: stepping from its own start would miss them.
			late = createTemporaryObject(smallBusy, testCase)
			ringOf(late).rotationChanged.connect(() => phases.push(Date.now() % 160))
		})
		tryVerify(() => phases.length > 8, 5000, "the late ring steps")
		// Its first move is its start.
		const moves = phases.slice(1).sort((a, b) => a - b)
		verify(moves[moves.length >> 1] < 50, "moves at " + moves + " ms into the beats")
		compare(ringOf(late).rotation, ringOf(small).rotation)
	}
}
