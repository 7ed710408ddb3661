import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import Vantrope
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// Attachments and message notifications. The file-sharing service applies once
// typed; the other rows are committed by save.
AbstractSettingsLayout {
	id: mainItem

	width: parent?.width
	contentModel: [{
		//: "Attached files"
		"title": qsTr("settings_chat_attached_files_title"),
		"subTitle": "",
		"contentComponent": attachedFilesParamComp
	}, {
		//: "Notifications"
		"title": qsTr("settings_chat_notifications_title"),
		"subTitle": "",
		"contentComponent": displayNotifParamComp
	}]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	FolderDialog {
		id: folderDialog
		objectName: "folderDialog"
		currentFolder: "file://" + SettingsCpp.downloadFolder
		// The dialogs' qmltypes leave their options flags out.
		options: FolderDialog.DontResolveSymlinks // qmllint disable type
		onAccepted: SettingsCpp.downloadFolder = Utils.getSystemPathFromUri(selectedFolder)
	}

	Component {
		id: attachedFilesParamComp
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			DecoratedTextField {
				objectName: "fileTransferServerField"
				Layout.fillWidth: true
				propertyOwner: SettingsCpp
				propertyName: "fileTransferServer"
				title: qsTr("File-sharing service (optional)")
				placeHolder: "https://files.example.org/upload"
				useTitleAsPlaceHolder: false
				toValidate: true
				isValid: function (text) {
					return text.length === 0 || /^https:\/\/[^\s\/]+(\/\S*)?$/i.test(text)
				}
			}
			Text {
				Layout.fillWidth: true
				text: qsTr("Attachments and voice messages use this service. Leave it empty to disable uploads. Text chat and calls work without it.")
				wrapMode: Text.WordWrap
				font.pixelSize: 13
				color: DefaultStyle.main2_600
			}
			SwitchSetting {
				objectName: "autoDownloadSwitch"
				Layout.fillWidth: true
				//: "Automatic download"
				titleText: qsTr("settings_chat_attached_files_auto_download_title")
				//: "Automatically download transferred or received files in conversations"
				subTitleText: qsTr("settings_chat_attached_files_auto_download_subtitle")
				propertyOwner: SettingsCpp
				propertyName: "autoDownloadReceivedFiles"
			}
			DecoratedTextField {
				id: downloadFolderTextField
				objectName: "downloadFolderTextField"
				Layout.fillWidth: true
				propertyOwner: SettingsCpp
				propertyName: "downloadFolder"
				//: "Files download folder"
				title: qsTr("settings_chat_download_folder_title")
				toValidate: true
				customButtonIcon: AppIcons.arrowSquareOut
				//: "Browse folders"
				customButtonAccessibleName: qsTr("settings_chat_download_folder_browse_button")
				customCallback: function () {
					folderDialog.open()
				}
				Connections {
					target: SettingsCpp
					function onDownloadFolderChanged() {
						if (downloadFolderTextField.text !== SettingsCpp.downloadFolder)
							downloadFolderTextField.text = SettingsCpp.downloadFolder
					}
				}
			}
		}
	}

	Component {
		id: displayNotifParamComp
		SwitchSetting {
			objectName: "notificationContentSwitch"
			//: "Display content"
			titleText: qsTr("settings_chat_display_notification_content_title")
			//: "Display the content of the received message"
			subTitleText: qsTr("settings_chat_display_notification_content_subtitle")
			propertyOwner: SettingsCpp
			propertyName: "displayNotificationContent"
		}
	}
}
