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
	// The number field, told by the content: an id inside the deferred content item would defeat the
	// deferral.
	property TextField numberField: null
	signal confirmed(string number)

	function confirm() {
		const number = numberField ? numberField.text : ""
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

	onOpened: if (numberField) numberField.forceActiveFocus()

	component PreDialContent: ColumnLayout {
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
			font.pixelSize: Typography.b1.pixelSize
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
		Binding {
			target: mainItem
			property: "numberField"
			value: preDialNumberField
		}
	}
	contentItem: PreDialContent {}
}
