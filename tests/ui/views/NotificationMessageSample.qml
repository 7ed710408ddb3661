import QtQuick
import Vantrope

// The window of a received group message whose text runs past two lines.
NotificationReceivedMessage {
	notificationData: ({
		chatRoomName: "design review",
		remoteAddress: "Ann Example",
		isGroupChat: true,
		avatarUri: "Design Review",
		message: "The mock-ups for the new call window are ready; have a look before tomorrow's meeting and "
		         + "leave your remarks in the shared folder."
	})
}
