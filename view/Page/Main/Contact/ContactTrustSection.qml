pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import CustomControls 1.0
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// How many of the contact's devices are verified, and a ZRTP call to verify
// each of the others.
ContactDetailLayout {
	id: mainItem

	required property var page
	readonly property FriendGui contact: page.selectedContact

	function verify(name, address) {
		if (SettingsCpp.getDisplayDeviceCheckConfirmation()) {
			page.openVerifyDevicePopup(name, address)
		} else {
			UtilsCpp.createCall(address, {}, VantropeEnums.MediaEncryption.Zrtp)
		}
	}

	objectName: "trustLayout"
	//: "Trust"
	label: qsTr("contact_details_trust_title")
	icon: AppIcons.question
	onTitleIconClicked: page.openTrustInfoDialog()

	content: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(13)
		Text {
			//: "Trust Level - Verified Devices"
			text: qsTr("contact_dialog_devices_trust_title")
			font: Typography.p2
		}
		Text {
			objectName: "noDeviceText"
			visible: deviceList.count === 0
			//: "No device"
			text: qsTr("contact_details_no_device_found")
		}
		ProgressBar {
			objectName: "trustBar"
			Layout.fillWidth: true
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
			visible: deviceList.count > 0
			value: mainItem.contact && deviceList.count > 0 ? mainItem.contact.core.verifiedDeviceCount / deviceList.count : 0
		}
		ListView {
			id: deviceList
			objectName: "deviceList"
			Layout.fillWidth: true
			Layout.preferredHeight: Math.min(Utils.getSizeWithScreenRatio(200), contentHeight)
			clip: true
			spacing: Utils.getSizeWithScreenRatio(16)
			model: mainItem.contact ? mainItem.contact.core.devices : []
			delegate: RowLayout {
				id: deviceDelegate
				required property var modelData
				readonly property string deviceName: modelData.name.length > 0
				                                     ? modelData.name
				                                     //: "Unknown device"
				                                     : qsTr("contact_device_without_name")
				readonly property bool verified: modelData.securityLevel
				                                 === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
				width: deviceList.width
				height: Utils.getSizeWithScreenRatio(30)
				Text {
					objectName: "deviceName"
					text: deviceDelegate.deviceName
					font.pixelSize: Utils.getSizeWithScreenRatio(14)
				}
				Item {
					Layout.fillWidth: true
				}
				EffectImage {
					objectName: "trustedMark"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(22)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(22)
					visible: deviceDelegate.verified
					imageSource: AppIcons.trusted
					colorizationColor: "transparent"
				}
				SmallButton {
					id: verifyButton
					objectName: "verifyButton"
					visible: !deviceDelegate.verified
					icon.source: AppIcons.warningCircle
					style: ButtonStyle.tertiary
					//: "Verify"
					text: qsTr("contact_make_call_check_device_trust")
					//: "Verify %1 device"
					Accessible.name: qsTr("verify_device_accessible_name").arg(deviceDelegate.deviceName)
					onActiveFocusChanged: if (activeFocus && FocusHelper.keyboardFocus) Utils.ensureVisibleY(verifyButton, deviceList)
					onClicked: mainItem.verify(deviceDelegate.deviceName, deviceDelegate.modelData.address)
				}
			}
		}
	}
}
