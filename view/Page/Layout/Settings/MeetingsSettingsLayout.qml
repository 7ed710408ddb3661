import QtQuick
import QtQuick.Layouts
import Vantrope
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// How meetings are shown: the participants' default arrangement and the past meetings.
AbstractSettingsLayout {
	id: mainItem

	width: parent ? parent.width : 0
	contentModel: [{
		//: "Display"
		"title": qsTr("settings_meetings_display_title"),
		"subTitle": "",
		"contentComponent": confDisplayParametersComponent,
		"hideTopMargin": true
	}]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	Component {
		id: confDisplayParametersComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			ColumnLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(5)
				Text {
					Layout.fillWidth: true
					//: "Default display mode"
					text: qsTr("settings_meetings_default_layout_title")
					font.pixelSize: Typography.p2l.pixelSize
					font.weight: Typography.p2l.weight
				}
				Text {
					Layout.fillWidth: true
					//: "How participants are displayed in meetings"
					text: qsTr("settings_meetings_default_layout_subtitle")
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				ComboSetting {
					objectName: "conferenceLayoutCombo"
					Layout.fillWidth: true
					Layout.topMargin: Utils.getSizeWithScreenRatio(12)
					entries: SettingsCpp.conferenceLayouts
					propertyOwner: SettingsCpp
					propertyName: "conferenceLayout"
					textRole: "display_name"
					accessibleLabel: qsTr("settings_meetings_default_layout_title")
				}
			}
			SwitchSetting {
				objectName: "showPastMeetingsSwitch"
				Layout.fillWidth: true
				//: "Show past meetings"
				titleText: qsTr("settings_meetings_show_past_meetings_title")
				//: "Display past meetings in the meeting list"
				subTitleText: qsTr("settings_meetings_show_past_meetings_subtitle")
				propertyOwner: SettingsCpp
				propertyName: "showPastMeetings"
			}
		}
	}
}
