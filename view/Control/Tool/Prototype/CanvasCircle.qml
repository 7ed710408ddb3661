import QtQuick

// A disc with a dashed border that can run around it.
Item {
	id: root

	property real size: 150
	property color borderColor
	property color innerColor

	function requestPaint(animated) {
		c.animated = animated
		if (animated) {
			animationTimer.restart()
		} else {
			animationTimer.stop()
			c.requestPaint()
		}
	}

	width: size
	height: size
	onBorderColorChanged: c.requestPaint()

	Canvas {
		id: c
		property bool animated: false
		property real offset: 0

		anchors.fill: parent
		antialiasing: true
		onOffsetChanged: requestPaint()
		onPaint: {
			const ctx = getContext("2d")
			ctx.reset()
			ctx.setLineDash([3, 2])
			ctx.lineWidth = 2
			ctx.lineDashOffset = offset
			ctx.strokeStyle = root.borderColor
			ctx.fillStyle = root.innerColor
			ctx.beginPath()
			ctx.arc(width / 2, height / 2, root.size / 2 - 1, 0, 2 * Math.PI)
			ctx.fill()
			if (animated)
				ctx.stroke()
		}
	}
	Timer {
		id: animationTimer
		interval: 200
		repeat: true
		onTriggered: c.offset = (c.offset + 1) % 360
	}
}
