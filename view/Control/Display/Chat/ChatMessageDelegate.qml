import QtQuick
import Vantrope
import UtilsCpp

// A message row of the timeline: the bubble of its row's message, grouped with the message
// before it by sender, and its requests handed to the timeline.
ChatMessage {
	id: chatMessageDelegate

	required property var modelData
	required property int index
	// The timeline that makes the row. Untyped: naming its type would make the two files depend
	// on each other, which the engine refuses.
	required property var timeline
	// Read for the newest row alone: in the others it would follow every scrolled pixel.
	readonly property bool isFullyVisible: index === 0 && timeline._fullyShown(chatMessageDelegate)
	property ChatMessageGui nextChatMessage: null
	property var previousFromAddress

	// Read without the neighbours' row handles, which only their own delegates make.
	function readNeighbours() {
		nextChatMessage = index > 0 ? timeline._eventLogProxy.getChatMessageAtIndex(index - 1) : null
		previousFromAddress = timeline._eventLogProxy.getFromAddressAtIndex(index + 1)
	}

	// Null while a released delegate waits for its next row.
	chatMessage: modelData ? modelData.core.chatMessageGui : null
	chat: timeline.chat
	searchedTextPart: timeline.filterText
	maxWidth: Math.round(timeline.width * 3 / 4)
	width: timeline.width
	backgroundColor: isRemoteMessage ? DefaultStyle.main2_100 : DefaultStyle.main1_100
	isFirstMessage: !previousFromAddress || chatMessage === null
	                || previousFromAddress !== chatMessage.core.fromAddress
	anchors.right: isRemoteMessage ? undefined : parent ? parent.right : undefined
	// Transparent rather than hidden while the other conversation loads: hiding and showing
	// every bubble's items again cost more than the switch itself.
	opacity: timeline.loading ? 0 : 1

	function bound() {
		readNeighbours()
		if (index === 0) timeline.lastItemVisible = isFullyVisible
	}
	Component.onCompleted: bound()
	// Bound to another row: its index may be the same, its neighbours are not.
	ListView.onReused: bound()
	// Its row's handles go with it: made again if the row shows again.
	ListView.onPooled: {
		resetForReuse()
		timeline._eventLogProxy.releaseHandles(modelData)
	}
	onIndexChanged: readNeighbours()
	onIsFullyVisibleChanged: if (index === 0) timeline.lastItemVisible = isFullyVisible

	onMessageDeletionRequested: timeline._confirmDeletion(chatMessage)
	onMessageEditionRequested: timeline.editMessageRequested(chatMessage)
	onShowReactionsForMessageRequested: timeline.showReactionsForMessageRequested(chatMessage)
	onShowImdnStatusForMessageRequested: timeline.showImdnStatusForMessageRequested(chatMessage)
	onReplyToMessageRequested: timeline.replyToMessageRequested(chatMessage)
	onSearchMessageByIdRequested: id => timeline.searchMessageByIdRequested(id)
	onForwardMessageRequested: timeline.forwardMessageRequested(chatMessage)
	onEndOfVoiceRecordingReached: {
		if (nextChatMessage !== null && nextChatMessage.core.isVoiceRecording)
			timeline.requestAutoPlayVoiceRecording(index - 1)
	}

	Connections {
		target: chatMessageDelegate.timeline
		function onRequestHighlight(indexToHighlight) {
			if (indexToHighlight === chatMessageDelegate.index) chatMessageDelegate.requestHighlight()
		}
		function onRequestAutoPlayVoiceRecording(indexToPlay) {
			if (indexToPlay === chatMessageDelegate.index)
				chatMessageDelegate.requestAutoPlayVoiceRecording()
		}
	}
	Connections {
		target: chatMessageDelegate.chatMessage ? chatMessageDelegate.chatMessage.core : null
		function onIsRetractedChanged() {
			if (!chatMessageDelegate.chatMessage.core.isRetracted
			    || !chatMessageDelegate.chatMessage.core.isOutgoing)
				return
			//: "Deleted"
			UtilsCpp.showInformationPopup(qsTranslate("ChatMessagesListView", "info_toast_deleted_title"),
			                              //: "The message has been deleted"
			                              qsTranslate("ChatMessagesListView", "info_toast_deleted_message"),
			                              true)
		}
	}
}
