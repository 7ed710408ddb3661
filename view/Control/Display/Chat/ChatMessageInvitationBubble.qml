import QtQuick
import QtQuick.Layouts

// Stand-in until meetings carry their record: the invitation card's public face, drawing
// nothing, so that a message's content column can already hold it.
ColumnLayout {
	id: mainItem

	property var conferenceInfoGui
	property var conferenceInfo: conferenceInfoGui ? conferenceInfoGui.core : undefined
	property string timeRangeText: ""
	property bool linkHovered: false

	signal mouseEvent(var event)

	spacing: 0
	width: 490
}
