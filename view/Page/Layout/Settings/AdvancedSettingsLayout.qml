// Not Bound: Qt 6.4 refuses to make a component of a Bound file from the frame's loader, in another file.
import QtQuick
import QtQuick.Layouts
import Vantrope
import SettingsCpp
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// What an administrator touches: start with the system, provisioning, media
// encryption, the codecs and the frame-rate counter. Codec switches follow the
// page's save: each codec applies itself once the settings report they are saved.
AbstractSettingsLayout {
	id: mainItem

	width: parent?.width
	contentModel: [{
		//: "System"
		"title": qsTr("settings_system_title"),
		"subTitle": "",
		"contentComponent": systemComponent
	}, {
		//: "Remote provisioning"
		"title": qsTr("settings_remote_provisioning_title"),
		"subTitle": "",
		"contentComponent": remoteProvisioningComponent,
		"hideTopSeparator": true
	}, {
		//: "Security / Encryption"
		"title": qsTr("settings_security_title"),
		"subTitle": "",
		"contentComponent": securityComponent
	}, {
		//: "Audio codecs"
		"title": qsTr("settings_advanced_audio_codecs_title"),
		"subTitle": "",
		"contentComponent": audioCodecsComponent
	}, {
		//: "Video codecs"
		"title": qsTr("settings_advanced_video_codecs_title"),
		"subTitle": "",
		"contentComponent": videoCodecsComponent
	}, {
		"title": "",
		"subTitle": "",
		"contentComponent": hideFpsComponent
	}]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	// One codec's switch: a change makes the settings unsaved, a committed save applies it.
	component CodecSwitch: SwitchSetting {
		id: codecRow
		required property var modelData
		property bool audio: true
		Layout.fillWidth: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
		titleText: Utils.capitalizeFirstLetter(modelData.core.mimeType)
		subTitleText: audio ? modelData.core.clockRate + " Hz" : modelData.core.encoderDescription
		propertyOwnerGui: modelData
		propertyName: "enabled"
		Connections {
			target: codecRow.modelData.core
			function onChanged() {
				SettingsCpp.isSaved = false
			}
		}
		Connections {
			target: SettingsCpp
			function onIsSavedChanged(saved) {
				if (saved)
					codecRow.modelData.core.save()
			}
		}
	}

	Component {
		id: systemComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(40)
			SwitchSetting {
				objectName: "autoStartSwitch"
				Layout.fillWidth: true
				//: "Auto start %1"
				titleText: qsTr("settings_advanced_auto_start_title").arg(applicationName)
				propertyOwner: SettingsCpp
				propertyName: "autoStart"
			}
		}
	}

	Component {
		id: remoteProvisioningComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(6)
			DecoratedTextField {
				id: configUri
				objectName: "configUri"
				Layout.fillWidth: true
				//: "Remote provisioning URL"
				title: qsTr("settings_advanced_remote_provisioning_url")
				toValidate: true
				propertyName: ""
			}
			SmallButton {
				objectName: "provisioningButton"
				Layout.alignment: Qt.AlignRight
				Layout.topMargin: -Utils.getSizeWithScreenRatio(20)
				style: ButtonStyle.tertiary
				//: "Download and apply"
				text: qsTr("settings_advanced_download_apply_remote_provisioning")
				//: "Download and apply remote provisioning"
				Accessible.name: qsTr("download_apply_remote_provisioning_accessible_name")
				onClicked: {
					const url = configUri.text
					if (UtilsCpp.isValidURL(url))
						UtilsCpp.useFetchConfig(url)
					else
						//: "Error"
						UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
						                              //: "Invalid url format"
						                              qsTr("settings_advanced_invalid_url_message"), false,
						                              UtilsCpp.getMainWindow())
				}
			}
		}
	}

	Component {
		id: securityComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			ColumnLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(5)
				Text {
					Layout.fillWidth: true
					//: "Media encryption"
					text: qsTr("settings_advanced_media_encryption_title")
					font.pixelSize: Typography.p2l.pixelSize
					font.weight: Typography.p2l.weight
					color: DefaultStyle.main2_600
				}
				ComboSetting {
					objectName: "mediaEncryptionCombo"
					Layout.fillWidth: true
					Layout.preferredWidth: parent.width
					entries: SettingsCpp.mediaEncryptions
					propertyOwner: SettingsCpp
					propertyName: "mediaEncryption"
					textRole: "display_name"
					accessibleLabel: qsTr("settings_advanced_media_encryption_title")
				}
			}
			SwitchSetting {
				objectName: "mediaEncryptionMandatorySwitch"
				Layout.fillWidth: true
				//: "Mandatory media encryption"
				titleText: qsTr("settings_advanced_media_encryption_mandatory_title")
				propertyOwner: SettingsCpp
				propertyName: "mediaEncryptionMandatory"
			}
			// Never shown: the meetings' encryption is not chosen from here.
			SwitchSetting {
				visible: false
				Layout.fillWidth: true
				//: "Create end to end encrypted meetings and group calls"
				titleText: qsTr("settings_advanced_create_endtoend_encrypted_meetings_title")
				propertyOwner: SettingsCpp
				propertyName: "createEndToEndEncryptedMeetingsAndGroupCalls"
			}
		}
	}

	Component {
		id: audioCodecsComponent
		ColumnLayout {
			ListView {
				id: audioCodecsList
				objectName: "audioCodecsList"
				Layout.fillWidth: true
				Layout.preferredHeight: contentHeight
				interactive: false
				spacing: Utils.getSizeWithScreenRatio(20)
				model: PayloadTypeProxy {
					filterType: PayloadTypeProxy.Audio | PayloadTypeProxy.NotDownloadable
				}
				delegate: CodecSwitch {
					width: audioCodecsList.width
				}
			}
		}
	}

	Component {
		id: videoCodecsComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			ListView {
				id: videoCodecList
				objectName: "videoCodecList"
				Layout.fillWidth: true
				Layout.preferredHeight: contentHeight
				interactive: false
				spacing: Utils.getSizeWithScreenRatio(20)
				model: PayloadTypeProxy {
					id: videoPayloadTypeProxy
					filterType: PayloadTypeProxy.Video | PayloadTypeProxy.NotDownloadable
				}
				delegate: CodecSwitch {
					width: videoCodecList.width
					audio: false
				}
			}
			ListView {
				id: payloadList
				objectName: "payloadList"
				Layout.fillWidth: true
				Layout.preferredHeight: contentHeight
				interactive: false
				spacing: Utils.getSizeWithScreenRatio(20)
				model: PayloadTypeProxy {
					id: downloadableVideoPayloadTypeProxy
					filterType: PayloadTypeProxy.Video | PayloadTypeProxy.Downloadable
				}
				// Starts off and bound to nothing: turning it on asks to install the codec.
				delegate: SwitchSetting {
					id: downloadRow
					required property var modelData
					width: payloadList.width
					height: Utils.getSizeWithScreenRatio(32)
					titleText: Utils.capitalizeFirstLetter(modelData.core.mimeType)
					subTitleText: modelData.core.encoderDescription
					onToggled: Utils.openCodecOnlineInstallerDialog(UtilsCpp.getMainWindow(), modelData.core,
						function () { downloadRow.checked = false },
						function () {
							videoPayloadTypeProxy.reload()
							downloadableVideoPayloadTypeProxy.reload()
						},
						function () { downloadRow.checked = false })
				}
			}
		}
	}

	Component {
		id: hideFpsComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(40)
			SwitchSetting {
				objectName: "hideFpsSwitch"
				//: "Hide FPS"
				titleText: qsTr("settings_advanced_hide_fps_title")
				propertyOwner: SettingsCpp
				propertyName: "hideFps"
			}
		}
	}
}
