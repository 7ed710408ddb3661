import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A clickable tile: icon, title, optional subtitle and arrow.
Control {
	id: mainItem

	property string iconSource
	property string title
	property string subTitle
	property real iconSize: Utils.getSizeWithScreenRatio(32)
	property bool shadowEnabled: mouseArea.containsMouse || activeFocus
	property bool arrowImageVisible: false
	property alias image: content.image
	property int titleLineCount: 1

	signal clicked()

	// Implicit, so a layout that stretches the tile is not fought by a binding of its own.
	implicitWidth: contentItem ? contentItem.implicitWidth : 0
	implicitHeight: contentItem ? contentItem.implicitHeight : 0
	activeFocusOnTab: true
	Accessible.role: Accessible.Button
	Accessible.name: title

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
			event.accepted = true
			if (!event.isAutoRepeat)
				mainItem.clicked()
		}
	}

	MouseArea {
		id: mouseArea
		anchors.fill: parent
		hoverEnabled: true
		cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
		onClicked: mainItem.clicked()
	}

	component TileContent: RowLayout {
		readonly property alias image: image
		EffectImage {
			id: image
			width: mainItem.iconSize
			height: mainItem.iconSize
			Layout.preferredWidth: mainItem.iconSize
			Layout.preferredHeight: mainItem.iconSize
			imageSource: mainItem.iconSource
			colorizationColor: DefaultStyle.main1_500_main
		}
		ColumnLayout {
			Layout.preferredWidth: implicitWidth
			Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
			Text {
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignBottom
				verticalAlignment: Text.AlignBottom
				text: mainItem.title
				color: DefaultStyle.main2_600
				font: Typography.p2
				maximumLineCount: mainItem.titleLineCount
			}
			Text {
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignTop
				verticalAlignment: Text.AlignTop
				visible: mainItem.subTitle.length > 0
				text: mainItem.subTitle
				color: DefaultStyle.main2_500_main
				font: Typography.p1
				maximumLineCount: 2
			}
		}
		Item {
			Layout.fillWidth: true
		}
		EffectImage {
			// Drawn at the tile's icon size, the arrow being its companion.
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
			imageSource: AppIcons.rightArrow
			colorizationColor: DefaultStyle.main2_600
			visible: mainItem.arrowImageVisible
		}
	}

	// Made beside the content item and handed to it, so that the alias image can name its part:
	// an id inside the deferred content item would defeat the deferral.
	TileContent {
		id: content
	}
	contentItem: content
	Loader {
		anchors.fill: mainItem.contentItem
		active: mainItem.shadowEnabled
		visible: active
		sourceComponent: MultiEffect {
			source: mainItem.contentItem
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: mainItem.shadowEnabled ? 0.5 : 0.0
		}
	}
}
