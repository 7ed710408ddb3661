import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../../Control/Tool/Helper/utils.js" as Utils

// The conversation view's message area: the timeline with its scroll bar, and over its bottom the
// conversation's participants while the composer's text ends with "@". The timeline's requests
// on a message become the view's: the message it works on, reply or edit mode, the side panel.
Item {
	id: messageArea

	// The conversation view (untyped: naming its type would make the two files depend on each
	// other, which the engine refuses).
	required property var view
	required property SelectedChatDetailsPanel details
	required property ChatDroppableTextArea composer
	property alias backgroundColor: chatMessagesListView.backgroundColor
	readonly property alias messages: chatMessagesListView
	property alias loading: chatMessagesListView.loading

	// The list is loaded the first time it is asked for in a conversation, and kept while the
	// conversation stays.
	function _askMentions() {
		if (view.lastChar === "@")
			participantListPopup.shownFor = view.chat
	}
	Connections {
		target: messageArea.view
		function onChatChanged() { messageArea._askMentions() }
		function onLastCharChanged() { messageArea._askMentions() }
	}

	ChatMessagesListView {
		id: chatMessagesListView
		objectName: "chatMessagesListView"
		clip: true
		chat: messageArea.view.chat
		anchors.fill: parent
		anchors.leftMargin: Utils.getSizeWithScreenRatio(18)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(18)
		Control.ScrollBar.vertical: scrollbar

		onShowReactionsForMessageRequested: message => {
			messageArea.view.chatMessage = message
			messageArea.details.panelType = SelectedChatView.PanelType.MessageReactions
			messageArea.details.opened = true
		}
		onShowImdnStatusForMessageRequested: message => {
			messageArea.view.chatMessage = message
			messageArea.details.panelType = SelectedChatView.PanelType.ImdnStatus
			messageArea.details.opened = true
		}
		onReplyToMessageRequested: message => {
			messageArea.view.chatMessage = message
			messageArea.view.replyingToMessage = true
			if (messageArea.view.editingMessage)
				messageArea.view.editingMessage = false
		}
		onForwardMessageRequested: message => {
			messageArea.view.chatMessage = message
			messageArea.details.panelType = SelectedChatView.PanelType.ForwardToList
			messageArea.details.opened = true
			if (messageArea.view.editingMessage)
				messageArea.view.editingMessage = false
		}
		onEditMessageRequested: message => {
			messageArea.view.chatMessage = message
			messageArea.view.editingMessage = true
			if (messageArea.view.replyingToMessage)
				messageArea.view.replyingToMessage = false
			messageArea.composer.text = message.core.text
		}
	}
	ScrollBar {
		id: scrollbar
		objectName: "messagesScrollBar"
		visible: chatMessagesListView.contentHeight > messageArea.height
		active: visible
		policy: Control.ScrollBar.AsNeeded
		anchors.top: chatMessagesListView.top
		anchors.bottom: chatMessagesListView.bottom
		anchors.right: messageArea.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(5)
	}
	Control.Control {
		id: participantListPopup
		objectName: "participantListPopup"
		padding: 0
		// The conversation whose participants the list holds: loaded the first time the list
		// is asked for in it and kept while it stays, rather than made at each change of
		// conversation, hidden.
		property ChatGui shownFor: null
		visible: messageArea.view.lastChar === "@"
		height: visible ? Math.min(participantInfoList.contentHeight, Utils.getSizeWithScreenRatio(200)) : 0
		anchors.bottom: chatMessagesListView.bottom
		anchors.left: chatMessagesListView.left
		anchors.right: chatMessagesListView.right
		onVisibleChanged: console.debug(LogCategories.chat, "participant list visible changed", visible, height)

		// The theme's surface, as the house pop-ups are: white in the light theme.
		background: Item { // qmllint disable deferred-property-id
			anchors.fill: parent
			Rectangle {
				id: participantBg
				color: DefaultStyle.surface
				radius: Utils.getSizeWithScreenRatio(20)
				anchors.left: parent.left
				anchors.right: parent.right
				anchors.top: parent.top
				height: parent.height
			}
			MultiEffect {
				anchors.fill: participantBg
				source: participantBg
				shadowEnabled: true
				shadowBlur: 0.5
				shadowColor: DefaultStyle.grey_1000
				shadowOpacity: 0.3
			}
			Rectangle {
				id: bg
				color: DefaultStyle.surface
				anchors.left: parent.left
				anchors.right: parent.right
				anchors.bottom: parent.bottom
				height: parent.height / 2
			}
		}
		contentItem: ParticipantInfoListView { // qmllint disable deferred-property-id
			id: participantInfoList
			objectName: "participantInfoList"
			width: participantListPopup.width
			chatGui: participantListPopup.shownFor === messageArea.view.chat ? messageArea.view.chat : null
			delegateHoverRectangleRadius: Utils.getSizeWithScreenRatio(20)
			onParticipantClicked: username => {
				messageArea.composer.text = messageArea.composer.text + username + " "
				messageArea.composer.textArea.cursorPosition = messageArea.composer.text.length
			}
		}
	}
}
