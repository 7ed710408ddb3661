import QtQuick
import QtQuick.Layouts
import Vantrope

// Every colour role of the palette as a labelled swatch, to look at in both themes.
Item {
	id: root
	implicitWidth: 960
	implicitHeight: 760

	readonly property var roles: ["surface", "background", "callBackground", "callSurface", "callControlSurface",
		"callControlHovered", "callControlDisabled", "callForeground",
		"main1_100", "main1_200", "main1_300", "main1_500_main", "main1_600", "main1_700",
		"main2_0", "main2_100", "main2_200", "main2_300", "main2_400", "main2_500_main", "main2_600", "main2_700",
		"main2_800", "main2_900",
		"grey_0", "grey_100", "grey_200", "grey_300", "grey_400", "grey_500", "grey_600", "grey_850", "grey_900",
		"grey_1000", "warning_600", "warning_700", "danger_500_main", "warning_500_main", "danger_700", "danger_900",
		"success_500_main", "success_700", "success_900", "info_500_main", "info_800_main",
		"vue_meter_light_green", "vue_meter_dark_green",
		"account_status_green", "account_status_background_green", "account_status_yellow",
		"account_status_background_yellow", "account_status_red", "account_status_background_red",
		"account_status_grey", "account_status_background_grey",
		"numericPadPressedButtonColor", "groupCallButtonColor", "placeholders"]

	GridLayout {
		anchors.fill: parent
		anchors.margins: 12
		columns: 5
		columnSpacing: 8
		rowSpacing: 8
		Repeater {
			model: root.roles
			Rectangle {
				required property string modelData
				Layout.fillWidth: true
				Layout.preferredHeight: 52
				radius: 6
				color: DefaultStyle.surface
				border.color: DefaultStyle.main2_300
				Rectangle {
					id: chip
					anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 6 }
					width: height
					radius: 4
					color: DefaultStyle[parent.modelData]
					border.color: DefaultStyle.grey_400
				}
				Column {
					anchors { left: chip.right; leftMargin: 8; verticalCenter: parent.verticalCenter; right: parent.right }
					Text {
						text: parent.parent.modelData
						font: Typography.p3
						color: DefaultStyle.main2_700
						elide: Text.ElideRight
						width: parent.width
					}
					Text {
						text: String(DefaultStyle[parent.parent.modelData])
						font: Typography.f1l
						color: DefaultStyle.main2_500_main
					}
				}
			}
		}
	}
}
