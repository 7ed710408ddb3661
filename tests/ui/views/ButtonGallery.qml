import QtQuick
import QtQuick.Layouts
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// Every button of the family: each scheme at rest, checked, disabled and with
// the keyboard frame; the size, shape and toggle variants; the icon, captioned
// and menu buttons.
Rectangle {
	implicitWidth: 1180
	implicitHeight: 900
	color: DefaultStyle.background

	readonly property var schemes: ["main", "mainLightBorder", "secondary", "player", "tertiary", "grey",
		"phoneRed", "phoneGreen", "checkable", "noBackgroundLight", "noBackground", "noBackgroundRed",
		"noBackgroundOrange", "popupButton", "hoveredBackground", "hoveredBackgroundRed", "numericPad", "toast",
		"securityToast", "securityToastError", "whiteSelected", "hoveredBackgroundBis", "callControl"]

	ColumnLayout {
		anchors.fill: parent
		anchors.margins: 16
		spacing: 14

		GridLayout {
			columns: 6
			columnSpacing: 8
			rowSpacing: 6
			Repeater {
				model: schemes
				RowLayout {
					required property string modelData
					spacing: 4
					Button {
						text: parent.modelData
						style: ButtonStyle[parent.modelData]
						textSize: 12
						icon.width: 16
						icon.height: 16
						Layout.preferredWidth: 150
					}
					Button {
						style: ButtonStyle[parent.modelData]
						icon.source: AppIcons.phone
						icon.width: 18
						icon.height: 18
						keyboardFocus: true
						Layout.preferredWidth: 30
						Layout.preferredHeight: 30
					}
				}
			}
		}

		RowLayout {
			spacing: 10
			Button { text: "No scheme" }
			Button { text: "Checked"; checkable: true; checked: true }
			Button { text: "Disabled"; enabled: false }
			Button { text: "Disabled secondary"; enabled: false; style: ButtonStyle.secondary }
			Button { text: "Icon and text"; icon.source: AppIcons.phone; icon.width: 20; icon.height: 20 }
			Button { text: "A caption much too long for its width"; Layout.preferredWidth: 160 }
			Button { style: ButtonStyle.grey; icon.source: AppIcons.info; enabled: false; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
			Button { text: "Shadow"; shadowEnabled: true; style: ButtonStyle.secondary }
		}

		RowLayout {
			spacing: 10
			BigButton { text: "Big button"; style: ButtonStyle.main }
			BigButton { text: "Big with icon"; style: ButtonStyle.secondary; icon.source: AppIcons.phone }
			MediumButton { text: "Medium"; style: ButtonStyle.main }
			MediumButton { text: "Medium"; style: ButtonStyle.tertiary }
			SmallButton { text: "Small"; style: ButtonStyle.main }
			SmallButton { text: "Small"; style: ButtonStyle.grey }
			RoundButton { Layout.preferredWidth: 40; Layout.preferredHeight: 40; style: ButtonStyle.grey; icon.source: AppIcons.phone }
			RoundButton { style: ButtonStyle.noBackground; icon.source: AppIcons.upArrow }
		}

		RowLayout {
			spacing: 10
			CheckableButton { width: 55; Layout.preferredWidth: 55; Layout.preferredHeight: 55; iconUrl: AppIcons.microphone }
			CheckableButton { width: 55; Layout.preferredWidth: 55; Layout.preferredHeight: 55; iconUrl: AppIcons.microphone; checked: true }
			CheckableButton { width: 55; Layout.preferredWidth: 55; Layout.preferredHeight: 55; iconUrl: AppIcons.phone; checkedIconUrl: AppIcons.endCall; checked: true }
			CheckableButton { width: 55; Layout.preferredWidth: 55; Layout.preferredHeight: 55; style: ButtonStyle.callControl; iconUrl: AppIcons.microphone }
			CheckableButton { width: 55; Layout.preferredWidth: 55; Layout.preferredHeight: 55; style: ButtonStyle.callControl; iconUrl: AppIcons.microphone; checked: true }
			IconButton { Layout.preferredWidth: 40; Layout.preferredHeight: 40; icon.source: AppIcons.info }
			IconButton { Layout.preferredWidth: 40; Layout.preferredHeight: 40; icon.source: AppIcons.info; keyboardFocus: true }
			IconButton { Layout.preferredWidth: 45; Layout.preferredHeight: 45; radius: 40; style: ButtonStyle.grey; icon.source: AppIcons.phone }
			IconButton { Layout.preferredWidth: 40; Layout.preferredHeight: 40; style: ButtonStyle.noBackgroundRed; icon.source: AppIcons.endCall }
			PopupButton { popUpTitle: "menu" }
			PopupButton { popUpTitle: "menu"; keyboardFocus: true }
		}

		RowLayout {
			spacing: 10
			IconLabelButton { text: "Call"; icon.source: AppIcons.phone; Layout.preferredWidth: 160 }
			IconLabelButton { text: "Checked entry"; icon.source: AppIcons.info; checkable: true; checked: true; Layout.preferredWidth: 160 }
			IconLabelButton { text: "Hang up"; icon.source: AppIcons.endCall; style: ButtonStyle.hoveredBackgroundRed; Layout.preferredWidth: 160 }
			IconLabelButton { text: "Right to left"; icon.source: AppIcons.info; inverseLayout: true; Layout.preferredWidth: 160 }
			IconLabelButton { text: "A label far too long for its cell"; icon.source: AppIcons.info; Layout.preferredWidth: 160 }
		}

		RowLayout {
			spacing: 24
			LabelButton { label: "Call"; button.icon.source: AppIcons.phone; button.icon.width: 24; button.icon.height: 24 }
			LabelButton { label: "A caption wider than the button"; button.icon.source: AppIcons.microphone; button.icon.width: 24; button.icon.height: 24 }
			HelpIconLabelButton { iconSource: AppIcons.info; title: "Diagnostics"; subTitle: "Send the logs to the support"; arrowImageVisible: true; Layout.preferredWidth: 300 }
			HelpIconLabelButton { iconSource: AppIcons.phone; title: "Call us"; shadowEnabled: true }
		}
		Item { Layout.fillHeight: true }
	}
}
