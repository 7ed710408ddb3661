pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The check of a ZRTP call's codes: the user reads out their own code and
// picks the other party's among the candidates, or says none matches. A
// failed check turns the dialog into a security alert whose one action is to
// hang up; the host sets `securityError` and opens and closes the dialog.
Dialog {
	id: mainItem

	property var call
	property bool isTokenVerified: !!call && call.core.tokenVerified
	property bool isCaseMismatch: !!call && call.core.isMismatch
	property bool securityError: false
	readonly property color headerColor: securityError ? DefaultStyle.danger_500_main
	                                                   : isCaseMismatch ? DefaultStyle.warning_600
	                                                                    : DefaultStyle.info_500_main

	width: Utils.getSizeWithScreenRatio(436)
	leftPadding: 0
	rightPadding: 0
	topPadding: Utils.getSizeWithScreenRatio(85 + 24)
	bottomPadding: Utils.getSizeWithScreenRatio(24)
	modal: true
	closePolicy: Control.Popup.NoAutoClose

	onCallChanged: if (!call) close()

	component DialogFrame: Item {
		Rectangle {
			id: backgroundItem
			objectName: "zrtpHeader"
			anchors.fill: parent
			radius: mainItem.radius
			color: mainItem.headerColor
			ColumnLayout {
				anchors.top: parent.top
				anchors.topMargin: Utils.getSizeWithScreenRatio(18)
				anchors.horizontalCenter: parent.horizontalCenter
				Item {
					Layout.fillWidth: true
					Layout.preferredWidth: childrenRect.width
					Layout.preferredHeight: childrenRect.height
					// Tinted: the icon file draws its outline dark.
					EffectImage {
						id: trustShield
						anchors.horizontalCenter: parent.horizontalCenter
						imageSource: AppIcons.trustedWhite
						colorizationColor: DefaultStyle.grey_0
						width: Utils.getSizeWithScreenRatio(24)
						height: Utils.getSizeWithScreenRatio(24)
					}
					EffectImage {
						objectName: "zrtpWarningShield"
						anchors.left: trustShield.right
						anchors.leftMargin: Utils.getSizeWithScreenRatio(14)
						visible: mainItem.securityError
						imageSource: AppIcons.shieldWarning
						colorizationColor: DefaultStyle.main2_700
						width: Utils.getSizeWithScreenRatio(24)
						height: Utils.getSizeWithScreenRatio(24)
					}
				}
				Text {
					Layout.alignment: Qt.AlignHCenter
					text: qsTr("call_dialog_zrtp_validate_trust_title")
					color: DefaultStyle.grey_0
					font.pixelSize: Typography.p2l.pixelSize
					font.weight: Typography.p2l.weight
				}
			}
		}
		Rectangle {
			z: 1
			width: mainItem.width
			x: backgroundItem.x
			y: backgroundItem.y + Math.round(Utils.getSizeWithScreenRatio(85))
			height: backgroundItem.height - Math.round(Utils.getSizeWithScreenRatio(85))
			color: DefaultStyle.surface
			radius: mainItem.radius
		}
		MultiEffect {
			anchors.fill: backgroundItem
			source: backgroundItem
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_900
			shadowBlur: 0.1
			shadowOpacity: 0.1
		}
	}

	background: DialogFrame {}

	// In the header band, but a child of the content: the popup's background takes no clicks.
	SmallButton {
		objectName: "zrtpSkipButton"
		x: parent.width - width - Utils.getSizeWithScreenRatio(17)
		y: Utils.getSizeWithScreenRatio(10) - mainItem.topPadding
		visible: !mainItem.securityError
		style: ButtonStyle.noBackground
		text: qsTr("call_zrtp_sas_validation_skip")
		underline: true
		textColor: DefaultStyle.grey_0
		hoveredTextColor: DefaultStyle.grey_100
		pressedTextColor: DefaultStyle.grey_200
		onClicked: {
			if (mainItem.call)
				mainItem.call.core.lSkipZrtpAuthentication()
			mainItem.close()
		}
	}

	content: [
		ColumnLayout {
			objectName: "zrtpVerification"
			visible: !mainItem.securityError
			spacing: Utils.getSizeWithScreenRatio(20)
			Layout.alignment: Qt.AlignHCenter
			Layout.fillWidth: true
			ColumnLayout {
				spacing: Utils.getSizeWithScreenRatio(10)
				Layout.alignment: Qt.AlignHCenter
				Text {
					objectName: "zrtpMessage"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(343)
					Layout.alignment: Qt.AlignHCenter
					horizontalAlignment: Text.AlignHCenter
					wrapMode: Text.Wrap
					font.pixelSize: Utils.getSizeWithScreenRatio(14)
					text: !mainItem.isTokenVerified && mainItem.isCaseMismatch
					      ? qsTr("call_dialog_zrtp_validate_trust_warning_message")
					      : qsTr("call_dialog_zrtp_validate_trust_message")
				}
				ColumnLayout {
					spacing: 0
					Layout.alignment: Qt.AlignHCenter
					Text {
						Layout.alignment: Qt.AlignHCenter
						horizontalAlignment: Text.AlignHCenter
						font.pixelSize: Utils.getSizeWithScreenRatio(14)
						text: qsTr("call_dialog_zrtp_validate_trust_local_code_label")
					}
					Text {
						objectName: "zrtpLocalCode"
						Layout.alignment: Qt.AlignHCenter
						horizontalAlignment: Text.AlignHCenter
						font.pixelSize: Typography.b1.pixelSize
						font.weight: Typography.b1.weight
						text: mainItem.call && mainItem.call.core.localToken ? mainItem.call.core.localToken : ""
					}
				}
			}
			Rectangle {
				color: "transparent"
				border.width: Utils.getSizeWithScreenRatio(1)
				border.color: DefaultStyle.main2_200
				radius: Utils.getSizeWithScreenRatio(15)
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(292)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(233)
				Layout.alignment: Qt.AlignHCenter
				ColumnLayout {
					anchors.fill: parent
					anchors.topMargin: Utils.getSizeWithScreenRatio(10)
					Text {
						Layout.alignment: Qt.AlignHCenter
						font.pixelSize: Utils.getSizeWithScreenRatio(14)
						text: qsTr("call_dialog_zrtp_validate_trust_remote_code_label")
					}
					GridLayout {
						id: securityGridView
						objectName: "zrtpTokenGrid"
						Layout.alignment: Qt.AlignHCenter
						columns: 2
						rows: 2
						rowSpacing: Utils.getSizeWithScreenRatio(32)
						columnSpacing: Utils.getSizeWithScreenRatio(32)
						Repeater {
							model: mainItem.call ? mainItem.call.core.remoteTokens : []
							Button {
								required property string modelData
								width: Utils.getSizeWithScreenRatio(70)
								height: Utils.getSizeWithScreenRatio(70)
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(70)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(70)
								radius: Utils.getSizeWithScreenRatio(71)
								color: DefaultStyle.surface
								shadowEnabled: true
								text: modelData
								textSize: Utils.getSizeWithScreenRatio(32)
								textWeight: Utils.getSizeWithScreenRatio(400)
								textColor: DefaultStyle.main2_600
								onTextChanged: console.debug(LogCategories.call, "token changed " + text)
								onClicked: {
									console.debug(LogCategories.call, "CHECK TOKEN " + modelData)
									if (mainItem.call)
										mainItem.call.core.lCheckAuthenticationTokenSelected(modelData)
								}
							}
						}
					}
				}
			}
		},
		ColumnLayout {
			objectName: "zrtpSecurityAlert"
			visible: mainItem.securityError
			spacing: 0
			Layout.alignment: Qt.AlignHCenter
			Text {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(303)
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignHCenter
				horizontalAlignment: Text.AlignHCenter
				wrapMode: Text.Wrap
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				text: qsTr("call_dialog_zrtp_validate_trust_letters_do_not_match_text")
			}
			Text {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(303)
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignHCenter
				horizontalAlignment: Text.AlignHCenter
				wrapMode: Text.Wrap
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				text: qsTr("call_dialog_zrtp_security_alert_message")
			}
		}
	]

	buttons: ColumnLayout {
		Layout.alignment: Qt.AlignHCenter
		MediumButton {
			objectName: "zrtpNoMatchButton"
			visible: !mainItem.securityError
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(247)
			Layout.alignment: Qt.AlignHCenter
			text: qsTr("call_dialog_zrtp_validate_trust_letters_do_not_match")
			color: DefaultStyle.surface
			borderColor: DefaultStyle.danger_500_main
			textColor: DefaultStyle.danger_500_main
			onClicked: if (mainItem.call) mainItem.call.core.lCheckAuthenticationTokenSelected(" ")
		}
		MediumButton {
			objectName: "zrtpHangUpButton"
			visible: mainItem.securityError
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(247)
			Layout.alignment: Qt.AlignHCenter
			style: ButtonStyle.phoneRed
			spacing: Utils.getSizeWithScreenRatio(15)
			text: qsTr("call_action_hang_up")
			onClicked: if (mainItem.call) mainItem.call.core.lTerminate()
		}
	}
}
