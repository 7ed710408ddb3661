import QtQuick

// The history with a missed call chosen and its correspondent's calls on the right.
CallHistoryShot {
	chosen: 1
}
