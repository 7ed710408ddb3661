import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Asks before a verification call to one of the contact's devices.
Dialog {
	id: mainItem

	property string deviceName
	property string deviceAddress

	objectName: "verifyDevicePopup"
	width: Utils.getSizeWithScreenRatio(637)
	//: "Increase trust level"
	title: qsTr("contact_dialog_devices_trust_popup_title")
	//: "To increase trust level you must call your contact's devices and validate a code.<br>You are about to call "%1" do you want to continue?"
	text: qsTr("contact_dialog_devices_trust_popup_message").arg(deviceName)
	onAboutToHide: neverDisplayAgainCheckbox.checked = false

	buttons: [
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(7)
			CheckBox {
				id: neverDisplayAgainCheckbox
				objectName: "neverDisplayAgainCheckbox"
			}
			Text {
				//: "Do not show again"
				text: qsTr("popup_do_not_show_again")
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				MouseArea {
					anchors.fill: parent
					onClicked: neverDisplayAgainCheckbox.toggle()
				}
			}
		},
		Item {
			Layout.fillWidth: true
		},
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(15)
			BigButton {
				objectName: "verifyCancelButton"
				style: ButtonStyle.secondary
				//: "Cancel"
				text: qsTr("cancel")
				onClicked: mainItem.close()
			}
			BigButton {
				objectName: "verifyCallButton"
				style: ButtonStyle.main
				//: "Call"
				text: qsTr("dialog_call")
				onClicked: {
					SettingsCpp.setDisplayDeviceCheckConfirmation(!neverDisplayAgainCheckbox.checked)
					UtilsCpp.createCall(mainItem.deviceAddress, {}, VantropeEnums.MediaEncryption.Zrtp)
					mainItem.close()
				}
			}
		}
	]
}
