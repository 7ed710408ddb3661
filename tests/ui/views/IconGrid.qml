import QtQuick
import Vantrope

// Every name of the icon catalogue through the "internal" provider at 24 px,
// on a white chip (the files are drawn in black or in their own colours), and
// once tinted in the theme's accent through the colourise wrapper.
Item {
	id: root
	implicitWidth: 1180
	implicitHeight: 950

	// The instance, not the type: only an object lists its properties.
	readonly property QtObject icons: AppIcons
	readonly property var names: {
		const found = []
		for (const name in icons) {
			if (typeof icons[name] === "string" && icons[name].startsWith("image://internal/"))
				found.push(name)
		}
		return found
	}

	Flow {
		anchors.fill: parent
		anchors.margins: 8
		spacing: 4
		Repeater {
			model: root.names
			Rectangle {
				required property string modelData
				width: 140
				height: 40
				radius: 4
				color: DefaultStyle.surface
				border.color: DefaultStyle.main2_200
				Rectangle {
					id: chip
					x: 4
					anchors.verticalCenter: parent.verticalCenter
					width: 30
					height: 30
					radius: 4
					color: "white"
					Image {
						id: icon
						anchors.centerIn: parent
						width: 24
						height: 24
						fillMode: Image.PreserveAspectFit
						source: AppIcons[parent.parent.modelData]
						sourceSize: Qt.size(24, 24)
					}
				}
				MultiEffect {
					id: tinted
					x: 38
					anchors.verticalCenter: parent.verticalCenter
					width: 24
					height: 24
					source: icon
					colorization: 1.0
					colorizationColor: DefaultStyle.main1_500_main
				}
				Text {
					anchors { left: tinted.right; leftMargin: 4; right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
					text: parent.modelData
					font: Typography.f1l
					color: DefaultStyle.main2_700
					elide: Text.ElideRight
				}
			}
		}
	}
}
