import QtQuick

// The history with the dial pad open over it.
CallHistoryShot {
	chosen: -1
}
