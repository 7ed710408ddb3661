import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import SettingsCpp
import "../../Tool/Helper/utils.js" as Utils

// Ringtone, speaker, microphone and camera, both gains and the live microphone
// level. With a call (or when told to) a device chosen here applies at once.
ColumnLayout {
	id: mainItem

	property CallGui call: null
	property bool forceUpdatingDeviceWithoutSaving: false
	property alias speakerVolume: speakerVolume.value
	property string speakerDevice: outputAudioDeviceCBox.currentText
	property alias micVolume: microVolume.value
	property string microDevice: inputAudioDeviceCBox.currentText
	property bool ringerDevicesVisible: false
	property bool backgroundVisible: true
	readonly property bool live: call !== null || forceUpdatingDeviceWithoutSaving

	spacing: Utils.getSizeWithScreenRatio(40)

	component SectionTitle: RowLayout {
		property alias iconSource: titleIcon.imageSource
		property alias title: titleText.text
		spacing: Utils.getSizeWithScreenRatio(8)
		EffectImage {
			id: titleIcon
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
			imageWidth: Utils.getSizeWithScreenRatio(24)
			imageHeight: Utils.getSizeWithScreenRatio(24)
			colorizationColor: DefaultStyle.main1_500_main
		}
		Text {
			id: titleText
			Layout.fillWidth: true
			font: Typography.p2l
			color: DefaultStyle.main2_600
		}
	}

	RoundedPane {
		objectName: "devicesPane"
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignHCenter
		background.visible: mainItem.backgroundVisible
		padding: mainItem.backgroundVisible ? Utils.getSizeWithScreenRatio(25) : 0

		// Made at once: it holds ids that the rest of the file reads.
		contentItem: ColumnLayout { // qmllint disable deferred-property-id
			spacing: mainItem.spacing
			Component.onCompleted: {
				SettingsCpp.accessCallSettings()
				audioTestSliderTimer.start()
			}
			Component.onDestruction: {
				audioTestSliderTimer.stop()
				SettingsCpp.closeCallSettings()
			}

			ColumnLayout {
				objectName: "ringerSection"
				visible: mainItem.ringerDevicesVisible
				spacing: Utils.getSizeWithScreenRatio(12)
				SectionTitle {
					iconSource: AppIcons.bellRinger
					//: "Ringtone - Incoming calls"
					title: qsTr("multimedia_settings_ringer_title")
				}
				ComboSetting {
					objectName: "ringerDeviceCBox"
					Layout.fillWidth: true
					Layout.preferredWidth: parent.width
					Layout.topMargin: Utils.getSizeWithScreenRatio(12)
					entries: SettingsCpp.ringerDevices
					propertyName: "ringerDevice"
					propertyOwner: SettingsCpp
					textRole: "display_name"
					//: "Choose %1"
					accessibleLabel: qsTr("choose_something_accessible_name").arg(qsTr("multimedia_settings_ringer_title"))
				}
				Item {
					Layout.fillHeight: true
				}
			}
			ColumnLayout {
				objectName: "speakerSection"
				spacing: Utils.getSizeWithScreenRatio(12)
				SectionTitle {
					iconSource: AppIcons.speaker
					//: "Speakers"
					title: qsTr("multimedia_settings_speaker_title")
				}
				ComboSetting {
					id: outputAudioDeviceCBox
					objectName: "outputAudioDeviceCBox"
					Layout.fillWidth: true
					Layout.preferredWidth: parent.width
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
					entries: SettingsCpp.playbackDevices
					propertyName: "playbackDevice"
					propertyOwner: SettingsCpp
					textRole: "display_name"
					accessibleLabel: qsTr("choose_something_accessible_name").arg(qsTr("multimedia_settings_speaker_title"))
					// Live, the user's choice applies at once. Only a choice: the settings object's own
					// answers move the combo too, and sending those back would swing between two devices.
					Connections {
						target: outputAudioDeviceCBox
						enabled: mainItem.live
						function onActivated() {
							SettingsCpp.lSetPlaybackDevice(outputAudioDeviceCBox.currentValue)
						}
					}
				}
				Slider {
					id: speakerVolume
					objectName: "speakerVolume"
					Layout.fillWidth: true
					from: 0.0
					to: 1.0
					value: SettingsCpp.playbackGain
					//: "%1 volume"
					Accessible.name: qsTr("device_volume_accessible_name").arg(qsTr("multimedia_settings_speaker_title"))
					onMoved: SettingsCpp.lSetPlaybackGain(value)
				}
			}
			ColumnLayout {
				objectName: "microphoneSection"
				spacing: Utils.getSizeWithScreenRatio(12)
				SectionTitle {
					iconSource: AppIcons.microphone
					//: "Microphone"
					title: qsTr("multimedia_settings_microphone_title")
				}
				ComboSetting {
					id: inputAudioDeviceCBox
					objectName: "inputAudioDeviceCBox"
					Layout.fillWidth: true
					Layout.preferredWidth: parent.width
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
					entries: SettingsCpp.captureDevices
					propertyName: "captureDevice"
					propertyOwner: SettingsCpp
					textRole: "display_name"
					accessibleLabel: qsTr("choose_something_accessible_name").arg(qsTr("multimedia_settings_microphone_title"))
					Connections {
						target: inputAudioDeviceCBox
						enabled: mainItem.live
						function onActivated() {
							SettingsCpp.lSetCaptureDevice(inputAudioDeviceCBox.currentValue)
						}
					}
				}
				Slider {
					id: microVolume
					objectName: "microVolume"
					Layout.fillWidth: true
					from: 0.0
					to: 1.0
					value: SettingsCpp.captureGain
					Accessible.name: qsTr("device_volume_accessible_name").arg(qsTr("multimedia_settings_microphone_title"))
					onMoved: SettingsCpp.lSetCaptureGain(value)
				}
				Timer {
					id: audioTestSliderTimer
					interval: 50
					repeat: true
					running: false
					onTriggered: SettingsCpp.updateMicVolume()
				}
				Slider {
					id: audioTestSlider
					objectName: "audioTestSlider"
					// The microphone's level as it is heard: a meter, nothing to move.
					//: "Microphone level"
					Accessible.name: qsTr("multimedia_settings_microphone_level_accessible_name")
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(10)
					enabled: false
					value: 0.0
					background: Rectangle {
						x: audioTestSlider.leftPadding
						y: audioTestSlider.topPadding + audioTestSlider.availableHeight / 2 - height / 2
						implicitWidth: Utils.getSizeWithScreenRatio(200)
						implicitHeight: Utils.getSizeWithScreenRatio(10)
						width: audioTestSlider.availableWidth
						height: implicitHeight
						radius: Utils.getSizeWithScreenRatio(2)
						color: DefaultStyle.grey_850
						Rectangle {
							objectName: "levelBar"
							width: audioTestSlider.visualPosition * parent.width
							height: parent.height
							radius: Utils.getSizeWithScreenRatio(2)
							gradient: Gradient {
								orientation: Gradient.Horizontal
								GradientStop { position: 0.0; color: DefaultStyle.vue_meter_light_green }
								GradientStop { position: 1.0; color: DefaultStyle.vue_meter_dark_green }
							}
						}
					}
					handle: Item {}
				}
			}
			ColumnLayout {
				objectName: "cameraSection"
				visible: SettingsCpp.videoEnabled
				spacing: Utils.getSizeWithScreenRatio(12)
				SectionTitle {
					iconSource: AppIcons.videoCamera
					//: "Camera"
					title: qsTr("multimedia_settings_camera_title")
				}
				ComboSetting {
					id: videoDevicesCbox
					objectName: "videoDevicesCbox"
					Layout.fillWidth: true
					Layout.preferredWidth: parent.width
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
					entries: SettingsCpp.videoDevices
					propertyName: "videoDevice"
					propertyOwner: SettingsCpp
					accessibleLabel: qsTr("choose_something_accessible_name").arg(qsTr("multimedia_settings_camera_title"))
					Connections {
						target: videoDevicesCbox
						enabled: mainItem.live
						function onActivated() {
							SettingsCpp.lSetVideoDevice(videoDevicesCbox.currentValue)
						}
					}
				}
			}
			Connections {
				target: SettingsCpp
				function onMicVolumeChanged(value) {
					audioTestSlider.value = value
				}
			}
		}
	}
	Item {
		Layout.fillHeight: true
	}
}
