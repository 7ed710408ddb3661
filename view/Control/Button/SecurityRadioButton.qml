import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A selectable card: ring and bold title above a description and an
// illustration; its border takes the accent colour while checked.
Control.RadioButton {
	id: mainItem

	property string title
	property string contentText
	property string imgUrl
	property color color

	hoverEnabled: true

	MouseArea {
		anchors.fill: parent
		hoverEnabled: false
		cursorShape: mainItem.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
		onClicked: if (!mainItem.checked) mainItem.toggle()
	}
	background: Rectangle {
		color: DefaultStyle.grey_100
		radius: Utils.getSizeWithScreenRatio(20)
		border.color: mainItem.checked ? mainItem.color : "transparent"
	}
	component CardTitle: RowLayout {
		anchors.left: mainItem.left
		anchors.leftMargin: Utils.getSizeWithScreenRatio(13)
		anchors.top: mainItem.top
		anchors.topMargin: Utils.getSizeWithScreenRatio(8)
		spacing: Utils.getSizeWithScreenRatio(4)
		Rectangle {
			id: ring
			implicitWidth: Utils.getSizeWithScreenRatio(16)
			implicitHeight: Utils.getSizeWithScreenRatio(16)
			radius: implicitWidth / 2
			border.color: mainItem.color
			Rectangle {
				width: ring.width / 2
				height: ring.height / 2
				x: ring.width / 4
				y: ring.width / 4
				radius: width / 2
				color: mainItem.color
				visible: mainItem.checked
			}
		}
		Text {
			visible: mainItem.title.length > 0
			text: mainItem.title
			font.bold: true
			color: DefaultStyle.grey_900
			font.pixelSize: Utils.getSizeWithScreenRatio(16)
			wrapMode: Text.NoWrap
		}
		Button {
			padding: 0
			background: Item {
				visible: false
			}
			icon.source: AppIcons.info
			width: Utils.getSizeWithScreenRatio(2)
			height: Utils.getSizeWithScreenRatio(2)
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(2)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(2)
			icon.width: Utils.getSizeWithScreenRatio(2)
			icon.height: Utils.getSizeWithScreenRatio(2)
		}
	}

	indicator: CardTitle {}
	contentItem: ColumnLayout {
		anchors.top: mainItem.indicator.bottom
		anchors.bottom: mainItem.bottom
		anchors.left: mainItem.left
		anchors.right: mainItem.right
		anchors.leftMargin: Utils.getSizeWithScreenRatio(13)
		RowLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
			Layout.alignment: Qt.AlignVCenter
			Text {
				text: mainItem.contentText
				verticalAlignment: Text.AlignVCenter
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(220)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
				Layout.fillHeight: true
			}
			Image {
				source: mainItem.imgUrl
				fillMode: Image.PreserveAspectFit
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(100)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
				Layout.fillHeight: true
			}
		}
	}
}
