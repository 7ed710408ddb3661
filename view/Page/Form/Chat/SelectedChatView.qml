pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import QtQuick.Templates as T
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// One open conversation: its header, its timeline, the bar of what the next message carries, the
// composer, and a side panel for the conversation's and a message's details. This file is the
// frame and the header; the search row, the message area, the sending bar with the composer's
// wiring and the side panel are files of their own beside it, in SelectedChatView/.
FocusScope {
	id: mainItem

	property ChatGui chat: null
	property ChatMessageGui chatMessage: null
	property var contactObj: chat ? UtilsCpp.findFriendByAddress(chat.core.peerAddress) : null
	property var contact: contactObj && contactObj.value ? contactObj.value : null
	property alias messagesLoading: messageArea.loading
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
	readonly property bool _panelCovers: detailsPanel.opened
	                                     && width - Utils.getSizeWithScreenRatio(387) - 1 < _conversationMinimumWidth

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
	}
	onActiveFocusChanged: {
		if (activeFocus && chat && messageArea.messages.lastItemVisible)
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
				if (visible && !detailsPanel.opened)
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
							checked: detailsPanel.opened
							Layout.preferredWidth: width
							onCheckedChanged: detailsPanel.opened = checked
						}
					}
				}

				SelectedChatSearchRow {
					id: searchBarLayout
					Layout.fillWidth: true
					view: mainItem
					messages: messageArea.messages
					onVisibleChanged: searchInHistoryButton.checked = visible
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

					SelectedChatMessageArea {
						id: messageArea
						Layout.fillWidth: true
						Layout.fillHeight: true
						view: mainItem
						details: detailsPanel
						composer: messageSender
						backgroundColor: splitPanel.panelColor
					}
					SelectedChatSendingBar {
						id: sendingBar
						Layout.fillWidth: true
						Layout.preferredHeight: implicitHeight
						view: mainItem
						composer: messageSender
					}
				}

				// Wired to the view by the sending bar.
				ChatDroppableTextArea {
					id: messageSender
					objectName: "messageSender"
					visible: !mainItem._readOnly
					enabled: !mainItem._readOnly
					Control.SplitView.preferredHeight: mainItem._readOnly ? 0 : height
					Control.SplitView.minimumHeight: mainItem._readOnly ? 0 : Utils.getSizeWithScreenRatio(79)
					chat: mainItem.chat
					selectedFilesCount: sendingBar.fileCount
					callOngoing: mainItem.call !== null
					isEditing: mainItem.editingMessage
				}
			}
		}

		SelectedChatDetailsPanel {
			id: detailsPanel
			view: mainItem
			covers: mainItem._panelCovers
			onOpenedChanged: detailsPanelButton.checked = opened
		}
	}
}
