import QtQuick
import Vantrope

// The window of a ringing call, over a call that keeps ringing.
NotificationReceivedCall {
	notificationData: ({
		displayName: "Ann Example",
		call: callObject
	})
	property QtObject callObject: QtObject {
		property QtObject core: QtObject {
			property int state: VantropeEnums.CallState.IncomingReceived
			property int status: 0
			property bool isConference: false
		}
	}
}
