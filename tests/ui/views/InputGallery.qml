import QtQuick
import QtQuick.Layouts
import Vantrope

// The input controls: dial pad, calendar, text fields in their states, search
// bars, text area, digit boxes, phone number and time; the last column laid
// out right to left.
Rectangle {
	implicitWidth: 1320
	implicitHeight: 760
	color: DefaultStyle.background

	RowLayout {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 30

		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			spacing: 20
			NumericPad {
				Component.onCompleted: keypadKeyPressedAtIndex(4)
			}
			Calendar {
				Layout.preferredWidth: 281
				Layout.preferredHeight: 221
				Component.onCompleted: {
					const now = new Date()
					selectedDate = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 2)
				}
			}
		}
		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 340
			spacing: 14
			DecoratedTextField {
				Layout.fillWidth: true
				title: "SIP server address"
				placeHolder: "sip.example.org"
				useTitleAsPlaceHolder: false
				id: serverField
				Timer { running: true; interval: 0; onTriggered: serverField.errorMessage = qsTranslate("DecoratedTextField", "textfield_error_message_unknown_format") }
			}
			TextField {
				Layout.fillWidth: true
				placeholderText: "Display name"
			}
			TextField {
				Layout.fillWidth: true
				initialText: "wrong@"
				isError: true
			}
			TextField {
				Layout.fillWidth: true
				hidden: true
				initialText: "secret password"
				Accessible.name: "Password"
			}
			TextField {
				Layout.fillWidth: true
				initialText: "/home/user/Downloads"
				customButtonIcon: AppIcons.info
				enabled: false
			}
			SearchBar {
				Layout.fillWidth: true
				placeholderText: "Search contacts"
			}
			SearchBar {
				Layout.fillWidth: true
				numericPadPopup: dialPad
				inputText: "+33 1 23 45 67 89"
				NumericPad { id: dialPad; visible: false }
			}
			TextArea {
				Layout.fillWidth: true
				Layout.preferredHeight: 60
				placeholderText: "Add a description"
				color: DefaultStyle.main2_600
				background: Rectangle { anchors.fill: parent; radius: 4; color: DefaultStyle.grey_100 }
			}
		}
		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 300
			spacing: 14
			RowLayout {
				spacing: 10
				DigitInput { inputSize: 60; text: "4"; Layout.preferredWidth: width; Layout.preferredHeight: height }
				DigitInput { inputSize: 60; text: "2"; Layout.preferredWidth: width; Layout.preferredHeight: height }
				DigitInput { inputSize: 60; isError: true; Layout.preferredWidth: width; Layout.preferredHeight: height }
				DigitInput { inputSize: 60; Layout.preferredWidth: width; Layout.preferredHeight: height }
			}
			PhoneNumberInput {
				Layout.fillWidth: true
				label: "Phone number"
				mandatory: true
				placeholderText: "Phone number"
				defaultCallingCode: "33"
				initialPhoneNumber: "612345678"
			}
			PhoneNumberInput {
				Layout.fillWidth: true
				label: "Phone number"
				defaultCallingCode: "49"
				Component.onCompleted: errorMessage = "This number is already used by another account of the service"
			}
			TimeComboBox {
				Layout.preferredWidth: 120
				Layout.preferredHeight: 49
				Component.onCompleted: selectedDateTime = new Date(2030, 5, 12, 9, 30)
			}
		}
		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 280
			spacing: 14
			LayoutMirroring.enabled: true
			LayoutMirroring.childrenInherit: true
			SearchBar {
				Layout.fillWidth: true
				placeholderText: "חיפוש"
				inputText: "שלום עולם"
			}
			TextField {
				Layout.fillWidth: true
				initialText: "مرحبا 👋 e\u0301"
				hidden: true
			}
			PhoneNumberInput {
				Layout.fillWidth: true
				label: "Phone number"
				defaultCallingCode: "972"
			}
			NumericPad {
				lastRowVisible: false
			}
		}
	}
}
