import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vantrope
import UtilsCpp
import "../../Control/Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The number about to be called, editable; only a confirmation places the call.
Popup {
	id: mainItem

	property string contactName: ""
	property string initialNumber: ""
	property alias numberField: preDialNumberField
	signal confirmed(string number)

	function confirm() {
		const number = preDialNumberField.text
		if (number.length === 0)
			return
		mainItem.confirmed(number)
		mainItem.close()
	}

	anchors.centerIn: parent
	width: Utils.getSizeWithScreenRatio(370)
	modal: true
	leftPadding: Utils.getSizeWithScreenRatio(15)
	rightPadding: Utils.getSizeWithScreenRatio(15)
	topPadding: Utils.getSizeWithScreenRatio(20)
	bottomPadding: Utils.getSizeWithScreenRatio(25)

	onOpened: preDialNumberField.forceActiveFocus()

	// Made at once on purpose: the alias numberField names its field.
	contentItem: ColumnLayout { // qmllint disable deferred-property-id
		spacing: Utils.getSizeWithScreenRatio(16)
		Text {
			Layout.fillWidth: true
			//: "Call"
			text: qsTranslate("ContactPage", "dialog_call") + " " + mainItem.contactName
			font.pixelSize: Typography.h2m.pixelSize
			font.weight: Typography.h2m.weight
			color: DefaultStyle.main2_600
			elide: Text.ElideRight
		}
		TextField {
			id: preDialNumberField
			objectName: "preDialNumberField"
			Layout.fillWidth: true
			focus: true
			initialText: mainItem.initialNumber
			horizontalAlignment: TextInput.AlignLeft
			LayoutMirroring.enabled: false
			inputMethodHints: Qt.ImhPreferLatin | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
			pixelSize: Typography.b1.pixelSize
			Component.onCompleted: UtilsCpp.forceInputLeftToRight(preDialNumberField)
			onActiveFocusChanged: if (activeFocus) UtilsCpp.forceInputLeftToRight(preDialNumberField)
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Direction_R)
					event.accepted = true
			}
			onAccepted: mainItem.confirm()
		}
		// A positioner: the buttons size themselves after their texts are set.
		Row {
			Layout.alignment: Qt.AlignRight
			spacing: Utils.getSizeWithScreenRatio(10)
			Button {
				objectName: "preDialCancelButton"
				style: ButtonStyle.secondary
				//: "Cancel"
				text: qsTranslate("Dialog", "dialog_cancel")
				onClicked: mainItem.close()
			}
			Button {
				objectName: "preDialCallButton"
				style: ButtonStyle.main
				enabled: preDialNumberField.text.length > 0
				text: qsTranslate("ContactPage", "dialog_call")
				onClicked: mainItem.confirm()
			}
		}
	}
}
