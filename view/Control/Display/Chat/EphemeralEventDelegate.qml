import QtQuick
import Vantrope

// A notice row of the timeline about the conversation's ephemeral messages.
NoticeDelegate {
	id: ephemeralEventDelegate

	height: ephemeralEventItem.height + showTopMargin

	EphemeralEvent {
		id: ephemeralEventItem
		anchors.top: parent.top
		anchors.topMargin: ephemeralEventDelegate.showTopMargin
		eventLogGui: ephemeralEventDelegate.modelData
	}
}
