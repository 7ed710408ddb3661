import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The frame of the details panels: a title with its way back, then a tab bar, a
// list and whatever the panel adds. The panel says what the tabs, rows and going
// back mean.
ColumnLayout {
	id: mainItem

	property string title
	property ChatMessageGui chatMessageGui: null
	property var tabbarModel
	property var listModel
	property alias tabbar: tabbar
	property alias listView: listView
	default property alias content: contentColumn.children
	property bool showTitle: true
	property var parentView

	signal goBackRequested()

	spacing: Utils.getSizeWithScreenRatio(25)

	RowLayout {
		objectName: "messageInfosTitleRow"
		visible: mainItem.showTitle
		BigButton {
			objectName: "messageInfosBackButton"
			style: ButtonStyle.noBackground
			icon.source: AppIcons.leftArrow
			//: "Back"
			Accessible.name: qsTr("back_action")
			onClicked: mainItem.goBackRequested()
		}
		Text {
			objectName: "messageInfosTitle"
			Layout.fillWidth: true
			text: mainItem.title
			font: Typography.h4
		}
	}

	ColumnLayout {
		id: contentColumn
		Layout.fillWidth: true
		Layout.fillHeight: true
		// At the top even when nothing in it can grow.
		Layout.alignment: Qt.AlignTop
		Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
		spacing: Utils.getSizeWithScreenRatio(21)

		TabBar {
			id: tabbar
			objectName: "messageInfosTabBar"
			visible: mainItem.tabbarModel !== undefined
			Layout.fillWidth: true
			Layout.preferredWidth: implicitWidth
			model: mainItem.tabbarModel
			pixelSize: Typography.h4.pixelSize
			textWeight: Typography.h4.weight
			spacing: Utils.getSizeWithScreenRatio(10)
		}
		ListView {
			id: listView
			objectName: "messageInfosList"
			visible: mainItem.listModel !== undefined
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: Utils.getSizeWithScreenRatio(11)
			clip: true
			model: mainItem.listModel
		}
	}
}
