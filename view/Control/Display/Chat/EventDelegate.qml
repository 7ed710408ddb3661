import QtQuick
import Vantrope

// A notice row of the timeline: participants, subject and the like.
NoticeDelegate {
	id: eventDelegate

	height: eventItem.implicitHeight + showTopMargin

	Event {
		id: eventItem
		anchors.top: parent.top
		anchors.topMargin: eventDelegate.showTopMargin
		width: parent.width
		eventLogGui: eventDelegate.modelData
	}
}
