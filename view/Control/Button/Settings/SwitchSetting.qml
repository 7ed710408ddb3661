import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// A title, an optional subtitle and a switch bound to a boolean property of
// an owner; a toggle writes the new state before `toggled` is emitted.
RowLayout {
	id: mainItem

	property string titleText
	property string subTitleText
	property string propertyName
	property var propertyOwner
	property var propertyOwnerGui
	property bool enabled: true
	property alias checked: switchButton.checked
	readonly property var target: propertyOwnerGui ? propertyOwnerGui.core : propertyOwner

	signal toggled

	spacing: Utils.getSizeWithScreenRatio(20)

	ColumnLayout {
		Layout.fillWidth: true
		Layout.minimumHeight: Utils.getSizeWithScreenRatio(32)
		spacing: Utils.getSizeWithScreenRatio(4)
		Text {
			Layout.fillWidth: true
			text: mainItem.titleText
			font: Typography.p2l
			wrapMode: Text.WordWrap
			color: DefaultStyle.main2_600
		}
		Text {
			Layout.fillWidth: true
			visible: mainItem.subTitleText.length > 0
			text: mainItem.subTitleText
			font: Typography.p1
			wrapMode: Text.WordWrap
			color: DefaultStyle.main2_600
		}
	}
	Switch {
		id: switchButton
		Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
		implicitHeight: Utils.getSizeWithScreenRatio(30)
		enabled: mainItem.enabled
		checked: mainItem.target && mainItem.propertyName ? !!mainItem.target[mainItem.propertyName] : false
		Accessible.name: "%1 %2".arg(mainItem.titleText).arg(mainItem.subTitleText)
		onToggled: {
			binding.when = true
			mainItem.toggled()
		}
	}
	Binding {
		id: binding
		target: mainItem.target || null
		property: mainItem.propertyName
		value: switchButton.checked
		when: false
	}
}
