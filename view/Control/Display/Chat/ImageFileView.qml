import QtQuick
import Vantrope
import UtilsCpp

// The one still picture of a message, drawn from its bounded thumbnail (never the whole file);
// a press opens the file itself.
Image {
	id: mainItem

	property ChatMessageContentGui contentGui: null

	source: contentGui && String(contentGui.core.thumbnail).length > 0 ? contentGui.core.thumbnail : ""
	fillMode: Image.PreserveAspectFit
	autoTransform: true
	mipmap: false
	asynchronous: true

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
