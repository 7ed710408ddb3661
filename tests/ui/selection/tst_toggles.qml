import QtQuick
import QtTest
import Vantrope

// Check box, radio buttons, slider and switch: their look by state, focus
// reason and value, and that clicks keep the base controls' rules.
TestCase {
	id: testCase
	name: "Toggles"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: before
		Item { activeFocusOnTab: true; width: 5; height: 5 }
	}
	Component {
		id: checkBoxComponent
		CheckBox { x: 50; y: 50 }
	}
	Component {
		id: radioPair
		Item {
			x: 50
			y: 100
			width: 400
			height: 60
			property alias first: first
			property alias second: second
			RadioButton { id: first; color: DefaultStyle.main1_500_main; checked: true }
			RadioButton { id: second; x: 100; color: DefaultStyle.main1_500_main }
		}
	}
	Component {
		id: cardPair
		Item {
			x: 20
			y: 20
			width: 560
			height: 200
			property alias first: first
			property alias second: second
			property int changes: 0
			SecurityRadioButton { id: first; width: 270; height: 180; title: "End to end"; color: DefaultStyle.info_500_main; checked: true }
			SecurityRadioButton { id: second; x: 280; width: 270; height: 180; color: DefaultStyle.main1_500_main
				onCheckedChanged: ++parent.changes }
		}
	}
	Component {
		id: sliderComponent
		Slider { x: 50; y: 250; width: 216; from: 0; to: 1 }
	}
	Component {
		id: switchComponent
		Switch { x: 350; y: 250 }
	}

	function focusBy(control, how) {
		if (how === "tab") {
			createTemporaryObject(before, testCase).forceActiveFocus()
			keyClick(Qt.Key_Tab)
			verify(control.activeFocus)
		} else if (how === "code") {
			control.forceActiveFocus()
		} else if (how === "hover") {
			mouseMove(control, control.width / 2, control.height / 2)
		}
	}

	// The box by state: border colour and width, fill and mark.
	function test_checkBox_data() {
		return [
			{ tag: "rest", checked: false, how: "", border: "main1_500_main", width: 2 },
			{ tag: "checked, hovered", checked: true, how: "hover", border: "main1_700", width: 3 },
			{ tag: "Tab", checked: false, how: "tab", border: "main2_900", width: 3 },
			{ tag: "code focus", checked: false, how: "code", border: "main1_700", width: 3 },
			{ tag: "disabled, hovered", checked: true, how: "hover", enabled: false, border: "main1_500_main", width: 2 }
		]
	}
	function test_checkBox(data) {
		const box = createTemporaryObject(checkBoxComponent, testCase, { checked: data.checked, enabled: data.enabled ?? true })
		focusBy(box, data.how)
		const frame = box.indicator.children[0]
		verify(Qt.colorEqual(frame.border.color, DefaultStyle[data.border]), frame.border.color + " is not " + data.border)
		compare(frame.border.width, data.width)
		verify(Qt.colorEqual(frame.color, data.checked ? DefaultStyle.main1_500_main : "transparent"))
		compare(frame.children[0].visible, data.checked)
		mouseMove(testCase, 1, 1)
	}

	function test_checkBoxClick() {
		const box = createTemporaryObject(checkBoxComponent, testCase, { width: 60, height: 60 })
		compare(box.indicator.width, 20)
		compare(box.indicator.x, 20)
		mouseClick(box)
		verify(box.checked)
	}

	function test_radioButtons() {
		const pair = createTemporaryObject(radioPair, testCase)
		const ring = pair.first.indicator.children[0]
		compare(ring.border.width, 2)
		compare(ring.color.a, 0)
		verify(ring.children[0].visible)
		verify(!pair.second.indicator.children[0].children[0].visible)
		pair.second.checkOnClick = false
		mouseClick(pair.second)
		verify(pair.second.checked, "checkOnClick changes nothing")
		verify(!pair.first.checked, "auto-exclusive")
		pair.first.indicatorSize = 20
		compare(ring.width, 20)
		compare(ring.children[0].width, 10)
		compare(ring.children[0].x, 5)
		pair.first.checkable = false
		mouseClick(pair.first)
		verify(!pair.first.checked)
	}

	function test_radioShadow() {
		const pair = createTemporaryObject(radioPair, testCase)
		verify(!pair.first.shadowEnabled)
		mouseMove(pair.first, 5, 5)
		verify(pair.first.shadowEnabled)
		pair.first.forceActiveFocus()
		mouseMove(testCase, 1, 1)
		verify(pair.first.shadowEnabled, "focus keeps the shadow after the pointer left")
	}

	function test_securityCards() {
		const pair = createTemporaryObject(cardPair, testCase)
		verify(Qt.colorEqual(pair.first.background.border.color, DefaultStyle.info_500_main))
		compare(pair.second.background.border.color.a, 0)
		mouseClick(pair.first)
		compare(pair.changes, 0)
		mouseClick(pair.second)
		verify(pair.second.checked)
		verify(!pair.first.checked)
		compare(pair.changes, 1)
		mouseClick(pair.second)
		compare(pair.changes, 1, "a checked card stays as it is")
	}

	// The filled part ends under the handle, at both ends and in the middle.
	function test_sliderGeometry_data() {
		return [ { tag: "from", value: 0 }, { tag: "quarter", value: 0.25 }, { tag: "middle", value: 0.5 }, { tag: "to", value: 1 } ]
	}
	function test_sliderGeometry(data) {
		const slider = createTemporaryObject(sliderComponent, testCase, { value: data.value })
		const track = slider.background
		const fill = track.children[0].children[0]
		compare(fill.width, data.value * track.width)
		compare(slider.handle.x, slider.leftPadding + data.value * (slider.availableWidth - slider.handle.width))
		const handleCentre = slider.handle.x + slider.handle.width / 2 - track.x
		verify(Math.abs(fill.width - handleCentre) <= slider.handle.width / 2)
	}

	function test_focusLooks_data() {
		return [
			{ tag: "slider, Tab", component: sliderComponent, how: "tab", ring: 3, shadow: false },
			{ tag: "slider, code", component: sliderComponent, how: "code", ring: 0, shadow: true },
			{ tag: "slider, hover", component: sliderComponent, how: "hover", ring: 0, shadow: true },
			{ tag: "switch, Tab", component: switchComponent, how: "tab", ring: 3, shadow: false },
			{ tag: "switch, code", component: switchComponent, how: "code", ring: 0, shadow: true },
			{ tag: "switch, hover", component: switchComponent, how: "hover", ring: 0, shadow: true },
			{ tag: "switch disabled, hover", component: switchComponent, how: "hover", enabled: false, ring: 0, shadow: false }
		]
	}
	function test_focusLooks(data) {
		const control = createTemporaryObject(data.component, testCase, { enabled: data.enabled ?? true })
		focusBy(control, data.how)
		const ringed = data.component === sliderComponent ? control.handle.children[0] : control.indicator.children[0]
		compare(ringed.border.width, data.ring)
		compare(control.shadowEnabled, data.shadow)
		mouseMove(testCase, 1, 1)
	}

	function test_switch() {
		const control = createTemporaryObject(switchComponent, testCase)
		const track = control.indicator.children[0]
		const knob = track.children[0]
		compare(control.indicator.width, 32)
		compare(track.radius, 10)
		compare(knob.width, 12)
		compare(knob.x, 4)
		verify(Qt.colorEqual(track.color, DefaultStyle.main2_400))
		mouseClick(control)
		verify(control.checked)
		verify(Qt.colorEqual(track.color, DefaultStyle.success_500_main))
		tryCompare(knob, "x", 16)
		control.enabled = false
		compare(control.contentItem.opacity, 0.3)
		control.implicitHeight = 30
		compare(control.indicator.height, 20)
		compare(control.indicator.y, 5)
	}
}
