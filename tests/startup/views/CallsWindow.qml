import QtQuick

// The calls window as the application makes it, reduced to what it is handed: a call or a meeting.
Window {
	property var call
	property var conferenceInfo
	width: 320
	height: 240
}
