import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import SettingsCpp
import UtilsCpp
import ConstantsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The version, the log switches (committed by save) and the actions on the log
// files, which act at once.
AbstractSettingsLayout {
	id: mainItem

	contentModel: [{
		"title": "Orvia",
		"subTitle": "",
		"contentComponent": versionContent
	}, {
		"title": qsTr("Local diagnostics"),
		"subTitle": qsTr("Keep diagnostic files on this device and share them with Orvia support when needed."),
		"contentComponent": logContent
	}]

	onSave: SettingsCpp.save()

	Dialog {
		id: deleteLogs
		objectName: "deleteLogsDialog"
		anchors.centerIn: parent
		//: "Debug traces will be deleted. Do you wish to continue?"
		text: qsTr("settings_debug_clean_logs_message")
		onAccepted: SettingsCpp.cleanLogs()
	}

	Component {
		id: versionContent
		HelpIconLabelButton {
			objectName: "versionRow"
			Layout.fillWidth: true
			enabled: false
			iconSource: AppIcons.appWindow
			title: qsTr("Version")
			subTitle: AppCpp.shortApplicationVersion
		}
	}

	Component {
		id: logContent
		ColumnLayout {
			spacing: 20
			SwitchSetting {
				objectName: "logsSwitch"
				Layout.fillWidth: true
				//: "Enable debug traces"
				titleText: qsTr("settings_debug_enable_logs_title")
				propertyOwner: SettingsCpp
				propertyName: "logsEnabled"
			}
			SwitchSetting {
				objectName: "fullLogsSwitch"
				Layout.fillWidth: true
				//: "Enable full logs"
				titleText: qsTr("settings_debug_enable_full_logs_title")
				propertyOwner: SettingsCpp
				propertyName: "fullLogsEnabled"
			}
			GridLayout {
				objectName: "logButtons"
				Layout.fillWidth: true
				columns: width >= 540 ? 3 : 1
				rowSpacing: 12
				columnSpacing: 12
				MediumButton {
					objectName: "openLogsFolderButton"
					Layout.fillWidth: true
					Layout.minimumHeight: 44
					style: ButtonStyle.secondary
					text: qsTr("Open logs folder")
					onClicked: UtilsCpp.openNativeDialog(SettingsCpp.logsFolder)
				}
				MediumButton {
					objectName: "contactButton"
					Layout.fillWidth: true
					Layout.minimumHeight: 44
					style: ButtonStyle.secondary
					text: qsTr("Contact Orvia")
					onClicked: Qt.openUrlExternally(ConstantsCpp.ContactUrl)
				}
				MediumButton {
					objectName: "deleteLogsButton"
					Layout.fillWidth: true
					Layout.minimumHeight: 44
					style: ButtonStyle.tertiary
					//: "Delete debug traces"
					text: qsTr("settings_debug_delete_logs_title")
					onClicked: deleteLogs.open()
				}
			}
		}
	}
}
