import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The window of a ringing call: the caller and two buttons that answer with
// the camera off or decline. It closes itself once the call stops ringing.
IncomingNotification {
	id: mainItem

	readonly property var call: notificationData && notificationData.call ? notificationData.call : null
	readonly property var displayName: notificationData && notificationData.displayName !== undefined
	                                   ? notificationData.displayName : ""
	property var state: call ? call.core.state : undefined
	property var status: call ? call.core.status : undefined

	contentPopup: content

	onStateChanged: {
		if (state !== undefined && state !== VantropeEnums.CallState.IncomingReceived)
			close()
	}
	onStatusChanged: console.debug(LogCategories.call, "status", status)

	Popup {
		id: content
		objectName: "notificationCallContent"
		anchors.centerIn: parent
		visible: mainItem.visible
		leftPadding: Utils.getSizeWithScreenRatio(32)
		rightPadding: Utils.getSizeWithScreenRatio(32)
		topPadding: Utils.getSizeWithScreenRatio(9)
		bottomPadding: Utils.getSizeWithScreenRatio(18)
		background: Item {}
		contentItem: ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(9)
			NotificationMark {
				Layout.alignment: Qt.AlignHCenter
			}
			ColumnLayout {
				spacing: Utils.getSizeWithScreenRatio(17)
				ColumnLayout {
					Layout.alignment: Qt.AlignHCenter
					spacing: Utils.getSizeWithScreenRatio(14)
					Avatar {
						objectName: "notificationCallAvatar"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(60)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(60)
						Layout.alignment: Qt.AlignHCenter
						// Test views hand the window a stand-in call: the avatar takes real calls only.
						call: mainItem.call instanceof CallGui ? mainItem.call : null
						displayNameVal: mainItem.displayName
						isConference: !!mainItem.call && !!mainItem.call.core && mainItem.call.core.isConference
						secured: securityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
					}
					ColumnLayout {
						spacing: 0
						Text {
							objectName: "notificationCallerName"
							Layout.fillWidth: true
							Layout.maximumWidth: mainItem.width - content.leftPadding - content.rightPadding
							Layout.alignment: Qt.AlignHCenter
							horizontalAlignment: Text.AlignHCenter
							maximumLineCount: 1
							text: mainItem.displayName
							color: DefaultStyle.grey_0
							font.pixelSize: Utils.getSizeWithScreenRatio(20)
							font.weight: Typography.b3.weight
							font.capitalization: Font.Capitalize
						}
						Text {
							Layout.alignment: Qt.AlignHCenter
							horizontalAlignment: Text.AlignHCenter
							text: qsTr("call_audio_incoming")
							color: DefaultStyle.grey_0
							font.pixelSize: Utils.getSizeWithScreenRatio(14)
							font.weight: Utils.getSizeWithScreenRatio(500)
						}
					}
				}
				RowLayout {
					Layout.alignment: Qt.AlignHCenter
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(26)
					Button {
						objectName: "notificationAcceptButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(118)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
						Layout.alignment: Qt.AlignHCenter
						style: ButtonStyle.phoneGreen
						icon.width: Utils.getSizeWithScreenRatio(19)
						icon.height: Utils.getSizeWithScreenRatio(19)
						spacing: Utils.getSizeWithScreenRatio(6)
						textSize: Utils.getSizeWithScreenRatio(14)
						textWeight: Utils.getSizeWithScreenRatio(500)
						text: qsTr("dialog_accept")
						onClicked: {
							console.debug(LogCategories.call, "[NotificationReceivedCall] Accept click")
							if (!mainItem.call)
								return
							UtilsCpp.openCallsWindow(mainItem.call)
							mainItem.call.core.lAccept(false)
						}
					}
					Button {
						objectName: "notificationDeclineButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(118)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
						Layout.alignment: Qt.AlignHCenter
						style: ButtonStyle.phoneRed
						icon.width: Utils.getSizeWithScreenRatio(19)
						icon.height: Utils.getSizeWithScreenRatio(19)
						spacing: Utils.getSizeWithScreenRatio(6)
						textSize: Utils.getSizeWithScreenRatio(14)
						textWeight: Utils.getSizeWithScreenRatio(500)
						text: qsTr("dialog_deny")
						onClicked: {
							console.debug(LogCategories.call, "[NotificationReceivedCall] Decline click")
							if (mainItem.call)
								mainItem.call.core.lDecline()
						}
					}
				}
			}
		}
	}
}
