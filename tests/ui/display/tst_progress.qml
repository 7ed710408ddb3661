import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The linear and the round progress bars.
TestCase {
	id: testCase
	name: "Progress"
	when: windowShown
	visible: true
	width: 400
	height: 200

	Component { id: barComponent; ProgressBar { width: 200; height: 28 } }
	Component { id: roundComponent; RoundProgressBar {} }

	function test_percentText_data() {
		return [
			{ tag: "0", value: 0, text: "0%" },
			{ tag: "1/8", value: 0.125, text: "13%" },
			{ tag: "2/3", value: 2 / 3, text: "67%" },
			{ tag: "1", value: 1, text: "100%" }
		]
	}
	function test_percentText(data) {
		const bar = createTemporaryObject(barComponent, testCase, { value: data.value })
		compare(bar.innerText, data.text)
	}

	// The label sits in the filled part, in white, once that is wider than the label; over the track otherwise.
	function test_labelPlacement_data() {
		return [
			{ tag: "empty", value: 0, inside: false },
			{ tag: "narrow", value: 0.05, inside: false },
			{ tag: "wide", value: 0.6, inside: true },
			{ tag: "full", value: 1, inside: true }
		]
	}
	function test_labelPlacement(data) {
		const bar = createTemporaryObject(barComponent, testCase, { value: data.value })
		const fill = bar.contentItem.children[0]
		compare(bar.barWidth, data.value * 200)
		compare(fill.width, data.value * 200)
		compare(bar.centeredText, !data.inside)
		const text = findLabel(bar)
		compare(text.parent, data.inside ? fill : bar.contentItem)
		verify(Qt.colorEqual(text.color, data.inside ? DefaultStyle.grey_0 : DefaultStyle.info_500_main))
	}
	function findLabel(bar) {
		const fill = bar.contentItem.children[0]
		for (const holder of [fill, bar.contentItem])
			for (let i = 0; i < holder.children.length; ++i)
				if (holder.children[i].objectName === "progressLabel")
					return holder.children[i]
		return null
	}

	// The switch happens exactly when the fill becomes wider than the measured label.
	function test_labelSwitchAtItsWidth() {
		const bar = createTemporaryObject(barComponent, testCase, { value: 0.1 })
		const labelWidth = bar.resources[0].boundingRect.width
		bar.value = labelWidth / 200
		verify(bar.centeredText)
		bar.value = (labelWidth + 1) / 200
		verify(!bar.centeredText)
	}

	function test_labelHidden() {
		const bar = createTemporaryObject(barComponent, testCase, { value: 0.5, innerTextVisible: false })
		verify(!findLabel(bar).visible)
	}

	function test_roundGeometry() {
		const ring = createTemporaryObject(roundComponent, testCase)
		compare(ring.width, 35)
		compare(ring.contentItem.width, 29)
		const shape = ring.contentItem.children[0]
		compare(shape.width, 25)
		compare(shape.progressionRadius, 11)
		compare(shape.data[0].pathElements[0].centerX, 13)
	}

	function test_roundSweep_data() {
		return [
			{ tag: "0", value: 0, sweep: 0, text: "0%" },
			{ tag: "25", value: 25, sweep: 90, text: "25%" },
			{ tag: "12.5", value: 12.5, sweep: 45, text: "12.5%" },
			{ tag: "100", value: 100, sweep: 360, text: "100%" },
			{ tag: "above", value: 130, sweep: 360, text: "100%" }
		]
	}
	function test_roundSweep(data) {
		const ring = createTemporaryObject(roundComponent, testCase, { value: data.value })
		const shape = ring.contentItem.children[0]
		compare(shape.data[1].pathElements[0].sweepAngle, data.sweep)
		compare(shape.data[0].pathElements[0].sweepAngle, 360)
		compare(ring.text, data.text)
	}
}
