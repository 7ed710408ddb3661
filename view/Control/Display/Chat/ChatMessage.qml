import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// One message of a conversation: the sender's name over the first of a run in a group, then
// the bubble with the message's texts. The bubble flashes when a search lands on it.
Control.Control {
	id: mainItem

	property color backgroundColor
	property bool isFirstMessage: false
	property ChatMessageGui chatMessage: null
	property ChatGui chat: null
	property string searchedTextPart: ""
	property string ownReaction: chatMessage ? chatMessage.core.ownReaction : ""
	property bool isRemoteMessage: chatMessage ? chatMessage.core.isRemoteMessage : false
	property bool isFromChatGroup: chatMessage ? chatMessage.core.isFromChatGroup : false
	property bool isReply: chatMessage ? chatMessage.core.isReply : false
	property bool isForward: chatMessage ? chatMessage.core.isForward : false
	property string replyText: chatMessage ? chatMessage.core.replyText : ""
	property string replyMessageId: chatMessage ? chatMessage.core.replyMessageId : ""
	property var msgState: chatMessage ? chatMessage.core.messageState : VantropeEnums.ChatMessageState.StateIdle
	property real maxWidth: parent ? parent.width : Utils.getSizeWithScreenRatio(300)

	signal messageDeletionRequested
	signal messageEditionRequested
	signal showReactionsForMessageRequested
	signal showImdnStatusForMessageRequested
	signal replyToMessageRequested
	signal forwardMessageRequested
	signal endOfVoiceRecordingReached
	signal requestAutoPlayVoiceRecording
	signal searchMessageByIdRequested(string id)

	function requestHighlight() {
		highlightRectangle.opacity = 0.8
		hightlightTimer.start()
	}
	function handleDefaultMouseEvent(event) {}

	hoverEnabled: true
	leftPadding: isRemoteMessage ? Utils.getSizeWithScreenRatio(5) : 0
	background: Item {
		anchors.fill: parent
	}

	Timer {
		id: hightlightTimer
		interval: 1000
		repeat: false
		onTriggered: highlightRectangle.opacity = 0
	}

	// Made at once: the functions above and the list reach the bubble's parts by id.
	contentItem: ColumnLayout { // qmllint disable deferred-property-id
		spacing: Utils.getSizeWithScreenRatio(5)
		Text {
			id: fromNameText
			Layout.alignment: Qt.AlignTop
			Layout.leftMargin: mainItem.isFromChatGroup ? Utils.getSizeWithScreenRatio(9) : 0
			visible: mainItem.isFromChatGroup && mainItem.isRemoteMessage && mainItem.isFirstMessage && !mainItem.isReply
			maximumLineCount: 1
			elide: Text.ElideRight
			textFormat: Text.PlainText
			text: mainItem.chatMessage ? mainItem.chatMessage.core.fromName : ""
			color: DefaultStyle.main2_500_main
			font.pixelSize: Typography.p4.pixelSize
			font.weight: Typography.p4.weight
		}
		Control.Control {
			id: chatBubble
			Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
			Layout.maximumWidth: mainItem.maxWidth
			padding: Utils.getSizeWithScreenRatio(10)
			// The highlight is flashed by id from requestHighlight().
			background: Rectangle { // qmllint disable deferred-property-id
				color: mainItem.backgroundColor
				radius: Utils.getSizeWithScreenRatio(16)
				Rectangle {
					id: highlightRectangle
					anchors.fill: parent
					radius: parent.radius
					color: DefaultStyle.main2_200
					opacity: 0
					Behavior on opacity {
						NumberAnimation {
							duration: 300
						}
					}
				}
			}
			// Its width limit is read by id from the contents.
			contentItem: Column { // qmllint disable deferred-property-id
				id: chatBubbleContent
				readonly property real maxContentWidth: mainItem.maxWidth - chatBubble.leftPadding - chatBubble.rightPadding
				Repeater {
					model: ChatMessageContentProxy {
						filterType: ChatMessageContentProxy.FilterContentType.Text
						chatMessageGui: mainItem.chatMessage
					}
					delegate: ChatTextContent {
						required property var modelData
						// Short texts keep their own width, long ones wrap at the bubble's limit.
						width: Math.min(implicitWidth, chatBubbleContent.maxContentWidth)
						contentGui: modelData
						chatGui: mainItem.chat
						searchedTextPart: mainItem.searchedTextPart
					}
				}
			}
		}
	}
}
