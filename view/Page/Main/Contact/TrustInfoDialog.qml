import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// What the trust level means, with an avatar before and after verification.
Dialog {
	id: mainItem

	objectName: "trustInfoDialog"
	width: Utils.getSizeWithScreenRatio(637)
	//: "Trust level"
	title: qsTr("contact_dialog_devices_trust_help_title")
	//: "Verify your contact's devices to confirm that your communications will be secure and uncompromised. When all are verified, you will reach the maximum trust level."
	text: qsTr("contact_dialog_devices_trust_help_message")

	content: RowLayout {
		spacing: Utils.getSizeWithScreenRatio(50)
		Avatar {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			displayNameVal: "A C"
		}
		EffectImage {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			imageSource: AppIcons.arrowRight
			colorizationColor: DefaultStyle.main2_600
		}
		Avatar {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
			displayNameVal: "A C"
			secured: true
		}
	}
	buttons: Button {
		objectName: "trustInfoOkButton"
		style: ButtonStyle.main
		leftPadding: Utils.getSizeWithScreenRatio(30)
		rightPadding: Utils.getSizeWithScreenRatio(30)
		//: "Ok"
		text: qsTr("dialog_ok")
		onClicked: mainItem.close()
	}
}
