import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Asks again for the password of an account whose credentials the server
// refused. "Connection" hands the typed password to the callback, at most
// once; Cancel or Escape hands nothing back.
Dialog {
	id: mainItem
	objectName: "authenticationDialog"

	property string identity
	property string domain
	readonly property string password: passwordEdit.text
	property var callback

	topPadding: Utils.getSizeWithScreenRatio(20)
	bottomPadding: Utils.getSizeWithScreenRatio(20)
	leftPadding: Utils.getSizeWithScreenRatio(20)
	rightPadding: Utils.getSizeWithScreenRatio(20)
	width: Utils.getSizeWithScreenRatio(637)
	modal: true
	closePolicy: Control.Popup.NoAutoClose

	onAccepted: {
		if (callback)
			callback.cb(password)
		close()
	}
	onRejected: close()
	// The dialog owns the callback object it was given.
	Component.onDestruction: if (callback) callback.destroy()

	content: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(20)
		Layout.preferredWidth: mainItem.availableWidth
		Text {
			Layout.fillWidth: true
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(250)
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			wrapMode: Text.Wrap
			font.pixelSize: Typography.h3.pixelSize
			font.weight: Typography.h3.weight
			text: qsTr("account_settings_dialog_invalid_password_title")
		}
		Text {
			objectName: "authenticationMessage"
			Layout.fillWidth: true
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(250)
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			wrapMode: Text.Wrap
			font.pixelSize: Typography.h4.pixelSize
			font.weight: Typography.h4.weight
			text: qsTr("account_settings_dialog_invalid_password_message").arg(mainItem.identity)
		}
		FormItemLayout {
			id: passwordItem
			objectName: "authenticationPasswordItem"
			Layout.fillWidth: true
			label: qsTr("password")
			mandatory: true
			contentItem: TextField {
				id: passwordEdit
				objectName: "authenticationPasswordField"
				hidden: true
				width: parent.width
				isError: passwordItem.errorTextVisible
				KeyNavigation.down: cancelButton
				accessibleName: qsTr("mandatory_field_accessible_name").arg(qsTr("password"))
			}
		}
	}

	buttons: [
		MediumButton {
			id: cancelButton
			objectName: "authenticationCancelButton"
			Layout.topMargin: Utils.getSizeWithScreenRatio(10)
			text: qsTr("cancel")
			style: ButtonStyle.secondary
			KeyNavigation.up: passwordEdit
			KeyNavigation.right: connectButton
			onClicked: mainItem.rejected()
		},
		MediumButton {
			id: connectButton
			objectName: "authenticationConnectButton"
			Layout.topMargin: Utils.getSizeWithScreenRatio(10)
			text: qsTr("assistant_account_login")
			style: ButtonStyle.main
			KeyNavigation.up: passwordEdit
			KeyNavigation.right: cancelButton
			onClicked: {
				passwordItem.errorMessage = ""
				if (passwordEdit.text.length === 0) {
					passwordItem.errorMessage = qsTr("assistant_account_login_missing_password")
					return
				}
				mainItem.accepted()
			}
		}
	]
}
