import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Vantrope
import CustomControls 1.0

// One family of the settings menu: a title, an optional description and a
// pill that marks the selected, hovered or keyboard-focused entry.
Item {
	id: mainItem

	property string titleText
	property string descriptionText: ""
	property bool isSelected: false
	readonly property bool keyboardOtherFocus: FocusHelper.keyboardFocus || FocusHelper.otherFocus

	signal selected()

	anchors.left: parent ? parent.left : undefined
	anchors.right: parent ? parent.right : undefined
	height: visible ? (descriptionText.length > 0 ? 76 : 52) : 0

	Accessible.role: Accessible.ListItem
	//: "%1 settings"
	Accessible.name: qsTr("setting_tab_accessible_name").arg(titleText)
	Accessible.description: descriptionText
	// A screen reader's Press opens the family, as a click does.
	Accessible.onPressAction: if (enabled) selected()

	// Not accepted: the key goes on to the list as well.
	Keys.onPressed: event => {
		if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
			mainItem.selected()
		event.accepted = false
	}

	MouseArea {
		id: mouseArea
		objectName: "mouseArea"
		anchors.fill: parent
		hoverEnabled: true
		cursorShape: Qt.PointingHandCursor
		onClicked: mainItem.selected()

		// Qt 6.4's Rectangle rounds all four corners alike: the pill is a path,
		// rounded on the left and square on the right, its border drawn inside.
		Shape {
			id: background
			objectName: "background"
			anchors.fill: parent
			readonly property color fillColor: mainItem.isSelected ? DefaultStyle.main2_200
				: mouseArea.containsMouse ? DefaultStyle.main2_100 : "transparent"
			readonly property real borderWidth: mainItem.keyboardOtherFocus ? 3 : 0
			visible: mouseArea.containsMouse || mainItem.isSelected || mainItem.keyboardOtherFocus
			layer.enabled: true
			layer.samples: 4
			layer.smooth: true
			ShapePath {
				fillColor: background.fillColor
				strokeColor: background.borderWidth > 0 ? DefaultStyle.main2_900 : "transparent"
				strokeWidth: background.borderWidth
				startX: background.height / 2
				startY: background.borderWidth / 2
				PathLine { x: background.width - background.borderWidth / 2; y: background.borderWidth / 2 }
				PathLine { x: background.width - background.borderWidth / 2; y: background.height - background.borderWidth / 2 }
				PathLine { x: background.height / 2; y: background.height - background.borderWidth / 2 }
				PathArc {
					x: background.height / 2
					y: background.borderWidth / 2
					radiusX: background.height / 2 - background.borderWidth / 2
					radiusY: background.height / 2 - background.borderWidth / 2
				}
			}
		}

		ColumnLayout {
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.leftMargin: 20
			anchors.rightMargin: 20
			anchors.verticalCenter: parent.verticalCenter
			spacing: 3
			Text {
				objectName: "title"
				Layout.fillWidth: true
				text: mainItem.titleText
				color: DefaultStyle.main2_800
				font.pixelSize: 16
				font.weight: mainItem.isSelected ? Font.DemiBold : Font.Medium
				elide: Text.ElideRight
			}
			Text {
				objectName: "description"
				Layout.fillWidth: true
				visible: text.length > 0
				text: mainItem.descriptionText
				color: DefaultStyle.main2_600
				font.pixelSize: 12
				wrapMode: Text.WordWrap
				maximumLineCount: 2
				elide: Text.ElideRight
			}
		}
	}
}
