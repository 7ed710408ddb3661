import QtQuick
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// The one video of a message: a dark panel with a play icon (no frame is decoded); a left
// press opens the video in the desktop's player.
Rectangle {
	id: mainItem

	property ChatMessageContentGui contentGui: null

	color: DefaultStyle.grey_1000

	MouseArea {
		anchors.fill: parent
		enabled: mainItem.visible
		hoverEnabled: true
		propagateComposedEvents: false
		acceptedButtons: Qt.LeftButton
		cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
		onEntered: UtilsCpp.setGlobalCursor(Qt.PointingHandCursor)
		onExited: UtilsCpp.restoreGlobalCursor()
		onPressed: mouse => {
			mouse.accepted = true
			if (mainItem.contentGui) mainItem.contentGui.core.lOpenFile()
		}
	}
	EffectImage {
		anchors.centerIn: parent
		width: Utils.getSizeWithScreenRatio(24)
		height: Utils.getSizeWithScreenRatio(24)
		imageSource: AppIcons.playFill
		// The panel is black in both themes: the icon stays white on it.
		colorizationColor: DefaultStyle.grey_0
	}
}
