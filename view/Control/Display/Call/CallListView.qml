import QtQuick

// Stand-in for the list of current calls until its own view lands: its public properties only.
Item {
	property bool isTransferList: false
	property real contentHeight: 0
}
