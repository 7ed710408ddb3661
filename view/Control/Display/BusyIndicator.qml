import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A ring with a quarter missing, turning slowly while it is on screen.
Item {
	id: mainItem

	property color indicatorColor: DefaultStyle.main1_500_main
	property real indicatorWidth: Utils.getSizeWithScreenRatio(60)
	// Square unless a caller says otherwise.
	property real indicatorHeight: indicatorWidth

	width: busyIndicator.width
	height: busyIndicator.height

	component Spinner: EffectImage {
		id: busyImage
		imageSource: AppIcons.busyIndicator
		colorizationColor: mainItem.indicatorColor
		imageWidth: mainItem.width
		imageHeight: mainItem.height
		// A turn in 15 s moves the ring's edge a fraction of a pixel a frame, and an animator made the
		// render thread draw the whole window at every frame for it. The ring steps instead, about half
		// a pixel at its edge, and every ring of the program on the same beat: a few frames a second
		// draw them all.
		readonly property int turnMs: 15000
		readonly property int stepMs: {
			const radius = Math.max(1, Math.min(imageWidth, imageHeight) / 2)
			const wanted = turnMs * (0.5 / radius) / (2 * Math.PI)
			// Beats of 40 ms times a power of two: a slower ring's beats are also a faster one's.
			let step = 40
			while (step * 2 <= Math.min(wanted, 640))
				step *= 2
			return step
		}
		Timer {
			objectName: "busyStepper"
			running: busyIndicator.running
			repeat: true
			triggeredOnStart: true
			interval: busyImage.stepMs
			onTriggered: {
				const now = Date.now()
				const step = busyImage.stepMs
				busyImage.rotation = (now - now % step) % busyImage.turnMs * 360 / busyImage.turnMs
				// Waits for the next beat, shared with the other rings, rather than a step from now.
				interval = step - now % step
			}
		}
	}

	Control.BusyIndicator {
		id: busyIndicator
		width: mainItem.indicatorWidth
		height: mainItem.indicatorHeight
		anchors.centerIn: parent
		// Effective visibility: a hidden ancestor stops the turning too.
		running: mainItem.visible
		contentItem: Spinner {}
	}
}
