import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../../Control/Tool/Helper/utils.js" as Utils
import "../../../../Style/buttonStyle.js" as ButtonStyle

// The conversation view's side panel and the line before it: the conversation's information and
// its pages, a message's reactions or delivery status, or the list a message is forwarded to.
// Nothing is built while it is closed.
RowLayout {
	id: mainItem

	// The conversation view (untyped: naming its type would make the two files depend on each
	// other, which the engine refuses).
	required property var view
	// Whether it takes the view's whole width, the conversation hidden under it.
	property bool covers: false
	// Writing it opens or closes the panel.
	property alias opened: detailsPanel.visible
	// What the open panel shows: a SelectedChatView.PanelType.
	property alias panelType: contentLoader.panelType

	spacing: 0
	Layout.fillWidth: false
	Layout.fillHeight: true

	function _closeMessagePanel() {
		detailsPanel.visible = false
		view.chatMessage = null
	}
	function _forwardTo(target) {
		UtilsCpp.forwardMessageTo(view.chatMessage, target)
		view.chat = target
		detailsPanel.visible = false
	}

	Rectangle {
		objectName: "detailsPanelSeparator"
		Layout.fillHeight: true
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(1)
		color: DefaultStyle.main2_200
		visible: detailsPanel.visible && detailsPanel.width < mainItem.view.width
	}
	Control.Control {
		id: detailsPanel
		objectName: "detailsPanel"
		visible: false
		Layout.fillHeight: true
		Layout.preferredWidth: mainItem.covers ? mainItem.view.width
		                                       : Math.min(Utils.getSizeWithScreenRatio(387), mainItem.view.width)
		onVisibleChanged: {
			if (!visible)
				contentLoader.panelType = SelectedChatView.PanelType.None
		}

		background: Rectangle {
			color: DefaultStyle.surface
			anchors.fill: parent
			RoundButton {
				objectName: "detailsPanelCloseButton"
				//: "Close conversation details"
				Accessible.name: qsTr("chat_view_details_close_accessible_name")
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
				target: mainItem.view
				function onChatChanged() { detailsPanel.visible = false }
			}
		}

		Component {
			id: infoComponent
			ConversationInfos {
				objectName: "conversationInfos"
				chatGui: mainItem.view.chat
				onEphemeralSettingsRequested: contentLoader.panelType = SelectedChatView.PanelType.EphemeralSettings
				onShowSharedFilesRequested: showMedias => {
					contentLoader.panelType = showMedias ? SelectedChatView.PanelType.Medias
					                                     : SelectedChatView.PanelType.SharedFiles
				}
				onManageParticipantsRequested: contentLoader.panelType = SelectedChatView.PanelType.ManageParticipants
				onOneOneCall: video => mainItem.view.oneOneCall(video)
				onGroupCall: mainItem.view.groupCall()
			}
		}
		Component {
			id: messageReactionsComponent
			MessageReactionsInfos {
				objectName: "messageReactionsInfos"
				chatMessageGui: mainItem.view.chatMessage
				onGoBackRequested: mainItem._closeMessagePanel()
			}
		}
		Component {
			id: messageImdnStatusComponent
			MessageImdnStatusInfos {
				objectName: "messageImdnStatusInfos"
				chatMessageGui: mainItem.view.chatMessage
				onGoBackRequested: mainItem._closeMessagePanel()
			}
		}
		Component {
			id: sharedFilesComponent
			MessageSharedFilesInfos {
				objectName: "messageSharedFilesInfos"
				readonly property bool medias: contentLoader.panelType === SelectedChatView.PanelType.Medias
				chatGui: mainItem.view.chat
				showAsSquare: medias
				//: "Shared medias"
				title: medias ? qsTranslate("SelectedChatView", "shared_medias_title")
				              //: "Shared documents"
				              : qsTranslate("SelectedChatView", "shared_documents_title")
				filter: medias ? ChatMessageFileProxy.FilterContentType.Medias
				               : ChatMessageFileProxy.FilterContentType.Documents
				onGoBackRequested: contentLoader.panelType = SelectedChatView.PanelType.None
			}
		}
		Component {
			id: manageParticipantsComponent
			ManageParticipants {
				objectName: "manageParticipants"
				chatGui: mainItem.view.chat
				onDone: contentLoader.panelType = SelectedChatView.PanelType.None
			}
		}
		Component {
			id: ephemeralSettingsComponent
			EphemeralSettings {
				objectName: "ephemeralSettings"
				chatGui: mainItem.view.chat
				onDone: contentLoader.panelType = SelectedChatView.PanelType.None
			}
		}
		Component {
			id: forwardToListsComponent
			MessageInfosLayout {
				objectName: "forwardToList"
				//: "Forward to…"
				title: qsTranslate("SelectedChatView", "forward_to_title")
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
									text: qsTranslate("SelectedChatView", "conversations_title")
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
									Accessible.name: checked
									                 //: "Shrink %1"
									                 ? qsTr("shrink_accessible_name").arg(qsTranslate("SelectedChatView", "conversations_title"))
									                 //: "Expand %1"
									                 : qsTr("expand_accessible_name").arg(qsTranslate("SelectedChatView", "conversations_title"))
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
