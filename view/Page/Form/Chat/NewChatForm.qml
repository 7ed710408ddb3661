import QtQuick
import Vantrope

// Stand-in until the new-conversation form comes: its public members only.
Item {
	property bool startGroupButtonVisible: true

	signal groupCreationRequested()
	signal contactClicked(FriendGui contact)
	signal chatDestinationRequested(string destination)
}
