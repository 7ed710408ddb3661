import QtQuick

// Stand-in for a call's statistics until its own view lands: its public properties only.
Item {
	property var call
}
