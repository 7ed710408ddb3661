pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// The devices of a call's conference, one row each, without actions.
ListView {
	id: mainItem

	property CallGui call: null
	property bool displayNameCapitalization: true

	clip: true
	currentIndex: -1
	rightMargin: Utils.getSizeWithScreenRatio(5)
	spacing: Utils.getSizeWithScreenRatio(5)
	height: contentHeight
	Layout.preferredHeight: contentHeight
	visible: contentHeight > 0

	model: ParticipantDeviceProxy {
		id: participantDevices
		currentCall: mainItem.call
	}

	delegate: Item {
		id: deviceDelegate

		required property ParticipantDeviceGui modelData
		readonly property ParticipantDeviceCore device: modelData ? modelData.core : null

		objectName: "participantDeviceRow"
		height: Utils.getSizeWithScreenRatio(56)
		width: mainItem.width

		RowLayout {
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.leftMargin: Utils.getSizeWithScreenRatio(10)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(10)
			anchors.verticalCenter: parent.verticalCenter
			spacing: Utils.getSizeWithScreenRatio(10)
			Avatar {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				_address: deviceDelegate.device ? deviceDelegate.device.address : ""
				shadowEnabled: false
				secured: securityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
			}
			Text {
				objectName: "deviceName"
				Layout.fillWidth: true
				text: deviceDelegate.device ? deviceDelegate.device.displayName : ""
				maximumLineCount: 1
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				font.capitalization: mainItem.displayNameCapitalization ? Font.Capitalize : Font.MixedCase
			}
		}
	}
}
