import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// The window of a received message: the conversation, its sender in group
// conversations and the text. A click opens the conversation; the close
// button only dismisses.
IncomingNotification {
	id: mainItem

	readonly property var chat: notificationData && notificationData.chat ? notificationData.chat : null
	readonly property string avatarUri: _text("avatarUri")
	readonly property string chatRoomName: _text("chatRoomName")
	readonly property string remoteAddress: _text("remoteAddress")
	readonly property bool isGroupChat: !!notificationData && !!notificationData.isGroupChat
	readonly property string message: _text("message")

	function _text(key) {
		return notificationData && notificationData[key] ? String(notificationData[key]) : ""
	}

	contentPopup: content

	Connections {
		target: mainItem.chat ? mainItem.chat.core : null
		enabled: !!mainItem.chat
		ignoreUnknownSignals: true
		function onMessageOpen() {
			mainItem.close()
		}
	}

	component MessageContent: Item {
		implicitWidth: row.implicitWidth
		implicitHeight: row.implicitHeight
		MouseArea {
			id: mousearea
			objectName: "notificationClickArea"
			x: -content.leftPadding
			y: -content.topPadding
			width: content.width
			height: content.height
			acceptedButtons: Qt.LeftButton
			onClicked: {
				UtilsCpp.openChat(mainItem.chat)
				mainItem.close()
			}
		}
		Button {
			objectName: "notificationCloseButton"
			x: parent.width + content.rightPadding - width - Utils.getSizeWithScreenRatio(12)
			y: Utils.getSizeWithScreenRatio(9) - content.topPadding
			z: mousearea.z + 1
			width: Utils.getSizeWithScreenRatio(14)
			height: Utils.getSizeWithScreenRatio(14)
			padding: 0
			background: Item {}
			icon.source: AppIcons.closeX
			icon.width: Utils.getSizeWithScreenRatio(14)
			icon.height: Utils.getSizeWithScreenRatio(14)
			contentImageColor: DefaultStyle.grey_0
			actsOnPress: true
			onActivated: mainItem.close()
		}
		RowLayout {
			id: row
			anchors.fill: parent
			spacing: Utils.getSizeWithScreenRatio(14)
			Avatar {
				objectName: "notificationMessageAvatar"
				property var contactObj: UtilsCpp.findFriendByAddress(mainItem.remoteAddress)
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(60)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(60)
				contact: contactObj && contactObj.value ? contactObj.value : null
				displayNameVal: mainItem.avatarUri
			}
			// On the call surface, dark in both themes: the texts keep light colours.
			ColumnLayout {
				spacing: 0
				Layout.fillWidth: true
				Text {
					objectName: "notificationChatRoomName"
					Layout.fillWidth: true
					text: mainItem.chatRoomName
					color: DefaultStyle.callForeground
					maximumLineCount: 1
					font.pixelSize: Typography.h4.pixelSize
					font.weight: Typography.h4.weight
					font.capitalization: Font.Capitalize
				}
				Text {
					objectName: "notificationSender"
					Layout.fillWidth: true
					visible: mainItem.isGroupChat
					text: mainItem.remoteAddress
					color: DefaultStyle.callForeground
					maximumLineCount: 1
					font.pixelSize: Typography.p4.pixelSize
					font.weight: Typography.p4.weight
				}
				Text {
					objectName: "notificationMessage"
					Layout.fillWidth: true
					text: mainItem.message
					color: DefaultStyle.callMutedForeground
					maximumLineCount: 2
					font.pixelSize: Typography.p1s.pixelSize
					font.weight: Typography.p1s.weight
				}
			}
		}
	}

	Popup {
		id: content
		objectName: "notificationMessageContent"
		visible: mainItem.visible
		width: parent.width
		x: 0
		y: 0
		leftPadding: Utils.getSizeWithScreenRatio(18)
		rightPadding: Utils.getSizeWithScreenRatio(18)
		topPadding: Utils.getSizeWithScreenRatio(32)
		bottomPadding: Utils.getSizeWithScreenRatio(18)
		background: Item {
			anchors.fill: parent
			NotificationMark {
				anchors.top: parent.top
				anchors.topMargin: Utils.getSizeWithScreenRatio(9)
				anchors.horizontalCenter: parent.horizontalCenter
			}
		}
		// The click area and the close button lie in the content: the popup's background takes no clicks.
		contentItem: MessageContent {}
	}
}
