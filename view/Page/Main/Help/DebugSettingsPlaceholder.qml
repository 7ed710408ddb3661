import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Style/buttonStyle.js" as ButtonStyle

// Empty page in the place of the diagnostics settings until they exist: its
// title and the way back only.
FocusScope {
	id: mainItem
	property string titleText
	property var container

	RowLayout {
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.top: parent.top
		anchors.leftMargin: 32
		anchors.topMargin: 16
		spacing: 12
		RoundButton {
			objectName: "diagnosticsBackButton"
			focus: true
			icon.source: AppIcons.leftArrow
			style: ButtonStyle.noBackground
			Accessible.name: qsTr("Back")
			onClicked: mainItem.container.pop()
		}
		Text {
			Layout.fillWidth: true
			text: mainItem.titleText
			font: Typography.h2
			color: DefaultStyle.main2_900
		}
	}
}
