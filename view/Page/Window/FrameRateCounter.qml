import QtQuick

// Frames drawn per second by the window it lives in. While it exists the window
// redraws continuously, so the figure is what the window can draw.
Item {
	id: mainItem

	property int fps: 0
	property int _frames: 0

	Connections {
		target: mainItem.Window.window
		function onFrameSwapped() { ++mainItem._frames }
	}
	Timer {
		interval: 1000
		running: true
		repeat: true
		onTriggered: {
			mainItem.fps = mainItem._frames
			mainItem._frames = 0
		}
	}
	// Keeps frames coming; too small to see.
	Item {
		width: 1
		height: 1
		NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
	}
}
