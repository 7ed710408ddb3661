import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../Tool/Helper/utils.js" as Utils

// A typed destination: a caption, the field, an error line and a row with the action button
// and a button that asks for the contacts. The field stays left to right whatever the
// language: addresses and numbers are read that way. It only reports.
ColumnLayout {
	id: mainItem

	property string title
	property string placeholderText
	property string errorText
	property string actionText
	property string browseText
	property alias field: field
	property alias errorLine: errorLine
	property alias actionButton: actionButton
	property alias browseButton: browseButton

	// Enter in the field or the action button.
	signal actionRequested()
	signal browseRequested()

	spacing: Utils.getSizeWithScreenRatio(10)

	Text {
		Layout.fillWidth: true
		text: mainItem.title
		color: DefaultStyle.main2_700
		font.pixelSize: 14
		font.weight: Typography.p1.weight
	}
	Control.TextField {
		id: field
		Layout.fillWidth: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(48)
		Layout.rightMargin: 0
		focus: true
		font.pixelSize: Utils.getSizeWithScreenRatio(18)
		color: DefaultStyle.main2_900
		placeholderText: mainItem.placeholderText
		placeholderTextColor: DefaultStyle.main2_600
		horizontalAlignment: TextInput.AlignLeft
		LayoutMirroring.enabled: false
		inputMethodHints: Qt.ImhPreferLatin | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
		Accessible.name: placeholderText
		background: Rectangle {
			radius: height / 2
			color: DefaultStyle.grey_100
			border.color: DefaultStyle.main1_500_main
			border.width: field.activeFocus ? 2 : 0
		}
		onAccepted: mainItem.actionRequested()
		onActiveFocusChanged: if (activeFocus) UtilsCpp.forceInputLeftToRight(field)
		Component.onCompleted: UtilsCpp.forceInputLeftToRight(field)
		// The key that would turn the field right to left is swallowed; every other key passes.
		Keys.onPressed: event => {
			if (event.key === Qt.Key_Direction_R)
				event.accepted = true
		}
	}
	// The house text is as wide as its line: held at the column's width, it wraps instead.
	Item {
		Layout.fillWidth: true
		implicitHeight: errorLine.height
		visible: mainItem.errorText.length > 0
		Text {
			id: errorLine
			width: parent.width
			text: mainItem.errorText
			color: DefaultStyle.danger_500_main
			font.pixelSize: 14
			wrapMode: Text.Wrap
		}
	}
	RowLayout {
		Layout.fillWidth: true
		spacing: Utils.getSizeWithScreenRatio(12)
		Control.Button {
			id: actionButton
			Layout.fillWidth: true
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
			enabled: field.text.length > 0
			text: mainItem.actionText
			Accessible.name: text
			background: Rectangle {
				radius: height / 2
				color: actionButton.enabled ? DefaultStyle.main1_500_main : DefaultStyle.main1_200
				border.color: DefaultStyle.main2_900
				border.width: actionButton.visualFocus ? Utils.getSizeWithScreenRatio(3) : 0
			}
			contentItem: Text {
				text: actionButton.text
				color: DefaultStyle.grey_0
				horizontalAlignment: Text.AlignHCenter
				verticalAlignment: Text.AlignVCenter
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
			}
			Keys.onReturnPressed: clicked()
			Keys.onEnterPressed: clicked()
			onClicked: mainItem.actionRequested()
		}
		Control.Button {
			id: browseButton
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
			leftPadding: 12
			rightPadding: 12
			text: mainItem.browseText
			Accessible.name: text
			background: Rectangle {
				color: "transparent"
				radius: height / 2
				border.width: browseButton.visualFocus ? Utils.getSizeWithScreenRatio(3) : 1
				border.color: browseButton.visualFocus ? DefaultStyle.main2_900 : DefaultStyle.main2_300
			}
			contentItem: Text {
				text: browseButton.text
				color: DefaultStyle.main2_700
				horizontalAlignment: Text.AlignHCenter
				verticalAlignment: Text.AlignVCenter
				font.pixelSize: 14
			}
			Keys.onReturnPressed: clicked()
			Keys.onEnterPressed: clicked()
			onClicked: mainItem.browseRequested()
		}
		Item {
			Layout.fillWidth: true
		}
	}
}
