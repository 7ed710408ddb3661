pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import CustomControls 1.0
import "../Tool/Helper/utils.js" as Utils

// A row of text tabs made from a list of strings: accent underline under the
// current tab, grey under the hovered one, a frame around the tab reached by
// the keyboard.
Control.TabBar {
	id: mainItem

	property var model
	property real pixelSize: Typography.h3.pixelSize
	property real textWeight: Typography.h3.weight
	property int capitalization: Font.Capitalize

	wheelEnabled: true

	background: Item {
		anchors.fill: parent
		Rectangle {
			height: Utils.getSizeWithScreenRatio(4)
			color: DefaultStyle.grey_200
			anchors.bottom: parent.bottom
			width: parent.width
		}
	}

	component TabFrame: Item {
		anchors.fill: parent
		Rectangle {
			id: tabBackground
			objectName: "underline"
			height: Utils.getSizeWithScreenRatio(5)
			color: tabButton.current ? DefaultStyle.main1_500_main : DefaultStyle.main2_400
			anchors.bottom: parent.bottom
			anchors.left: parent.left
			anchors.right: parent.right
			visible: tabButton.current || tabButton.hovered
		}
		MultiEffect {
			objectName: "underlineShadow"
			anchors.fill: tabBackground
			source: tabBackground
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: tabButton.shadowEnabled ? 0.5 : 0.0
			enabled: tabButton.shadowEnabled
			visible: (tabButton.current || tabButton.hovered) && tabButton.shadowEnabled
		}
		Rectangle {
			objectName: "keyboardFrame"
			height: tabButton.height
			width: tabButton.width
			color: "transparent"
			border.color: "black"
			border.width: 3
			visible: tabButton.keyboardFocus
		}
	}

	Repeater {
		model: mainItem.model
		Control.TabButton {
			id: tabButton
			required property string modelData
			required property int index
			readonly property bool current: mainItem.currentIndex === index
			property bool shadowEnabled: activeFocus || hovered
			property bool keyboardFocus: FocusHelper.keyboardFocus

			width: implicitWidth
			activeFocusOnTab: true
			hoverEnabled: true
			Accessible.name: modelData
			// A screen reader's Press makes the tab current, as a click does: Qt gives a tab none.
			Accessible.onPressAction: {
				if (!enabled)
					return
				mainItem.setCurrentIndex(index)
				clicked()
			}

			ToolTip {
				text: tabButton.modelData
				delay: 1000
				visible: ((tabButton.contentItem as Text)?.truncated ?? false) && tabButton.hovered
			}
			MouseArea {
				anchors.fill: parent
				acceptedButtons: Qt.NoButton
				cursorShape: tabButton.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
			}

			background: TabFrame {}

			// Entries can come from peers (reactions): shown as written, never interpreted as markup.
			// Sized by the tab, so a tab given less room than its entry cuts it with an ellipsis.
			contentItem: Text {
				width: tabButton.availableWidth
				text: tabButton.modelData
				textFormat: Text.PlainText
				maximumLineCount: 1
				elide: Text.ElideRight
				bottomPadding: Utils.getSizeWithScreenRatio(5)
				font.pixelSize: mainItem.pixelSize
				font.weight: mainItem.textWeight
				font.capitalization: mainItem.capitalization
				color: tabButton.current ? DefaultStyle.main2_600 : DefaultStyle.main2_400
			}
		}
	}
}
