import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import ConstantsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// A new account on the provider's service, verified by a code sent to a phone
// number or an e-mail address: the form's own checks, then RegisterPageCpp.
LoginLayout {
	id: mainItem

	readonly property string countryCode: phoneNumberInput.countryCode
	readonly property string phoneNumber: phoneNumberInput.phoneNumber
	readonly property string email: emailInput.text
	// One creation at a time: Create waits for the running request's outcome.
	property bool requestRunning: false

	signal returnToLogin()
	signal browserValidationRequested()

	function goBack() {
		console.debug(LogCategories.account, "[RegisterPage] User: return")
		returnToLogin()
	}

	function create() {
		let valid = true
		if (usernameInput.text.length === 0) {
			//: "Please enter a username"
			usernameItem.errorMessage = qsTr("assistant_account_create_missing_username_error")
			console.debug(LogCategories.account, "ERROR username")
			valid = false
		}
		if (passwordInput.text.length === 0) {
			//: "Please enter a password"
			passwordItem.errorMessage = qsTr("assistant_account_create_missing_password_error")
			console.debug(LogCategories.account, "ERROR password")
			valid = false
		}
		if (passwordInput.text !== confirmationInput.text) {
			//: "Passwords do not match"
			passwordItem.errorMessage = qsTr("assistant_account_create_confirm_password_error")
			console.debug(LogCategories.account, "ERROR confirm pwd")
			valid = false
		}
		if (tabBar.currentIndex === 0 && phoneNumberInput.phoneNumber.length === 0) {
			//: "Please enter a phone number"
			phoneNumberInput.errorMessage = qsTr("assistant_account_create_missing_number_error")
			console.debug(LogCategories.account, "ERROR phone number")
			valid = false
		}
		if (tabBar.currentIndex === 1 && emailInput.text.length === 0) {
			//: "Please enter an email"
			emailItem.errorMessage = qsTr("assistant_account_create_missing_email_error")
			console.debug(LogCategories.account, "ERROR email")
			valid = false
		}
		if (!valid)
			return
		console.debug(LogCategories.account, "[RegisterPage] User: Call register")
		requestRunning = true
		browserValidationRequested()
		if (tabBar.currentIndex === 0)
			RegisterPageCpp.registerNewAccount(usernameInput.text, passwordInput.text, "",
			                                   phoneNumberInput.countryCode, phoneNumberInput.phoneNumber)
		else
			RegisterPageCpp.registerNewAccount(usernameInput.text, passwordInput.text, emailInput.text)
	}

	Connections {
		target: RegisterPageCpp
		function onErrorInField(field, error) {
			console.debug(LogCategories.account, "set error message", error)
			mainItem.requestRunning = false
			switch (field) {
			case "username": usernameItem.errorMessage = error; break
			case "password": passwordItem.errorMessage = error; break
			case "phone": phoneNumberInput.errorMessage = error; break
			case "email": emailItem.errorMessage = error; break
			default: generalError.setText(error)
			}
		}
		function onRegisterNewAccountFailed(error) {
			console.debug(LogCategories.account, "register failed", error)
			mainItem.requestRunning = false
			generalError.setText(error)
		}
		function onPhoneNumberValidationNotAvailable() {
			mainItem.requestRunning = false
			phoneValidationDialog.open()
		}
		function onNewAccountCreationSucceed() {
			mainItem.requestRunning = false
		}
	}

	titleContent: [
		RowLayout {
			Layout.leftMargin: Utils.getSizeWithScreenRatio(79)
			spacing: Utils.getSizeWithScreenRatio(21)
			BigButton {
				objectName: "backButton"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.leftArrow
				//: "Return"
				Accessible.name: qsTr("return_accessible_name")
				onClicked: mainItem.goBack()
			}
			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
				imageSource: AppIcons.profile
				colorizationColor: DefaultStyle.main2_600
			}
			Text {
				Layout.preferredWidth: implicitWidth
				//: "Register"
				text: qsTr("assistant_account_register")
				wrapMode: Text.NoWrap
				scaleLettersFactor: 1.1
				font.pixelSize: Typography.h1.pixelSize
				font.weight: Typography.h1.weight
			}
		},
		Item {
			Layout.fillWidth: true
			Layout.minimumWidth: Utils.getSizeWithScreenRatio(20)
		},
		RowLayout {
			objectName: "connectionGroup"
			// On a narrow window the question gives way, never the button.
			Layout.fillWidth: true
			Layout.maximumWidth: implicitWidth
			Layout.rightMargin: mainItem.widthMargin(51, 10)
			spacing: Utils.getSizeWithScreenRatio(20)
			Text {
				Layout.fillWidth: true
				Layout.minimumWidth: 0
				Layout.maximumWidth: implicitWidth
				Layout.rightMargin: Utils.getSizeWithScreenRatio(15)
				wrapMode: Text.NoWrap
				elide: Text.ElideRight
				//: "Already have an account ?"
				text: qsTr("assistant_already_have_an_account")
				color: DefaultStyle.main2_700
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
			}
			BigButton {
				objectName: "connectionButton"
				style: ButtonStyle.main
				//: "Connection"
				text: qsTr("assistant_account_login")
				onClicked: mainItem.goBack()
			}
		}
	]

	centerContent: [
		Image {
			objectName: "illustration"
			z: -1
			// Shown where it leaves the form clear.
			visible: parent.width >= formColumn.x + Utils.getSizeWithScreenRatio(127 + 346 + 16 + 346 + 40) + width + anchors.rightMargin
			anchors.top: parent.top
			anchors.right: parent.right
			anchors.topMargin: Utils.getSizeWithScreenRatio(129)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(127)
			width: Utils.getSizeWithScreenRatio(395)
			height: Utils.getSizeWithScreenRatio(350)
			source: AppIcons.loginImage
			sourceSize.width: width
			sourceSize.height: height
			fillMode: Image.PreserveAspectFit
		},
		ColumnLayout {
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(127)
			spacing: Utils.getSizeWithScreenRatio(50)

			TabBar {
				id: tabBar
				objectName: "registerTabBar"
				Layout.fillWidth: true
				Layout.rightMargin: mainItem.widthMargin(127, 5)
				spacing: Utils.getSizeWithScreenRatio(40)
				capitalization: Font.MixedCase
				//: "Register with a phone number"
				model: [qsTr("assistant_account_register_with_phone_number"),
				        //: "Register with email"
				        qsTr("assistant_account_register_with_email")]
			}

			Flickable {
				id: formFlickable
				objectName: "registerFlickable"
				Layout.fillWidth: true
				Layout.fillHeight: true
				contentHeight: formColumn.implicitHeight
				Control.ScrollBar.vertical: ScrollBar {
					anchors.right: formFlickable.right
					anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
					z: 1
					active: true
					interactive: true
					visible: formFlickable.contentHeight > formFlickable.height
				}

				ColumnLayout {
					id: formColumn
					width: formFlickable.width
					spacing: Utils.getSizeWithScreenRatio(8)

					ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(24)
						// On a narrow window the domain goes under the user name rather than out of sight.
						GridLayout {
							objectName: "usernameRow"
							columns: formColumn.width >= Utils.getSizeWithScreenRatio(346 + 16 + 210 + 10 + 16) ? 2 : 1
							columnSpacing: 0
							rowSpacing: Utils.getSizeWithScreenRatio(10)
							FormItemLayout {
								id: usernameItem
								objectName: "usernameItem"
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
								//: "Username"
								label: qsTr("username")
								mandatory: true
								enableErrorText: true
								contentItem: TextField {
									id: usernameInput
									objectName: "usernameInput"
									width: usernameItem.width
									backgroundBorderColor: usernameItem.errorTextVisible ? DefaultStyle.danger_500_main
									                                                    : DefaultStyle.grey_200
									//: "%1 mandatory"
									Accessible.name: qsTr("mandatory_field_accessible_name").arg(qsTr("username"))
								}
							}
							RowLayout {
								Layout.leftMargin: parent.columns === 2 ? Utils.getSizeWithScreenRatio(16) : 0
								spacing: Utils.getSizeWithScreenRatio(10)
								ComboBox {
									objectName: "domainBox"
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(210)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
									enabled: false
									textRole: "text"
									valueRole: "value"
									model: [{ text: "@" + ConstantsCpp.DefaultSipDomain, value: ConstantsCpp.DefaultSipDomain }]
									//: "Domain"
									accessibleLabel: qsTr("domain")
								}
								EffectImage {
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(16)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(16)
									imageSource: AppIcons.lock
									colorizationColor: DefaultStyle.main2_600
								}
							}
						}
						StackLayout {
							currentIndex: tabBar.currentIndex
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
							Layout.maximumWidth: Utils.getSizeWithScreenRatio(346)
							Layout.preferredHeight: currentIndex === 0 ? phoneNumberInput.implicitHeight
							                                           : emailItem.implicitHeight
							PhoneNumberInput {
								id: phoneNumberInput
								objectName: "phoneNumberInput"
								//: "Phone number"
								label: qsTr("phone_number")
								placeholderText: qsTr("phone_number")
								mandatory: true
								enableErrorText: true
								defaultCallingCode: "33"
								Accessible.name: qsTr("mandatory_field_accessible_name").arg(qsTr("phone_number"))
							}
							FormItemLayout {
								id: emailItem
								objectName: "emailItem"
								//: "Email"
								label: qsTr("email")
								mandatory: true
								enableErrorText: true
								contentItem: TextField {
									id: emailInput
									objectName: "emailInput"
									width: emailItem.width
									backgroundBorderColor: emailItem.errorTextVisible ? DefaultStyle.danger_500_main
									                                                 : DefaultStyle.grey_200
									Accessible.name: qsTr("mandatory_field_accessible_name").arg(qsTr("email"))
								}
							}
						}
						// Likewise the confirmation goes under the password.
						GridLayout {
							id: passwordRow
							objectName: "passwordRow"
							columns: formColumn.width >= Utils.getSizeWithScreenRatio(346 + 16 + 16 + 346) ? 2 : 1
							columnSpacing: Utils.getSizeWithScreenRatio(16)
							rowSpacing: Utils.getSizeWithScreenRatio(24)
							FormItemLayout {
								id: passwordItem
								objectName: "passwordItem"
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
								//: "Password"
								label: qsTr("password")
								mandatory: true
								enableErrorText: true
								contentItem: TextField {
									id: passwordInput
									objectName: "passwordInput"
									width: passwordItem.width
									hidden: true
									backgroundBorderColor: passwordItem.errorTextVisible ? DefaultStyle.danger_500_main
									                                                    : DefaultStyle.grey_200
									accessibleName: qsTr("mandatory_field_accessible_name").arg(qsTr("password"))
								}
							}
							FormItemLayout {
								id: confirmationItem
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
								Layout.leftMargin: passwordRow.columns === 2 ? Utils.getSizeWithScreenRatio(16) : 0
								//: "Password confirmation"
								label: qsTr("assistant_account_register_password_confirmation")
								mandatory: true
								contentItem: TextField {
									id: confirmationInput
									objectName: "confirmationInput"
									width: confirmationItem.width
									hidden: true
									backgroundBorderColor: passwordItem.errorTextVisible ? DefaultStyle.danger_500_main
									                                                    : DefaultStyle.grey_200
									accessibleName: qsTr("mandatory_field_accessible_name")
									                 .arg(qsTr("assistant_account_register_password_confirmation"))
								}
							}
						}
					}

					TemporaryText {
						id: generalError
						objectName: "generalError"
						Layout.fillWidth: true
						color: DefaultStyle.danger_500_main
					}

					RowLayout {
						spacing: Utils.getSizeWithScreenRatio(10)
						CheckBox {
							id: termsCheckBox
							objectName: "termsCheckBox"
							//: "I accept the %1 and the %2"
							Accessible.name: qsTr("assistant_dialog_cgu_and_privacy_policy_message")
							                 //: "terms of use"
							                 .arg(qsTr("assistant_dialog_general_terms_label"))
							                 //: "privacy policy"
							                 .arg(qsTr("assistant_dialog_privacy_policy_label"))
						}
						Text {
							id: termsText
							objectName: "termsText"
							textFormat: Text.RichText
							font.pixelSize: Typography.p1.pixelSize
							font.weight: Typography.p1.weight
							text: qsTr("assistant_dialog_cgu_and_privacy_policy_message")
							      .arg("<a href='%1'><font color='%2'>%3</font></a>".arg(ConstantsCpp.CguUrl)
							           .arg(DefaultStyle.main2_600).arg(qsTr("assistant_dialog_general_terms_label")))
							      .arg("<a href='%1'><font color='%2'>%3</font></a>".arg(ConstantsCpp.PrivatePolicyUrl)
							           .arg(DefaultStyle.main2_600).arg(qsTr("assistant_dialog_privacy_policy_label")))
							MouseArea {
								anchors.fill: parent
								acceptedButtons: Qt.LeftButton
								hoverEnabled: true
								cursorShape: termsText.linkAt(mouseX, mouseY) ? Qt.PointingHandCursor : Qt.ArrowCursor
								onClicked: mouse => {
									const link = termsText.linkAt(mouse.x, mouse.y)
									if (link)
										Qt.openUrlExternally(link)
									else
										termsCheckBox.toggle()
								}
							}
						}
					}

					Button {
						objectName: "createButton"
						style: ButtonStyle.main
						enabled: termsCheckBox.checked && !mainItem.requestRunning
						//: "Create"
						text: qsTr("assistant_account_create")
						onClicked: mainItem.create()
					}
				}
			}
		}
	]

	Dialog {
		id: phoneValidationDialog
		objectName: "phoneValidationDialog"
		//: "Phone number validation not available"
		title: qsTr("phone_number_validation_not_available_title")
		//: "Phone number validation is not available, please use email account creation process"
		text: qsTr("phone_number_validation_not_available_text")
		//: "Register with an email"
		firstButtonText: qsTr("register_with_email_button")
		onAccepted: tabBar.setCurrentIndex(1)
	}
}
