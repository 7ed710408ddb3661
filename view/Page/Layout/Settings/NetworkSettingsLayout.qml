import QtQuick
import QtQuick.Layouts
import Vantrope
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// Whether the SIP library may use IPv6; applied on save.
AbstractSettingsLayout {
	width: parent ? parent.width : 0
	contentModel: [{
		//: "Network"
		"title": qsTr("settings_network_title"),
		"subTitle": "",
		"contentComponent": content
	}]

	onSave: SettingsCpp.save()
	onUndo: SettingsCpp.undo()

	Component {
		id: content
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(40)
			SwitchSetting {
				objectName: "ipv6Switch"
				Layout.fillWidth: true
				//: "Enable IPv6"
				titleText: qsTr("settings_network_allow_ipv6")
				propertyOwner: SettingsCpp
				propertyName: "ipv6Enabled"
			}
		}
	}
}
