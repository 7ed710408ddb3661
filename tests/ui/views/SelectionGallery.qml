import QtQuick
import QtQuick.Layouts
import Vantrope

// The selection controls: combo boxes closed and open, check boxes, radio
// buttons and cards, slider, switches, setting rows, date and calling-code
// pickers; the last column laid out right to left.
Rectangle {
	implicitWidth: 1280
	implicitHeight: 720
	color: DefaultStyle.background

	QtObject {
		id: owner
		property var device: ({ id: "b", display_name: "Speakers: Built-in audio analog stereo" })
		property bool autoAnswer: true
	}

	RowLayout {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 30

		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 300
			spacing: 16
			ComboBox {
				Layout.fillWidth: true
				Layout.preferredHeight: 49
				model: [{ text: "Grid", img: AppIcons.layout }, { text: "Active speaker", img: AppIcons.profile }]
				currentIndex: 0
			}
			ComboBox {
				Layout.fillWidth: true
				Layout.preferredHeight: 49
				model: ["UDP", "TCP", "TLS"]
				enabled: false
			}
			ComboSetting {
				Layout.fillWidth: true
				textRole: "display_name"
				propertyName: "device"
				propertyOwner: owner
				entries: [{ id: "a", display_name: "Headset: USB headset mono" },
				          { id: "b", display_name: "Speakers: Built-in audio analog stereo" }]
			}
			ComboBox {
				id: openBox
				Layout.fillWidth: true
				Layout.preferredHeight: 49
				flagRole: "flag"
				model: [{ text: "France", flag: "🇫🇷" }, { text: "Deutschland", flag: "🇩🇪" }, { text: "Italia", flag: "🇮🇹" }]
				currentIndex: 1
				// Opened once the view sits in its window.
				Timer { running: true; interval: 0; onTriggered: openBox.popup.open() }
			}
		}
		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 340
			spacing: 16
			RowLayout {
				spacing: 20
				CheckBox {}
				CheckBox { checked: true }
				CheckBox { checked: true; enabled: false }
				RadioButton { color: DefaultStyle.main1_500_main; checked: true }
				RadioButton { color: DefaultStyle.main1_500_main; indicatorSize: 20 }
			}
			Slider { Layout.fillWidth: true; value: 0.6 }
			RowLayout {
				spacing: 20
				Switch {}
				Switch { checked: true }
				Switch { checked: true; enabled: false; text: "Disabled" }
			}
			SwitchSetting {
				Layout.fillWidth: true
				titleText: "Answer calls automatically"
				subTitleText: "Incoming calls are answered after a short delay"
				propertyName: "autoAnswer"
				propertyOwner: owner
			}
		}
		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 330
			spacing: 16
			CountryIndicatorCombobox {
				Layout.preferredWidth: 110
				Layout.preferredHeight: 49
				defaultCallingCode: "33"
				enableBackgroundColors: true
			}
			CalendarComboBox {
				id: dateBox
				Layout.preferredWidth: 321
				Layout.preferredHeight: 49
				accessibleLabel: "Day"
				Component.onCompleted: {
					const now = new Date()
					calendar.selectedDate = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1)
				}
				Timer { running: true; interval: 0; onTriggered: dateBox.popup.open() }
			}
		}
		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 220
			spacing: 16
			LayoutMirroring.enabled: true
			LayoutMirroring.childrenInherit: true
			ComboBox {
				Layout.fillWidth: true
				Layout.preferredHeight: 49
				model: ["العربية", "עברית"]
				currentIndex: 0
			}
			SwitchSetting {
				Layout.fillWidth: true
				titleText: "تشغيل"
			}
			Slider { Layout.fillWidth: true; value: 0.3 }
		}
	}
	Row {
		x: 20
		y: 470
		spacing: 20
		SecurityRadioButton {
			height: 180
			title: "End to end"
			contentText: "Messages and calls are encrypted"
			imgUrl: AppIcons.chiffrement
			color: DefaultStyle.info_500_main
			checked: true
		}
		SecurityRadioButton {
			height: 180
			title: "Interoperable"
			contentText: "Works with any SIP service"
			imgUrl: AppIcons.interoperable
			color: DefaultStyle.main1_500_main
		}
	}
}
