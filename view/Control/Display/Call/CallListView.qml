import QtQuick
import Vantrope

// Stand-in until the calls window's views come: an empty list with the public members.
ListView {
	property bool isTransferList: false
	property string currentRemoteAddress

	signal transferCallToAnotherRequested(CallGui dest)
}
