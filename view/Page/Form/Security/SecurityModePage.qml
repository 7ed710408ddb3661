pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The messaging security mode of the account, reported by its position.
LoginLayout {
	id: mainItem

	signal modeSelected(int index)

	titleContent: [
		RowLayout {
			// In line with the other assistant pages' titles.
			Layout.leftMargin: Utils.getSizeWithScreenRatio(127)
			spacing: Utils.getSizeWithScreenRatio(15)
			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
				imageSource: AppIcons.profile
				colorizationColor: DefaultStyle.main2_600
			}
			ColumnLayout {
				Text {
					//: "Choose your mode"
					text: qsTr("manage_account_choose_mode_title")
					font.pixelSize: Typography.h1.pixelSize
					font.weight: Typography.h1.weight
				}
				Text {
					//: "You can change the mode later."
					text: qsTr("manage_account_choose_mode_message")
					font.weight: Font.Bold
					font.pixelSize: Typography.p1.pixelSize
				}
			}
		}
	]

	centerContent: [
		ColumnLayout {
			width: parent.width
			spacing: Utils.getSizeWithScreenRatio(80)
			RowLayout {
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignHCenter
				spacing: Utils.getSizeWithScreenRatio(70)
				Item {
					Layout.fillWidth: true
				}
				Repeater {
					model: [
						{
							//: "End to end encryption"
							title: qsTr("manage_account_e2e_encrypted_mode_default_title"),
							//: "This mode guarantees the confidentiality of all your communications. Our end-to-end encryption technology ensures maximum security for all your communications."
							summary: qsTr("manage_account_e2e_encrypted_mode_default_summary"),
							image: AppIcons.chiffrement,
							color: DefaultStyle.info_500_main
						},
						{
							//: "Interoperable"
							title: qsTr("manage_account_e2e_encrypted_mode_interoperable_title"),
							//: "This mode allows you to benefit from all the features of Orvia, while remaining interoperable with any other SIP service."
							summary: qsTr("manage_account_e2e_encrypted_mode_interoperable_summary"),
							image: AppIcons.interoperable,
							color: DefaultStyle.main1_500_main
						}
					]
					SecurityRadioButton {
						required property var modelData
						required property int index
						objectName: "mode" + index
						title: modelData.title
						contentText: modelData.summary
						imgUrl: modelData.image
						color: modelData.color
						checked: index === 0
						onCheckedChanged: if (checked) continueButton.selectedIndex = index
					}
				}
				Item {
					Layout.fillWidth: true
				}
			}
			BigButton {
				id: continueButton
				objectName: "continueButton"
				property int selectedIndex: 0
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
				style: ButtonStyle.main
				//: "Continue"
				text: qsTr("dialog_continue")
				onClicked: mainItem.modeSelected(selectedIndex)
			}
			Item {
				Layout.fillWidth: true
				Layout.fillHeight: true
			}
		}
	]
}
