import QtQuick
import Vantrope

// A labelled field that edits one property of an owner as text, and says
// under the field why it refuses what was typed.
FormItemLayout {
	id: mainItem

	property string propertyName: "value"
	property var propertyOwner: []
	property var propertyOwnerGui
	property var title
	property var placeHolder: ""
	property bool useTitleAsPlaceHolder: true
	property bool canBeEmpty: true
	property bool toValidate: false
	property var isValid: function (text) { return true }
	property var value: propertyOwnerGui ? propertyOwnerGui.core[propertyName] : propertyOwner[propertyName]
	property alias text: textField.text
	property alias hidden: textField.hidden
	property alias validator: textField.validator
	property alias customButtonIcon: textField.customButtonIcon
	property alias customCallback: textField.customCallback
	property alias customButtonAccessibleName: textField.customButtonAccessibleName

	function empty() {
		textField.text = ""
	}

	label: title ?? ""
	mandatory: false

	contentItem: TextField {
		id: textField
		placeholderText: (mainItem.useTitleAsPlaceHolder ? mainItem.title : mainItem.placeHolder) ?? ""
		placeholderShown: true
		initialText: (mainItem.propertyOwnerGui ? mainItem.propertyOwnerGui.core[mainItem.propertyName]
		                                        : mainItem.propertyOwner[mainItem.propertyName]) || ""
		width: mainItem.parent ? mainItem.parent.width : implicitWidth
		propertyName: mainItem.propertyName
		propertyOwner: mainItem.propertyOwner
		propertyOwnerGui: mainItem.propertyOwnerGui
		canBeEmpty: mainItem.canBeEmpty
		isValid: mainItem.isValid
		toValidate: mainItem.toValidate
		accessibleName: mainItem.title ?? ""
		onTextChanged: mainItem.clearErrorText()
		onValidationChecked: valid => {
			if (valid)
				return
			if (!canBeEmpty && empty)
				//: "can not be empty"
				mainItem.errorMessage = qsTr("textfield_error_message_cannot_be_empty")
			else
				//: "Unknown format"
				mainItem.errorMessage = qsTr("textfield_error_message_unknown_format")
		}
	}
}
