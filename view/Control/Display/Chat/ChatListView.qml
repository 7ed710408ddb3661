// Not Bound: Qt 6.4 refuses to make a Loader's component inside a Bound delegate.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import CustomControls 1.0
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The current account's conversations, newest activity first, filtered by the attached
// search bar. The current conversation is kept by identifier across reloads, searches,
// re-ordering and removals, since every read of the proxy hands out a new handle.
SearchedListView {
	id: mainItem

	property alias chatProxy: chatProxy
	property ChatGui currentChatGui: null
	property ChatGui chatToSelect: null
	property ChatGui chatToSelectLater: null
	property bool makingResearch: false
	// The conversation list is reloading: a reset of the proxy meanwhile does not end the load.
	property bool _reloading: false
	// Asked for while the list reloads: forced into it once the reload is in, which would take it out.
	property ChatGui _chatToForce: null

	signal markAllAsRead
	signal chatClicked(ChatGui chat)
	signal researchDone

	function selectChat(chatGui, force) {
		let row = chatProxy.findChatIndex(chatGui)
		if (row === -1 && force === true && chatGui) {
			if (chatProxy.addChatInList(chatGui))
				row = chatProxy.findChatIndex(chatGui)
			else
				console.warn("could not add chat in list !")
		}
		currentIndex = row
		currentChatGui = chatProxy.getAt(currentIndex) || null
	}
	// Centres the current row; the target is read from the view, then reached by animation.
	function moveToCurrentItem() {
		if (currentIndex < 0)
			return
		const from = contentY
		positionViewAtIndex(currentIndex, ListView.Center)
		const to = contentY
		if (from === to)
			return
		contentY = from
		scrollAnimation.from = from
		scrollAnimation.to = to
		scrollAnimation.restart()
	}
	// The view hands its current row the focus itself, with no reason of its own: arrows
	// mark the focus as the keyboard's. The view always makes its current row, even one
	// beyond the rows it shows.
	function _focusCurrent(reason) {
		lastFocusByNavigationKeyboard = true
		const row = currentItem
		for (let i = 0; row && i < row.children.length; ++i)
			if (row.children[i].objectName === "chatRowArea")
				row.children[i].forceActiveFocus(reason)
	}
	// A reload is over, whether the proxy was reset or the list changed its rows in place.
	function _afterReset() {
		loading = false
		if (_chatToForce) {
			const chat = _chatToForce
			_chatToForce = null
			chatToSelectLater = null
			selectChat(chat, true)
		} else if (chatToSelectLater) {
			selectChat(chatToSelectLater)
			chatToSelectLater = null
		} else {
			currentChatGui = chatProxy.getAt(currentIndex) || null
			selectChat(currentChatGui)
		}
		researchDone()
	}
	function _afterRowsRemoved() {
		currentChatGui = chatProxy.getAt(currentIndex) || null
	}

	model: ChatProxy {
		id: chatProxy
		filterText: mainItem.searchText
		onFilterTextChanged: {
			mainItem.makingResearch = true
			mainItem.chatToSelectLater = mainItem.currentChatGui
		}
		onModelAboutToBeReset: mainItem.loading = true
		onListAboutToBeReset: {
			mainItem._reloading = true
			mainItem.loading = true
		}
		onModelReset: if (!mainItem._reloading) mainItem._afterReset()
		onListReloaded: {
			mainItem._reloading = false
			mainItem._afterReset()
		}
		onLayoutChanged: {
			if (!mainItem._reloading)
				mainItem.loading = false
			if (mainItem.chatToSelectLater) {
				mainItem.selectChat(mainItem.chatToSelectLater)
				mainItem.chatToSelectLater = null
			} else {
				mainItem.selectChat(mainItem.currentChatGui)
			}
		}
		onRowsRemoved: {
			const kept = mainItem.currentIndex
			mainItem.currentIndex = -1
			mainItem.currentIndex = kept
			// The view applies the removal to its own rows after this handler.
			Qt.callLater(mainItem._afterRowsRemoved) // qmllint disable type
		}
		onChatAdded: chat => mainItem.chatToSelect = chat
	}

	NumberAnimation {
		id: scrollAnimation
		target: mainItem
		property: "contentY"
		duration: 500
		easing.type: Easing.OutExpo
	}
	onResearchDone: makingResearch = false
	// Through the proxy, not the rows: the view makes rows only around the visible ones.
	onMarkAllAsRead: {
		for (let row = 0; row < count; ++row) {
			const chat = chatProxy.getAt(row)
			if (chat)
				chat.core.lMarkAsRead()
		}
	}
	onChatClicked: chat => selectChat(chat)
	onChatToSelectChanged: {
		if (!chatToSelect)
			return
		const chat = chatToSelect
		chatToSelect = null
		if (loading)
			_chatToForce = chat
		else
			selectChat(chat, true)
	}
	onCurrentItemChanged: moveToCurrentItem()
	onCurrentChatGuiChanged: if (currentIndex >= 0) moveToCurrentItem()
	on_CurrentItemYChanged: if (scrollAnimation.running && _currentItemY) moveToCurrentItem()
	onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Up) {
			if (currentIndex > 0) {
				currentIndex = currentIndex - 1
				_focusCurrent(Qt.BacktabFocusReason)
			} else if (searchBar) {
				searchBar.forceActiveFocus(Qt.BacktabFocusReason)
			}
			event.accepted = true
		} else if (event.key === Qt.Key_Down) {
			if (count > 0) {
				currentIndex = Math.min(currentIndex + 1, count - 1)
				_focusCurrent(Qt.TabFocusReason)
			}
			event.accepted = true
		}
	}

	delegate: FocusScope {
		id: chatRow
		required property var modelData
		required property int index
		readonly property ChatGui chat: modelData
		readonly property var chatCore: chat ? chat.core : null
		readonly property var lastMessage: chatCore && chatCore.lastMessage ? chatCore.lastMessage.core : null
		readonly property int unread: chatCore ? chatCore.unreadMessagesCount : 0
		property bool _menuWanted: false
		property bool _menuOpened: false
		property bool _menuFocused: false
		readonly property bool _menuShown: mouseArea.containsMouse || _menuOpened || mouseArea.keyboardFocus || _menuFocused

		signal _menuRequested

		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(63)
		visible: !mainItem.loading
		Accessible.role: Accessible.ListItem

		RowLayout {
			z: 1
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(11)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(11)
			anchors.topMargin: Utils.getSizeWithScreenRatio(9)
			anchors.bottomMargin: Utils.getSizeWithScreenRatio(9)
			spacing: Utils.getSizeWithScreenRatio(10)

			Avatar {
				property var contactObj: chatRow.chatCore ? UtilsCpp.findFriendByAddress(chatRow.chatCore.peerAddress) : null
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				contact: contactObj && contactObj.value ? contactObj.value : null
				displayNameVal: chatRow.chatCore ? chatRow.chatCore.avatarUri : ""
				secured: chatRow.chatCore ? chatRow.chatCore.isSecured : false
				shadowEnabled: false
				asynchronous: false
			}
			ColumnLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(5)
				Text {
					id: friendAddress
					objectName: "chatTitle"
					Layout.fillWidth: true
					maximumLineCount: 1
					textFormat: Text.PlainText
					text: !chatRow.chatCore ? ""
					      : chatRow.chatCore.isGroupChat ? chatRow.chatCore.title
					      : mainItem.nameWithNumber(chatRow.chatCore.title, chatRow.chatCore.peerAddress)
					color: DefaultStyle.main2_800
					font.pixelSize: Typography.p1.pixelSize
					font.weight: chatRow.unread > 0 ? Typography.p2.weight : Typography.p1.weight
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(5)
					readonly property bool showIcons: chatRow.lastMessage !== null && !remoteComposingInfo.visible
					// Made only while shown: a row shows one of these at most, and a list's first frame
					// makes every row it draws.
					component TypeIcon: Loader {
						id: typeIcon
						property url imageSource
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(14)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
						active: visible
						// Named: Qt 6.4 does not wrap an object into a component inside an inline component.
						sourceComponent: Component {
							EffectImage {
								imageSource: typeIcon.imageSource
								fillMode: Image.PreserveAspectFit
								colorizationColor: DefaultStyle.main2_500_main
							}
						}
					}
					TypeIcon {
						objectName: "replyIcon"
						visible: parent.showIcons && chatRow.lastMessage.isReply
						imageSource: AppIcons.reply
					}
					TypeIcon {
						objectName: "forwardIcon"
						visible: parent.showIcons && chatRow.lastMessage.isForward
						imageSource: AppIcons.forward
					}
					TypeIcon {
						objectName: "fileIcon"
						visible: parent.showIcons && chatRow.lastMessage.hasFileContent
						imageSource: AppIcons.paperclip
					}
					TypeIcon {
						objectName: "voiceIcon"
						visible: parent.showIcons && chatRow.lastMessage.isVoiceRecording
						imageSource: AppIcons.waveform
					}
					TypeIcon {
						objectName: "meetingIcon"
						visible: parent.showIcons && chatRow.lastMessage.isCalendarInvite
						imageSource: AppIcons.calendarBlank
					}
					Text {
						id: lastMessageText
						objectName: "lastMessageText"
						// The deletion notice is our own markup; any other summary is the peer's text.
						readonly property bool _notice: chatRow.lastMessage !== null && chatRow.lastMessage.isRetracted
						visible: !remoteComposingInfo.visible
						Layout.fillWidth: true
						maximumLineCount: 1
						textFormat: _notice ? Text.StyledText : Text.PlainText
						text: !chatRow.chatCore ? "" : _notice ? chatRow.lastMessage.text : chatRow.chatCore.lastMessageText
						color: DefaultStyle.main2_400
						font.pixelSize: Typography.p1.pixelSize
						font.weight: chatRow.unread > 0 ? Typography.p2.weight : Typography.p1.weight
					}
					Text {
						id: remoteComposingInfo
						objectName: "remoteComposingInfo"
						readonly property string _writer: chatRow.chatCore ? chatRow.chatCore.composingName : ""
						readonly property string _draft: chatRow.chatCore ? chatRow.chatCore.sendingText : ""
						visible: _writer.length > 0 || _draft.length > 0
						Layout.fillWidth: true
						maximumLineCount: 1
						textFormat: Text.PlainText
						font.pixelSize: Typography.p3.pixelSize
						font.weight: Typography.p3.weight
						font.italic: _draft.length > 0
						text: _writer.length > 0
						      //: "%1 is writing…"
						      ? qsTr("chat_message_is_writing_info").arg(_writer)
						      //: "Draft : %1"
						      : _draft.length > 0 ? qsTr("chat_message_draft_sending_text").arg(_draft) : ""
					}
				}
			}
			ColumnLayout {
				Layout.alignment: Qt.AlignRight
				RowLayout {
					Item {
						Layout.fillWidth: true
					}
					Text {
						objectName: "chatDate"
						readonly property var _date: chatRow.chatCore ? chatRow.chatCore.lastUpdatedTime : undefined
						property string format: chatRow.chatCore && UtilsCpp.isCurrentYear(_date) ? "dd/MM" : "dd/MM/yy"
						text: chatRow.chatCore ? UtilsCpp.formatDate(_date, true, false, format) : ""
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p3.pixelSize
						font.weight: Typography.p3.weight
						font.capitalization: Font.Capitalize
					}
				}
				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(10)
					// Made only while shown, as the type icons.
					component StatusIcon: Loader {
						id: statusIcon
						property url imageSource
						property color colorizationColor: DefaultStyle.main2_400
						Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(14) : 0
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
						active: visible
						sourceComponent: Component {
							EffectImage {
								imageSource: statusIcon.imageSource
								colorizationColor: statusIcon.colorizationColor
							}
						}
					}
					Item {
						Layout.fillWidth: true
					}
					StatusIcon {
						objectName: "ephemeralIcon"
						visible: chatRow.chatCore !== null && chatRow.chatCore.ephemeralEnabled
						imageSource: AppIcons.clockCountDown
					}
					StatusIcon {
						objectName: "notEncryptedIcon"
						visible: chatRow.chatCore !== null && !chatRow.chatCore.isEncrypted && AppCpp.currentAccount !== null
						         && AppCpp.currentAccount.core.vexaServerUrl.length > 0
						         && AppCpp.currentAccount.core.conferenceFactoryAddress.length > 0
						imageSource: AppIcons.lockSimpleOpen
						colorizationColor: DefaultStyle.warning_700
					}
					StatusIcon {
						objectName: "mutedIcon"
						visible: chatRow.chatCore !== null && chatRow.chatCore.muted
						imageSource: AppIcons.bellSlash
					}
					UnreadNotification {
						id: unreadCount
						objectName: "unreadCount"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(14)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
						activeFocusOnTab: false
						focus: false
						unread: chatRow.unread
						//: "%1 chat"
						badgeType: qsTr("chat").arg(friendAddress.text)
					}
					StatusIcon {
						objectName: "deliveryIcon"
						visible: chatRow.lastMessage !== null && !chatRow.lastMessage.isRemoteMessage
						         && chatRow.chatCore.lastMessageState !== VantropeEnums.ChatMessageState.StateIdle
						colorizationColor: DefaultStyle.main1_500_main
						imageSource: {
							switch (chatRow.chatCore ? chatRow.chatCore.lastMessageState : VantropeEnums.ChatMessageState.StateIdle) {
							case VantropeEnums.ChatMessageState.StateDelivered:
								return AppIcons.envelope
							case VantropeEnums.ChatMessageState.StateDeliveredToUser:
								return AppIcons.check
							case VantropeEnums.ChatMessageState.StateNotDelivered:
								return AppIcons.warningCircle
							case VantropeEnums.ChatMessageState.StateDisplayed:
								return AppIcons.checks
							default:
								return ""
							}
						}
					}
				}
			}
			// The menu is made the first time the row shows its button: most rows never do.
			Loader {
				active: chatRow._menuWanted
				visible: chatRow._menuShown
				sourceComponent: PopupButton {
					id: chatroomPopup
					objectName: "chatroomPopup"
					enabled: chatRow._menuShown
					onCheckedChanged: chatRow._menuOpened = checked
					onActiveFocusChanged: chatRow._menuFocused = activeFocus
					Connections {
						target: chatRow
						function on_MenuRequested() {
							chatroomPopup.open()
						}
					}
					popUpTitle: friendAddress.text
					popup.x: 0
					popup.padding: Utils.getSizeWithScreenRatio(10)
					popup.contentItem: ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(5)
						component MenuEntry: IconLabelButton {
							Layout.fillWidth: true
							spacing: Utils.getSizeWithScreenRatio(10)
						}
						component Separator: Rectangle {
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
							color: DefaultStyle.main2_400
						}
						MenuEntry {
							objectName: "muteEntry"
							readonly property bool _muted: chatRow.chatCore !== null && chatRow.chatCore.muted
							//: "Unmute"
							text: _muted ? qsTr("chat_room_unmute")
							      //: "Mute"
							      : qsTr("chat_room_mute")
							icon.source: _muted ? AppIcons.bell : AppIcons.bellSlash
							onClicked: {
								chatRow.chatCore.muted = !_muted
								chatroomPopup.close()
							}
						}
						MenuEntry {
							objectName: "markAsReadEntry"
							visible: chatRow.unread !== 0
							//: "Mark as read"
							text: qsTr("chat_room_mark_as_read")
							icon.source: AppIcons.checks
							onClicked: {
								chatRow.chatCore.lMarkAsRead()
								chatroomPopup.close()
							}
						}
						ColumnLayout {
							spacing: Utils.getSizeWithScreenRatio(5)
							visible: chatRow.chatCore !== null && chatRow.chatCore.isGroupChat && !chatRow.chatCore.isReadOnly
							Separator {}
							MenuEntry {
								objectName: "leaveEntry"
								//: "Leave"
								text: qsTr("chat_room_leave")
								icon.source: AppIcons.trashCan
								onClicked: UtilsCpp.getMainWindow().showConfirmationLambdaPopup( // qmllint disable type
								    //: "Leave the conversation ?"
								    qsTr("chat_list_leave_chat_popup_title"),
								    //: "You will not be able to send or receive messages in this conversation anymore. Do You want to continue ?"
								    qsTr("chat_list_leave_chat_popup_message"), "", confirmed => {
									    if (!confirmed)
										    return
									    chatRow.chatCore.lLeave()
									    chatroomPopup.close()
								    })
							}
						}
						Separator {}
						MenuEntry {
							id: deleteButton
							objectName: "deleteEntry"
							//: "Delete"
							text: qsTr("chat_room_delete")
							icon.source: AppIcons.trashCan
							style: ButtonStyle.hoveredBackgroundRed
							onClicked: UtilsCpp.getMainWindow().showConfirmationLambdaPopup( // qmllint disable type
							    //: "Delete the conversation ?"
							    qsTr("chat_list_delete_chat_popup_title"),
							    //: "This conversation and all its messages will be deleted. Do You want to continue ?"
							    qsTr("chat_list_delete_chat_popup_message"), "", confirmed => {
								    if (!confirmed)
									    return
								    chatRow.chatCore.lDelete()
								    chatroomPopup.close()
							    })
						}
					}
				}
			}
		}

		MouseArea {
			id: mouseArea
			objectName: "chatRowArea"
			property bool keyboardFocus: FocusHelper.keyboardFocus || (activeFocus && mainItem.lastFocusByNavigationKeyboard)
			anchors.fill: parent
			hoverEnabled: true
			acceptedButtons: Qt.LeftButton | Qt.RightButton
			focus: true
			activeFocusOnTab: true
			//: "%1 chat %2"
			Accessible.name: qsTr("focused_chat_accessible_label").arg(friendAddress.text)
			                 //: ": %1 unread messages"
			                 .arg(unreadCount.unread > 0 ? qsTr("unread_messages_accessible_label").arg(unreadCount.unread) : "")
			onContainsMouseChanged: {
				if (containsMouse) {
					mainItem.lastMouseContainsIndex = chatRow.index
					chatRow._menuWanted = true
				}
				else if (mainItem.lastMouseContainsIndex === chatRow.index)
					mainItem.lastMouseContainsIndex = -1
			}
			onKeyboardFocusChanged: {
				if (!keyboardFocus)
					return
				mainItem.currentIndex = chatRow.index
				chatRow._menuWanted = true
			}
			onPressed: {
				mainItem.lastFocusByNavigationKeyboard = false
				forceActiveFocus(Qt.MouseFocusReason)
			}
			onClicked: mouse => {
				if (mouse.button === Qt.RightButton) {
					chatRow._menuWanted = true
					chatRow._menuRequested()
				} else {
					console.debug(LogCategories.chat, "set current", chatRow.index, friendAddress.text)
					mainItem.chatClicked(chatRow.chat)
				}
			}
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return || event.key === Qt.Key_Space)
					mainItem.chatClicked(chatRow.chat)
				event.accepted = false
			}

			Rectangle {
				objectName: "rowHighlight"
				anchors.fill: parent
				opacity: 0.7
				radius: Utils.getSizeWithScreenRatio(8)
				color: mainItem.currentIndex === chatRow.index ? DefaultStyle.main2_200 : DefaultStyle.main2_100
				visible: mainItem.lastMouseContainsIndex === chatRow.index || mainItem.currentIndex === chatRow.index
				         || mouseArea.keyboardFocus
				border.color: DefaultStyle.main2_900
				border.width: mouseArea.keyboardFocus ? Utils.getSizeWithScreenRatio(3) : 0
			}
			Rectangle {
				objectName: "focusRing"
				anchors.fill: parent
				color: "transparent"
				radius: Utils.getSizeWithScreenRatio(8)
				border.color: DefaultStyle.main2_900
				border.width: Utils.getSizeWithScreenRatio(3)
				visible: mouseArea.keyboardFocus
			}
		}
	}
}
