import QtQuick
import QtQuick.Layouts
import Vantrope

// Stand-in until the participant lists come: the participants section of a group.
ColumnLayout {
	property string title
	property var participants
	property ChatGui chatGui: null
	property bool isGroupEditable: false
	signal manageParticipantsRequested()
}
