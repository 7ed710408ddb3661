import QtQuick
import Vantrope

// The shadow and colourisation wrapper over panels and an icon.
Item {
	implicitWidth: 520
	implicitHeight: 220

	Row {
		anchors.centerIn: parent
		spacing: 40
		Repeater {
			model: [{ on: false, opacity: 0.0 }, { on: true, opacity: 0.5 }, { on: true, opacity: 0.4, blur: 1.0 }]
			Item {
				required property var modelData
				width: 120
				height: 120
				Rectangle {
					id: panel
					anchors.fill: parent
					radius: 15
					color: DefaultStyle.surface
				}
				MultiEffect {
					source: panel
					anchors.fill: panel
					shadowEnabled: parent.modelData.on
					visible: parent.modelData.on
					shadowColor: DefaultStyle.grey_1000
					shadowBlur: parent.modelData.blur === undefined ? 0.1 : parent.modelData.blur
					shadowOpacity: parent.modelData.opacity
				}
				Image {
					id: icon
					anchors.centerIn: parent
					source: "qrc:/data/image/logo.svg"
					sourceSize: Qt.size(48, 48)
					visible: !parent.modelData.on
				}
				MultiEffect {
					source: icon
					anchors.fill: icon
					visible: parent.modelData.on
					colorization: 1.0
					colorizationColor: DefaultStyle.main1_500_main
				}
			}
		}
	}
}
