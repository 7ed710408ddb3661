import QtQuick
import Vantrope

// Stand-in until the group creation form comes: its public members only.
Item {
	property string formTitle
	property string createGroupButtonText
	property alias groupName: groupNameField
	property alias groupNameItem: groupNameFrame
	property alias addParticipantsLayout: participantPicker

	signal returnRequested()
	signal groupCreationRequested()

	TextInput {
		id: groupNameField
	}
	Item {
		id: groupNameFrame
		property string errorMessage
	}
	FocusScope {
		id: participantPicker
		property int selectedParticipantsCount: 0
		property var selectedParticipants: []
	}
}
