import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import QtQuick.Templates as T
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// One open conversation: its header, its timeline, the bar of what the next message carries, the
// composer, and a side panel for the conversation's and a message's details.
FocusScope {
	id: mainItem

	property ChatGui chat: null
	property ChatMessageGui chatMessage: null
	property var contactObj: chat ? UtilsCpp.findFriendByAddress(chat.core.peerAddress) : null
	property var contact: contactObj && contactObj.value ? contactObj.value : null
	property alias messagesLoading: chatMessagesListView.loading
	property CallGui call: null
	property alias callHeaderContent: chatHeader
	property bool replyingToMessage: false
	property bool editingMessage: false
	property bool backButtonVisible: false
	property string lastChar: ""
	property AccountGui currentAccount: AppCpp.currentAccount
	property bool showEncryptedInfo: currentAccount !== null && currentAccount.core.vexaServerUrl.length > 0
	                                 && currentAccount.core.conferenceFactoryAddress.length > 0

	readonly property bool _readOnly: chat !== null && chat.core.isReadOnly
	readonly property bool _callButtonShown: !call && !_readOnly
	readonly property bool _videoCallButtonShown: !(chat && chat.core.isGroupChat) && !call
	readonly property bool _detailsButtonShown: !call
	// Beside the details panel the conversation keeps the room its header's buttons need, stacked
	// under the name; a view too narrow for both gives the panel its whole width, as one narrower
	// than the panel does. Counted from the buttons' own rules: hidden with the conversation, the row
	// would measure nothing.
	readonly property real _conversationMinimumWidth: {
		const shown = [[_callButtonShown, callButton], [true, searchInHistoryButton],
		               [_videoCallButtonShown, videoCallButton], [_detailsButtonShown, detailsPanelButton]]
		              .filter(([isShown]) => isShown).map(([, button]) => button.implicitWidth)
		return splitPanel.header.leftPadding + splitPanel.header.rightPadding + chatHeader.Layout.leftMargin
		       + chatHeader.Layout.rightMargin + shown.reduce((sum, width) => sum + width, 0)
		       + (shown.length - 1) * headerActionButtons.spacing
	}
	readonly property bool _panelCovers: detailsPanel.visible
	                                     && width - Utils.getSizeWithScreenRatio(387) - 1 < _conversationMinimumWidth
	// Replies and edits on their way: kept here until the SIP thread says whether they went.
	property var _pendingSends: []

	enum PanelType {
		MessageReactions,
		SharedFiles,
		Medias,
		ImdnStatus,
		ForwardToList,
		ManageParticipants,
		EphemeralSettings,
		None
	}

	signal oneOneCall(bool video)
	signal groupCall()
	signal backButtonPressed()

	onOneOneCall: video => {
		if (!chat && !video)
			return
		if (contact)
			mainWindow.startCallWithContact(contact, video, mainItem) // qmllint disable unqualified
		else
			UtilsCpp.createCall(chat ? chat.core.peerAddress : "", { "localVideoEnabled": video })
	}
	onGroupCall: {
		if (!chat)
			return
		const target = chat
		//: "Start a group call ?"
		mainWindow.showConfirmationLambdaPopup("", qsTr("chat_view_group_call_toast_message"), "", // qmllint disable unqualified
		                                       function (confirmed) {
			                                       if (!confirmed)
				                                       return
			                                       const participants = target.core.participants
			                                       const addresses = []
			                                       // The user is in the list too, and would call herself.
			                                       for (let i = 0; i < participants.length; ++i)
				                                       if (!participants[i].core.isMe)
					                                       addresses.push(participants[i].core.sipAddress)
			                                       UtilsCpp.createGroupCall(target.core.title, addresses)
		                                       })
	}
	onChatChanged: {
		chatMessage = null
		replyingToMessage = false
		editingMessage = false
		_askMentions()
	}
	function _askMentions() {
		if (lastChar === "@")
			participantListPopup.shownFor = chat
	}
	onActiveFocusChanged: {
		if (activeFocus && chat && chatMessagesListView.lastItemVisible)
			chat.core.lMarkAsRead()
	}
	Keys.onPressed: event => {
		event.accepted = false
		if ((event.modifiers & Qt.ControlModifier) && event.key === Qt.Key_F) {
			searchBarLayout.visible = true
			event.accepted = true
		}
	}

	// The title a person reads first, with the peer's user name when it says something more.
	function _headerName() {
		if (!chat)
			return ""
		const title = chat.core.title
		if (chat.core.isGroupChat)
			return title
		const username = UtilsCpp.getUsername(chat.core.peerAddress)
		return username.length === 0 || username === title ? title : title + " (" + username + ")"
	}

	// Sends what the composer holds, in the mode the view is in.
	function _send() {
		const text = messageSender.text
		const filesContents = contents.getAll()
		if (replyingToMessage || editingMessage) {
			// An accidental Enter must not send an empty reply or blank a message for everyone.
			if (text.trim().length === 0 && filesContents.length === 0)
				return
			const editing = !replyingToMessage
			const message = chatMessage
			const target = chat
			let request
			if (!editing) {
				replyingToMessage = false
				request = UtilsCpp.sendReplyMessage(message, target, text, filesContents)
			} else {
				request = UtilsCpp.sendReplaceMessage(message, target, text, filesContents)
				editingMessage = false
			}
			_watchSend(request, {
				           "editing": editing,
				           "message": message,
				           "chat": target,
				           "text": text,
				           "files": _pathsOf(filesContents)
			           })
		} else if (!chat) {
			return
		} else if (filesContents.length === 0) {
			chat.core.lSendTextMessage(text)
		} else {
			chat.core.lSendMessage(text, filesContents)
		}
		contents.clear()
	}
	function _pathsOf(filesContents) {
		const paths = []
		for (let i = 0; i < filesContents.length; ++i)
			paths.push(filesContents[i].core.filePath)
		return paths
	}
	function _watchSend(request, sent) {
		if (!request) {
			// Refused at once: the files are still selected.
			_restoreSend(Object.assign(sent, { "files": [] }))
			return
		}
		contents.clear()
		_pendingSends = _pendingSends.concat([request])
		request.valueChanged.connect(value => {
			_pendingSends = _pendingSends.filter(pending => pending !== request)
			if (value !== true)
				_restoreSend(sent)
		})
	}
	// A reply or edit that did not go: its text, files and mode come back where they were.
	function _restoreSend(sent) {
		if (sent.files.length > 0)
			contents.addFiles(sent.files)
		if (sent.chat !== chat) {
			if (sent.chat && sent.text.length > 0) {
				const draft = sent.chat.core.sendingText
				sent.chat.core.sendingText = draft.length > 0 ? sent.text + "\n" + draft : sent.text
			}
			return
		}
		// After the composer has cleared itself, which it does once the send handler returns; what
		// was typed since stays after it.
		Qt.callLater(() => { // qmllint disable type
			if (sent.chat !== chat)
				return
			const now = messageSender.text
			messageSender.text = now.length > 0 ? sent.text + "\n" + now : sent.text
			messageSender.textArea.cursorPosition = messageSender.text.length
			if (sent.message) {
				chatMessage = sent.message
				editingMessage = sent.editing
				replyingToMessage = !sent.editing
			}
		})
	}

	MouseArea {
		anchors.fill: parent
		onPressed: mainItem.forceActiveFocus()
	}

	RowLayout {
		anchors.fill: parent
		spacing: 0

		MainRightPanel {
			id: splitPanel
			objectName: "splitPanel"
			visible: !mainItem._panelCovers
			// Back from under the panel it covered: the keyboard goes back to the composer, unless the
			// panel is still open beside the conversation and may hold it.
			onVisibleChanged: {
				if (visible && !detailsPanel.visible)
					messageSender.focusTextArea()
			}
			Layout.fillWidth: true
			Layout.fillHeight: true
			panelColor: DefaultStyle.surface
			clip: true
			header.visible: !mainItem.call
			header.leftPadding: Utils.getSizeWithScreenRatio(32)
			header.rightPadding: Utils.getSizeWithScreenRatio(32)
			header.topPadding: Utils.getSizeWithScreenRatio(6)
			header.bottomPadding: Utils.getSizeWithScreenRatio(searchBarLayout.visible ? 3 : 6)

			headerContentItem: ColumnLayout {
				id: chatHeader
				objectName: "chatHeader"
				property real minimumWidthForSwitchintToRowLayout: headerInfos.implicitWidth + headerActionButtons.implicitWidth
				property var useVerticalLayout: width < minimumWidthForSwitchintToRowLayout
				Layout.fillWidth: true
				Layout.leftMargin: mainItem.call ? 0 : Utils.getSizeWithScreenRatio(31)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(41)
				spacing: searchBarLayout.visible ? Utils.getSizeWithScreenRatio(9) : 0

				GridLayout {
					id: chatInfosLayout
					objectName: "chatInfosLayout"
					Layout.fillWidth: true
					rows: 1
					columns: chatHeader.useVerticalLayout ? 1 : children.length

					RowLayout {
						id: headerInfos
						objectName: "headerInfos"
						spacing: Utils.getSizeWithScreenRatio(12)
						// Narrower than its name: the name elides rather than running under the panel.
						Layout.maximumWidth: chatHeader.useVerticalLayout ? chatHeader.width
						                                                  : chatHeader.width - headerActionButtons.implicitWidth

						RoundButton {
							objectName: "backButton"
							visible: mainItem.backButtonVisible
							style: ButtonStyle.noBackground
							icon.source: AppIcons.leftArrow
							//: "Back"
							Accessible.name: qsTranslate("MeetingPage", "back_action")
							onClicked: mainItem.backButtonPressed()
						}
						Avatar {
							objectName: "chatAvatar"
							property var contactObj: mainItem.chat ? UtilsCpp.findFriendByAddress(mainItem.chat.core.peerAddress) : null
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
							contact: contactObj && contactObj.value ? contactObj.value : null
							displayNameVal: mainItem.chat ? mainItem.chat.core.avatarUri : ""
							secured: mainItem.chat !== null && mainItem.chat.core.isSecured
						}
						ColumnLayout {
							Layout.fillWidth: true
							Text {
								id: chatName
								objectName: "chatName"
								Layout.fillWidth: true
								// A long subject elides instead of pushing the buttons under it.
								Layout.preferredWidth: Math.min(implicitWidth, Utils.getSizeWithScreenRatio(400))
								color: DefaultStyle.main2_600
								maximumLineCount: 1
								text: mainItem._headerName()
								font.pixelSize: Typography.h4.pixelSize
								font.weight: Utils.getSizeWithScreenRatio(400)
							}
							RowLayout {
								objectName: "ephemeralLine"
								visible: mainItem.chat !== null && mainItem.chat.core.ephemeralEnabled
								EffectImage {
									imageSource: AppIcons.clockCountDown
									colorizationColor: DefaultStyle.main1_500_main
									Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(14) : 0
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
								}
								Text {
									objectName: "ephemeralTime"
									text: mainItem.chat ? UtilsCpp.getEphemeralFormatedTime(mainItem.chat.core.ephemeralLifetime) : ""
								}
							}
						}
						RowLayout {
							objectName: "unencryptedWarning"
							spacing: Utils.getSizeWithScreenRatio(8)
							visible: mainItem.showEncryptedInfo && mainItem.chat !== null && !mainItem.chat.core.isEncrypted
							EffectImage {
								imageSource: AppIcons.lockSimpleOpen
								colorizationColor: DefaultStyle.warning_700
								Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(14) : 0
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
							}
						}
						EffectImage {
							objectName: "mutedIcon"
							visible: mainItem.chat !== null && mainItem.chat.core.muted
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
							Layout.alignment: Qt.AlignVCenter
							imageSource: AppIcons.bellSlash
							colorizationColor: DefaultStyle.main1_500_main
						}
					}
					Item {
						Layout.fillWidth: true
					}
					RowLayout {
						id: headerActionButtons
						objectName: "headerActionButtons"
						spacing: Utils.getSizeWithScreenRatio(16)

						RoundButton {
							id: callButton
							objectName: "callButton"
							visible: mainItem._callButtonShown
							style: ButtonStyle.noBackground
							icon.source: AppIcons.phone
							//: "Call"
							Accessible.name: qsTranslate("ContactDetail", "contact_call_action")
							onClicked: {
								if (!mainItem.chat)
									return
								if (mainItem.chat.core.isGroupChat)
									mainItem.groupCall()
								else
									mainItem.oneOneCall(false)
							}
						}
						RoundButton {
							id: searchInHistoryButton
							objectName: "searchInHistoryButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.search
							//: "Search in the conversation"
							Accessible.name: qsTr("chat_view_search_accessible_name")
							checkable: true
							onCheckedChanged: searchBarLayout.visible = checked
						}
						RoundButton {
							id: videoCallButton
							objectName: "videoCallButton"
							visible: mainItem._videoCallButtonShown
							style: ButtonStyle.noBackground
							icon.source: AppIcons.videoCamera
							//: "Video call"
							Accessible.name: qsTranslate("ContactDetail", "contact_video_call_action")
							onClicked: mainItem.oneOneCall(true)
						}
						RoundButton {
							id: detailsPanelButton
							objectName: "detailsPanelButton"
							visible: mainItem._detailsButtonShown
							style: ButtonStyle.noBackground
							icon.source: AppIcons.info
							//: "Conversation details"
							Accessible.name: qsTr("chat_view_details_accessible_name")
							checkable: true
							checked: detailsPanel.visible
							Layout.preferredWidth: width
							onCheckedChanged: detailsPanel.visible = checked
						}
					}
				}

				GridLayout {
					id: searchBarLayout
					objectName: "searchBarLayout"
					Layout.fillWidth: true
					visible: false
					rows: 1
					columns: mainItem.call ? 1 : children.length
					columnSpacing: Utils.getSizeWithScreenRatio(50)

					function step(forward) {
						if (chatMessagesListView.filterText !== chatMessagesSearchBar.text)
							chatMessagesListView.filterText = chatMessagesSearchBar.text
						else
							chatMessagesListView.findIndexWithFilter(forward)
					}
					onVisibleChanged: {
						searchInHistoryButton.checked = visible
						if (visible) {
							chatMessagesSearchBar.forceActiveFocus()
						} else {
							chatMessagesSearchBar.clearText()
							chatMessagesListView.filterText = ""
						}
					}
					Connections {
						target: mainItem
						function onChatChanged() { searchBarLayout.visible = false }
					}
					Keys.onPressed: event => {
						event.accepted = false
						if (event.key === Qt.Key_Escape) {
							visible = false
							event.accepted = true
						} else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
							step(!(event.modifiers & Qt.ShiftModifier))
							event.accepted = true
						}
					}

					SearchBar {
						id: chatMessagesSearchBar
						objectName: "chatMessagesSearchBar"
						Layout.fillWidth: true
						Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
						delaySearch: false
						validateOnReturn: false
					}
					RowLayout {
						spacing: Utils.getSizeWithScreenRatio(10)
						RoundButton {
							objectName: "searchUpButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.upArrow
							//: "Previous result"
							Accessible.name: qsTr("chat_view_search_previous_accessible_name")
							onClicked: searchBarLayout.step(false)
						}
						RoundButton {
							objectName: "searchDownButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.downArrow
							//: "Next result"
							Accessible.name: qsTr("chat_view_search_next_accessible_name")
							onClicked: searchBarLayout.step(true)
						}
					}
					RoundButton {
						objectName: "searchCloseButton"
						Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
						visible: !mainItem.call
						style: ButtonStyle.noBackground
						icon.source: AppIcons.closeX
						//: "Close the search"
						Accessible.name: qsTr("chat_view_search_close_accessible_name")
						onClicked: {
							chatMessagesListView.filterText = ""
							searchBarLayout.visible = false
						}
					}
				}
			}

			content: Control.SplitView {
				id: splitView
				objectName: "chatSplitView"
				orientation: Qt.Vertical
				onResizingChanged: if (resizing) messageSender.textAreaHeightSetByUser = true

				handle: Rectangle {
					id: splitViewHandle
					objectName: "splitViewHandle"
					implicitHeight: Utils.getSizeWithScreenRatio(8)
					color: T.SplitHandle.hovered ? DefaultStyle.grey_200 : DefaultStyle.grey_100
					visible: !mainItem._readOnly
					enabled: visible
					// The split view shows its handles itself: a read-only conversation keeps it hidden.
					onVisibleChanged: if (visible && mainItem._readOnly) visible = false
				}

				ColumnLayout {
					spacing: 0
					Control.SplitView.fillHeight: true

					Item {
						id: messageArea
						Layout.fillWidth: true
						Layout.fillHeight: true

						ChatMessagesListView {
							id: chatMessagesListView
							objectName: "chatMessagesListView"
							clip: true
							backgroundColor: splitPanel.panelColor
							chat: mainItem.chat
							anchors.fill: parent
							anchors.leftMargin: Utils.getSizeWithScreenRatio(18)
							anchors.rightMargin: Utils.getSizeWithScreenRatio(18)
							Control.ScrollBar.vertical: scrollbar

							onShowReactionsForMessageRequested: message => {
								mainItem.chatMessage = message
								contentLoader.panelType = SelectedChatView.PanelType.MessageReactions
								detailsPanel.visible = true
							}
							onShowImdnStatusForMessageRequested: message => {
								mainItem.chatMessage = message
								contentLoader.panelType = SelectedChatView.PanelType.ImdnStatus
								detailsPanel.visible = true
							}
							onReplyToMessageRequested: message => {
								mainItem.chatMessage = message
								mainItem.replyingToMessage = true
								if (mainItem.editingMessage)
									mainItem.editingMessage = false
							}
							onForwardMessageRequested: message => {
								mainItem.chatMessage = message
								contentLoader.panelType = SelectedChatView.PanelType.ForwardToList
								detailsPanel.visible = true
								if (mainItem.editingMessage)
									mainItem.editingMessage = false
							}
							onEditMessageRequested: message => {
								mainItem.chatMessage = message
								mainItem.editingMessage = true
								if (mainItem.replyingToMessage)
									mainItem.replyingToMessage = false
								messageSender.text = message.core.text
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
							visible: mainItem.lastChar === "@"
							height: visible ? Math.min(participantInfoList.contentHeight, Utils.getSizeWithScreenRatio(200)) : 0
							anchors.bottom: chatMessagesListView.bottom
							anchors.left: chatMessagesListView.left
							anchors.right: chatMessagesListView.right
							onVisibleChanged: console.debug("participant list visible changed", visible, height)

							background: Item { // qmllint disable deferred-property-id
								anchors.fill: parent
								Rectangle {
									id: participantBg
									color: DefaultStyle.grey_0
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
									color: DefaultStyle.grey_0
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
								chatGui: participantListPopup.shownFor === mainItem.chat ? mainItem.chat : null
								delegateHoverRectangleRadius: Utils.getSizeWithScreenRatio(20)
								onParticipantClicked: username => {
									messageSender.text = messageSender.text + username + " "
									messageSender.textArea.cursorPosition = messageSender.text.length
								}
							}
						}
					}

					Control.Control {
						id: selectedFilesArea
						objectName: "selectedFilesArea"
						visible: contents.count > 0 || mainItem.replyingToMessage || mainItem.editingMessage
						Layout.fillWidth: true
						Layout.preferredHeight: implicitHeight
						topPadding: Utils.getSizeWithScreenRatio(12)
						bottomPadding: Utils.getSizeWithScreenRatio(12)
						leftPadding: Utils.getSizeWithScreenRatio(19)
						rightPadding: Utils.getSizeWithScreenRatio(19)

						ChatMessageContentProxy {
							id: contents
							filterType: ChatMessageContentProxy.FilterContentType.File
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
							onClicked: {
								contents.clear()
								if (mainItem.replyingToMessage) {
									mainItem.replyingToMessage = false
								} else if (mainItem.editingMessage) {
									mainItem.editingMessage = false
									messageSender.text = ""
								}
							}
						}
						background: Item {
							anchors.fill: parent
							Rectangle {
								color: DefaultStyle.grey_0
								border.color: DefaultStyle.main2_100
								border.width: Utils.getSizeWithScreenRatio(2)
								anchors.left: parent.left
								anchors.right: parent.right
								anchors.top: parent.top
								height: parent.height / 2
							}
							Rectangle {
								color: DefaultStyle.grey_0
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
								visible: mainItem.chatMessage !== null && (mainItem.replyingToMessage || mainItem.editingMessage)
								Layout.fillWidth: true
								Text {
									objectName: "replyHeader"
									Layout.fillWidth: true
									Layout.rightMargin: Utils.getSizeWithScreenRatio(40)
									color: DefaultStyle.main2_500_main
									textFormat: Text.RichText
									font.pixelSize: Typography.p3.pixelSize
									font.weight: Typography.p3.weight
									text: mainItem.editingMessage
									      //: "Message beeing edited"
									      ? qsTr("conversation_editing_message_title")
									      : mainItem.chatMessage
									        //: "Reply to %1"
									        ? qsTr("reply_to_label").arg(UtilsCpp.boldTextPart(mainItem.chatMessage.core.fromName,
									                                                           mainItem.chatMessage.core.fromName))
									        : ""
								}
								Text {
									objectName: "replyText"
									Layout.fillWidth: true
									maximumLineCount: 2
									color: DefaultStyle.main2_400
									font.pixelSize: Typography.p3.pixelSize
									font.weight: Typography.p3.weight
									text: mainItem.chatMessage ? mainItem.chatMessage.core.text : ""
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
				}

				ChatDroppableTextArea {
					id: messageSender
					objectName: "messageSender"
					visible: !mainItem._readOnly
					enabled: !mainItem._readOnly
					Control.SplitView.preferredHeight: mainItem._readOnly ? 0 : height
					Control.SplitView.minimumHeight: mainItem._readOnly ? 0 : Utils.getSizeWithScreenRatio(79)
					chat: mainItem.chat
					selectedFilesCount: contents.count
					callOngoing: mainItem.call !== null
					isEditing: mainItem.editingMessage

					onChatChanged: {
						if (chat && text !== chat.core.sendingText) {
							text = chat.core.sendingText
							// Writing goes on where the restored text ends.
							if (textArea)
								textArea.cursorPosition = text.length
						}
					}
					onTextChanged: {
						if (!mainItem.chat)
							return
						if (text.length > 0)
							mainItem.chat.core.lCompose()
						mainItem.lastChar = text.length > 0 ? text.charAt(text.length - 1) : ""
						mainItem._askMentions()
						mainItem.chat.core.sendingText = text
					}
					onSendMessage: mainItem._send()
					onDropped: files => contents.addFiles(files)

					Connections {
						target: mainItem
						function onReplyingToMessageChanged() {
							if (mainItem.replyingToMessage)
								messageSender.focusTextArea()
						}
						function onChatChanged() { messageSender.focusTextArea() }
					}
				}
			}
		}

		Rectangle {
			objectName: "detailsPanelSeparator"
			Layout.fillHeight: true
			Layout.preferredWidth: 1
			color: DefaultStyle.main2_200
			visible: detailsPanel.visible && detailsPanel.width < mainItem.width
		}
		Control.Control {
			id: detailsPanel
			objectName: "detailsPanel"
			visible: false
			Layout.fillHeight: true
			Layout.preferredWidth: mainItem._panelCovers ? mainItem.width : Math.min(Utils.getSizeWithScreenRatio(387), mainItem.width)
			onVisibleChanged: {
				detailsPanelButton.checked = visible
				if (!visible)
					contentLoader.panelType = SelectedChatView.PanelType.None
			}

			background: Rectangle {
				color: DefaultStyle.surface
				anchors.fill: parent
				RoundButton {
					objectName: "detailsPanelCloseButton"
					anchors.top: parent.top
					anchors.left: parent.left
					visible: contentLoader.panelType === SelectedChatView.PanelType.None
					style: ButtonStyle.noBackgroundOrange
					icon.source: AppIcons.leftArrow
					onClicked: detailsPanel.visible = false
				}
			}
			contentItem: Loader { // qmllint disable deferred-property-id
				id: contentLoader
				objectName: "detailsContentLoader"
				property int panelType: SelectedChatView.PanelType.None
				anchors.fill: parent
				anchors.topMargin: Utils.getSizeWithScreenRatio(39)
				anchors.rightMargin: Utils.getSizeWithScreenRatio(15)
				active: detailsPanel.visible
				sourceComponent: panelType === SelectedChatView.PanelType.EphemeralSettings ? ephemeralSettingsComponent
				               : panelType === SelectedChatView.PanelType.MessageReactions ? messageReactionsComponent
				               : panelType === SelectedChatView.PanelType.ImdnStatus ? messageImdnStatusComponent
				               : panelType === SelectedChatView.PanelType.SharedFiles
				                 || panelType === SelectedChatView.PanelType.Medias ? sharedFilesComponent
				               : panelType === SelectedChatView.PanelType.ForwardToList ? forwardToListsComponent
				               : panelType === SelectedChatView.PanelType.ManageParticipants ? manageParticipantsComponent
				               : infoComponent
				Connections {
					target: mainItem
					function onChatChanged() { detailsPanel.visible = false }
				}
			}

			Component {
				id: infoComponent
				ConversationInfos {
					objectName: "conversationInfos"
					chatGui: mainItem.chat
					onEphemeralSettingsRequested: contentLoader.panelType = SelectedChatView.PanelType.EphemeralSettings
					onShowSharedFilesRequested: showMedias => {
						contentLoader.panelType = showMedias ? SelectedChatView.PanelType.Medias
						                                     : SelectedChatView.PanelType.SharedFiles
					}
					onManageParticipantsRequested: contentLoader.panelType = SelectedChatView.PanelType.ManageParticipants
					onOneOneCall: video => mainItem.oneOneCall(video)
					onGroupCall: mainItem.groupCall()
				}
			}
			Component {
				id: messageReactionsComponent
				MessageReactionsInfos {
					objectName: "messageReactionsInfos"
					chatMessageGui: mainItem.chatMessage
					onGoBackRequested: mainItem._closeMessagePanel()
				}
			}
			Component {
				id: messageImdnStatusComponent
				MessageImdnStatusInfos {
					objectName: "messageImdnStatusInfos"
					chatMessageGui: mainItem.chatMessage
					onGoBackRequested: mainItem._closeMessagePanel()
				}
			}
			Component {
				id: sharedFilesComponent
				MessageSharedFilesInfos {
					objectName: "messageSharedFilesInfos"
					readonly property bool medias: contentLoader.panelType === SelectedChatView.PanelType.Medias
					chatGui: mainItem.chat
					showAsSquare: medias
					//: "Shared medias"
					title: medias ? qsTr("shared_medias_title")
					              //: "Shared documents"
					              : qsTr("shared_documents_title")
					filter: medias ? ChatMessageFileProxy.FilterContentType.Medias
					               : ChatMessageFileProxy.FilterContentType.Documents
					onGoBackRequested: contentLoader.panelType = SelectedChatView.PanelType.None
				}
			}
			Component {
				id: manageParticipantsComponent
				ManageParticipants {
					objectName: "manageParticipants"
					chatGui: mainItem.chat
					onDone: contentLoader.panelType = SelectedChatView.PanelType.None
				}
			}
			Component {
				id: ephemeralSettingsComponent
				EphemeralSettings {
					objectName: "ephemeralSettings"
					chatGui: mainItem.chat
					onDone: contentLoader.panelType = SelectedChatView.PanelType.None
				}
			}
			Component {
				id: forwardToListsComponent
				MessageInfosLayout {
					objectName: "forwardToList"
					//: "Forward to…"
					title: qsTr("forward_to_title")
					onGoBackRequested: mainItem._closeMessagePanel()

					ColumnLayout {
						Layout.fillWidth: true
						Layout.fillHeight: true
						spacing: Utils.getSizeWithScreenRatio(31)
						SearchBar {
							id: forwardSearchBar
							objectName: "forwardSearchBar"
							Layout.fillWidth: true
						}
						Flickable {
							id: forwardFlickable
							Layout.fillWidth: true
							Layout.fillHeight: true
							contentWidth: width
							contentHeight: forwardColumn.implicitHeight
							clip: true
							boundsBehavior: Flickable.StopAtBounds
							Control.ScrollBar.vertical: ScrollBar {
								active: forwardFlickable.contentHeight > forwardFlickable.height
							}
							ColumnLayout {
								id: forwardColumn
								anchors.left: parent.left
								anchors.right: parent.right
								spacing: Utils.getSizeWithScreenRatio(8)
								RowLayout {
									Layout.fillWidth: true
									Text {
										//: "Conversations"
										text: qsTr("conversations_title")
										font.pixelSize: Typography.h4.pixelSize
										font.weight: Typography.h4.weight
									}
									Item {
										Layout.fillWidth: true
									}
									RoundButton {
										id: expandChatButton
										objectName: "expandChatButton"
										style: ButtonStyle.noBackground
										checkable: true
										checked: true
										icon.source: checked ? AppIcons.upArrow : AppIcons.downArrow
									}
								}
								ChatListView {
									objectName: "forwardChatList"
									visible: expandChatButton.checked
									searchBar: forwardSearchBar
									Layout.fillWidth: true
									Layout.preferredHeight: contentHeight
									onChatClicked: chat => mainItem._forwardTo(chat)
								}
								AllContactListView {
									id: forwardContactList
									objectName: "forwardContactList"
									property FriendGui selectedFriend: null
									property var chatForSelectedAddressObj: selectedFriend
									                                        ? UtilsCpp.getChatForAddress(selectedFriend.core.defaultAddress)
									                                        : null
									property ChatGui chatForAddress: chatForSelectedAddressObj && chatForSelectedAddressObj.value
									                                 ? chatForSelectedAddressObj.value : null
									Layout.fillWidth: true
									Layout.preferredHeight: contentHeight
									itemsRightMargin: 0
									showActions: false
									showContactMenu: false
									showFavorites: false
									searchBarText: forwardSearchBar.text
									onContactSelected: contact => selectedFriend = contact
									onChatForAddressChanged: if (chatForAddress) mainItem._forwardTo(chatForAddress)
								}
							}
						}
					}
				}
			}
		}
	}

	function _closeMessagePanel() {
		detailsPanel.visible = false
		chatMessage = null
	}
	function _forwardTo(target) {
		UtilsCpp.forwardMessageTo(chatMessage, target)
		chat = target
		detailsPanel.visible = false
	}
}
