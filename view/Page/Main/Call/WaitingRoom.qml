import QtQuick

// Stand-in for a meeting's waiting room until its own view lands: its public properties only.
Item {
	property var conferenceInfo
	property bool localVideoEnabled: true
	property bool microEnabled: true
	property bool settingsButtonChecked: false
	signal joinConfRequested(string uri)
	signal cancelJoiningRequested
	signal cancelAfterJoinRequested
}
