import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// A collapsible section of a contact's details: title row, optional
// information button, expand button, and its body on a rounded pane.
ColumnLayout {
	id: mainItem

	property string label
	property var icon
	property alias content: contentControl.contentItem
	property alias expanded: expandButton.checked

	signal titleIconClicked()

	spacing: Utils.getSizeWithScreenRatio(15)

	RowLayout {
		spacing: Utils.getSizeWithScreenRatio(10)
		Text {
			objectName: "sectionLabel"
			text: mainItem.label
			color: DefaultStyle.main1_500_main
			font: Typography.h4
		}
		RoundButton {
			objectName: "titleIconButton"
			visible: mainItem.icon !== undefined
			icon.source: mainItem.icon ?? ""
			style: ButtonStyle.noBackgroundOrange
			//: "More info %1"
			Accessible.name: qsTr("more_info_accessible_name").arg(mainItem.label)
			onClicked: mainItem.titleIconClicked()
		}
		Item {
			Layout.fillWidth: true
		}
		RoundButton {
			id: expandButton
			objectName: "expandButton"
			style: ButtonStyle.noBackground
			checkable: true
			checked: true
			icon.source: checked ? AppIcons.upArrow : AppIcons.downArrow
			Accessible.name: checked
			                 //: "Shrink %1"
			                 ? qsTr("shrink_accessible_name").arg(mainItem.label)
			                 //: "Expand %1"
			                 : qsTr("expand_accessible_name").arg(mainItem.label)
			KeyNavigation.down: contentControl
		}
	}
	RoundedPane {
		id: contentControl
		objectName: "sectionPane"
		Layout.fillWidth: true
		leftPadding: Utils.getSizeWithScreenRatio(20)
		rightPadding: Utils.getSizeWithScreenRatio(20)
		topPadding: Utils.getSizeWithScreenRatio(17)
		bottomPadding: Utils.getSizeWithScreenRatio(17)
		visible: expandButton.checked
	}
}
