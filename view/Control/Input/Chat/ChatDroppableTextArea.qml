import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The message composer: the text being written, the files handed to it and the request to send
// go to its embedder; only voice messages are recorded and sent here.
Control.Control {
	id: mainItem

	property string text: ""
	property var textArea
	property int selectedFilesCount: 0
	readonly property bool fileTransferAvailable: SettingsCpp.fileTransferServer.length > 0
	property bool dropEnabled: fileTransferAvailable
	property bool callOngoing: false
	property bool isEditing: false
	property bool textAreaHeightSetByUser: false
	property ChatGui chat: null

	// The composer's and the input field's top and bottom padding: what the text is not.
	// The drop target's state: "hover" while a drag it takes is over the composer.
	property string _dropState: ""
	readonly property real _verticalPadding: topPadding + bottomPadding + 2 * Utils.getSizeWithScreenRatio(12)

	signal sendMessage()
	signal dropped(var files)
	signal focusTextArea()

	function _emitFiles(files) {
		if (!fileTransferAvailable)
			return
		const paths = []
		for (let i = 0; i < files.length; ++i) {
			const url = String(files[i])
			if (url.startsWith("file:"))
				paths.push(Utils.getSystemPathFromUri(url.startsWith("file://") ? url : "file://" + url.slice(5)))
		}
		if (paths.length > 0)
			dropped(paths)
	}
	// The embedder's handlers run inside the emit and still read the unsent text; then it goes.
	function _send() {
		sendMessage()
		textAreaHeightSetByUser = false
		if (textArea)
			textArea.clear()
	}
	// Grows with the text up to 100 high, then the field scrolls; a paste of many lines grows it
	// to that limit at once.
	function _fitHeight(h) {
		const grown = Math.min(h, Utils.getSizeWithScreenRatio(100)) + _verticalPadding
		if (h > height - _verticalPadding && grown > height)
			height = grown
		if (textAreaHeightSetByUser)
			return
		if (h < height - _verticalPadding)
			height = h + _verticalPadding
	}

	// The height the text grows to: a long draft, or the text row coming back, starts there.
	function _restoreHeight() {
		if (textArea)
			height = Math.min(textArea.contentHeight, Utils.getSizeWithScreenRatio(100)) + _verticalPadding
	}

	leftPadding: Utils.getSizeWithScreenRatio(15)
	rightPadding: Utils.getSizeWithScreenRatio(15)
	topPadding: Utils.getSizeWithScreenRatio(16)
	bottomPadding: Utils.getSizeWithScreenRatio(16)

	onTextChanged: {
		if (textArea && textArea.text !== text)
			textArea.text = text
	}
	onFocusTextArea: {
		if (visible && textArea)
			textArea.forceActiveFocus()
	}

	background: Rectangle {
		color: DefaultStyle.grey_100
	}
	contentItem: sendingAreaStackView
	Control.StackView {
		id: sendingAreaStackView
		objectName: "sendingAreaStackView"
		initialItem: textAreaComp
	}

	// A button that explains, while it is disabled and under the pointer, why it is.
	component HintedButton: Item {
		id: hinted
		readonly property alias button: hintedButton
		property alias iconSource: hintedButton.icon.source
		property alias buttonEnabled: hintedButton.enabled
		property string disabledHint
		property string accessibleName
		readonly property bool pointerOver: hintHover.hovered
		readonly property bool hintWanted: hintHover.hovered && !hintedButton.enabled && disabledHint.length > 0
		readonly property bool hintShown: hint.visible
		signal clicked()
		implicitWidth: hintedButton.implicitWidth
		implicitHeight: hintedButton.implicitHeight
		HoverHandler {
			id: hintHover
		}
		BigButton {
			id: hintedButton
			anchors.fill: parent
			style: ButtonStyle.noBackground
			Accessible.name: hinted.accessibleName
			onClicked: hinted.clicked()
		}
		ToolTip {
			id: hint
			parent: hinted
			visible: hinted.hintWanted
			text: hinted.disabledHint
		}
	}

	Component {
		id: textAreaComp
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(16)

			PopupButton {
				id: emojiPickerButton
				objectName: "emojiPickerButton"
				visible: !mainItem.isEditing
				style: ButtonStyle.noBackground
				icon.source: popup.visible ? AppIcons.closeX : AppIcons.smiley
				//: "emoji", in "Open %1 popup" and "Close %1 popup"
				popUpTitle: qsTr("chat_composer_emoji_popup_title")
				popupY: -popup.height
				popup.width: Utils.getSizeWithScreenRatio(393)
				popup.height: Utils.getSizeWithScreenRatio(291)
				popup.contentItem: EmojiPicker {
					id: emojiPicker
					objectName: "emojiPicker"
					editor: sendingTextArea
				}
				Connections {
					target: emojiPickerButton.popup
					function onOpened() { emojiPicker.forceActiveFocus() }
					function onClosed() {
						emojiPicker.clearSearchField()
						if (mainItem.visible)
							sendingTextArea.forceActiveFocus()
					}
				}
			}
			HintedButton {
				objectName: "attachmentButton"
				iconSource: AppIcons.paperclip
				buttonEnabled: mainItem.fileTransferAvailable
				onClicked: fileDialog.open()
				//: "Attach files"
				accessibleName: qsTr("chat_composer_attach_accessible_name")
				//: "Configure a file-sharing service in Settings > Chats to send attachments."
				disabledHint: qsTr("chat_composer_attachments_need_file_sharing_tooltip")
			}
			Item {
				id: sendingControl
				objectName: "sendingControl"
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignVCenter
				Layout.preferredHeight: mainItem.height - mainItem.topPadding - mainItem.bottomPadding
				Rectangle {
					id: inputBackground
					anchors.fill: parent
					radius: Utils.getSizeWithScreenRatio(35)
					color: DefaultStyle.surface
					MouseArea {
						anchors.fill: parent
						cursorShape: Qt.IBeamCursor
						onPressed: sendingTextArea.forceActiveFocus()
					}
				}
				RowLayout {
					anchors.fill: parent
					anchors.leftMargin: Utils.getSizeWithScreenRatio(24)
					anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
					anchors.topMargin: Utils.getSizeWithScreenRatio(12)
					anchors.bottomMargin: Utils.getSizeWithScreenRatio(12)
					Flickable {
						id: sendingAreaFlickable
						Layout.fillHeight: true
						Layout.fillWidth: true
						Layout.alignment: Qt.AlignVCenter
						contentWidth: width
						contentHeight: sendingTextArea.contentHeight
						clip: true
						boundsBehavior: Flickable.StopAtBounds

						function ensureVisible(r) {
							if (contentX >= r.x)
								contentX = r.x
							else if (contentX + width <= r.x + r.width)
								contentX = r.x + r.width - width
							if (contentY >= r.y)
								contentY = r.y
							else if (contentY + height <= r.y + r.height)
								contentY = r.y + r.height - height
						}

						TextArea {
							id: sendingTextArea
							objectName: "sendingTextArea"
							width: sendingAreaFlickable.width
							height: implicitHeight
							// The field's own padding would put the lines off the height the composer fits to.
							topPadding: 0
							bottomPadding: 0
							textFormat: TextEdit.PlainText
							wrapMode: TextEdit.WordWrap
							font.pixelSize: Typography.p1.pixelSize
							font.weight: Typography.p1.weight
							color: DefaultStyle.main2_700
							//: "Say something…"
							placeholderText: qsTr("chat_view_send_area_placeholder_text")
							placeholderTextColor: DefaultStyle.main2_400
							// A text edit is no field for Qt 6.4's screen-reader bridge until it is told so.
							Accessible.role: Accessible.EditableText
							Accessible.name: placeholderText

							Component.onCompleted: {
								mainItem.textArea = sendingTextArea
								text = mainItem.text
								mainItem._restoreHeight()
							}
							onTextChanged: mainItem.text = text
							onContentHeightChanged: mainItem._fitHeight(contentHeight)
							onCursorRectangleChanged: sendingAreaFlickable.ensureVisible(cursorRectangle)
							Keys.onPressed: event => {
								if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
								        && !(event.modifiers & Qt.ShiftModifier)) {
									mainItem._send()
									event.accepted = true
								} else if (event.key === Qt.Key_Tab) {
									const next = recordButton.visible ? recordButton.button
									           : sendMessageButton.visible ? sendMessageButton : null
									if (next)
										next.forceActiveFocus(Qt.TabFocusReason)
									else
										nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
									event.accepted = true
								}
							}
						}
					}
					RowLayout {
						id: stackButton
						spacing: 0
						Layout.preferredHeight: Math.max(recordButton.height, sendMessageButton.height)
						HintedButton {
							id: recordButton
							objectName: "recordButton"
							visible: !mainItem.callOngoing && sendingTextArea.text.length === 0
							         && mainItem.selectedFilesCount === 0 && !mainItem.isEditing
							Layout.preferredWidth: implicitWidth
							iconSource: AppIcons.microphone
							buttonEnabled: !mainItem.callOngoing && mainItem.fileTransferAvailable
							onClicked: sendingAreaStackView.push(voiceMessageRecordComp)
							//: "Record a voice message"
							accessibleName: qsTr("chat_composer_voice_message_accessible_name")
							disabledHint: !mainItem.fileTransferAvailable
							              //: "Configure a file-sharing service in Settings > Chats to send voice messages."
							              ? qsTr("chat_composer_voice_needs_file_sharing_tooltip")
							              //: "Cannot record a message while a call is ongoing"
							              : qsTr("cannot_record_while_in_call_tooltip")
						}
						BigButton {
							id: sendMessageButton
							objectName: "sendMessageButton"
							visible: sendingTextArea.text.length > 0 || mainItem.selectedFilesCount > 0
							Layout.preferredWidth: implicitWidth
							style: ButtonStyle.noBackgroundOrange
							icon.source: mainItem.isEditing ? AppIcons.pencil : AppIcons.paperPlaneRight
							//: "Send"
							Accessible.name: qsTr("chat_composer_send_accessible_name")
							onClicked: mainItem._send()
						}
					}
				}
			}
		}
	}

	Component {
		id: voiceMessageRecordComp
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(16)
			Control.StackView.onRemoved: mainItem._restoreHeight()

			RoundButton {
				objectName: "cancelVoiceButton"
				style: ButtonStyle.player
				shadowEnabled: true
				padding: Utils.getSizeWithScreenRatio(4)
				icon.source: AppIcons.closeX
				icon.width: Utils.getSizeWithScreenRatio(22)
				icon.height: Utils.getSizeWithScreenRatio(22)
				width: Utils.getSizeWithScreenRatio(30)
				Layout.preferredWidth: width
				Layout.preferredHeight: height
				//: "Cancel"
				Accessible.name: qsTranslate("Dialog", "dialog_cancel")
				onClicked: {
					if (voiceMessage.chatMessage && mainItem.chat)
						mainItem.chat.core.lDeleteMessage(voiceMessage.chatMessage)
					sendingAreaStackView.pop()
				}
			}
			ChatAudioContent {
				id: voiceMessage
				objectName: "voiceMessage"
				recording: true
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(48)
				chatMessageContentGui: voiceMessage.chatMessage ? voiceMessage.chatMessage.core.getVoiceRecordingContent() : null
				onHeightChanged: mainItem.height = height + mainItem.topPadding + mainItem.bottomPadding
				onVoiceRecordingMessageCreationRequested: recorderGui => {
					voiceMessage.chatMessageObj = UtilsCpp.createVoiceRecordingMessage(recorderGui, mainItem.chat)
				}
				onChatMessageChanged: {
					if (sendButton.sendVoiceRecordingOnCreated && voiceMessage.chatMessage) {
						voiceMessage.chatMessage.core.lSend()
						sendButton.sendVoiceRecordingOnCreated = false
						sendingAreaStackView.pop()
					}
				}
			}
			BigButton {
				id: sendButton
				property bool sendVoiceRecordingOnCreated: false
				objectName: "sendVoiceButton"
				style: ButtonStyle.noBackgroundOrange
				icon.source: AppIcons.paperPlaneRight
				icon.width: Utils.getSizeWithScreenRatio(22)
				icon.height: Utils.getSizeWithScreenRatio(22)
				Accessible.name: qsTr("chat_composer_send_accessible_name")
				onClicked: {
					if (voiceMessage.chatMessage) {
						voiceMessage.chatMessage.core.lSend()
						sendingAreaStackView.pop()
					} else if (!sendVoiceRecordingOnCreated) {
						sendVoiceRecordingOnCreated = true
						voiceMessage.stopRecording()
					}
				}
			}
		}
	}

	Rectangle {
		id: hoverContent
		parent: mainItem
		anchors.fill: parent
		z: 1
		color: DefaultStyle.main2_0
		radius: Utils.getSizeWithScreenRatio(20)
		objectName: "hoverContent"
		visible: mainItem._dropState === "hover"
		EffectImage {
			anchors.centerIn: parent
			imageSource: AppIcons.filePlus
			width: Utils.getSizeWithScreenRatio(37)
			height: Utils.getSizeWithScreenRatio(37)
			colorizationColor: DefaultStyle.main2_500_main
		}
		DashRectangle {
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(20)
			color: DefaultStyle.main2_500_main
		}
	}
	Loader {
		id: dropLoader
		parent: mainItem
		anchors.fill: parent
		z: 2
		active: mainItem.dropEnabled
		onActiveChanged: mainItem._dropState = ""
		sourceComponent: DropArea {
			objectName: "dropArea"
			keys: ["text/uri-list"]
			onEntered: mainItem._dropState = "hover"
			onExited: mainItem._dropState = ""
			onDropped: drop => {
				mainItem._dropState = ""
				if (drop.hasUrls)
					mainItem._emitFiles(drop.urls)
			}
		}
	}

	FileDialog {
		id: fileDialog
		fileMode: FileDialog.OpenFiles
		onAccepted: mainItem._emitFiles(selectedFiles)
	}
}
