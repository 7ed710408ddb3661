import QtQuick

// Stand-in for the new-call and transfer form until its own view lands: its public properties only.
Item {
	property bool startGroupButtonVisible: true
	property bool displayCurrentCalls: false
	property color searchBarColor
	property color searchBarBorderColor
	property real searchBarRightMaring
	property var numPadPopup
	property var searchBar: null
	signal transferDestinationRequested(string destination)
	signal transferCallToAnotherRequested(var dest)
	signal contactClicked(var contact)
}
