pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import SettingsCpp
import AccessibilityHelperCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Sign-in with an account of any SIP phone system: the form, its progress, its
// cancel and why it failed. The attempt itself is LoginPageCpp's.
Rectangle {
	id: mainItem

	property bool showBackButton: false
	property bool advanced: false
	readonly property bool connecting: LoginPageCpp.registrationState === VantropeEnums.RegistrationState.Progress
	                                   || LoginPageCpp.registrationState === VantropeEnums.RegistrationState.Refreshing
	property string validationError
	property string validationField
	readonly property bool wide: width >= 1180

	signal goBack()
	// Connected by the main window; nothing here leads to account creation.
	signal goToRegister()

	// Wrapped texts sit in columns and anchors, not in nested layouts: Qt 6.4's nested layouts can
	// keep the height a wrapped text had at a narrower width (a label over its field, an icon a row low).
	component FieldLabel: Text {
		width: parent ? parent.width : implicitWidth
		color: DefaultStyle.main2_700
		font: Typography.fieldLabel
		wrapMode: Text.Wrap
	}
	component Benefit: Item {
		id: benefit
		property string iconSource
		property string label
		implicitWidth: benefitIcon.width + 14 + benefitText.implicitWidth
		implicitHeight: Math.max(benefitIcon.height, benefitText.implicitHeight)
		EffectImage {
			id: benefitIcon
			anchors.left: parent.left
			anchors.verticalCenter: parent.verticalCenter
			width: 24
			height: 24
			imageSource: benefit.iconSource
			colorizationColor: DefaultStyle.brandIcon
		}
		Text {
			id: benefitText
			anchors.left: benefitIcon.right
			anchors.leftMargin: 14
			anchors.right: parent.right
			anchors.verticalCenter: parent.verticalCenter
			text: benefit.label
			font: Typography.p1b
			color: DefaultStyle.brandText
			wrapMode: Text.Wrap
		}
	}
	// The page's own message, under the field it is about.
	component FieldError: Text {
		id: fieldError
		width: parent ? parent.width : implicitWidth
		visible: text.length > 0
		font: Typography.p1s
		color: DefaultStyle.dark ? DefaultStyle.danger_500_main : DefaultStyle.danger_700
		wrapMode: Text.Wrap
		Accessible.role: Accessible.AlertMessage
		Accessible.name: text
		// Focus moves to the field; the reason is spoken.
		onTextChanged: if (fieldError.text.length > 0) AccessibilityHelperCpp.announceMessage(fieldError.text, fieldError, true)
	}

	function fieldOf(key) {
		switch (key) {
		case "extension": return usernameField
		case "password": return passwordField
		case "server": return serverField
		case "displayName": return displayNameField
		case "authenticationId": return authenticationIdField
		case "registrar": return registrarField
		case "proxy": return proxyField
		}
		return null
	}

	function connectAccount() {
		if (connecting)
			return
		validationError = ""
		validationField = ""
		const fault = LoginPageCpp.checkForm({
			username: usernameField.text,
			password: passwordField.text,
			server: serverField.text,
			displayName: displayNameField.text,
			authenticationId: authenticationIdField.text,
			registrar: registrarField.text,
			proxy: proxyField.text
		})
		// Qt 6.4's qmllint knows a returned QVariantMap, an object here, without its keys.
		if (fault.field !== undefined) { // qmllint disable type
			validationField = fault.field
			validationError = fault.message
			const field = fieldOf(fault.field)
			if (Utils.isDescendant(field, optionsColumn))
				advanced = true
			field.forceActiveFocus()
			return
		}
		const transport = Utils.resolveSetupTransport(serverField.text, transportInput.currentValue)
		const transportType = transport === "TLS" ? VantropeEnums.TransportType.Tls
		                    : transport === "TCP" ? VantropeEnums.TransportType.Tcp
		                    : VantropeEnums.TransportType.Udp
		LoginPageCpp.login(usernameField.text.trim(), passwordField.text, displayNameField.text.trim(),
		                   serverField.text.trim(), transportType, registrarField.text.trim(),
		                   proxyField.text.trim(), authenticationIdField.text.trim(),
		                   transportInput.currentValue === "Automatic")
	}

	function clearValidation(field) {
		if (validationField !== field)
			return
		validationField = ""
		validationError = ""
	}

	function takeFocus() {
		usernameField.forceActiveFocus()
	}

	color: DefaultStyle.background
	Component.onCompleted: takeFocus()

	Connections {
		target: LoginPageCpp
		// A refused sign-in keeps what was typed; the password, the likeliest fault, takes the focus.
		function onRegistrationStateChanged() {
			if (LoginPageCpp.registrationState === VantropeEnums.RegistrationState.Failed)
				passwordField.forceActiveFocus()
		}
	}

	RowLayout {
		anchors.fill: parent
		anchors.margins: mainItem.wide ? 36 : 24
		spacing: 32

		Rectangle {
			id: brandPane
			objectName: "sipBrandPane"
			visible: mainItem.wide
			Layout.preferredWidth: Math.min(360, 0.30 * mainItem.width)
			Layout.fillHeight: true
			radius: 24
			color: DefaultStyle.brandSurface
			border.color: DefaultStyle.brandBorder

			ColumnLayout {
				anchors.centerIn: parent
				width: parent.width - 64
				spacing: 22
				Image {
					// No source size: the provider serves the PNG whole, and every view then shares one copy.
					Layout.preferredWidth: 84
					Layout.preferredHeight: 84
					Layout.alignment: Qt.AlignLeft
					source: "image://internal/orvia_logo.png"
					fillMode: Image.PreserveAspectFit
				}
				Text {
					text: applicationName
					font: Typography.brandName
					color: DefaultStyle.brandForeground
				}
				Rectangle {
					Layout.preferredWidth: 44
					Layout.preferredHeight: 4
					radius: 2
					color: DefaultStyle.brandAccent
				}
				Text {
					Layout.fillWidth: true
					Layout.bottomMargin: 12
					text: qsTr("Your work phone.\nWherever you work.")
					font: Typography.brandTagline
					color: DefaultStyle.brandForeground
					wrapMode: Text.Wrap
				}
				Repeater {
					model: [
						{ icon: AppIcons.phone, label: qsTr("Call extensions and customers") },
						{ icon: AppIcons.chatTeardropText, label: qsTr("Keep team conversations together") },
						{ icon: AppIcons.adressBook, label: qsTr("Reach your contacts quickly") }
					]
					Benefit {
						required property var modelData
						Layout.fillWidth: true
						iconSource: modelData.icon
						label: modelData.label
					}
				}
				Text {
					Layout.topMargin: 14
					text: "orviadesk.org"
					font: Typography.p1
					color: DefaultStyle.brandMutedText
				}
			}
		}

		Flickable {
			id: scroll
			objectName: "sipLoginScroll"
			Layout.fillWidth: true
			Layout.fillHeight: true
			contentWidth: width
			contentHeight: formPanel.height + 24
			clip: true
			boundsBehavior: Flickable.StopAtBounds
			Control.ScrollBar.vertical: Control.ScrollBar {
				policy: scroll.contentHeight > scroll.height ? Control.ScrollBar.AsNeeded : Control.ScrollBar.AlwaysOff
			}

			Rectangle {
				id: formPanel
				width: Math.min(548, Math.max(0, scroll.width - 24))
				height: form.implicitHeight + 48
				x: (scroll.width - width) / 2
				y: Math.max(12, (scroll.height - height) / 2)
				radius: 22
				color: DefaultStyle.surface
				border.color: DefaultStyle.main2_200

				ColumnLayout {
					id: form
					anchors.left: parent.left
					anchors.right: parent.right
					anchors.top: parent.top
					anchors.margins: 24
					spacing: 12

					RowLayout {
						objectName: "sipCompactHeader"
						visible: !mainItem.wide
						spacing: 12
						Image {
							// No source size: the provider serves the PNG whole, and every view then shares one copy.
							Layout.preferredWidth: 40
							Layout.preferredHeight: 40
							source: "image://internal/orvia_logo.png"
							fillMode: Image.PreserveAspectFit
						}
						Text {
							text: applicationName
							font: Typography.headerNameSmall
							color: DefaultStyle.main2_900
						}
					}

					Column {
						Layout.fillWidth: true
						spacing: 5
						Text {
							width: parent.width
							text: qsTr("Connect your work phone")
							font: Typography.formTitle
							color: DefaultStyle.main2_900
							wrapMode: Text.Wrap
						}
						Text {
							width: parent.width
							text: qsTr("Enter the account details from your phone system administrator.")
							font: Typography.p1s
							color: DefaultStyle.main2_600
							wrapMode: Text.Wrap
						}
					}

					Column {
						Layout.fillWidth: true
						spacing: 6
						FieldLabel { text: qsTr("Extension or SIP username") }
						TextField {
							id: usernameField
							objectName: "sipUsernameInput"
							width: parent.width
							height: 44
							focus: true
							enabled: !mainItem.connecting
							isError: mainItem.validationField === "extension"
							placeholderText: "301"
							placeholderTextColor: DefaultStyle.main2_600
							Accessible.name: qsTr("Extension or SIP username")
							onTextEdited: mainItem.clearValidation("extension")
							onAccepted: passwordField.forceActiveFocus()
						}
						FieldError { objectName: "sipUsernameError"; text: mainItem.validationField === "extension" ? mainItem.validationError : "" }
					}
					Column {
						Layout.fillWidth: true
						spacing: 6
						FieldLabel { text: qsTr("Password") }
						TextField {
							id: passwordField
							objectName: "sipPasswordInput"
							width: parent.width
							height: 44
							hidden: true
							enabled: !mainItem.connecting
							isError: mainItem.validationField === "password"
							accessibleName: qsTr("Password")
							onTextEdited: mainItem.clearValidation("password")
							onAccepted: serverField.forceActiveFocus()
						}
						FieldError { objectName: "sipPasswordError"; text: mainItem.validationField === "password" ? mainItem.validationError : "" }
					}
					Column {
						Layout.fillWidth: true
						spacing: 6
						FieldLabel { text: qsTr("Server address") }
						TextField {
							id: serverField
							objectName: "sipServerInput"
							width: parent.width
							height: 44
							initialText: SettingsCpp.assistantThirdPartySipAccountDomain
							enabled: !mainItem.connecting
							isError: mainItem.validationField === "server"
							placeholderText: "pbx.example.com:5060"
							placeholderTextColor: DefaultStyle.main2_600
							Accessible.name: qsTr("Server address")
							onTextEdited: mainItem.clearValidation("server")
							onAccepted: mainItem.connectAccount()
						}
						Text {
							width: parent.width
							text: qsTr("Use a hostname or IP address, with a port if provided.")
							font: Typography.fieldHint
							color: DefaultStyle.main2_600
							wrapMode: Text.Wrap
						}
						FieldError { objectName: "sipServerError"; text: mainItem.validationField === "server" ? mainItem.validationError : "" }
					}

					RowLayout {
						spacing: 12
						Text {
							objectName: "sipConnectionSummary"
							Layout.fillWidth: true
							text: qsTr("Connection: %1").arg(transportInput.currentIndex === 0 ? qsTr("Automatic")
							                                                                   : transportInput.currentText)
							font: Typography.fieldHint
							color: DefaultStyle.main2_600
						}
						SmallButton {
							id: optionsButton
							objectName: "sipConnectionOptionsButton"
							Layout.minimumHeight: 40
							style: ButtonStyle.noBackground
							enabled: !mainItem.connecting
							text: mainItem.advanced ? qsTr("Hide connection options") : qsTr("Connection options")
							Accessible.name: text
							Accessible.description: qsTr("Transport, display name and optional server settings")
							onClicked: mainItem.advanced = !mainItem.advanced
						}
					}

					ColumnLayout {
						id: optionsColumn
						objectName: "sipAdvancedOptions"
						visible: mainItem.advanced
						enabled: !mainItem.connecting
						spacing: 12
						Text {
							Layout.fillWidth: true
							text: qsTr("Only change these if your administrator asks.")
							font: Typography.fieldHint
							color: DefaultStyle.main2_600
							wrapMode: Text.Wrap
						}
						RowLayout {
							spacing: 12
							FieldLabel { Layout.fillWidth: true; text: qsTr("Transport") }
							ComboBox {
								id: transportInput
								objectName: "sipTransportInput"
								Layout.preferredWidth: 280
								Layout.preferredHeight: 44
								pixelSize: Typography.p1s.pixelSize
								oneLine: true
								accessibleLabel: qsTr("Transport")
								textRole: "text"
								valueRole: "value"
								currentIndex: 0
								model: [
									{ text: qsTr("Automatic (recommended)"), value: "Automatic" },
									{ text: "UDP", value: "UDP" },
									{ text: "TCP", value: "TCP" },
									{ text: "TLS", value: "TLS" }
								]
							}
						}
						Column {
							Layout.fillWidth: true
							spacing: 6
							FieldLabel { text: qsTr("Display name (optional)") }
							TextField {
								id: displayNameField
								objectName: "sipDisplayNameInput"
								width: parent.width
								height: 44
								Accessible.name: qsTr("Display name")
								onTextEdited: mainItem.clearValidation("displayName")
							}
							FieldError { text: mainItem.validationField === "displayName" ? mainItem.validationError : "" }
						}
						Column {
							Layout.fillWidth: true
							spacing: 6
							FieldLabel { text: qsTr("Authentication ID (if different)") }
							TextField {
								id: authenticationIdField
								objectName: "sipAuthenticationIdInput"
								width: parent.width
								height: 44
								Accessible.name: qsTr("Authentication ID")
								onTextEdited: mainItem.clearValidation("authenticationId")
							}
							FieldError { text: mainItem.validationField === "authenticationId" ? mainItem.validationError : "" }
						}
						Column {
							Layout.fillWidth: true
							spacing: 6
							FieldLabel { text: qsTr("Registrar URI (optional)") }
							TextField {
								id: registrarField
								objectName: "sipRegistrarInput"
								width: parent.width
								height: 44
								Accessible.name: qsTr("Registrar URI")
								onTextEdited: mainItem.clearValidation("registrar")
							}
							FieldError { text: mainItem.validationField === "registrar" ? mainItem.validationError : "" }
						}
						Column {
							Layout.fillWidth: true
							spacing: 6
							FieldLabel { text: qsTr("Outbound proxy (optional)") }
							TextField {
								id: proxyField
								objectName: "sipProxyInput"
								width: parent.width
								height: 44
								Accessible.name: qsTr("Outbound proxy")
								onTextEdited: mainItem.clearValidation("proxy")
							}
							FieldError { text: mainItem.validationField === "proxy" ? mainItem.validationError : "" }
						}
					}

					Text {
						id: errorLine
						objectName: "sipRegistrationError"
						Layout.fillWidth: true
						// The page's own message stands under its field instead.
						text: mainItem.validationError.length > 0 ? "" : LoginPageCpp.errorMessage
						visible: text.length > 0
						font: Typography.p1s
						color: DefaultStyle.dark ? DefaultStyle.danger_500_main : DefaultStyle.danger_700
						wrapMode: Text.Wrap
						Accessible.role: Accessible.AlertMessage
						Accessible.name: text
						onTextChanged: if (errorLine.text.length > 0) AccessibilityHelperCpp.announceMessage(errorLine.text, errorLine, true)
					}

					Control.ProgressBar {
						objectName: "sipProgress"
						Layout.fillWidth: true
						visible: mainItem.connecting
						indeterminate: true
						Accessible.name: qsTr("Connecting to your phone system")
					}

					RowLayout {
						spacing: 12
						BigButton {
							id: connectButton
							objectName: "sipConnectButton"
							Layout.fillWidth: true
							Layout.minimumHeight: 48
							style: ButtonStyle.main
							enabled: !mainItem.connecting
							text: mainItem.connecting ? qsTr("Connecting…") : qsTr("Connect")
							onClicked: mainItem.connectAccount()
						}
						BigButton {
							objectName: "sipCancelButton"
							Layout.minimumHeight: 48
							visible: mainItem.connecting
							style: ButtonStyle.secondary
							text: qsTr("Cancel")
							onClicked: LoginPageCpp.cancelLogin()
						}
					}

					SmallButton {
						objectName: "sipBackButton"
						Layout.alignment: Qt.AlignHCenter
						Layout.minimumHeight: 40
						visible: mainItem.showBackButton && !mainItem.connecting
						style: ButtonStyle.noBackground
						text: qsTr("Back to Orvia")
						onClicked: {
							LoginPageCpp.cancelLogin()
							mainItem.goBack()
						}
					}
				}
			}
		}
	}
}
