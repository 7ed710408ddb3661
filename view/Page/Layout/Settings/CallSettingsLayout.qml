import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import Vantrope
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// How calls behave and which devices they use. Every row edits the settings'
// working copy, committed by save; the command line is stored as it is typed.
AbstractSettingsLayout {
	id: mainItem

	width: parent ? parent.width : 0
	contentModel: [{
		"title": "",
		"subTitle": "",
		"contentComponent": genericParametersComponent
	}, {
		//: "Devices"
		"title": qsTr("settings_call_devices_title"),
		//: "You can change the audio output devices, microphone, and camera."
		"subTitle": qsTr("settings_call_devices_subtitle"),
		"contentComponent": multiMediaParametersComponent,
		"width": 540,
		"customRightMargin": 36
	}]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	FileDialog {
		id: fileDialog
		objectName: "ringtoneDialog"
		currentFolder: SettingsCpp.ringtoneFolder ? "file://" + SettingsCpp.ringtoneFolder : ""
		nameFilters: ["WAV files (*.wav)", "MKV files (*.mkv)"]
		// The dialogs' qmltypes leave their options flags out.
		options: FileDialog.ReadOnly // qmllint disable type
		onAccepted: SettingsCpp.ringtonePath = Utils.getSystemPathFromUri(selectedFile)
	}

	Component {
		id: genericParametersComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			SwitchSetting {
				objectName: "echoCancellerSwitch"
				Layout.fillWidth: true
				//: "Echo canceller"
				titleText: qsTr("settings_calls_echo_canceller_title")
				//: "Prevents echo from being heard by your correspondent"
				subTitleText: qsTr("settings_calls_echo_canceller_subtitle")
				propertyOwner: SettingsCpp
				propertyName: "echoCancellationEnabled"
			}
			SwitchSetting {
				objectName: "noiseSuppressorSwitch"
				Layout.fillWidth: true
				//: "Noise suppression"
				titleText: qsTr("settings_calls_noise_suppressor_title")
				//: "Cleans up unwanted background noise"
				subTitleText: qsTr("settings_calls_noise_suppressor_subtitle")
				propertyOwner: SettingsCpp
				propertyName: "noiseSuppressionEnabled"
			}
			SwitchSetting {
				objectName: "autoRecordSwitch"
				Layout.fillWidth: true
				visible: !SettingsCpp.disableCallRecordings
				//: "Enable automatic call recording"
				titleText: qsTr("settings_calls_auto_record_title")
				propertyOwner: SettingsCpp
				propertyName: "automaticallyRecordCallsEnabled"
			}
			SwitchSetting {
				objectName: "autoAnswerSwitch"
				Layout.fillWidth: true
				//: "Automatically answer incoming calls"
				titleText: qsTr("settings_calls_auto_answer_title")
				//: "Incoming calls will be answered automatically"
				subTitleText: qsTr("settings_calls_auto_answer_subtitle")
				propertyOwner: SettingsCpp
				propertyName: "autoAnswerEnabled"
			}
			SwitchSetting {
				objectName: "callViewInBackgroundSwitch"
				Layout.fillWidth: true
				//: "Keep the call view in background"
				titleText: qsTr("settings_calls_call_view_in_background_title")
				//: "The call window will not be brought to the foreground"
				subTitleText: qsTr("settings_calls_call_view_in_background_subtitle")
				propertyOwner: SettingsCpp
				propertyName: "keepCallViewInBackground"
			}
			SwitchSetting {
				objectName: "tonesSwitch"
				Layout.fillWidth: true
				//: "Tones"
				titleText: qsTr("settings_call_enable_tones_title")
				//: "Enable tones"
				subTitleText: qsTr("settings_call_enable_tones_subtitle")
				propertyOwner: SettingsCpp
				propertyName: "callToneIndicationsEnabled"
			}
			// Never shown: video is not switched from here.
			SwitchSetting {
				visible: false
				Layout.fillWidth: true
				//: "Enable video"
				titleText: qsTr("settings_calls_enable_video_title")
				propertyOwner: SettingsCpp
				propertyName: "videoEnabled"
			}
			DecoratedTextField {
				objectName: "commandLineField"
				Layout.fillWidth: true
				visible: !SettingsCpp.disableCommandLine
				propertyOwner: SettingsCpp
				propertyName: "commandLine"
				//: "Command Line to run upon incoming call"
				title: qsTr("settings_calls_command_line_title")
				//: "command \"https://example.org/call?phone=$1&name=$2\""
				placeHolder: qsTr("settings_calls_command_line_title_place_holder")
				useTitleAsPlaceHolder: false
				toValidate: true
			}
			RowLayout {
				objectName: "ringtoneRow"
				Layout.fillWidth: true
				ColumnLayout {
					Layout.fillWidth: true
					Text {
						Layout.fillWidth: true
						//: "Change ringtone"
						text: qsTr("settings_calls_change_ringtone_title")
						font: Typography.p2l
						color: DefaultStyle.main2_600
					}
					RowLayout {
						Layout.fillWidth: true
						spacing: Utils.getSizeWithScreenRatio(3)
						Text {
							//: "Current ringtone :"
							text: qsTr("settings_calls_current_ringtone_filename")
							font: Typography.p1
							wrapMode: Text.WordWrap
							color: DefaultStyle.main2_600
						}
						Text {
							objectName: "ringtoneName"
							Layout.fillWidth: true
							text: SettingsCpp.ringtoneName
							font.italic: true
							font.pixelSize: Typography.p1.pixelSize
							elide: Text.ElideRight
							color: DefaultStyle.main2_600
						}
					}
				}
				Item {
					Layout.fillWidth: true
				}
				RoundButton {
					objectName: "ringtoneButton"
					Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
					style: ButtonStyle.noBackground
					icon.source: AppIcons.arrowSquareOut
					//: "Choose ringtone file"
					Accessible.name: qsTr("choose_ringtone_file_accessible_name")
					onClicked: fileDialog.open()
				}
			}
		}
	}

	Component {
		id: multiMediaParametersComponent
		MultimediaSettings {
			ringerDevicesVisible: true
			backgroundVisible: false
			spacing: Utils.getSizeWithScreenRatio(20)
		}
	}
}
