import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import CustomControls 1.0
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The rounded search field above the lists. It publishes what is typed as
// `text` once typing pauses, and works with an attached dial pad.
FocusScope {
	id: mainItem

	property bool magnifierVisible: true
	property var validator: RegularExpressionValidator {}
	property var numericPadPopup
	property alias numericPadButton: dialerButton
	property alias inputText: textField.text
	property bool hidden: false
	readonly property bool hasActiveFocus: textField.activeFocus
	property alias color: backgroundItem.color
	property bool delaySearch: true
	property bool handleNumericPadPopupButtonsPressed: true
	property bool dialInput: numericPadPopup !== null && numericPadPopup !== undefined
	property color borderColor: "transparent"
	property color focusedBorderColor: DefaultStyle.main2_500_main
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	property string placeholderText
	property color placeholderTextColor: DefaultStyle.main2_600
	property real textInputWidth: Utils.getSizeWithScreenRatio(350)
	property string text: textField.searchText
	// False: Return and Enter go on to the owner's key handlers, with their modifiers, instead of validating.
	property bool validateOnReturn: true

	signal validated(string text)
	signal openNumericPadRequested

	function clearText() {
		delayTimer.stop()
		textField.text = ""
		textField.searchText = ""
	}

	implicitWidth: textInputWidth
	implicitHeight: Utils.getSizeWithScreenRatio(50)
	onDialInputChanged: if (dialInput) UtilsCpp.forceInputLeftToRight(textField)

	Connections {
		target: mainItem.numericPadPopup || null
		enabled: mainItem.handleNumericPadPopupButtonsPressed
		ignoreUnknownSignals: true
		function onButtonPressed(text) {
			textField.insert(textField.cursorPosition, text)
		}
		function onWipe() {
			if (textField.selectedText.length > 0)
				textField.remove(textField.selectionStart, textField.selectionEnd)
			else if (textField.cursorPosition > 0)
				textField.remove(textField.cursorPosition - 1, textField.cursorPosition)
		}
	}
	Timer {
		id: delayTimer
		interval: 300
		repeat: false
		onTriggered: textField.searchText = textField.text
	}

	Rectangle {
		id: backgroundItem
		anchors.fill: parent
		radius: Utils.getSizeWithScreenRatio(28)
		color: DefaultStyle.grey_100
		border.color: textField.keyboardFocus ? mainItem.keyboardFocusedBorderColor
		              : textField.activeFocus ? mainItem.focusedBorderColor
		              : mainItem.borderColor
		border.width: textField.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
	}
	EffectImage {
		id: magnifier
		visible: mainItem.magnifierVisible
		anchors.left: parent.left
		anchors.leftMargin: Utils.getSizeWithScreenRatio(10)
		anchors.verticalCenter: parent.verticalCenter
		width: Utils.getSizeWithScreenRatio(20)
		height: Utils.getSizeWithScreenRatio(20)
		imageSource: AppIcons.magnifier
		colorizationColor: DefaultStyle.main2_500_main
	}
	Control.TextField {
		id: textField

		property string searchText
		property bool keyboardFocus: FocusHelper.keyboardFocus

		anchors.left: magnifier.visible ? magnifier.right : parent.left
		anchors.leftMargin: magnifier.visible ? 0 : Utils.getSizeWithScreenRatio(10)
		anchors.right: clearTextButton.left
		anchors.verticalCenter: parent.verticalCenter
		focus: true
		background: Item {}
		color: DefaultStyle.main2_600
		font.family: DefaultStyle.defaultFont
		font.pixelSize: Typography.p1.pixelSize
		font.weight: Typography.p1.weight
		placeholderText: mainItem.placeholderText
		placeholderTextColor: mainItem.placeholderTextColor
		selectByMouse: true
		// The toolkit's 32767 would cut a long pasted text without a word.
		maximumLength: 1 << 24
		validator: mainItem.validator
		echoMode: mainItem.hidden && !dialerButton.checked ? TextInput.Password : TextInput.Normal
		horizontalAlignment: mainItem.dialInput ? TextInput.AlignLeft : undefined
		inputMethodHints: mainItem.dialInput ? Qt.ImhPreferLatin | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
		                                     : Qt.ImhNone
		//: "Search bar : %1"
		Accessible.name: qsTr("search_bar_accessible_name").arg(mainItem.placeholderText)
		cursorDelegate: Rectangle {
			visible: textField.cursorVisible
			color: DefaultStyle.main2_500_main
			width: Utils.getSizeWithScreenRatio(1)
		}
		Component.onCompleted: if (mainItem.dialInput) UtilsCpp.forceInputLeftToRight(textField)
		onActiveFocusChanged: if (activeFocus && mainItem.dialInput) UtilsCpp.forceInputLeftToRight(textField)
		onTextChanged: {
			if (mainItem.delaySearch)
				delayTimer.restart()
			else
				searchText = text
		}
		Keys.priority: Keys.BeforeItem
		Keys.onPressed: event => {
			event.accepted = false
			const pad = mainItem.numericPadPopup
			if (mainItem.dialInput && event.key === Qt.Key_Direction_R) {
				event.accepted = true
			} else if (pad && pad.opened === true
			           && ((event.modifiers & Qt.KeypadModifier) || event.key === Qt.Key_Return)) {
				pad.keyPadKeyPressed(event)
				event.accepted = true
			} else if (mainItem.validateOnReturn && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
				// What is validated is searched for now, not after the pause.
				delayTimer.stop()
				textField.searchText = textField.text
				mainItem.validated(textField.text)
				event.accepted = true
			}
		}
	}
	Button {
		id: dialerButton
		visible: mainItem.numericPadPopup !== null && mainItem.numericPadPopup !== undefined && textField.text.length === 0
		checked: !!mainItem.numericPadPopup && mainItem.numericPadPopup.visible
		width: Utils.getSizeWithScreenRatio(30)
		height: Utils.getSizeWithScreenRatio(30)
		anchors.right: parent.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
		anchors.verticalCenter: parent.verticalCenter
		padding: 0
		style: ButtonStyle.noBackground
		icon.source: AppIcons.dialer
		icon.width: Utils.getSizeWithScreenRatio(24)
		icon.height: Utils.getSizeWithScreenRatio(24)
		contentImageColor: checked ? DefaultStyle.main1_500_main : DefaultStyle.main2_600
		hoveredImageColor: contentImageColor
		Accessible.name: qsTr("Open dialer")
		onClicked: {
			if (!checked) {
				mainItem.openNumericPadRequested()
				mainItem.numericPadPopup.open()
			} else {
				mainItem.numericPadPopup.close()
			}
		}
	}
	Button {
		id: clearTextButton
		visible: textField.text.length > 0 && mainItem.enabled
		width: Utils.getSizeWithScreenRatio(24)
		height: mainItem.height
		anchors.right: parent.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
		padding: 0
		style: ButtonStyle.noBackground
		icon.source: AppIcons.closeX
		icon.width: Utils.getSizeWithScreenRatio(24)
		icon.height: Utils.getSizeWithScreenRatio(24)
		//: "Clear text input"
		Accessible.name: qsTr("clear_text_input_acccessibility_label")
		onClicked: mainItem.clearText()
	}
}
