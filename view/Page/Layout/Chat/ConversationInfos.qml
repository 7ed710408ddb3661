import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import CustomControls 1.0
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The details of an open conversation: who it is with, the quick actions, the
// participants of a group, its shared files and the actions on the conversation.
ColumnLayout {
	id: mainItem

	property ChatGui chatGui: null
	property var contactObj: chatGui ? UtilsCpp.findFriendByAddress(chatGui.core.peerAddress) : null
	property var contact: contactObj && contactObj.value ? contactObj.value : null
	property bool isAppFriend: !!contact && contact.core.isAppFriend
	property bool isGroup: !!chatGui && chatGui.core.isGroupChat

	signal ephemeralSettingsRequested()
	signal showSharedFilesRequested(bool showMedias)
	signal manageParticipantsRequested()
	signal oneOneCall(bool video)
	signal groupCall()

	spacing: 0

	// The calls window shows the conversation too, but the contact pages live in the main window.
	function _contactsWindow() {
		return typeof mainWindow !== "undefined" && mainWindow.displayContactPage ? mainWindow : UtilsCpp.getMainWindow()
	}

	Avatar {
		id: avatar
		objectName: "conversationAvatar"
		Layout.alignment: Qt.AlignHCenter
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(100)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
		contact: mainItem.contact
		displayNameVal: mainItem.chatGui ? mainItem.chatGui.core.avatarUri : ""
		secured: !!mainItem.chatGui && mainItem.chatGui.core.isSecured

		PopupButton {
			id: debugButton
			objectName: "chatRoomAddressButton"
			//: "Conversation address"
			popUpTitle: qsTr("chat_room_address_accessible_name")
			z: avatar.z + 1
			anchors.top: parent.top
			anchors.right: parent.right
			icon.source: ""
			hoverEnabled: false
			// Hidden until it is opened or reached by the keyboard.
			opacity: popup.opened || activeFocus ? 1 : 0
			MouseArea {
				objectName: "chatRoomAddressArea"
				z: debugButton.z + 1
				anchors.fill: parent
				acceptedButtons: Qt.LeftButton | Qt.RightButton
				onPressAndHold: mouse => {
					if (mouse.button === Qt.RightButton) debugButton.popup.open()
				}
			}
			// Made at once: the copy button reads the address text's id.
			popup.contentItem: RowLayout { // qmllint disable deferred-property-id
				Text {
					id: chatRoomAddress
					objectName: "chatRoomAddressText"
					text: mainItem.chatGui ? mainItem.chatGui.core.chatRoomAddress : ""
				}
				SmallButton {
					objectName: "copyChatRoomAddressButton"
					//: "Copy the conversation address"
					Accessible.name: qsTr("chat_room_address_copy_accessible_name")
					icon.source: AppIcons.copy
					style: ButtonStyle.noBackground
					onClicked: {
						UtilsCpp.copyToClipboard(chatRoomAddress.text)
						debugButton.close()
					}
				}
			}
		}
	}

	Component {
		id: oneOneTitleContent
		Text {
			objectName: "conversationTitle"
			text: mainItem.chatGui ? mainItem.chatGui.core.title : ""
			font: Typography.p1
			color: DefaultStyle.main2_700
			horizontalAlignment: Text.AlignHCenter
		}
	}
	Component {
		id: groupTitleContent
		RowLayout {
			id: groupTitle
			property bool isEditingSubject: false
			property bool canEditSubject: !!mainItem.chatGui && mainItem.chatGui.core.meAdmin
			                              && mainItem.chatGui.core.isGroupChat
			function saveSubject() {
				mainItem.chatGui.core.lSetSubject(title.text)
			}
			function toggle() {
				if (isEditingSubject) saveSubject()
				isEditingSubject = !isEditingSubject
			}
			// Editing starts with the keyboard in the field, after the subject.
			onIsEditingSubjectChanged: {
				if (!isEditingSubject)
					return
				title.forceActiveFocus()
				title.cursorPosition = title.text.length
			}
			objectName: "groupTitle"
			Item {
				visible: groupTitle.canEditSubject
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(18)
			}
			Rectangle {
				objectName: "groupTitleFrame"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(150)
				Layout.preferredHeight: title.contentHeight
				color: "transparent"
				border.width: 1
				border.color: groupTitle.isEditingSubject ? DefaultStyle.main1_500_main : "transparent"
				radius: 4
				Text {
					objectName: "conversationTitle"
					anchors.fill: parent
					anchors.margins: 6
					visible: !groupTitle.isEditingSubject
					text: mainItem.chatGui ? UtilsCpp.encodeEmojiToQmlRichFormat(mainItem.chatGui.core.title) : ""
					// Escaped by the encoding: the subject's own markup shows as text.
					textFormat: Text.RichText
					font: Typography.p1
					color: DefaultStyle.main2_700
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
				}
				TextEdit {
					id: title
					objectName: "subjectEdit"
					anchors.fill: parent
					anchors.margins: 6
					visible: groupTitle.isEditingSubject
					enabled: groupTitle.isEditingSubject
					text: mainItem.chatGui ? mainItem.chatGui.core.title : ""
					textFormat: TextEdit.PlainText
					wrapMode: TextEdit.Wrap
					font: Typography.p1
					color: DefaultStyle.main2_700
					horizontalAlignment: TextEdit.AlignHCenter
					verticalAlignment: TextEdit.AlignVCenter
					activeFocusOnTab: enabled
					Keys.onReturnPressed: groupTitle.toggle()
					Keys.onEnterPressed: groupTitle.toggle()
				}
			}
			Item {
				id: subjectToggle
				readonly property bool keyboardFocus: FocusHelper.keyboardFocus
				objectName: "subjectToggle"
				visible: groupTitle.canEditSubject
				activeFocusOnTab: true
				Accessible.role: Accessible.Button
				Accessible.name: mainItem.chatGui ? mainItem.chatGui.core.title : ""
				// A screen reader's Press, which Qt lists for the role and runs this function for.
				function accessiblePressAction() {
					groupTitle.toggle()
				}
				Keys.onReturnPressed: groupTitle.toggle()
				Keys.onEnterPressed: groupTitle.toggle()
				Keys.onSpacePressed: groupTitle.toggle()
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(18)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(18)
				Layout.alignment: Qt.AlignVCenter
				Rectangle {
					anchors.fill: parent
					anchors.margins: -Utils.getSizeWithScreenRatio(3)
					color: "transparent"
					radius: 4
					border.color: DefaultStyle.main2_900
					border.width: Utils.getSizeWithScreenRatio(2)
					visible: subjectToggle.keyboardFocus
				}
				EffectImage {
					anchors.fill: parent
					fillMode: Image.PreserveAspectFit
					imageSource: groupTitle.isEditingSubject ? AppIcons.check : AppIcons.pencil
					colorizationColor: groupTitle.isEditingSubject ? DefaultStyle.main1_500_main
					                                               : DefaultStyle.main2_500_main
				}
				MouseArea {
					objectName: "subjectEditButton"
					anchors.fill: parent
					hoverEnabled: true
					cursorShape: Qt.PointingHandCursor
					onClicked: groupTitle.toggle()
				}
			}
		}
	}
	Loader {
		id: titleLayout
		objectName: "titleLoader"
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(11)
		sourceComponent: mainItem.isGroup ? groupTitleContent : oneOneTitleContent
	}

	Text {
		objectName: "conversationAddress"
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(5)
		text: !mainItem.chatGui ? ""
		      : SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(mainItem.chatGui.core.peerAddress)
		                                     : mainItem.chatGui.core.peerAddress
		font: Typography.p3
		color: DefaultStyle.main2_700
	}

	Text {
		objectName: "conversationPresence"
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(5)
		visible: !!mainItem.contact
		text: mainItem.contact ? mainItem.contact.core.presenceStatus : ""
		color: mainItem.contact ? mainItem.contact.core.presenceColor : "transparent"
		font: Typography.p3
	}

	component QuickAction: LabelButton {
		Layout.alignment: Qt.AlignTop
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(130)
		Layout.maximumWidth: Utils.getSizeWithScreenRatio(130)
		button.icon.width: Utils.getSizeWithScreenRatio(24)
		button.icon.height: Utils.getSizeWithScreenRatio(24)
		text.Layout.fillWidth: true
		text.horizontalAlignment: Text.AlignHCenter
		text.wrapMode: Text.Wrap
	}

	RowLayout {
		objectName: "quickActions"
		readonly property bool shown: !!mainItem.chatGui && !mainItem.chatGui.core.isReadOnly
		visible: shown
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(30)
		Layout.preferredHeight: shown ? Utils.getSizeWithScreenRatio(110) : 0
		Layout.minimumHeight: shown ? Utils.getSizeWithScreenRatio(110) : 0
		spacing: Utils.getSizeWithScreenRatio(10)
		QuickAction {
			objectName: "callAction"
			button.icon.source: AppIcons.phone
			//: "Call"
			label: qsTr("one_one_infos_call")
			button.onClicked: mainItem.isGroup ? mainItem.groupCall() : mainItem.oneOneCall(false)
		}
		QuickAction {
			objectName: "muteAction"
			readonly property bool muted: !!mainItem.chatGui && mainItem.chatGui.core.muted
			button.icon.source: muted ? AppIcons.bell : AppIcons.bellSlash
			//: "Unmute"
			label: muted ? qsTr("one_one_infos_unmute")
			             //: "Mute"
			             : qsTr("one_one_infos_mute")
			button.onClicked: mainItem.chatGui.core.muted = !mainItem.chatGui.core.muted
		}
		QuickAction {
			objectName: "thirdAction"
			visible: !(mainItem.isGroup && SettingsCpp.disableMeetingsFeature)
			button.icon.source: mainItem.isGroup ? AppIcons.videoconference
			                                     : mainItem.isAppFriend ? AppIcons.adressBook : AppIcons.plusCircle
			label: mainItem.isGroup
			       //: "Schedule a meeting"
			       ? qsTr("group_infos_meeting")
			       : mainItem.isAppFriend
			         //: "Show contact"
			         ? qsTr("one_one_infos_open_contact")
			         //: "Create contact"
			         : qsTr("one_one_infos_create_contact")
			button.onClicked: {
				// The main window's functions are its own, unknown to qmllint's window type.
				if (mainItem.isGroup)
					UtilsCpp.getMainWindow().scheduleMeeting(mainItem.chatGui.core.title, // qmllint disable type
					                                         mainItem.chatGui.core.participantsAddresses)
				else if (mainItem.isAppFriend)
					mainItem._contactsWindow().displayContactPage(mainItem.contact.core.defaultAddress)
				else
					mainItem._contactsWindow().displayCreateContactPage("", mainItem.chatGui.core.peerAddress)
			}
		}
	}

	Control.ScrollView {
		id: scrollView
		objectName: "conversationInfosScroll"
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(30)
		Layout.leftMargin: Utils.getSizeWithScreenRatio(15)
		clip: true
		contentWidth: contentColumn.width
		Control.ScrollBar.horizontal.policy: Control.ScrollBar.AlwaysOff
		Control.ScrollBar.vertical: ScrollBar {
			id: scrollbar
			objectName: "conversationInfosScrollBar"
			parent: scrollView
			anchors.top: scrollView.top
			anchors.bottom: scrollView.bottom
			anchors.right: scrollView.right
			visible: contentColumn.implicitHeight > scrollView.height
		}

		ColumnLayout {
			id: contentColumn
			width: scrollView.width - scrollbar.width - Utils.getSizeWithScreenRatio(5)
			spacing: 0

			Loader {
				id: participantLoader
				objectName: "participantLoader"
				Layout.fillWidth: true
				active: mainItem.isGroup
				sourceComponent: GroupChatInfoParticipants {
					//: "Participants (%1)"
					title: qsTr("group_infos_participants").arg(mainItem.chatGui.core.participants.length)
					participants: mainItem.chatGui.core.participants
					chatGui: mainItem.chatGui
					onManageParticipantsRequested: mainItem.manageParticipantsRequested()
				}
				Connections {
					target: mainItem.chatGui ? mainItem.chatGui.core : null
					// Built anew so that its height follows the new list.
					function onParticipantsChanged() {
						participantLoader.active = false
						participantLoader.active = Qt.binding(() => mainItem.isGroup)
					}
				}
			}

			ChatInfoActionsGroup {
				objectName: "mediaActions"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(30)
				//: "Medias & documents"
				title: qsTr("group_infos_media_docs")
				entries: [
					{
						icon: AppIcons.photo,
						visible: true,
						//: "Shared medias"
						text: qsTr("group_infos_shared_medias"),
						color: DefaultStyle.main2_600,
						showRightArrow: true,
						action: () => mainItem.showSharedFilesRequested(true)
					},
					{
						icon: AppIcons.pdf,
						visible: true,
						//: "Shared documents"
						text: qsTr("group_infos_shared_docs"),
						color: DefaultStyle.main2_600,
						showRightArrow: true,
						action: () => mainItem.showSharedFilesRequested(false)
					}
				]
			}

			ChatInfoActionsGroup {
				objectName: "otherActions"
				readonly property var core: mainItem.chatGui ? mainItem.chatGui.core : null
				readonly property bool readOnly: !!core && core.isReadOnly
				readonly property bool basic: !!core && core.isBasic
				readonly property bool ephemeralEnabled: !!core && core.ephemeralEnabled
				readonly property int ephemeralLifetime: core ? core.ephemeralLifetime : 0
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(17)
				//: "Other actions"
				title: qsTr("group_infos_other_actions")
				entries: mainItem.isGroup ? [
					{
						icon: AppIcons.clockCountDown,
						visible: !readOnly,
						text: ephemeralEnabled
						      //: "Ephemeral messages : "
						      ? qsTr("group_infos_ephemerals") + UtilsCpp.getEphemeralFormatedTime(ephemeralLifetime)
						      //: "Enable ephemeral messages"
						      : qsTr("group_infos_enable_ephemerals"),
						color: DefaultStyle.main2_600,
						showRightArrow: false,
						action: () => mainItem.ephemeralSettingsRequested()
					},
					{
						icon: AppIcons.signOut,
						visible: !readOnly,
						//: "Leave Chat Room"
						text: qsTr("group_infos_leave_room"),
						color: DefaultStyle.main2_600,
						showRightArrow: false,
						//: "Leave Chat Room ?"
						action: () => mainItem._confirm(qsTr("group_infos_leave_room_toast_title"),
						                                //: "All the messages will be removed from the chat room. Do you want to continue ?"
						                                qsTr("group_infos_leave_room_toast_message"),
						                                core => core.lLeave())
					},
					{
						icon: AppIcons.trashCan,
						visible: true,
						//: "Delete history"
						text: qsTr("group_infos_delete_history"),
						color: DefaultStyle.danger_500_main,
						showRightArrow: false,
						//: "Delete history ?"
						action: () => mainItem._confirm(qsTr("group_infos_delete_history_toast_title"),
						                                //: "All the messages will be removed from the chat room. Do you want to continue ?"
						                                qsTr("group_infos_delete_history_toast_message"),
						                                core => core.lDeleteHistory())
					}
				] : [
					{
						icon: AppIcons.clockCountDown,
						visible: !readOnly && !basic,
						text: ephemeralEnabled
						      //: "Ephemeral messages : "
						      ? qsTr("one_one_infos_ephemerals") + UtilsCpp.getEphemeralFormatedTime(ephemeralLifetime)
						      //: "Enable ephemeral messages"
						      : qsTr("one_one_infos_enable_ephemerals"),
						color: DefaultStyle.main2_600,
						showRightArrow: false,
						action: () => mainItem.ephemeralSettingsRequested()
					},
					{
						icon: AppIcons.trashCan,
						visible: true,
						//: "Delete history"
						text: qsTr("one_one_infos_delete_history"),
						color: DefaultStyle.danger_500_main,
						showRightArrow: false,
						//: "Delete history ?"
						action: () => mainItem._confirm(qsTr("one_one_infos_delete_history_toast_title"),
						                                //: "All the messages will be removed from the chat room. Do you want to continue ?"
						                                qsTr("one_one_infos_delete_history_toast_message"),
						                                core => core.lDeleteHistory())
					}
				]
			}
		}
	}

	Item {
		objectName: "conversationInfosBottomSpacer"
		Layout.fillHeight: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
	}

	// The request goes only once the user confirmed it, to the conversation shown then.
	function _confirm(title, text, request) {
		mainWindow.showConfirmationLambdaPopup(title, text, "", function (confirmed) {
			if (confirmed && mainItem.chatGui) request(mainItem.chatGui.core)
		})
	}
}
