import QtQuick

// Moves its drag target with the left button inside a bounding item, resizes
// it with the wheel (its real size, so a video stays sharp), and on a right
// click undoes the resize or, with none, asks for the home position.
MouseArea {
	id: mainItem

	property var movableArea: Window.contentItem
	property real margin: 0
	property bool dragging: drag.active
	property int xClicked: 0
	property int yClicked: 0
	property int heightOrigin: 0
	property int widthOrigin: 0
	property double startTime: 0
	property double mScale: 1.0
	property bool scaled: false

	signal requestResetPosition

	function updatePosition(x, y) {
		const target = drag.target
		if (!target || !movableArea || !target.parent)
			return
		const topLeft = movableArea.mapToItem(target.parent, 0, 0)
		const bottomRight = movableArea.mapToItem(target.parent, movableArea.width, movableArea.height)
		target.x = Math.max(topLeft.x + margin, Math.min(bottomRight.x - target.width - margin, target.x + x))
		target.y = Math.max(topLeft.y + margin, Math.min(bottomRight.y - target.height - margin, target.y + y))
	}

	function updateScale() {
		const target = drag.target
		if (!target || !movableArea)
			return
		target.height = Math.max(0, Math.min(movableArea.height, heightOrigin * mScale))
		target.width = Math.max(0, Math.min(movableArea.width, widthOrigin * mScale))
		updatePosition(0, 0)
	}

	acceptedButtons: Qt.LeftButton | Qt.RightButton
	cursorShape: dragging ? Qt.DragMoveCursor : undefined
	preventStealing: true
	propagateComposedEvents: true
	hoverEnabled: true

	onMScaleChanged: updateScale()
	onDraggingChanged: {
		if (dragging) {
			xClicked = Math.trunc(mouseX)
			yClicked = Math.trunc(mouseY)
		}
	}
	onPositionChanged: mouse => {
		if (dragging)
			updatePosition(mouse.x - xClicked, mouse.y - yClicked)
		mouse.accepted = false
	}
	onWheel: wheel => {
		const target = drag.target
		if (!scaled && target) {
			scaled = true
			heightOrigin = Math.trunc(target.height)
			widthOrigin = Math.trunc(target.width)
		}
		const now = Date.now()
		let step = 1
		if (startTime === 0) {
			step = 0.01
		} else {
			const elapsed = now - startTime
			step = elapsed > 0 ? Math.max(0.01, Math.min(1, 4 / elapsed)) : 1
		}
		mScale = Math.max(0.5, mScale * (1 + step * (wheel.angleDelta.y > 0 ? 1 : -1)))
		startTime = now
		wheel.accepted = true
	}
	onClicked: mouse => {
		if (mouse.button === Qt.RightButton) {
			if (scaled) {
				scaled = false
				mScale = 1.0
			} else {
				requestResetPosition()
			}
		}
		mouse.accepted = false
	}
}
