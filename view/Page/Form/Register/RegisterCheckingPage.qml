pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The four-digit code sent for a new account, typed or pasted; the fourth
// digit sends it.
LoginLayout {
	id: mainItem

	property bool registerWithEmail: false
	property string address
	property string sipIdentityAddress
	property string code
	property alias errorMessage: codeItem.errorMessage
	property bool ctrlIsPressed: false

	readonly property string channel: registerWithEmail
	                                  //: "email"
	                                  ? qsTr("email")
	                                  //: "phone number"
	                                  : qsTr("phone_number")

	signal returnToRegister()
	signal sendCode(string code)

	function updateCode() {
		let joined = ""
		for (let i = 0; i < digits.count; ++i) {
			const field = digits.itemAt(i)
			if (field)
				joined += field.text
		}
		code = joined
	}

	// The debug log says when Control goes down and up, never what is pasted.
	onCtrlIsPressedChanged: console.debug(LogCategories.account, "ctrl is pressed", ctrlIsPressed)

	titleContent: [
		RowLayout {
			Layout.fillWidth: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(24)
			Layout.leftMargin: Utils.getSizeWithScreenRatio(119)
			spacing: Utils.getSizeWithScreenRatio(21)
			Button {
				id: backButton
				objectName: "backButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				icon.source: AppIcons.leftArrow
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				padding: 0
				style: ButtonStyle.noBackground
				//: "Return"
				Accessible.name: qsTr("return_accessible_name")
				onClicked: {
					console.debug(LogCategories.account, "[RegisterCheckingPage] User: return to register")
					mainItem.returnToRegister()
				}
			}
			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
				imageSource: AppIcons.profile
				colorizationColor: DefaultStyle.main2_600
			}
			Text {
				objectName: "title"
				Layout.fillWidth: true
				wrapMode: Text.NoWrap
				elide: Text.ElideRight
				scaleLettersFactor: 1.1
				font.pixelSize: Typography.h1.pixelSize
				font.weight: Typography.h1.weight
				//: "Register | Confirm your %1"
				text: qsTr("confirm_register_title").arg(mainItem.channel)
			}
		},
		Item {
			Layout.fillWidth: true
		}
	]

	centerContent: [
		ColumnLayout {
			id: codeColumn
			anchors.left: parent.left
			anchors.top: parent.top
			anchors.leftMargin: Utils.getSizeWithScreenRatio(127)
			spacing: Utils.getSizeWithScreenRatio(104)
			Text {
				objectName: "explanation"
				font.pixelSize: Typography.h3.pixelSize
				font.weight: Typography.h3.weight
				color: DefaultStyle.main2_700
				textFormat: Text.RichText
				//: "We have sent you a verification code to your %1 %2<br>Please enter it below"
				text: qsTr("assistant_account_creation_confirmation_explanation").arg(mainItem.channel)
				      .arg(UtilsCpp.encodeEmojiToQmlRichFormat(mainItem.address))
			}
			FormItemLayout {
				id: codeItem
				objectName: "codeItem"
				enableErrorText: true
				errorTextTopMargin: Utils.getSizeWithScreenRatio(5)
				Layout.preferredWidth: codeRow.implicitWidth
				contentItem: RowLayout {
					id: codeRow
					spacing: Utils.getSizeWithScreenRatio(45)
					Repeater {
						id: digits
						signal pasteRequested(string text)
						model: 4
						DigitInput {
							id: field
							required property int index
							objectName: "digit" + index
							Layout.preferredWidth: width
							Layout.preferredHeight: height
							isError: mainItem.errorMessage.length > 0
							onTextChanged: {
								mainItem.updateCode()
								if (text.length > 0) {
									if (index < 3) {
										nextItemInFocusChain(true).forceActiveFocus()
									} else {
										mainItem.sendCode(mainItem.code)
										mainItem.code = ""
									}
								} else if (index > 0) {
									nextItemInFocusChain(false).forceActiveFocus()
								}
							}
							Keys.onPressed: event => {
								if (event.key === Qt.Key_Backspace) {
									if (text.length === 0) {
										nextItemInFocusChain(false).forceActiveFocus()
										event.accepted = true
									}
								} else if (event.key === Qt.Key_Control) {
									mainItem.ctrlIsPressed = true
								} else if (event.key === Qt.Key_V && mainItem.ctrlIsPressed) {
									digits.pasteRequested(UtilsCpp.getClipboardText())
								}
							}
							Keys.onReleased: event => {
								if (event.key === Qt.Key_Control) {
									mainItem.ctrlIsPressed = false
									event.accepted = true
								}
							}
							Connections {
								target: digits
								function onPasteRequested(text) {
									if (!UtilsCpp.isInteger(text) || field.index >= text.length)
										return
									field.text = text.charAt(field.index)
								}
							}
						}
					}
				}
			}
			RowLayout {
				spacing: Utils.getSizeWithScreenRatio(20)
				Text {
					color: DefaultStyle.main2_700
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
					//: "Didn't receive the code?"
					text: qsTr("assistant_account_creation_confirmation_did_not_receive_code")
				}
				BigButton {
					objectName: "resendButton"
					style: ButtonStyle.secondary
					//: "Resend code"
					text: qsTr("assistant_account_creation_confirmation_resend_code")
					onClicked: console.debug(LogCategories.account, "[RegisterCheckingPage] User: Resend code")
				}
			}
		},
		Image {
			objectName: "illustration"
			z: -1
			// Shown where it leaves the code entry clear.
			visible: parent.width >= codeColumn.x + codeColumn.width + width + anchors.rightMargin + Utils.getSizeWithScreenRatio(40)
			anchors.top: parent.top
			anchors.right: parent.right
			anchors.topMargin: Utils.getSizeWithScreenRatio(140)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(97)
			width: Utils.getSizeWithScreenRatio(477)
			height: Utils.getSizeWithScreenRatio(345)
			source: AppIcons.verif_page_image
			sourceSize.width: width
			sourceSize.height: height
			fillMode: Image.PreserveAspectFit
		}
	]
}
