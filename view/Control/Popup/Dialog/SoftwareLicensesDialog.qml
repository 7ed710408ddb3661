import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Templates as T
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The licences of what the program ships: the index of bundled assets and the
// text of each licence it names. Modal; Escape or "Close" closes it.
Control.Popup {
	id: mainItem

	property string licensesText: ""

	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(760, parent.width - 40) : 760
	modal: true
	focus: true
	closePolicy: Control.Popup.CloseOnEscape
	padding: 33
	onAboutToShow: if (licensesText.length === 0) licensesText = UtilsCpp.getShippedLicensesText()

	background: Rectangle {
		color: DefaultStyle.surface
	}
	contentItem: ColumnLayout {
		spacing: 20
		Accessible.role: Accessible.Dialog
		Accessible.name: title.text
		Text {
			id: title
			text: qsTr("Software licenses")
			font.pixelSize: Typography.h3.pixelSize
			font.weight: Typography.h3.weight
			color: DefaultStyle.main2_900
		}
		Control.ScrollView {
			Layout.preferredWidth: mainItem.availableWidth
			Layout.preferredHeight: mainItem.parent ? Math.max(160, Math.min(420, mainItem.parent.height - 240)) : 420
			contentWidth: availableWidth
			clip: true
			Control.TextArea {
				objectName: "licensesText"
				width: parent.width
				readOnly: true
				selectByMouse: true
				textFormat: TextEdit.PlainText
				wrapMode: TextEdit.Wrap
				text: mainItem.licensesText
				color: DefaultStyle.main2_900
				font: Typography.p1
				background: Rectangle { color: DefaultStyle.surface }
			}
		}
		MediumButton {
			Layout.alignment: Qt.AlignRight
			text: qsTr("Close")
			style: ButtonStyle.main
			onClicked: mainItem.close()
		}
	}
}
