import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Style/buttonStyle.js" as ButtonStyle

// The colour theme: a choice applies and is stored at once, outside save and undo.
// Not a Bound file: the frame's loader, in another file, makes the section's content.
AbstractSettingsLayout {
	width: parent ? parent.width : 0
	saveButtonVisible: false
	contentModel: [{
		"title": qsTr("Appearance"),
		"subTitle": qsTr("Choose a comfortable theme. Changes apply immediately."),
		"contentComponent": appearanceOptions
	}]

	Component {
		id: appearanceOptions
		ColumnLayout {
			spacing: 12
			Repeater {
				model: [
					{ "text": qsTr("Use system theme"), "value": "system" },
					{ "text": qsTr("Light"), "value": "light" },
					{ "text": qsTr("Dark"), "value": "dark" }
				]
				delegate: BigButton {
					required property var modelData
					objectName: "theme_" + modelData.value
					Layout.fillWidth: true
					text: modelData.text
					Accessible.name: modelData.text
					style: DefaultStyle.themeMode === modelData.value ? ButtonStyle.main : ButtonStyle.secondary
					onClicked: DefaultStyle.themeMode = modelData.value
				}
			}
		}
	}
}
