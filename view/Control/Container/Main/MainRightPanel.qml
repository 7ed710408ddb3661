import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// A right-hand panel: a header strip casting a soft shadow over a coloured
// content area that takes the rest of the height.
ColumnLayout {
	id: mainItem

	property color panelColor: DefaultStyle.grey_100
	property alias headerContentItem: rightPanelHeader.contentItem
	property alias content: rightPanelContent.contentItem
	property alias header: rightPanelHeader
	property int contentTopPadding: 0

	spacing: 0

	component PanelFrame: Item {
		anchors.fill: parent
		Rectangle {
			id: bg
			anchors.fill: parent
			color: DefaultStyle.surface
		}
		MultiEffect {
			objectName: "headerShadow"
			anchors.fill: bg
			source: bg
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 1
			shadowOpacity: 0.05
			shadowVerticalOffset: Utils.getSizeWithScreenRatio(10)
		}
	}

	Control.Control {
		id: rightPanelHeader
		Layout.fillWidth: true
		topPadding: Utils.getSizeWithScreenRatio(30)
		bottomPadding: Utils.getSizeWithScreenRatio(24)
		leftPadding: Utils.getSizeWithScreenRatio(32)
		rightPadding: Utils.getSizeWithScreenRatio(32)
		// Above the content, so the shadow falls over its top edge.
		z: rightPanelContent.z + 1
		background: PanelFrame {}
	}
	Control.Control {
		id: rightPanelContent
		Layout.fillWidth: true
		Layout.fillHeight: true
		topPadding: mainItem.contentTopPadding
		background: Rectangle {
			anchors.fill: parent
			color: mainItem.panelColor
			// A click on nothing in particular takes the focus away from the panel's fields.
			MouseArea {
				anchors.fill: parent
				onClicked: rightPanelContent.forceActiveFocus()
			}
		}
	}
}
