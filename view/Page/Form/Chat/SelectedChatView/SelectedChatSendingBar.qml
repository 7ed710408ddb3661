pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../../Control/Tool/Helper/utils.js" as Utils
import "../../../../Style/buttonStyle.js" as ButtonStyle

// The conversation view's sending side: the bar above the composer with the files chosen for
// the next message and the message replied to or edited, and the composer's wiring: each
// conversation's unsent text, the composing report, and what a send carries in each mode.
Control.Control {
	id: selectedFilesArea

	// The conversation view (untyped: naming its type would make the two files depend on each
	// other, which the engine refuses).
	required property var view
	required property ChatDroppableTextArea composer
	readonly property alias fileCount: contents.count

	objectName: "selectedFilesArea"
	visible: contents.count > 0 || view.replyingToMessage || view.editingMessage
	topPadding: Utils.getSizeWithScreenRatio(12)
	bottomPadding: Utils.getSizeWithScreenRatio(12)
	leftPadding: Utils.getSizeWithScreenRatio(19)
	rightPadding: Utils.getSizeWithScreenRatio(19)

	// Sends what the composer holds in the mode the view is in; the mode ends once something went.
	function _send() {
		if (sendFlow.send(composer.text, view.replyingToMessage, view.editingMessage, view.chatMessage)) {
			view.replyingToMessage = false
			view.editingMessage = false
		}
	}

	// The conversation's unsent text comes into the composer; writing goes on where it ends.
	function _restoreDraft() {
		if (composer.chat && composer.text !== composer.chat.core.sendingText) {
			composer.text = composer.chat.core.sendingText
			if (composer.textArea)
				composer.textArea.cursorPosition = composer.text.length
		}
	}
	// Every change of the text counts, whatever caused it.
	function _followText() {
		const text = composer.text
		if (!view.chat)
			return
		if (text.length > 0)
			view.chat.core.lCompose()
		view.lastChar = text.length > 0 ? text.charAt(text.length - 1) : ""
		view.chat.core.sendingText = text
	}
	// Connected once the view is complete: the conversation it was made with comes in then.
	Component.onCompleted: _restoreDraft()
	Connections {
		target: selectedFilesArea.composer
		function onChatChanged() { selectedFilesArea._restoreDraft() }
		function onTextChanged() { selectedFilesArea._followText() }
		function onSendMessage() { selectedFilesArea._send() }
		function onDropped(files) { contents.addFiles(files) }
	}
	Connections {
		target: selectedFilesArea.view
		function onReplyingToMessageChanged() {
			if (selectedFilesArea.view.replyingToMessage)
				selectedFilesArea.composer.focusTextArea()
		}
		function onChatChanged() { selectedFilesArea.composer.focusTextArea() }
	}

	ChatMessageContentProxy {
		id: contents
		filterType: ChatMessageContentProxy.FilterContentType.File
	}
	ChatSendFlow {
		id: sendFlow
		objectName: "sendFlow"
		chat: selectedFilesArea.view.chat
		files: contents
		// A reply or an edit that did not go: its text, before what was written since, and its mode.
		onRestoreRequested: (text, message, editing) => {
			const composer = selectedFilesArea.composer
			composer.text = withDraft(text, composer.text)
			composer.textArea.cursorPosition = composer.text.length
			if (message) {
				selectedFilesArea.view.chatMessage = message
				selectedFilesArea.view.editingMessage = editing
				selectedFilesArea.view.replyingToMessage = !editing
			}
		}
	}

	Button {
		objectName: "selectedFilesCloseButton"
		anchors.top: parent.top
		anchors.right: parent.right
		anchors.topMargin: selectedFilesArea.topPadding
		anchors.rightMargin: selectedFilesArea.rightPadding
		z: 1
		style: ButtonStyle.noBackground
		icon.source: AppIcons.closeX
		Accessible.name: selectedFilesArea.view.replyingToMessage
		                 //: "Cancel the reply"
		                 ? qsTr("chat_view_reply_cancel_accessible_name")
		                 : selectedFilesArea.view.editingMessage
		                   //: "Cancel the edit"
		                   ? qsTr("chat_view_edit_cancel_accessible_name")
		                   //: "Remove the files"
		                   : qsTr("chat_view_files_remove_accessible_name")
		onClicked: {
			contents.clear()
			if (selectedFilesArea.view.replyingToMessage) {
				selectedFilesArea.view.replyingToMessage = false
			} else if (selectedFilesArea.view.editingMessage) {
				selectedFilesArea.view.editingMessage = false
				selectedFilesArea.composer.text = ""
			}
		}
	}
	// The theme's surface, as the composer's field below is: white in the light theme.
	background: Item {
		anchors.fill: parent
		Rectangle {
			color: DefaultStyle.surface
			border.color: DefaultStyle.main2_100
			border.width: Utils.getSizeWithScreenRatio(2)
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.top: parent.top
			height: parent.height / 2
		}
		Rectangle {
			color: DefaultStyle.surface
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.bottom: parent.bottom
			height: 2 * parent.height / 3
		}
	}
	contentItem: ColumnLayout { // qmllint disable deferred-property-id
		spacing: Utils.getSizeWithScreenRatio(5)
		ColumnLayout {
			id: replyLayout
			objectName: "replyLayout"
			spacing: 0
			visible: selectedFilesArea.view.chatMessage !== null
			         && (selectedFilesArea.view.replyingToMessage || selectedFilesArea.view.editingMessage)
			Layout.fillWidth: true
			Text {
				objectName: "replyHeader"
				readonly property var _view: selectedFilesArea.view
				Layout.fillWidth: true
				Layout.rightMargin: Utils.getSizeWithScreenRatio(40)
				color: DefaultStyle.main2_500_main
				textFormat: Text.RichText
				font.pixelSize: Typography.p3.pixelSize
				font.weight: Typography.p3.weight
				text: _view.editingMessage
				      //: "Message beeing edited"
				      ? qsTranslate("SelectedChatView", "conversation_editing_message_title")
				      : _view.chatMessage
				        //: "Reply to %1"
				        ? qsTranslate("SelectedChatView", "reply_to_label")
				          .arg(UtilsCpp.boldTextPart(_view.chatMessage.core.fromName, _view.chatMessage.core.fromName))
				        : ""
			}
			Text {
				objectName: "replyText"
				Layout.fillWidth: true
				maximumLineCount: 2
				color: DefaultStyle.main2_400
				font.pixelSize: Typography.p3.pixelSize
				font.weight: Typography.p3.weight
				text: selectedFilesArea.view.chatMessage ? selectedFilesArea.view.chatMessage.core.text : ""
			}
		}
		Rectangle {
			objectName: "selectedFilesSeparator"
			Layout.fillWidth: true
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
			color: DefaultStyle.main2_300
			visible: replyLayout.visible && selectedFiles.visible
		}
		ListView {
			id: selectedFiles
			objectName: "selectedFiles"
			visible: count > 0
			Layout.fillWidth: true
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(104)
			orientation: ListView.Horizontal
			spacing: Utils.getSizeWithScreenRatio(16)
			clip: true
			model: contents
			Control.ScrollBar.horizontal: selectedFilesScrollbar
			delegate: Item {
				id: fileTile
				required property var modelData
				width: Utils.getSizeWithScreenRatio(80)
				height: Utils.getSizeWithScreenRatio(80)
				FileView {
					contentGui: fileTile.modelData
					width: Utils.getSizeWithScreenRatio(69)
					height: Utils.getSizeWithScreenRatio(69)
					anchors.left: parent.left
					anchors.bottom: parent.bottom
				}
				RoundButton {
					objectName: "removeFileButton"
					anchors.top: parent.top
					anchors.right: parent.right
					icon.source: AppIcons.closeX
					icon.width: Utils.getSizeWithScreenRatio(12)
					icon.height: Utils.getSizeWithScreenRatio(12)
					style: ButtonStyle.numericPad
					shadowEnabled: true
					padding: Utils.getSizeWithScreenRatio(3)
					//: "Remove %1"
					Accessible.name: qsTr("chat_view_file_remove_accessible_name").arg(fileTile.modelData.core.name)
					onClicked: contents.removeContent(fileTile.modelData)
				}
			}
		}
	}
	ScrollBar {
		id: selectedFilesScrollbar
		active: true
		visible: selectedFiles.visible && selectedFiles.contentWidth > selectedFiles.width
		orientation: Qt.Horizontal
		anchors.bottom: parent.bottom
		anchors.left: parent.left
		anchors.right: parent.right
	}
}
