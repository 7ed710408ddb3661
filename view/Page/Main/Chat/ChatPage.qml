pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The chats tab: the conversations on the left, with the new-conversation and group
// forms stacked over them on demand; one conversation view on the right for the
// page's whole life, so that its composer keeps its focus when the list reorders.
AbstractMainPage {
	id: mainItem

	property AccountProxy accounts: AccountProxy {
		id: accountProxy
	}
	property AccountGui account: accountProxy.defaultAccount
	property bool isRegistered: account ? account.core.registrationState === VantropeEnums.RegistrationState.Ok : false
	property var selectedChatGui: null
	property string remoteAddress
	property var remoteChatObj: remoteAddress.length > 0 ? UtilsCpp.getChatForAddress(remoteAddress) : null
	property var remoteChat: remoteChatObj && remoteChatObj.value ? remoteChatObj.value : null

	signal openChatRequested(ChatGui chat)
	signal newChatItemOpen()

	// The left stack's page, read by its object name: Qt 6.4 casts no item to a component's root type.
	readonly property var _listPage: listStackView.currentItem && listStackView.currentItem.objectName === "chatListItem"
	                                 ? listStackView.currentItem : null

	// Only the list page has a "New chat" button; elsewhere the focus stays where it is.
	function forceActiveFocus(reason) {
		if (_listPage)
			_listPage.newChatButton.forceActiveFocus(reason)
	}
	function goToNewChat() {
		if (listStackView.currentItem && listStackView.currentItem.objectName !== "newChatItem")
			listStackView.push(newChatItem)
		newChatItemOpen()
	}
	function _publishCurrentChat() {
		AppCpp.currentChat = visible ? selectedChatGui : null
	}
	function _showCreationFailed() {
		//: "Error"
		UtilsCpp.showInformationPopup(qsTr("info_popup_error_title"),
		                              //: "Chat room creation failed !"
		                              qsTr("info_popup_chatroom_creation_failed"), false)
	}

	noItemButtonText: "New chat"
	emptyListText: "Your conversations"
	emptyListDescription: "Choose a chat on the left, or start a conversation with an extension."
	newItemIconSource: AppIcons.plusCircle
	showDefaultItem: !selectedChatGui
	rightPanelStackView.initialItem: currentChatComp
	rightPanelStackView.visible: !!selectedChatGui

	onNoItemButtonPressed: goToNewChat()
	onVisibleChanged: _publishCurrentChat()
	onRemoteAddressChanged: console.debug(LogCategories.chat, "ChatPage : remote address changed : " + remoteAddress)
	onRemoteChatChanged: {
		if (!remoteChat)
			return
		if (remoteChat.core.state === VantropeEnums.ChatRoomState.Created)
			openChatRequested(remoteChat)
		else if (remoteChat.core.state === VantropeEnums.ChatRoomState.CreationFailed)
			_showCreationFailed()
	}
	onSelectedChatGuiChanged: {
		const page = listStackView.currentItem
		if (selectedChatGui && (!page || page.objectName !== "chatListItem")) {
			if (listStackView.depth > 1)
				listStackView.pop(listStackView.get(0), Control.StackView.Immediate)
			if (listStackView.depth === 0 || listStackView.currentItem.objectName !== "chatListItem")
				listStackView.push(chatListItem, {}, Control.StackView.Immediate)
		}
		_publishCurrentChat()
	}

	Connections {
		id: remoteWatcher
		target: mainItem.remoteChat ? mainItem.remoteChat.core : null
		enabled: !!mainItem.remoteChat
		function onChatRoomStateChanged() {
			const state = mainItem.remoteChat.core.state
			if (state === VantropeEnums.ChatRoomState.CreationPending) {
				//: "Chat room is being created..."
				mainWindow.showLoadingPopup(qsTr("loading_popup_chatroom_creation_pending_message"), false, undefined)
				return
			}
			mainWindow.closeLoadingPopup()
			if (state === VantropeEnums.ChatRoomState.CreationFailed) {
				mainItem._showCreationFailed()
			} else if (state === VantropeEnums.ChatRoomState.Created) {
				console.info(LogCategories.chat, "chat room state Created, open chat in right panel")
				mainItem.selectedChatGui = mainItem.remoteChat
			}
		}
	}

	leftPanelContent: Control.StackView {
		id: listStackView
		objectName: "listStackView"
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(45)
		clip: true
		focus: true
		initialItem: chatListItem
		onActiveFocusChanged: if (activeFocus && currentItem) currentItem.forceActiveFocus()
	}

	Component {
		id: chatListItem
		FocusScope {
			id: listPage
			objectName: "chatListItem"
			property alias listView: chatListView
			property alias newChatButton: newChatButton

			// No placeholder during a search: the list area says whether anything matched.
			Binding {
				target: mainItem
				property: "showDefaultItem"
				value: false
				when: searchBar.text.length > 0
			}
			Connections {
				target: mainItem
				// A list still loading selects it, forced in, when its load ends.
				function onOpenChatRequested(chat) {
					chatListView.chatToSelect = chat
				}
				function onNewChatItemOpen() {
					chatListView.currentIndex = -1
				}
			}

			ColumnLayout {
				anchors.fill: parent
				spacing: 0

				RowLayout {
					Layout.fillWidth: true
					Layout.fillHeight: false
					Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
					spacing: Utils.getSizeWithScreenRatio(16)
					Text {
						Layout.fillWidth: true
						maximumLineCount: 1
						elide: Text.ElideRight
						text: "Chats"
						color: DefaultStyle.main2_700
						font.pixelSize: Typography.h2.pixelSize
						font.weight: Typography.h2.weight
					}
					PopupButton {
						id: chatListMenu
						objectName: "chatListMenu"
						focus: true
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
						popup.x: 0
						//: "Chat option"
						Accessible.name: qsTr("chat_option_acccessibility_label")
						KeyNavigation.right: newChatButton
						KeyNavigation.down: searchBar
						popup.contentItem: IconLabelButton {
							objectName: "markAllAsReadButton"
							width: chatListMenu.popup.width
							focus: visible
							icon.source: AppIcons.checks
							//: "Mark all as read"
							text: qsTr("menu_mark_all_as_read")
							onClicked: {
								chatListView.markAllAsRead()
								chatListMenu.close()
							}
						}
					}
					Button {
						id: newChatButton
						objectName: "newChatButton"
						focus: true
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(116)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
						style: ButtonStyle.main
						icon.source: AppIcons.plusCircle
						icon.width: Utils.getSizeWithScreenRatio(20)
						icon.height: Utils.getSizeWithScreenRatio(20)
						text: "New chat"
						textSize: 13
						//: "New chat"
						Accessible.name: qsTr("new_chat_acccessibility_label")
						KeyNavigation.left: chatListMenu
						KeyNavigation.down: searchBar
						onClicked: {
							console.debug(LogCategories.chat, "[ChatPage]User: create new chat")
							mainItem.goToNewChat()
						}
					}
				}
				SearchBar {
					id: searchBar
					objectName: "chatSearchBar"
					Layout.fillWidth: true
					Layout.topMargin: Utils.getSizeWithScreenRatio(18)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
					focus: true
					//: "Search for a chat"
					placeholderText: qsTr("chat_search_in_history")
					visible: chatListView.count > 0 || text.length > 0
					KeyNavigation.up: newChatButton
					KeyNavigation.down: chatListView
				}
				Item {
					Layout.fillWidth: true
					Layout.fillHeight: true

					ColumnLayout {
						anchors.fill: parent
						anchors.rightMargin: Utils.getSizeWithScreenRatio(39)
						spacing: 0
						Text {
							objectName: "chatListEmptyText"
							Layout.alignment: Qt.AlignHCenter
							Layout.topMargin: Utils.getSizeWithScreenRatio(137)
							visible: chatListView.count === 0 && !chatListView.loading
							//: "No result…"
							text: searchBar.text.length > 0 ? qsTr("list_filter_no_result_found")
							                                //: "No conversation in history"
							                                : qsTr("chat_list_empty_history")
							font.pixelSize: Typography.h4.pixelSize
							font.weight: Typography.h4.weight
						}
						ChatListView {
							id: chatListView
							objectName: "chatListView"
							Layout.fillWidth: true
							Layout.fillHeight: true
							Layout.topMargin: Utils.getSizeWithScreenRatio(39)
							// The application's list stays loaded between visits of the page; until
							// there is one, the list loads its own.
							Binding {
								target: chatListView.chatProxy
								property: "model"
								value: AppCpp.chats
								when: !!AppCpp.chats
							}
							searchBar: searchBar
							Control.ScrollBar.vertical: scrollbar
							onCurrentChatGuiChanged: mainItem.selectedChatGui = currentChatGui
							// Back to the search only from within the page: a reload that ends while the
							// user is in a menu or another page leaves the focus there.
							onResearchDone: if (mainItem.activeFocus) searchBar.forceActiveFocus()
						}
					}
					ScrollBar {
						id: scrollbar
						objectName: "chatListScrollBar"
						anchors.top: parent.top
						anchors.bottom: parent.bottom
						anchors.right: parent.right
						anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
						visible: chatListView.contentHeight > parent.height
						active: visible
						policy: Control.ScrollBar.AsNeeded
					}
				}
			}
		}
	}

	Component {
		id: newChatItem
		FocusScope {
			objectName: "newChatItem"
			width: parent ? parent.width : 0
			height: parent ? parent.height : 0

			ColumnLayout {
				anchors.fill: parent
				spacing: 0
				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(10)
					Button {
						objectName: "newChatBackButton"
						focus: true
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
						style: ButtonStyle.noBackground
						icon.source: AppIcons.leftArrow
						//: "Back"
						Accessible.name: qsTr("back_action")
						KeyNavigation.down: listStackView
						onClicked: {
							listStackView.pop()
							listStackView.forceActiveFocus()
						}
					}
					Text {
						Layout.fillWidth: true
						//: "New conversation"
						text: qsTr("chat_action_start_new_chat")
						color: DefaultStyle.main2_700
						font.pixelSize: Typography.h2m.pixelSize
						font.weight: Typography.h2m.weight
					}
					Item {
						Layout.fillWidth: true
					}
				}
				NewChatForm {
					id: newChatForm
					objectName: "newChatForm"
					Layout.fillWidth: true
					Layout.fillHeight: true
					Layout.rightMargin: Utils.getSizeWithScreenRatio(8)
					Layout.topMargin: Utils.getSizeWithScreenRatio(18)
					startGroupButtonVisible: !!mainItem.account && mainItem.account.core.conferenceFactoryAddress.length > 0
					onGroupCreationRequested: {
						console.info(LogCategories.chat, "groupe call requested")
						listStackView.push(groupChatItem)
					}
					onContactClicked: contact => {
						if (!contact)
							return
						mainItem.remoteAddress = ""
						mainItem.remoteAddress = contact.core.defaultAddress
					}
					onChatDestinationRequested: destination => {
						mainItem.remoteAddress = ""
						mainItem.remoteAddress = destination
					}
				}
			}
		}
	}

	Component {
		id: groupChatItem
		GroupCreationFormLayout {
			id: chatCreationLayout
			objectName: "groupChatItem"
			property var groupChatObj
			property var groupChat: groupChatObj && groupChatObj.value ? groupChatObj.value : null

			function _handleState() {
				const state = groupChat.core.state
				if (state === VantropeEnums.ChatRoomState.Created) {
					mainWindow.closeLoadingPopup()
					mainItem.selectedChatGui = groupChat
				} else if (state === VantropeEnums.ChatRoomState.CreationFailed) {
					mainWindow.closeLoadingPopup()
					//: "Error"
					mainWindow.showInformationPopup(qsTr("information_popup_error_title"),
					                                //: "Creation failed"
					                                qsTr("information_popup_chat_creation_failed_message"), false)
					groupChat.core.lDelete()
				}
			}

			//: "New group"
			formTitle: qsTr("chat_start_group_chat_title")
			//: "Create"
			createGroupButtonText: qsTr("chat_action_start_group_chat")
			Control.StackView.onActivated: addParticipantsLayout.forceActiveFocus()
			onGroupChatChanged: if (groupChat && groupChat.core.state === VantropeEnums.ChatRoomState.Created) _handleState()
			onReturnRequested: {
				listStackView.pop()
				if (listStackView.currentItem)
					listStackView.currentItem.forceActiveFocus()
			}
			onGroupCreationRequested: {
				let valid = true
				if (groupName.text.length === 0) {
					//: "A name must be set for the group"
					groupNameItem.errorMessage = qsTr("group_chat_error_must_have_name")
					valid = false
				}
				if (addParticipantsLayout.selectedParticipantsCount === 0) {
					//: "Error"
					UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
					                              //: "Please select at least one participant"
					                              qsTr("group_chat_error_no_participant"), false)
					valid = false
				}
				if (!mainItem.isRegistered) {
					//: "Error"
					UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
					                              //: "You are not connected"
					                              qsTr("group_call_error_not_connected"), false)
					valid = false
				}
				if (!valid)
					return
				console.info(LogCategories.chat, "Create group chat")
				//: "Chat creation pending…"
				mainWindow.showLoadingPopup(qsTr("chat_creation_in_progress"), true, () => {
					if (chatCreationLayout.groupChat)
						chatCreationLayout.groupChat.core.lDelete()
				})
				groupChatObj = UtilsCpp.createGroupChat(groupName.text, addParticipantsLayout.selectedParticipants)
			}

			Connections {
				target: chatCreationLayout.groupChat ? chatCreationLayout.groupChat.core : null
				enabled: !!chatCreationLayout.groupChat
				function onChatRoomStateChanged() {
					chatCreationLayout._handleState()
				}
			}
		}
	}

	Component {
		id: currentChatComp
		FocusScope {
			objectName: "currentChatPanel"

			Connections {
				target: AppCpp
				function onDefaultAccountChanged() {
					selectedChatView.chat = null
				}
			}
			Connections {
				target: mainItem
				function onSelectedChatGuiChanged() {
					selectedChatView.chat = mainItem.selectedChatGui || null
				}
			}
			Binding {
				target: mainItem
				property: "showDefaultItem"
				value: false
				when: !!selectedChatView.chat && selectedChatView.messagesLoading
			}

			BusyIndicator {
				anchors.centerIn: parent
				visible: !!selectedChatView.chat && !selectedChatView.visible
				width: Utils.getSizeWithScreenRatio(60)
				height: visible ? Utils.getSizeWithScreenRatio(60) : 0
				indicatorColor: DefaultStyle.main1_500_main
			}
			SelectedChatView {
				id: selectedChatView
				objectName: "selectedChatView"
				anchors.fill: parent
				visible: !!chat
				chat: mainItem.selectedChatGui || null
			}
		}
	}
}
