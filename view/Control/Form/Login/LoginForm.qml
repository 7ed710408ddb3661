import QtQuick
import QtQuick.Layouts
import Vantrope
import ConstantsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// User name and password of an account on the provider's own service, signed
// in through LoginPageCpp with a busy button and the error it reports.
ColumnLayout {
	id: mainItem
	spacing: Utils.getSizeWithScreenRatio(8)

	FormItemLayout {
		id: username
		objectName: "username"
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
		//: "Username"
		label: qsTr("username")
		mandatory: true
		enableErrorText: true
		contentItem: TextField {
			id: usernameEdit
			objectName: "usernameEdit"
			width: username.width
			height: Utils.getSizeWithScreenRatio(49)
			isError: username.errorTextVisible || (errorText.isVisible && text.length > 0)
			//: "%1 mandatory"
			Accessible.name: qsTr("mandatory_field_accessible_name").arg(qsTr("username"))
			onAccepted: passwordEdit.forceActiveFocus()
		}
	}

	Item {
		Layout.preferredHeight: password.implicitHeight
		Layout.preferredWidth: password.width
		FormItemLayout {
			id: password
			objectName: "password"
			width: Utils.getSizeWithScreenRatio(346)
			//: "Password"
			label: qsTr("password")
			mandatory: true
			enableErrorText: true
			contentItem: TextField {
				id: passwordEdit
				objectName: "passwordEdit"
				width: password.width
				height: Utils.getSizeWithScreenRatio(49)
				hidden: true
				isError: password.errorTextVisible || (errorText.isVisible && text.length > 0)
				accessibleName: qsTr("mandatory_field_accessible_name").arg(qsTr("password"))
				onAccepted: connectionButton.trigger()
			}
		}
		TemporaryText {
			id: errorText
			objectName: "errorText"
			anchors.top: password.bottom
			Connections {
				target: LoginPageCpp
				function onErrorMessageChanged() {
					if (passwordEdit.text.length > 0 || usernameEdit.text.length > 0)
						errorText.setText(LoginPageCpp.errorMessage)
				}
			}
		}
	}

	RowLayout {
		Layout.topMargin: Utils.getSizeWithScreenRatio(7)
		spacing: Utils.getSizeWithScreenRatio(29)
		BigButton {
			id: connectionButton
			objectName: "connectionButton"
			style: ButtonStyle.main
			//: "Connection"
			Accessible.name: qsTr("assistant_account_login")
			// The content's page: the label, or the busy indicator while signing in. Reached as the
			// content item, since an id inside the deferred content item would defeat the deferral.
			function showPage(index) {
				const pages = contentItem as StackLayout
				if (pages)
					pages.currentIndex = index
			}
			function idle() {
				enabled = true
				showPage(0)
			}
			function trigger() {
				username.errorMessage = ""
				password.errorMessage = ""
				errorText.clear()
				if (usernameEdit.text.length === 0 || passwordEdit.text.length === 0) {
					if (usernameEdit.text.length === 0)
						//: "Please enter a username"
						username.errorMessage = qsTr("assistant_account_login_missing_username")
					if (passwordEdit.text.length === 0)
						//: "Please enter a password"
						password.errorMessage = qsTr("assistant_account_login_missing_password")
					return
				}
				LoginPageCpp.login(usernameEdit.text, passwordEdit.text)
				// After the call: login() clears the page's message, which idles the button.
				enabled = false
				showPage(1)
			}

			contentItem: StackLayout {
				objectName: "connectionButtonContent"
				currentIndex: 0
				Text {
					text: qsTr("assistant_account_login")
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
					font.pixelSize: Typography.b1.pixelSize
					font.weight: Typography.b1.weight
					color: DefaultStyle.grey_0
				}
				BusyIndicator {
					objectName: "connectionBusy"
					implicitWidth: parent.height
					implicitHeight: parent.height
					Layout.alignment: Qt.AlignCenter
					indicatorColor: DefaultStyle.grey_0
					indicatorWidth: Utils.getSizeWithScreenRatio(25)
				}
			}
			actsOnPress: true
			onActivated: trigger()
			Connections {
				target: LoginPageCpp
				function onRegistrationStateChanged() {
					if (LoginPageCpp.registrationState !== VantropeEnums.RegistrationState.Progress)
						connectionButton.idle()
				}
				function onErrorMessageChanged() {
					connectionButton.idle()
				}
			}
		}
		SmallButton {
			id: forgottenButton
			objectName: "forgottenButton"
			style: ButtonStyle.noBackground
			//: "Forgotten password ?"
			text: qsTr("assistant_forgotten_password")
			underline: true
			onClicked: Qt.openUrlExternally(ConstantsCpp.PasswordRecoveryUrl)
		}
	}
}
