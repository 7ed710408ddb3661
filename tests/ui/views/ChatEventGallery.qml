import QtQuick
import Vantrope
import OrviaTest

// The notices of a conversation as the timeline draws them: a subject change between two
// rules, then the ephemeral messages turned on, set to an hour and turned off, framed.
Rectangle {
	id: gallery
	implicitWidth: 560
	implicitHeight: 360
	color: DefaultStyle.grey_100

	readonly property var notices: TestChats.conversationNotices("sip:gallery-events@127.0.0.1",
	                                                             "Trip plans for <b>June</b>")

	Column {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 16
		Repeater {
			model: gallery.notices
			delegate: Item {
				id: entry
				required property var modelData
				readonly property bool ephemeral: modelData.core.type !== VantropeEnums.EventLogType.ConferenceSubjectChanged
				width: 520
				height: ephemeral ? 70 : 40
				Event { width: parent.width; visible: !entry.ephemeral; eventLogGui: entry.ephemeral ? null : entry.modelData }
				EphemeralEvent { eventLogGui: entry.ephemeral ? entry.modelData : null }
			}
		}
	}
}
