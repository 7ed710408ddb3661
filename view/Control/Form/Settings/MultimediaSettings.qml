import QtQuick

// Stand-in for the device settings form until its own view lands: its public properties only.
Item {
	property var call
	property bool forceUpdatingDeviceWithoutSaving: false
}
