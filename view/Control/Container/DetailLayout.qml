import QtQuick
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// A titled section whose rounded content pane folds away under an arrow toggle.
ColumnLayout {
	id: mainItem

	property string label
	property var icon
	property alias content: contentControl.contentItem

	signal titleIconClicked()

	spacing: Utils.getSizeWithScreenRatio(15)

	RowLayout {
		spacing: Utils.getSizeWithScreenRatio(10)
		Text {
			text: mainItem.label
			color: DefaultStyle.main1_500_main
			font.pixelSize: Typography.h4.pixelSize
			font.weight: Typography.h4.weight
		}
		RoundButton {
			style: ButtonStyle.noBackgroundOrange
			icon.source: mainItem.icon ?? ""
			visible: mainItem.icon !== undefined && mainItem.icon !== null
			onClicked: mainItem.titleIconClicked()
		}
		Item {
			Layout.fillWidth: true
		}
		RoundButton {
			id: expandButton
			style: ButtonStyle.noBackground
			checkable: true
			checked: true
			icon.source: checked ? AppIcons.upArrow : AppIcons.downArrow
			KeyNavigation.down: contentControl
		}
	}
	RoundedPane {
		id: contentControl
		Layout.fillWidth: true
		leftPadding: Utils.getSizeWithScreenRatio(20)
		rightPadding: Utils.getSizeWithScreenRatio(20)
		topPadding: Utils.getSizeWithScreenRatio(17)
		bottomPadding: Utils.getSizeWithScreenRatio(17)
		visible: expandButton.checked
	}
}
