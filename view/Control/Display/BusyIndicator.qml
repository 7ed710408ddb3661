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
		RotationAnimator {
			target: busyImage
			from: 0
			to: 360
			loops: Animation.Infinite
			duration: 15000
			running: busyIndicator.running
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
