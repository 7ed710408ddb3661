import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// How one call's media are encrypted, and the way to check a ZRTP call's code.
ColumnLayout {
	id: mainItem

	property var call
	readonly property bool isZrtp: !!call && call.core.encryption === VantropeEnums.MediaEncryption.Zrtp

	signal encryptionValidationRequested

	component Line: Text {
		Layout.alignment: Qt.AlignHCenter
		horizontalAlignment: Text.AlignHCenter
		font.pixelSize: Utils.getSizeWithScreenRatio(12)
		font.weight: Utils.getSizeWithScreenRatio(500)
	}

	RoundedPane {
		objectName: "encryptionPane"
		Layout.fillWidth: true
		leftPadding: Utils.getSizeWithScreenRatio(16)
		rightPadding: Utils.getSizeWithScreenRatio(16)
		topPadding: Utils.getSizeWithScreenRatio(13)
		bottomPadding: Utils.getSizeWithScreenRatio(13)
		// Made at once: it holds ids.
		contentItem: ColumnLayout { // qmllint disable deferred-property-id
			spacing: Utils.getSizeWithScreenRatio(12)
			Text {
				Layout.alignment: Qt.AlignHCenter
				//: "Encryption :"
				text: qsTr("call_stats_media_encryption_title")
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Typography.p2.weight
			}
			ColumnLayout {
				Layout.alignment: Qt.AlignHCenter
				spacing: Utils.getSizeWithScreenRatio(7)
				Line {
					objectName: "encryptionLine"
					//: "Media encryption : %1"
					text: qsTr("call_stats_media_encryption").arg(mainItem.call ? mainItem.call.core.encryptionString : "")
				}
				ColumnLayout {
					id: zrtpBlock
					objectName: "zrtpBlock"
					visible: mainItem.isZrtp
					Layout.alignment: Qt.AlignHCenter
					spacing: Utils.getSizeWithScreenRatio(7)
					readonly property var stats: mainItem.call ? mainItem.call.core.zrtpStats : null
					Line {
						objectName: "zrtpCipher"
						//: "Encryption algorithm : %1"
						text: qsTr("call_stats_zrtp_cipher_algo").arg(zrtpBlock.stats ? zrtpBlock.stats.cipherAlgo : "")
					}
					Line {
						objectName: "zrtpKeyAgreement"
						//: "Key agreement algorithm: %1"
						text: qsTr("call_stats_zrtp_key_agreement_algo").arg(zrtpBlock.stats ? zrtpBlock.stats.keyAgreementAlgo : "")
					}
					Line {
						objectName: "zrtpHash"
						//: "Hash algorithm : %1"
						text: qsTr("call_stats_zrtp_hash_algo").arg(zrtpBlock.stats ? zrtpBlock.stats.hashAlgo : "")
					}
					Line {
						objectName: "zrtpAuthentication"
						//: "Authentication algorithm : %1"
						text: qsTr("call_stats_zrtp_auth_tag_algo").arg(zrtpBlock.stats ? zrtpBlock.stats.authenticationAlgo : "")
					}
					Line {
						objectName: "zrtpSas"
						//: "SAS algorithm : %1"
						text: qsTr("call_stats_zrtp_sas_algo").arg(zrtpBlock.stats ? zrtpBlock.stats.sasAlgo : "")
					}
				}
			}
		}
	}
	Item {
		Layout.fillHeight: true
	}
	Button {
		objectName: "validationButton"
		visible: mainItem.isZrtp && !mainItem.call.core.conference
		Layout.fillWidth: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
		Layout.bottomMargin: Utils.getSizeWithScreenRatio(13)
		style: ButtonStyle.main
		//: "Encryption validation"
		text: qsTr("call_zrtp_validation_button_label")
		onClicked: mainItem.encryptionValidationRequested()
	}
}
