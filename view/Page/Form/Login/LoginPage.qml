import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Sign-in with an account of the provider's own service, the way over to the
// SIP sign-in page and the download of a remote configuration.
LoginLayout {
	id: mainItem

	property bool showBackButton: false

	signal goBack()
	signal useSIPButtonClicked()
	// Connected by the main window; nothing here leads to account creation.
	signal goToRegister()

	titleContent: [
		BigButton {
			objectName: "backButton"
			Layout.leftMargin: Utils.getSizeWithScreenRatio(79)
			enabled: mainItem.showBackButton
			opacity: mainItem.showBackButton ? 1 : 0
			style: ButtonStyle.noBackground
			icon.source: AppIcons.leftArrow
			//: "Return"
			Accessible.name: qsTr("return_accessible_name")
			onClicked: {
				console.debug(LogCategories.account, "[LoginLayout] User: return")
				mainItem.goBack()
			}
		},
		RowLayout {
			Layout.leftMargin: Utils.getSizeWithScreenRatio(21)
			spacing: Utils.getSizeWithScreenRatio(15)
			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
				imageSource: AppIcons.profile
				colorizationColor: DefaultStyle.main2_600
				fillMode: Image.PreserveAspectFit
			}
			Text {
				//: "Connection"
				text: qsTr("assistant_account_login")
				font.pixelSize: Typography.h1.pixelSize
				font.weight: Typography.h1.weight
			}
		},
		Item {
			Layout.fillWidth: true
		}
	]

	centerContent: [
		Flickable {
			objectName: "loginFlickable"
			anchors.left: parent.left
			anchors.leftMargin: Utils.getSizeWithScreenRatio(127)
			anchors.top: parent.top
			anchors.bottom: parent.bottom
			width: parent.width
			contentHeight: content.implicitHeight
			ColumnLayout {
				id: content
				spacing: 0
				LoginForm {
					id: loginForm
					objectName: "loginForm"
				}
				BigButton {
					objectName: "sipAccountButton"
					Layout.preferredWidth: loginForm.width
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(47)
					Layout.topMargin: Utils.getSizeWithScreenRatio(39)
					visible: !SettingsCpp.assistantHideThirdPartyAccount
					//: "Third-party SIP account"
					text: qsTr("assistant_login_third_party_sip_account_title")
					style: ButtonStyle.secondary
					onClicked: mainItem.useSIPButtonClicked()
				}
				BigButton {
					objectName: "remoteProvisioningButton"
					Layout.preferredWidth: loginForm.width
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(47)
					Layout.topMargin: Utils.getSizeWithScreenRatio(25)
					//: "Remote provisioning"
					text: qsTr("assistant_login_remote_provisioning")
					style: ButtonStyle.secondary
					onClicked: fetchConfigDialog.open()
				}
			}
		}
	]

	Dialog {
		id: fetchConfigDialog
		objectName: "fetchConfigDialog"
		height: Utils.getSizeWithScreenRatio(315)
		width: Utils.getSizeWithScreenRatio(637)
		leftPadding: Utils.getSizeWithScreenRatio(33)
		rightPadding: Utils.getSizeWithScreenRatio(33)
		topPadding: Utils.getSizeWithScreenRatio(41)
		bottomPadding: Utils.getSizeWithScreenRatio(29)
		radius: 0
		//: "Download a remote configuration"
		title: qsTr("assistant_login_download_remote_config")
		//: "Please enter the setup link provided to you :"
		text: qsTr("assistant_login_remote_provisioning_url")
		firstButtonAccept: false
		secondButtonAccept: true
		//: "Cancel"
		firstButtonText: qsTr("cancel")
		//: "Confirm"
		secondButtonText: qsTr("validate")
		content: TextField {
			id: configUrl
			objectName: "configUrl"
			Layout.fillWidth: true
			Layout.preferredWidth: fetchConfigDialog.width - fetchConfigDialog.leftPadding - fetchConfigDialog.rightPadding
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
			//: "Remote provisioning link"
			placeholderText: qsTr("settings_advanced_remote_provisioning_url")
		}
		onAccepted: UtilsCpp.useFetchConfig(configUrl.text)
	}
}
