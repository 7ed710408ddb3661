import QtQuick
import QtQuick.Layouts
import Vantrope
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Before a meeting is joined: the own camera's preview, whether to join with
// camera and microphone on, the device settings, then join or cancel.
RowLayout {
	id: mainItem

	property alias localVideoEnabled: preview.videoEnabled
	property bool microEnabled: true
	property alias settingsButtonChecked: settingsButton.checked
	// A meeting handle whose core gives `subject` and `uri`.
	property var conferenceInfo: null
	readonly property string subject: conferenceInfo && conferenceInfo.core ? conferenceInfo.core.subject : ""

	signal joinConfRequested(string uri)
	signal cancelJoiningRequested
	signal cancelAfterJoinRequested

	spacing: Utils.getSizeWithScreenRatio(100)

	AccountProxy {
		id: accountProxy
	}
	// Joins with the camera on, whatever the settings say.
	Component.onCompleted: localVideoEnabled = true

	ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(31)
		Sticker {
			id: preview
			objectName: "preview"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(558)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(330)
			previewEnabled: true
			account: accountProxy.defaultAccount
			qmlName: "WP"
			displayAll: false
			displayPresence: false
			mutedStatus: microButton.checked
		}
		RowLayout {
			Layout.alignment: Qt.AlignHCenter
			spacing: Utils.getSizeWithScreenRatio(16)
			CheckableButton {
				id: cameraButton
				objectName: "cameraButton"
				visible: SettingsCpp.videoEnabled
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
				iconUrl: AppIcons.videoCamera
				checkedIconUrl: AppIcons.videoCameraSlash
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				//: "Camera"
				Accessible.name: qsTr("multimedia_settings_camera_title")
				onClicked: mainItem.localVideoEnabled = !mainItem.localVideoEnabled
				// The toggle's own flip on click must not outlive the flag it shows.
				Binding {
					target: cameraButton
					property: "checked"
					value: !mainItem.localVideoEnabled
				}
			}
			CheckableButton {
				id: microButton
				objectName: "microButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
				iconUrl: AppIcons.microphone
				checkedIconUrl: AppIcons.microphoneSlash
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				//: "Microphone"
				Accessible.name: qsTr("multimedia_settings_microphone_title")
				onCheckedChanged: mainItem.microEnabled = !mainItem.microEnabled
			}
			CheckableButton {
				id: settingsButton
				objectName: "settingsButton"
				visible: stackLayout.currentIndex === 0
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
				iconUrl: AppIcons.verticalDots
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				//: "Settings"
				Accessible.name: qsTr("call_action_go_to_settings")
			}
			CheckableButton {
				id: speakerButton
				objectName: "speakerButton"
				visible: stackLayout.currentIndex === 1
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
				iconUrl: AppIcons.speaker
				checkedIconUrl: AppIcons.speakerSlash
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				//: "Speakers"
				Accessible.name: qsTr("multimedia_settings_speaker_title")
			}
		}
	}
	StackLayout {
		id: stackLayout
		objectName: "joinStack"
		currentIndex: 0
		Layout.alignment: Qt.AlignTop

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(93)
			ColumnLayout {
				Layout.topMargin: Utils.getSizeWithScreenRatio(54)
				spacing: 0
				Text {
					Layout.fillWidth: true
					//: "Join :"
					text: qsTr("meeting_waiting_room_title")
					color: DefaultStyle.grey_0
					font.pixelSize: Utils.getSizeWithScreenRatio(30)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
				Text {
					objectName: "subjectText"
					Layout.fillWidth: true
					text: mainItem.subject
					color: DefaultStyle.grey_0
					font.pixelSize: Utils.getSizeWithScreenRatio(30)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
			}
			ColumnLayout {
				spacing: Utils.getSizeWithScreenRatio(5)
				BigButton {
					objectName: "joinButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(292)
					style: ButtonStyle.main
					//: "Join"
					text: qsTr("meeting_waiting_room_join")
					onClicked: {
						settingsButton.checked = false
						stackLayout.currentIndex = 1
						mainItem.joinConfRequested(mainItem.conferenceInfo && mainItem.conferenceInfo.core
						                           ? mainItem.conferenceInfo.core.uri : "")
					}
				}
				BigButton {
					objectName: "cancelButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(292)
					style: ButtonStyle.secondary
					//: "Cancel"
					text: qsTr("cancel")
					onClicked: mainItem.cancelJoiningRequested()
				}
			}
		}
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(37)
			ColumnLayout {
				spacing: Utils.getSizeWithScreenRatio(13)
				Text {
					//: "Connection to meeting"
					text: qsTr("meeting_waiting_room_joining_title")
					color: DefaultStyle.grey_0
					font.pixelSize: Utils.getSizeWithScreenRatio(30)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
				Text {
					//: "You will be joining the meeting in a few moments..."
					text: qsTr("meeting_waiting_room_joining_subtitle")
					color: DefaultStyle.grey_0
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
			}
			BusyIndicator {
				objectName: "joiningIndicator"
				Layout.alignment: Qt.AlignHCenter
				indicatorWidth: Utils.getSizeWithScreenRatio(48)
				indicatorHeight: Utils.getSizeWithScreenRatio(48)
				indicatorColor: DefaultStyle.main1_500_main
			}
			BigButton {
				objectName: "cancelAfterJoinButton"
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(292)
				style: ButtonStyle.main
				//: "Cancel"
				text: qsTr("cancel")
				onClicked: {
					settingsButton.checked = false
					mainItem.cancelAfterJoinRequested()
				}
			}
		}
	}
}
