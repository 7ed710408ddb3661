// Not Bound: Qt 6.4's Loader makes its item in a context of its own, which a component of a Bound file refuses.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// One message of a conversation: the sender's name over the first of a run in a group, the
// forward and reply headers, then the bubble with the contents and a footer of time and state.
// The bubble flashes when a search lands on it.
Control.Control {
	id: mainItem

	property color backgroundColor
	property bool isFirstMessage: false
	property ChatMessageGui chatMessage: null
	property ChatGui chat: null
	property string searchedTextPart: ""
	property string ownReaction: chatMessage ? chatMessage.core.ownReaction : ""
	property bool isRemoteMessage: chatMessage ? chatMessage.core.isRemoteMessage : false
	property bool isFromChatGroup: chatMessage ? chatMessage.core.isFromChatGroup : false
	property bool isReply: chatMessage ? chatMessage.core.isReply : false
	property bool isForward: chatMessage ? chatMessage.core.isForward : false
	property string replyText: chatMessage ? chatMessage.core.replyText : ""
	property string replyMessageId: chatMessage ? chatMessage.core.replyMessageId : ""
	property var msgState: chatMessage ? chatMessage.core.messageState : VantropeEnums.ChatMessageState.StateIdle
	property real maxWidth: parent ? parent.width : Utils.getSizeWithScreenRatio(300)
	// The actions are made the first time they are wanted, then kept: most bubbles never need them.
	property bool _actionsWanted: false
	property bool _actionsPopupOpened: false
	readonly property bool _showsAvatar: isFromChatGroup && isRemoteMessage
	readonly property real _avatarSize: Utils.getSizeWithScreenRatio(26)
	readonly property real _headerMargin: isFromChatGroup ? Utils.getSizeWithScreenRatio(9) + (_showsAvatar ? _avatarSize : 0) : 0
	readonly property bool _hasQuote: isReply && replyText !== ""

	signal messageDeletionRequested
	signal messageEditionRequested
	signal showReactionsForMessageRequested
	signal showImdnStatusForMessageRequested
	signal replyToMessageRequested
	signal forwardMessageRequested
	signal endOfVoiceRecordingReached
	signal requestAutoPlayVoiceRecording
	signal searchMessageByIdRequested(string id)
	signal _optionsMenuRequested

	function requestHighlight() {
		highlightRectangle.opacity = 0.8
		hightlightTimer.start()
	}
	// A bubble kept for another message starts as a new one: no actions made, no highlight.
	function resetForReuse() {
		_actionsWanted = false
		_actionsPopupOpened = false
		hightlightTimer.stop()
		highlightRectangle.opacity = 0
	}
	// A right click in the bubble opens the options menu, made for it when not there yet.
	function handleDefaultMouseEvent(event) {
		if (event.button !== Qt.RightButton)
			return
		openOptionsMenu()
	}
	function openOptionsMenu() {
		_actionsWanted = true
		_optionsMenuRequested()
	}

	onRequestAutoPlayVoiceRecording: chatBubbleContent.requestAutoPlayVoiceRecording()

	hoverEnabled: true
	onHoveredChanged: if (hovered) _actionsWanted = true
	leftPadding: isRemoteMessage ? Utils.getSizeWithScreenRatio(5) : 0
	background: Item {
		anchors.fill: parent
	}

	Timer {
		id: hightlightTimer
		interval: 1000
		repeat: false
		onTriggered: highlightRectangle.opacity = 0
	}

	// Made at once: the functions above and the list reach the bubble's parts by id.
	contentItem: ColumnLayout { // qmllint disable deferred-property-id
		spacing: Utils.getSizeWithScreenRatio(5)
		Text {
			id: fromNameText
			Layout.alignment: Qt.AlignTop
			Layout.leftMargin: mainItem._headerMargin
			visible: mainItem.isFromChatGroup && mainItem.isRemoteMessage && mainItem.isFirstMessage
			         && !mainItem.isReply
			maximumLineCount: 1
			elide: Text.ElideRight
			textFormat: Text.PlainText
			text: mainItem.chatMessage ? mainItem.chatMessage.core.fromName : ""
			color: DefaultStyle.main2_500_main
			font.pixelSize: Typography.p4.pixelSize
			font.weight: Typography.p4.weight
		}
		// The headers, the avatar, the reactions and the footer's rarer parts are made only for a
		// message that has them: a timeline makes and drops bubbles as it scrolls.
		Loader {
			active: mainItem.isForward
			visible: active
			Layout.leftMargin: mainItem._headerMargin
			Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
			sourceComponent: RowLayout {
				spacing: Utils.getSizeWithScreenRatio(8)
				EffectImage {
					imageSource: AppIcons.forward
					colorizationColor: DefaultStyle.main2_500_main
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(12)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(12)
				}
				Text {
					//: "Forwarded"
					text: qsTr("chat_message_forwarded")
					color: DefaultStyle.main2_600
					font.pixelSize: Typography.p4.pixelSize
					font.weight: Typography.p4.weight
				}
			}
		}
		Loader {
			active: mainItem.isReply
			visible: active
			Layout.leftMargin: mainItem._headerMargin
			Layout.fillWidth: true
			sourceComponent: RowLayout {
				layoutDirection: mainItem.isRemoteMessage ? Qt.LeftToRight : Qt.RightToLeft
				ColumnLayout {
					spacing: Utils.getSizeWithScreenRatio(5)
					RowLayout {
						id: replyLabel
						spacing: Utils.getSizeWithScreenRatio(8)
						Layout.fillWidth: false
						Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
						EffectImage {
							imageSource: AppIcons.reply
							colorizationColor: DefaultStyle.main2_500_main
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(12)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(12)
						}
						Text {
							objectName: "replyLabelText"
							readonly property string _to: mainItem.chatMessage ? mainItem.chatMessage.core.repliedToName : ""
							readonly property string _from: mainItem.chatMessage ? mainItem.chatMessage.core.fromName : ""
							Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
							textFormat: Text.PlainText
							color: DefaultStyle.main2_600
							font.pixelSize: Typography.p4.pixelSize
							font.weight: Typography.p4.weight
							text: mainItem.isRemoteMessage
							      //: "%1 replied to %2"
							      ? (_to.length > 0 ? qsTr("chat_message_remote_replied_to").arg(_from).arg(_to)
							                        //: "%1 replied to"
							                        : qsTr("chat_message_remote_replied").arg(_from))
							      //: "You replied to %1"
							      : (_to.length > 0 ? qsTr("chat_message_user_replied_to").arg(_to)
							                        //: "You replied"
							                        : qsTr("chat_message_user_replied"))
						}
					}
					Control.Control {
						id: replyMessage
						objectName: "replyMessage"
						visible: mainItem._hasQuote
						Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
						topPadding: Utils.getSizeWithScreenRatio(12)
						bottomPadding: Utils.getSizeWithScreenRatio(19)
						leftPadding: Utils.getSizeWithScreenRatio(18)
						rightPadding: Utils.getSizeWithScreenRatio(18)
						Layout.preferredWidth: Math.min(implicitWidth, mainItem.maxWidth - (mainItem._showsAvatar ? mainItem._avatarSize : 0))
						background: Rectangle {
							anchors.fill: parent
							color: DefaultStyle.grey_200
							radius: Utils.getSizeWithScreenRatio(16)
							MouseArea {
								anchors.fill: parent
								cursorShape: Qt.PointingHandCursor
								onClicked: mainItem.searchMessageByIdRequested(mainItem.replyMessageId)
								// A click shows the message replied to; so does a screen reader's Press, which
								// Qt lists for the role and runs this function for.
								Accessible.role: Accessible.Button
								//: "Show the message replied to"
								Accessible.name: qsTr("chat_message_show_replied_accessible_name")
								function accessiblePressAction() {
									mainItem.searchMessageByIdRequested(mainItem.replyMessageId)
								}
							}
						}
						contentItem: Text {
							text: mainItem.replyText
							textFormat: Text.PlainText
							wrapMode: Text.Wrap
							color: DefaultStyle.main2_800
							font.pixelSize: Typography.p1.pixelSize
							font.weight: Typography.p1.weight
						}
					}
				}
				Item {
					Layout.fillWidth: true
				}
			}
		}
		RowLayout {
			id: bubbleLayout
			spacing: 0
			z: 1
			layoutDirection: mainItem.isRemoteMessage ? Qt.LeftToRight : Qt.RightToLeft
			Layout.topMargin: mainItem._hasQuote ? -Utils.getSizeWithScreenRatio(20) : 0
			Layout.fillWidth: true
			Loader {
				active: mainItem._showsAvatar
				visible: active
				Layout.preferredWidth: mainItem._avatarSize
				Layout.preferredHeight: mainItem._avatarSize
				Layout.alignment: Qt.AlignTop
				sourceComponent: Avatar {
					_address: mainItem.chatMessage ? mainItem.chatMessage.core.fromAddress : ""
				}
			}
			Item {
				id: bubbleContainer
				// The message as a screen reader knows it, its contents read within: a row named by its
				// sender, whose Press opens the options a right click opens (the actions beside the
				// bubble show under the pointer alone). Not on the bubble, a control, whose role Qt sets
				// again when a reader connects.
				Accessible.role: Accessible.ListItem
				Accessible.name: !mainItem.isRemoteMessage
				                 //: "Your message"
				                 ? qsTr("chat_message_own_accessible_name")
				                 //: "Message from %1"
				                 : qsTr("chat_message_accessible_name").arg(mainItem.chatMessage ? mainItem.chatMessage.core.fromName : "")
				Accessible.onPressAction: mainItem.openOptionsMenu()
				Layout.leftMargin: mainItem.isFromChatGroup ? Utils.getSizeWithScreenRatio(9) : 0
				Layout.preferredWidth: childrenRect.width
				Layout.preferredHeight: childrenRect.height
				Control.Control {
					id: chatBubble
					// The control sizes its content to what the paddings leave: a width set on the content as
					// well fought it, and the layouts inside kept the width of the bubble's first layout.
					width: Math.min(implicitWidth, mainItem.maxWidth)
					topPadding: Utils.getSizeWithScreenRatio(12)
					bottomPadding: Utils.getSizeWithScreenRatio(6)
					leftPadding: Utils.getSizeWithScreenRatio(18)
					rightPadding: Utils.getSizeWithScreenRatio(18)
					spacing: Utils.getSizeWithScreenRatio(2)
					MouseArea {
						id: defaultMouseArea
						anchors.fill: parent
						acceptedButtons: Qt.RightButton
						onClicked: mouse => mainItem.handleDefaultMouseEvent(mouse)
					}
					// The corner squares and the highlight are sized from the bubble.
					background: Item { // qmllint disable deferred-property-id
						objectName: "bubbleBackground"
						anchors.fill: parent
						visible: !chatBubbleContent.isOnlyEmojis
						Rectangle {
							anchors.fill: parent
							color: mainItem.backgroundColor
							radius: Utils.getSizeWithScreenRatio(16)
						}
						Rectangle {
							objectName: "topLeftCorner"
							visible: mainItem.isFirstMessage && mainItem.isRemoteMessage
							anchors.top: parent.top
							anchors.left: parent.left
							width: Utils.getSizeWithScreenRatio(parent.width / 4)
							height: Utils.getSizeWithScreenRatio(parent.height / 4)
							color: mainItem.backgroundColor
						}
						Rectangle {
							objectName: "bottomRightCorner"
							visible: mainItem.isFirstMessage && !mainItem.isRemoteMessage
							anchors.bottom: parent.bottom
							anchors.right: parent.right
							width: Utils.getSizeWithScreenRatio(parent.width / 4)
							height: Utils.getSizeWithScreenRatio(parent.height / 4)
							color: mainItem.backgroundColor
						}
						Rectangle {
							id: highlightRectangle
							objectName: "highlightRectangle"
							anchors.fill: parent
							radius: Utils.getSizeWithScreenRatio(16)
							color: Qt.lighter(mainItem.backgroundColor, 2)
							border.color: mainItem.backgroundColor
							border.width: Utils.getSizeWithScreenRatio(2)
							opacity: 0
							Behavior on opacity {
								NumberAnimation {
									duration: 300
									easing.type: Easing.InOutQuad
								}
							}
						}
					}
					contentItem: ColumnLayout { // qmllint disable deferred-property-id
						spacing: Utils.getSizeWithScreenRatio(5)
						Text {
							id: retractedId
							visible: mainItem.chatMessage !== null && mainItem.chatMessage.core.isRetracted
							Layout.fillWidth: true
							Layout.fillHeight: true
							font: Typography.p1i
							color: DefaultStyle.info_800_main
							// The back end's own notice, not the message's text.
							textFormat: Text.RichText
							text: visible ? mainItem.chatMessage.core.text : ""
						}
						ChatMessageContent {
							id: chatBubbleContent
							Layout.fillWidth: true
							chatGui: mainItem.chat
							chatMessageGui: mainItem.chatMessage
							searchedTextPart: mainItem.searchedTextPart
							// The room the bubble's paddings leave, so that the texts wrap inside the bubble.
							maxWidth: mainItem.maxWidth - chatBubble.leftPadding - chatBubble.rightPadding
							visible: mainItem.chatMessage !== null && !mainItem.chatMessage.core.isRetracted
							onMouseEvent: event => mainItem.handleDefaultMouseEvent(event)
							onEndOfVoiceRecordingReached: mainItem.endOfVoiceRecordingReached()
						}
						RowLayout {
							id: footer
							Layout.preferredHeight: childrenRect.height
							Layout.alignment: mainItem.isRemoteMessage ? Qt.AlignLeft : Qt.AlignRight
							layoutDirection: mainItem.isRemoteMessage ? Qt.RightToLeft : Qt.LeftToRight
							spacing: Utils.getSizeWithScreenRatio(7)
							readonly property bool ephemeral: mainItem.chatMessage !== null
							                                  && mainItem.chatMessage.core.isEphemeral
							// Kept in the row when empty: the row's spacing before the time stays as it was.
							Loader {
								active: footer.ephemeral
								sourceComponent: RowLayout {
									spacing: Utils.getSizeWithScreenRatio(3)
									Text {
										id: ephemeralTime
										text: UtilsCpp.formatDuration(mainItem.chatMessage.core.ephemeralDuration * 1000)
										color: DefaultStyle.main2_500_main
										font.pixelSize: Typography.p3.pixelSize
										font.weight: Typography.p3.weight
									}
									EffectImage {
										imageSource: AppIcons.clockCountDown
										colorizationColor: DefaultStyle.main2_500_main
										Layout.preferredWidth: Utils.getSizeWithScreenRatio(14)
										Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
									}
								}
							}
							RowLayout {
								id: timeLayout
								readonly property bool edited: mainItem.chatMessage !== null && mainItem.chatMessage.core.isEdited
								Layout.alignment: Qt.AlignVCenter
								Layout.preferredHeight: childrenRect.height
								spacing: mainItem.isRemoteMessage && !edited ? 0 : Utils.getSizeWithScreenRatio(5)
								Text {
									visible: timeLayout.edited
									Layout.alignment: Qt.AlignVCenter
									//: "Edited"
									text: qsTr("conversation_message_edited_label")
									color: DefaultStyle.main2_500_main
									font.pixelSize: Typography.p3.pixelSize
									font.weight: Typography.p3.weight
								}
								Text {
									objectName: "messageTime"
									Layout.alignment: Qt.AlignVCenter
									text: mainItem.chatMessage ? UtilsCpp.formatDate(mainItem.chatMessage.core.timestamp, true, false, "dd/MM") : ""
									color: DefaultStyle.main2_500_main
									font.pixelSize: Typography.p3.pixelSize
									font.weight: Typography.p3.weight
								}
								EffectImage {
									id: stateIcon
									objectName: "stateIcon"
									readonly property bool busy: mainItem.msgState === VantropeEnums.ChatMessageState.StateInProgress
									                             || mainItem.msgState === VantropeEnums.ChatMessageState.StateFileTransferInProgress
									visible: !mainItem.isRemoteMessage
									Layout.alignment: Qt.AlignVCenter
									Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(14) : 0
									Layout.preferredHeight: visible ? Utils.getSizeWithScreenRatio(14) : 0
									colorizationColor: DefaultStyle.main1_500_main
									imageSource: {
										switch (mainItem.msgState) {
										case VantropeEnums.ChatMessageState.StateDelivered:
											return AppIcons.envelope
										case VantropeEnums.ChatMessageState.StateDeliveredToUser:
											return AppIcons.check
										case VantropeEnums.ChatMessageState.StateNotDelivered:
											return AppIcons.warningCircle
										case VantropeEnums.ChatMessageState.StateDisplayed:
											return AppIcons.checks
										case VantropeEnums.ChatMessageState.StatePendingDelivery:
										case VantropeEnums.ChatMessageState.StateIdle:
										case VantropeEnums.ChatMessageState.StateQueued:
											return AppIcons.hourglass
										default:
											return ""
										}
									}
									Loader {
										anchors.fill: parent
										active: stateIcon.busy
										sourceComponent: BusyIndicator {}
									}
								}
							}
						}
					}
				}
				// Hung under the bubble, on the edge that faces the middle of the conversation.
				// Made for a message with reactions. The empty frame stands for the pill meanwhile: the
				// container's size counts it, as it counted the hidden pill.
				Loader {
					readonly property real _emptyPill: 2 * Utils.getSizeWithScreenRatio(8)
					width: active ? implicitWidth : _emptyPill
					height: active ? implicitHeight : _emptyPill
					active: mainItem.chatMessage !== null && mainItem.chatMessage.core.reactionsSingleton.length > 0
					anchors.top: chatBubble.bottom
					anchors.topMargin: -Utils.getSizeWithScreenRatio(6)
					// Plain anchors, not restoring bindings: a side that changes with the message
					// (a reused bubble) would restore no anchor and warn.
					anchors.left: mainItem.isRemoteMessage ? undefined : chatBubble.left
					anchors.right: mainItem.isRemoteMessage ? chatBubble.right : undefined
					sourceComponent: Button {
						id: reactionsButton
						objectName: "reactionsButton"
						padding: Utils.getSizeWithScreenRatio(8)
						background: Rectangle {
							color: DefaultStyle.grey_100
							border.color: DefaultStyle.grey_0
							border.width: Utils.getSizeWithScreenRatio(2)
							radius: Utils.getSizeWithScreenRatio(20)
						}
						// Made at once: the pill's visibility reads the repeater's count by id.
						contentItem: RowLayout { // qmllint disable deferred-property-id
							spacing: Utils.getSizeWithScreenRatio(6)
							Repeater {
								id: reactionList
								model: mainItem.chatMessage ? mainItem.chatMessage.core.reactionsSingleton : []
								delegate: RowLayout {
									required property var modelData
									spacing: Utils.getSizeWithScreenRatio(3)
									Text {
										// The body comes from the peer: the helper escapes it before it is drawn.
										text: UtilsCpp.encodeEmojiToQmlRichFormat(parent.modelData.body)
										textFormat: Text.RichText
										font.pixelSize: Utils.getSizeWithScreenRatio(15)
										font.weight: Utils.getSizeWithScreenRatio(400)
									}
									Text {
										visible: parent.modelData.count > 1
										text: String(parent.modelData.count)
										verticalAlignment: Text.AlignBottom
										font.pixelSize: Typography.p4.pixelSize
										font.weight: Typography.p4.weight
									}
								}
							}
						}
						//: "Reactions: %1"
						Accessible.name: qsTr("chat_message_reactions_accessible_name")
						                 .arg((mainItem.chatMessage ? mainItem.chatMessage.core.reactionsSingleton : [])
						                      .map(reaction => reaction.body + " " + reaction.count).join(", "))
						onClicked: mainItem.showReactionsForMessageRequested()
					}
				}
			}
			// Stands next to the bubble: options first, then the reactions.
			Loader {
				id: actionsLoader
				active: mainItem._actionsWanted
				visible: mainItem.hovered || mainItem._actionsPopupOpened
				Layout.leftMargin: Utils.getSizeWithScreenRatio(8)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(8)
				Layout.alignment: Qt.AlignVCenter
				sourceComponent: ChatMessageActions {
					id: actions
					chatMessage: mainItem.chatMessage
					ownReaction: mainItem.ownReaction
					isRemoteMessage: mainItem.isRemoteMessage
					msgState: mainItem.msgState
					selectedText: chatBubbleContent.selectedText
					onShowImdnStatusForMessageRequested: mainItem.showImdnStatusForMessageRequested()
					onMessageEditionRequested: mainItem.messageEditionRequested()
					onReplyToMessageRequested: mainItem.replyToMessageRequested()
					onForwardMessageRequested: mainItem.forwardMessageRequested()
					onMessageDeletionRequested: mainItem.messageDeletionRequested()
					onPopupOpenedChanged: mainItem._actionsPopupOpened = popupOpened
					Connections {
						target: mainItem
						function on_OptionsMenuRequested() {
							actions.openOptions()
						}
					}
				}
			}
			// Keeps the bubble on its sender's side of the row.
			Item {
				Layout.fillWidth: true
			}
		}
	}
}
