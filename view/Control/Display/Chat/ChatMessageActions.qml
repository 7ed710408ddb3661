pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import ConstantsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The actions beside a message bubble: the options menu and the reactions. Made only while
// the pointer is over the message or one of its pop-ups is open.
RowLayout {
	id: mainItem

	property ChatMessageGui chatMessage: null
	property string ownReaction: ""
	property bool isRemoteMessage: false
	property var msgState: VantropeEnums.ChatMessageState.StateIdle
	property string selectedText: ""
	readonly property bool popupOpened: optionsMenu.popup.visible || emojiButton.popup.visible
	readonly property bool buttonsHovered: optionsMenu.hovered || emojiButton.hovered

	signal showImdnStatusForMessageRequested
	signal messageEditionRequested
	signal replyToMessageRequested
	signal forwardMessageRequested
	signal messageDeletionRequested

	function openOptions() {
		optionsMenu.open()
	}
	function toggleReaction(emoji) {
		if (!chatMessage || emoji.length === 0)
			return
		if (ownReaction === emoji)
			chatMessage.core.lRemoveReaction()
		else
			chatMessage.core.lSendReaction(emoji)
	}

	objectName: "actionsLayout"
	spacing: Utils.getSizeWithScreenRatio(7)
	layoutDirection: isRemoteMessage ? Qt.LeftToRight : Qt.RightToLeft
	PopupButton {
		id: optionsMenu
		objectName: "optionsMenu"
		//: "message options"
		popUpTitle: qsTr("chat_message_options_accessible_name")
		popup.padding: 0
		popup.contentItem: ColumnLayout {
			spacing: 0
			component MenuEntry: IconLabelButton {
				inverseLayout: true
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			}
			readonly property bool _retracted: mainItem.chatMessage !== null && mainItem.chatMessage.core.isRetracted
			MenuEntry {
				objectName: "resendEntry"
				visible: mainItem.msgState === VantropeEnums.ChatMessageState.StateNotDelivered
				//: "Re-send"
				text: qsTr("chat_message_send_again")
				icon.source: AppIcons.chatTeardropText
				// Stays open: the entry goes once the state leaves "not delivered".
				onClicked: mainItem.chatMessage.core.lSend(false)
			}
			MenuEntry {
				objectName: "receptionInfoEntry"
				//: "Reception info"
				text: qsTr("chat_message_reception_info")
				icon.source: AppIcons.chatTeardropText
				onClicked: {
					mainItem.showImdnStatusForMessageRequested()
					optionsMenu.close()
				}
			}
			MenuEntry {
				objectName: "editEntry"
				visible: mainItem.chatMessage !== null && mainItem.chatMessage.core.isEditable
				//: "Edit"
				text: qsTr("menu_edit_chat_message")
				icon.source: AppIcons.pencil
				onClicked: {
					mainItem.messageEditionRequested()
					optionsMenu.close()
				}
			}
			MenuEntry {
				objectName: "replyEntry"
				visible: !parent._retracted
				//: "Reply"
				text: qsTr("chat_message_reply")
				icon.source: AppIcons.reply
				onClicked: {
					mainItem.replyToMessageRequested()
					optionsMenu.close()
				}
			}
			MenuEntry {
				objectName: "copyEntry"
				visible: !parent._retracted
				text: mainItem.selectedText.length > 0
				      //: "Copy selection"
				      ? qsTr("chat_message_copy_selection")
				      //: "Copy"
				      : qsTr("chat_message_copy")
				icon.source: AppIcons.copy
				onClicked: {
					const selection = mainItem.selectedText
					const copied = selection.length > 0 ? selection : mainItem.chatMessage.core.text
					if (UtilsCpp.copyToClipboard(copied))
						//: "Copied"
						UtilsCpp.showInformationPopup(qsTr("chat_message_copied_to_clipboard_title"),
						                              //: "in clipboard"
						                              qsTr("chat_message_copied_to_clipboard_toast"))
					optionsMenu.close()
				}
			}
			MenuEntry {
				objectName: "forwardEntry"
				visible: !parent._retracted
				//: "Forward"
				text: qsTr("chat_message_forward")
				icon.source: AppIcons.forward
				onClicked: {
					mainItem.forwardMessageRequested()
					optionsMenu.close()
				}
			}
			Rectangle {
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
				color: DefaultStyle.main2_400
			}
			MenuEntry {
				objectName: "deleteEntry"
				//: "Delete"
				text: qsTr("chat_message_delete")
				icon.source: AppIcons.trashCan
				style: ButtonStyle.hoveredBackgroundRed
				onClicked: {
					mainItem.messageDeletionRequested()
					optionsMenu.close()
				}
			}
		}
	}
	PopupButton {
		id: emojiButton
		objectName: "emojiButton"
		style: ButtonStyle.noBackground
		icon.source: AppIcons.smiley
		//: "reactions"
		popUpTitle: qsTr("chat_message_reactions_popup_accessible_name")
		// Made at once: the picker closes its own button by id.
		popup.contentItem: RowLayout { // qmllint disable deferred-property-id
			Repeater {
				model: ConstantsCpp.reactionsList
				delegate: Button {
					id: quickReaction
					required property string modelData
					objectName: "quickReaction"
					text: UtilsCpp.encodeEmojiToQmlRichFormat(modelData)
					textFormat: Text.RichText
					// In the colour emoji font: the text font has no emoji and the fallback draws outlines.
					contentItem: Text {
						text: quickReaction.text
						textFormat: Text.RichText
						horizontalAlignment: Text.AlignHCenter
						verticalAlignment: Text.AlignVCenter
						font.family: DefaultStyle.emojiFont
						font.pixelSize: quickReaction.textSize
					}
					background: Rectangle {
						anchors.fill: parent
						color: DefaultStyle.grey_200
						radius: quickReaction.width * 4
						visible: mainItem.ownReaction === quickReaction.modelData
					}
					onClicked: {
						mainItem.toggleReaction(modelData)
						emojiButton.close()
					}
				}
			}
			PopupButton {
				id: emojiPickerButton
				objectName: "emojiPickerButton"
				icon.source: AppIcons.plusCircle
				//: "all emoji"
				popUpTitle: qsTr("chat_message_emoji_picker_accessible_name")
				popup.width: Utils.getSizeWithScreenRatio(393)
				popup.height: Utils.getSizeWithScreenRatio(291)
				popup.contentItem: EmojiPicker {
					onEmojiClicked: emoji => {
						mainItem.toggleReaction(emoji)
						emojiPickerButton.close()
						emojiButton.close()
					}
				}
			}
		}
	}
}
