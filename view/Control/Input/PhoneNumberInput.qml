import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A phone number beside its country calling code, with a label and an error
// line that empties itself.
ColumnLayout {
	id: mainItem

	property string label
	property bool mandatory: false
	property string placeholderText
	property alias errorMessage: errorText.text
	property bool enableErrorText: true
	property string initialPhoneNumber
	readonly property string phoneNumber: _textField ? _textField.text : ""
	readonly property string countryCode: _combobox ? _combobox.text : ""
	property string defaultCallingCode
	property bool keyboardFocus: (_combobox ? _combobox.keyboardFocus : false)
	                             || (_textField ? _textField.keyboardFocus : false)
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	// The two fields, told by the frame's content: an id inside the deferred content item would
	// defeat the deferral.
	property CountryIndicatorCombobox _combobox: null
	property TextField _textField: null
	readonly property bool _fieldHasFocus: (_combobox ? _combobox.activeFocus : false)
	                                       || (_textField ? _textField.activeFocus : false)

	spacing: Utils.getSizeWithScreenRatio(5)

	component NumberFields: RowLayout {
		CountryIndicatorCombobox {
			id: combobox
			implicitWidth: Utils.getSizeWithScreenRatio(110)
			leftPadding: Utils.getSizeWithScreenRatio(16)
			Layout.fillHeight: true
			defaultCallingCode: mainItem.defaultCallingCode
			//: "%1 prefix"
			Accessible.name: qsTr("prefix_phone_number_accessible_name").arg(mainItem.Accessible.name)
		}
		Rectangle {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(1)
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(10)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
			color: DefaultStyle.main2_600
		}
		TextField {
			id: textField
			Layout.fillWidth: true
			Layout.alignment: Qt.AlignVCenter
			placeholderText: mainItem.placeholderText
			initialText: mainItem.initialPhoneNumber
			validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
			//: "%1 number"
			Accessible.name: qsTr("number_phone_number_accessible_name").arg(mainItem.Accessible.name)
			background: Rectangle {
				visible: textField.keyboardFocus
				radius: Utils.getSizeWithScreenRatio(63)
				color: "transparent"
				border.color: mainItem.keyboardFocusedBorderColor
				border.width: mainItem.keyboardFocusedBorderWidth
			}
		}
		Binding {
			target: mainItem
			property: "_combobox"
			value: combobox
		}
		Binding {
			target: mainItem
			property: "_textField"
			value: textField
		}
	}

	Text {
		visible: mainItem.label.length > 0
		text: mainItem.label + (mainItem.mandatory ? "*" : "")
		verticalAlignment: Text.AlignVCenter
		color: mainItem._fieldHasFocus ? DefaultStyle.main1_500_main : DefaultStyle.main2_600
		font.pixelSize: Typography.p2.pixelSize
		font.weight: Typography.p2.weight
	}
	Control.Control {
		// As wide as the component: a preferred width read from the column itself loops through its layout.
		Layout.fillWidth: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
		background: Rectangle {
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(63)
			color: DefaultStyle.grey_100
			border.width: mainItem.borderWidth
			border.color: mainItem.errorMessage.length > 0 ? DefaultStyle.danger_500_main
			              : mainItem._fieldHasFocus ? DefaultStyle.main1_500_main
			              : DefaultStyle.grey_200
		}
		contentItem: NumberFields {}
	}
	TemporaryText {
		id: errorText
		Layout.fillWidth: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(-3)
		color: DefaultStyle.danger_500_main
		verticalAlignment: Text.AlignVCenter
		wrapMode: Text.Wrap
		elide: Text.ElideRight
		font.pixelSize: Utils.getSizeWithScreenRatio(13)
		font.family: DefaultStyle.defaultFont
		font.bold: true
	}
}
