import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The head of a correspondent's details: avatar with a slot for a button,
// name, address and presence, the actions that suit the entry, and a slot for
// the using page's content below.
ColumnLayout {
	id: mainItem

	property var callHistoryGui
	property FriendGui contact: null
	property string specificAddress: ""
	property var conferenceInfo: callHistoryGui?.core?.conferenceInfo
	// A logged meeting that is no longer kept is still one: it is joined at its address.
	property bool isConference: (conferenceInfo !== undefined && conferenceInfo !== null)
	                            || !!(callHistoryGui && callHistoryGui.core && callHistoryGui.core.isConference)
	property string contactAddress: specificAddress !== "" ? specificAddress
	                                : contact && contact.core && contact.core.defaultAddress ? contact.core.defaultAddress : ""
	property var computedContactNameObj: UtilsCpp.getDisplayName(contactAddress)
	property string computedContactName: computedContactNameObj ? (computedContactNameObj.value ?? "") : ""
	property string contactName: contact ? (contact.core ? contact.core.fullName : "")
	                             : callHistoryGui ? callHistoryGui.core.displayName : computedContactName
	property alias buttonContent: rightButton.data
	property alias detailContent: detailControl.data

	signal conferenceChatDisplayRequested()

	function _join() {
		if (conferenceInfo)
			UtilsCpp.setupConference(conferenceInfo)
		else if (callHistoryGui && callHistoryGui.core)
			UtilsCpp.createCall(callHistoryGui.core.remoteAddress)
	}

	spacing: Utils.getSizeWithScreenRatio(30)

	ColumnLayout {
		Layout.alignment: Qt.AlignHCenter
		spacing: Utils.getSizeWithScreenRatio(13)
		Item {
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
			Layout.preferredHeight: detailAvatar.height
			Avatar {
				id: detailAvatar
				objectName: "detailAvatar"
				anchors.horizontalCenter: parent.horizontalCenter
				width: Utils.getSizeWithScreenRatio(100)
				height: Utils.getSizeWithScreenRatio(100)
				contact: mainItem.contact ?? null
				isConference: mainItem.isConference
				displayNameVal: mainItem.contactName
				secured: securityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
			}
			Item {
				id: rightButton
				anchors.right: parent.right
				anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
				anchors.verticalCenter: detailAvatar.verticalCenter
				width: Utils.getSizeWithScreenRatio(30)
				height: Utils.getSizeWithScreenRatio(30)
			}
		}
		ColumnLayout {
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
			spacing: Utils.getSizeWithScreenRatio(5)
			ColumnLayout {
				Layout.alignment: Qt.AlignHCenter
				spacing: Utils.getSizeWithScreenRatio(2)
				Text {
					objectName: "detailName"
					Layout.alignment: Qt.AlignHCenter
					Layout.preferredWidth: implicitWidth
					Layout.maximumWidth: Utils.getSizeWithScreenRatio(360)
					horizontalAlignment: Text.AlignHCenter
					elide: Text.ElideRight
					maximumLineCount: 1
					text: detailAvatar.displayNameVal
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				Text {
					objectName: "detailAddress"
					Layout.alignment: Qt.AlignHCenter
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignHCenter
					elide: Text.ElideMiddle
					maximumLineCount: 1
					visible: mainItem.specificAddress !== "" && !mainItem.isConference
					text: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(mainItem.specificAddress) : mainItem.specificAddress
					font.pixelSize: Utils.getSizeWithScreenRatio(12)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
			}
			Text {
				objectName: "detailPresence"
				Layout.alignment: Qt.AlignHCenter
				Layout.fillWidth: true
				horizontalAlignment: Text.AlignHCenter
				visible: !!mainItem.contact
				text: mainItem.contact && mainItem.contact.core ? mainItem.contact.core.presenceStatus : ""
				color: mainItem.contact && mainItem.contact.core ? mainItem.contact.core.presenceColor : "transparent"
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Utils.getSizeWithScreenRatio(300)
			}
		}
	}
	MediumButton {
		objectName: "joinMeetingButton"
		Layout.alignment: Qt.AlignHCenter
		style: ButtonStyle.grey
		//: "Join meeting"
		text: qsTr("meeting_info_join_title")
		visible: mainItem.isConference && !SettingsCpp.disableMeetingsFeature && !confWithChatLayout.visible
		onClicked: mainItem._join()
	}
	RowLayout {
		id: confWithChatLayout
		Layout.alignment: Qt.AlignHCenter
		Layout.preferredHeight: childrenRect.height
		spacing: Utils.getSizeWithScreenRatio(72)
		visible: mainItem.isConference && !SettingsCpp.disableMeetingsFeature && !!mainItem.callHistoryGui
		         && mainItem.callHistoryGui.core.hasChat
		ActionButton {
			objectName: "joinMeetingAction"
			button.icon.source: AppIcons.videoconference
			//: "Join meeting"
			label: qsTr("meeting_info_join_title")
			button.onClicked: mainItem._join()
		}
		ActionButton {
			objectName: "conversationAction"
			visible: !SettingsCpp.disableChatFeature
			button.icon.source: AppIcons.chatTeardropText
			//: "Conversation"
			label: qsTr("contact_conversation_action")
			button.actsOnPress: true
			button.onActivated: mainItem.conferenceChatDisplayRequested()
		}
	}
	RowLayout {
		objectName: "actionRow"
		Layout.alignment: Qt.AlignHCenter
		Layout.fillWidth: true
		Layout.preferredHeight: childrenRect.height
		spacing: Utils.getSizeWithScreenRatio(72)
		visible: !mainItem.isConference
		Item { Layout.fillWidth: true }
		ActionButton {
			objectName: "callAction"
			button.icon.source: AppIcons.phone
			//: "Call"
			label: qsTr("contact_call_action")
			button.onClicked: {
				if (mainItem.specificAddress === "")
					mainWindow.startCallWithContact(mainItem.contact, false, mainItem) // qmllint disable unqualified
				else
					UtilsCpp.createCall(mainItem.specificAddress)
			}
		}
		ActionButton {
			objectName: "messageAction"
			visible: !SettingsCpp.disableChatFeature
			button.icon.source: AppIcons.chatTeardropText
			//: "Message"
			label: qsTr("contact_message_action")
			button.onClicked: {
				console.debug(LogCategories.callHistory, "[CallHistoryLayout] Open conversation")
				if (mainItem.specificAddress === "") {
					mainWindow.sendMessageToContact(mainItem.contact) // qmllint disable unqualified
				} else {
					console.debug(LogCategories.callHistory, "specific address", mainItem.specificAddress)
					mainWindow.displayChatPage(mainItem.specificAddress) // qmllint disable unqualified
				}
			}
		}
		ActionButton {
			objectName: "videoCallAction"
			visible: SettingsCpp.videoEnabled
			button.icon.source: AppIcons.videoCamera
			//: "Video call"
			label: qsTr("contact_video_call_action")
			button.onClicked: {
				if (mainItem.specificAddress === "")
					mainWindow.startCallWithContact(mainItem.contact, true, mainItem) // qmllint disable unqualified
				else
					UtilsCpp.createCall(mainItem.specificAddress, { "localVideoEnabled": true })
			}
		}
		Item { Layout.fillWidth: true }
	}
	ColumnLayout {
		id: detailControl
		Layout.alignment: Qt.AlignHCenter
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(30)
	}

	component ActionButton: LabelButton {
		button.icon.width: Utils.getSizeWithScreenRatio(24)
		button.icon.height: Utils.getSizeWithScreenRatio(24)
		width: Utils.getSizeWithScreenRatio(56)
		height: Utils.getSizeWithScreenRatio(56)
	}
}
