import QtQuick
import QtTest
import Vantrope

// The area that moves and zooms a preview: dragging stays a margin inside the
// bounds, the wheel resizes within the bounds and never below half, and the
// right button undoes a zoom before it asks for the home position.
TestCase {
	id: testCase
	name: "MovableMouseArea"
	when: windowShown
	visible: true
	width: 900
	height: 600

	Component {
		id: scene
		Item {
			id: bounds
			x: 250
			y: 150
			property alias preview: preview
			property alias area: area
			width: 500
			height: 300
			Rectangle {
				id: preview
				x: 300
				y: 150
				width: 150
				height: 100
				color: "blue"
				MovableMouseArea {
					id: area
					anchors.fill: parent
					movableArea: bounds
					margin: 10
					drag.target: preview
				}
			}
		}
	}

	function make() {
		const made = createTemporaryObject(scene, testCase)
		waitForRendering(made)
		return made
	}
	function wheelSteps(area, count, up) {
		for (let i = 0; i < count; ++i)
			mouseWheel(area, 10, 10, 0, up ? 120 : -120)
	}

	function test_dragStaysInside_data() {
		return [
			{ tag: "past the right", dx: 300, dy: 0, x: 500 - 150 - 10, y: 150 },
			{ tag: "past the top left", dx: -540, dy: -290, x: 10, y: 10 },
			{ tag: "past the bottom", dx: 0, dy: 250, x: 300, y: 300 - 100 - 10 }
		]
	}
	function test_dragStaysInside(data) {
		const made = make()
		// In the window's coordinates: the area moves under the pointer.
		const start = made.area.mapToItem(testCase, 20, 20)
		mousePress(testCase, start.x, start.y)
		for (let step = 1; step <= 5; ++step)
			mouseMove(testCase, start.x + data.dx * step / 5, start.y + data.dy * step / 5)
		mouseRelease(testCase, start.x + data.dx, start.y + data.dy)
		compare(made.preview.x, data.x)
		compare(made.preview.y, data.y)
	}

	function test_hoverMovesNothing() {
		const made = make()
		mouseMove(made.area, 10, 10)
		mouseMove(made.area, 80, 60)
		compare([made.preview.x, made.preview.y], [300, 150])
	}

	function test_zoomLimits() {
		const made = make()
		// Quick steps in: the size stops at the bounds, axis by axis, and the preview is pulled back inside.
		wheelSteps(made.area, 30, true)
		compare(made.preview.width, 500)
		compare(made.preview.height, 300)
		verify(made.area.scaled)
		verify(made.area.mScale > 3)
		wheelSteps(made.area, 60, false)
		compare(made.area.mScale, 0.5)
		compare(made.preview.width, 75)
		compare(made.preview.height, 50)
		verify(made.preview.x + made.preview.width <= 490 && made.preview.y + made.preview.height <= 290)
	}

	function test_firstStepIsSmall() {
		const made = make()
		mouseWheel(made.area, 10, 10, 0, 120)
		fuzzyCompare(made.area.mScale, 1.01, 1e-9)
		compare([made.preview.x, made.preview.y], [300, 150], "a step inside the bounds keeps the corner")
		fuzzyCompare(made.preview.width, 151.5, 1e-6)
	}

	function test_rightClickUndoesThenResets() {
		const made = make()
		const resets = spy.createObject(testCase, { target: made.area, signalName: "requestResetPosition" })
		wheelSteps(made.area, 5, false)
		verify(made.preview.width < 150)
		mouseClick(made.area, 5, 5, Qt.RightButton)
		compare(made.preview.width, 150)
		compare(made.preview.height, 100)
		compare(resets.count, 0)
		mouseClick(made.area, 5, 5, Qt.RightButton)
		compare(resets.count, 1)
		compare(made.preview.width, 150)
	}

	Component {
		id: spy
		SignalSpy {}
	}
}
