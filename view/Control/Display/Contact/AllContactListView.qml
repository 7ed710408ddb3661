import QtQuick
import Vantrope

// Stand-in until the contact views come: an empty list with the public members.
ListView {
	property bool showContactMenu: true
	property string searchBarText

	signal contactSelected(FriendGui contact)
}
