// Not Bound: Qt 6.4 refuses to make a component of a Bound file from the frame's loader, in another file.
import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import QtCore
import Vantrope
import SettingsCpp
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// One account's picture, address, name, international code and registration,
// its removal, and the devices registered on it. Each change is a request the
// account applies at once: there is nothing to save.
AbstractSettingsLayout {
	id: mainItem

	property alias account: mainItem.model

	saveButtonVisible: false
	width: parent?.width
	contentModel: [{
		//: "Details"
		"title": qsTr("manage_account_details_title"),
		//: "Edit your account information."
		"subTitle": qsTr("manage_account_details_subtitle"),
		"contentComponent": accountParametersComponent
	}, {
		//: "Your devices"
		"title": qsTr("manage_account_devices_title"),
		//: "The list of devices connected to your account. You can remove devices you no longer use."
		"subTitle": qsTr("manage_account_devices_subtitle"),
		"contentComponent": accountDevicesComponent,
		"visible": SettingsCpp.showAccountDevices
	}]

	FileDialog {
		id: fileDialog
		objectName: "pictureDialog"
		fileMode: FileDialog.OpenFile
		currentFolder: StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0] ?? ""
		onAccepted: {
			const avatar = UtilsCpp.createAvatar(selectedFile)
			if (avatar.length > 0)
				mainItem.account.core.pictureUri = avatar
		}
	}

	Component {
		id: accountParametersComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			Avatar {
				id: avatar
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(100)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
				account: mainItem.account
				displayPresence: false
			}
			IconLabelButton {
				objectName: "addPictureButton"
				Layout.alignment: Qt.AlignHCenter
				visible: mainItem.account.core.pictureUri.length === 0
				style: ButtonStyle.noBackground
				icon.source: AppIcons.camera
				icon.width: Utils.getSizeWithScreenRatio(17)
				icon.height: Utils.getSizeWithScreenRatio(17)
				//: "Add an image"
				text: qsTr("manage_account_add_picture")
				onClicked: fileDialog.open()
			}
			RowLayout {
				Layout.alignment: Qt.AlignHCenter
				visible: mainItem.account.core.pictureUri.length > 0
				spacing: Utils.getSizeWithScreenRatio(5)
				IconLabelButton {
					objectName: "editPictureButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.pencil
					icon.width: Utils.getSizeWithScreenRatio(17)
					icon.height: Utils.getSizeWithScreenRatio(17)
					//: "Edit image"
					text: qsTr("manage_account_edit_picture")
					onClicked: fileDialog.open()
				}
				IconLabelButton {
					objectName: "removePictureButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.trashCan
					icon.width: Utils.getSizeWithScreenRatio(17)
					icon.height: Utils.getSizeWithScreenRatio(17)
					//: "Delete image"
					text: qsTr("manage_account_remove_picture")
					onClicked: mainItem.account.core.pictureUri = ""
				}
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(5)
				Text {
					Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
					//: "SIP address"
					text: "%1 :".arg(qsTr("sip_address"))
					font: Typography.p2l
					color: DefaultStyle.main2_600
				}
				Text {
					objectName: "identityAddress"
					Layout.fillWidth: true
					Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
					text: mainItem.account.core.identityAddress
					textFormat: Text.PlainText
					elide: Text.ElideRight
					font: Typography.p1
					color: DefaultStyle.main2_600
				}
				IconLabelButton {
					objectName: "copyAddressButton"
					Layout.alignment: Qt.AlignRight
					style: ButtonStyle.noBackground
					icon.source: AppIcons.copy
					//: "Copy my SIP address"
					Accessible.name: qsTr("account_settings_copy_address_accessible_name")
					onClicked: {
						if (UtilsCpp.copyToClipboard(mainItem.account.core.identityAddress))
							//: "Copied"
							UtilsCpp.showInformationPopup(qsTr("copied"),
							                              //: "Your SIP address has been copied in the clipboard"
							                              qsTr("account_settings_sip_address_copied_message"))
						else
							//: "Error"
							UtilsCpp.showInformationPopup(qsTr("error"),
							                              //: "Error copying your SIP address"
							                              qsTr("account_settings_sip_address_copied_error_message"), false)
					}
				}
			}
			ColumnLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(5)
				Text {
					//: "Display name"
					text: qsTr("sip_address_display_name")
					font: Typography.p2l
					color: DefaultStyle.main2_600
				}
				Text {
					Layout.fillWidth: true
					//: "The name displayed to your contacts during exchanges."
					text: qsTr("sip_address_display_name_explaination")
					wrapMode: Text.WordWrap
					font: Typography.p1
					color: DefaultStyle.main2_600
				}
			}
			TextField {
				objectName: "displayNameField"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
				backgroundColor: DefaultStyle.grey_100
				initialText: mainItem.account.core.displayName
				Accessible.name: qsTr("sip_address_display_name")
				onEditingFinished: {
					if (text.length > 0)
						mainItem.account.core.displayName = text
				}
			}
			Text {
				//: "International code*"
				text: qsTr("manage_account_international_prefix")
				font: Typography.p2l
				color: DefaultStyle.main2_600
			}
			ComboSetting {
				objectName: "dialPlanCombo"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(15)
				entries: mainItem.account.core.dialPlans
				textRole: "text"
				flagRole: "flag"
				propertyName: "dialPlan"
				propertyOwnerGui: mainItem.account
				accessibleLabel: qsTr("manage_account_international_prefix")
			}
			SwitchSetting {
				id: registerSwitch
				objectName: "registerSwitch"
				Layout.fillWidth: true
				titleText: mainItem.account.core.humaneReadableRegistrationState
				subTitleText: mainItem.account.core.humaneReadableRegistrationStateExplained
				propertyName: "registerEnabled"
				propertyOwnerGui: mainItem.account
				// A failed registration shows off whatever the account asks for.
				Binding {
					target: registerSwitch
					property: "checked"
					value: false
					when: mainItem.account.core.registrationState === VantropeEnums.RegistrationState.Failed
				}
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(20)
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(5)
					Text {
						Layout.fillWidth: true
						//: "Delete my account"
						text: qsTr("manage_account_delete")
						wrapMode: Text.WordWrap
						font: Typography.p2l
						color: DefaultStyle.danger_500_main
					}
					Text {
						Layout.fillWidth: true
						//: "Your account will be removed from this Orvia client, but you will remain connected on your other clients"
						text: qsTr("manage_account_delete_message")
						wrapMode: Text.WordWrap
						font: Typography.p1
						color: DefaultStyle.main2_500_main
					}
				}
				BigButton {
					objectName: "removeAccountButton"
					Layout.alignment: Qt.AlignRight
					Layout.rightMargin: Utils.getSizeWithScreenRatio(5)
					style: ButtonStyle.noBackgroundRed
					icon.source: AppIcons.trashCan
					Accessible.name: qsTr("manage_account_delete")
					onClicked: {
						const account = mainItem.account
						UtilsCpp.getMainWindow().showConfirmationLambdaPopup("",
							//: "Log out of the account?"
							qsTr("manage_account_dialog_remove_account_title"),
							//: "This removes the account from Orvia on this device. Contact your administrator to change or close your phone-service account."
							qsTr("manage_account_dialog_remove_account_message"),
							function (confirmed) {
								if (confirmed)
									account.core.removeAccount()
							})
					}
				}
			}
		}
	}

	Component {
		id: accountDevicesComponent
		RoundedPane {
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(30)
			Layout.topMargin: Utils.getSizeWithScreenRatio(20)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(4)
			Layout.leftMargin: Utils.getSizeWithScreenRatio(44)
			topPadding: Utils.getSizeWithScreenRatio(21)
			bottomPadding: Utils.getSizeWithScreenRatio(21)
			leftPadding: Utils.getSizeWithScreenRatio(17)
			rightPadding: Utils.getSizeWithScreenRatio(17)
			background: Rectangle {
				color: DefaultStyle.grey_100
				radius: Utils.getSizeWithScreenRatio(15)
			}
			// Made at once: the busy indicator and the empty text read the repeater's id.
			contentItem: ColumnLayout { // qmllint disable deferred-property-id
				spacing: Utils.getSizeWithScreenRatio(15)
				BusyIndicator {
					objectName: "devicesBusy"
					Layout.alignment: Qt.AlignHCenter
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(60)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(60)
					visible: devices.loading
				}
				Text {
					objectName: "noDeviceText"
					Layout.alignment: Qt.AlignHCenter
					visible: devices.count === 0
					//: "No device fetched"
					text: qsTr("no_device_message")
					font: Typography.h3m
					color: DefaultStyle.main2_600
				}
				Repeater {
					id: devices
					objectName: "devices"
					property bool loading: true
					visible: !loading
					model: AccountDeviceProxy {
						id: accountDeviceProxy
						account: mainItem.model
						onDevicesSet: devices.loading = false
						// The signal's message has a default, which gives it a second, empty overload.
						onRequestError: message => { // qmllint disable signal
							// The list's rows outlive the layout until a later turn of the event loop:
							// an answer arriving then has nobody to tell, and what it would read of
							// the layout is gone.
							if (!mainItem)
								return
							devices.loading = false
							//: "Error"
							UtilsCpp.showInformationPopup(qsTr("error"), message, false)
						}
					}
					delegate: AccountDeviceRow {
						Layout.fillWidth: true
						visible: !devices.loading
						onDeleteRequested: device => {
							UtilsCpp.getMainWindow().showConfirmationLambdaPopup("",
								//: "Delete %1?"
								qsTr("manage_account_device_remove_confirm_dialog").arg(device.core.deviceName), "",
								function (confirmed) {
									if (confirmed)
										accountDeviceProxy.deleteDevice(device)
								})
						}
					}
				}
			}
		}
	}
}
