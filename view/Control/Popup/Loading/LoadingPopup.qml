import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The modal wait box of a window: a spinner, a message and, when the caller
// can stop what it waits for, a cancel button. Only its caller or that
// button closes it.
Popup {
	id: mainItem

	property string text
	property bool cancelButtonVisible: false
	property var callback

	modal: true
	closePolicy: Control.Popup.NoAutoClose
	anchors.centerIn: parent
	padding: Utils.getSizeWithScreenRatio(20)
	underlineColor: DefaultStyle.main1_500_main
	radius: Utils.getSizeWithScreenRatio(15)

	contentItem: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(15)
		BusyIndicator {
			objectName: "loadingBusyIndicator"
			width: Utils.getSizeWithScreenRatio(33)
			height: Utils.getSizeWithScreenRatio(33)
			indicatorWidth: Utils.getSizeWithScreenRatio(33)
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(33)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(33)
			Layout.alignment: Qt.AlignHCenter
		}
		Text {
			objectName: "loadingText"
			Layout.alignment: Qt.AlignHCenter
			Layout.fillWidth: true
			Layout.fillHeight: true
			text: mainItem.text
			font.pixelSize: Utils.getSizeWithScreenRatio(14)
		}
		MediumButton {
			objectName: "loadingCancelButton"
			Layout.alignment: Qt.AlignHCenter
			visible: mainItem.cancelButtonVisible
			style: ButtonStyle.main
			text: qsTr("cancel")
			onClicked: {
				if (mainItem.callback)
					// A function its user gives: qmllint cannot know the property holds one.
					mainItem.callback() // qmllint disable type
				mainItem.close()
			}
		}
	}
}
