import QtQuick
import Vantrope
import UtilsCpp

// The one animated picture of a message, played from the local file; a press opens the file.
AnimatedImage {
	id: mainItem

	property ChatMessageContentGui contentGui: null

	source: contentGui && UtilsCpp.isAnimatedImage(contentGui.core.filePath) ? "file:/" + contentGui.core.filePath : ""
	fillMode: Image.PreserveAspectFit
	autoTransform: true
	mipmap: false

	MouseArea {
		anchors.fill: parent
		hoverEnabled: true
		propagateComposedEvents: true
		cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
		onEntered: UtilsCpp.setGlobalCursor(Qt.PointingHandCursor)
		onExited: UtilsCpp.restoreGlobalCursor()
		onPressed: mouse => {
			mouse.accepted = true
			if (mainItem.contentGui) mainItem.contentGui.core.lOpenFile()
		}
	}
}
