import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import CustomControls 1.0
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The rounded one-line input: password mode behind an eye button, an optional
// icon button, and a write-back of the text into a named property of an owner
// after a pause or on Enter.
Control.TextField {
	id: mainItem

	property string initialText
	property bool hidden: false
	property bool isError: false
	property bool keyboardFocus: FocusHelper.keyboardFocus
	property bool backgroundVisible: true
	property color backgroundColor: DefaultStyle.grey_100
	property color disabledBackgroundColor: DefaultStyle.grey_200
	property color backgroundBorderColor: DefaultStyle.grey_200
	property color activeBorderColor: DefaultStyle.main1_500_main
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property color errorBorderColor: DefaultStyle.danger_500_main
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	property real pixelSize: Typography.p1.pixelSize
	property real weight: Typography.p1.weight
	property string customButtonIcon
	property var customCallback
	property string customButtonAccessibleName
	// What a screen reader calls the field. Qt 6.4 reads a hidden (password) field by its placeholder
	// alone: it gives such a field no name, and takes its placeholder for its description. A hidden
	// field whose view sets no placeholder takes this as one, drawn in no colour.
	property string accessibleName
	// Whether the placeholder is drawn in the empty field, or there for screen readers alone.
	property bool placeholderShown: !hidden
	readonly property string _spokenName: accessibleName.length > 0 ? accessibleName : Accessible.name
	property string propertyName
	property var propertyOwner
	property var propertyOwnerGui
	property var isValid: function (text) { return true }
	property bool toValidate: false
	property int idleTimeOut: 200
	property bool canBeEmpty: true
	readonly property var owner: propertyOwnerGui ? propertyOwnerGui.core : propertyOwner
	property bool empty: !!owner && propertyName.length > 0 && owner[propertyName] !== undefined
	                     && owner[propertyName] !== null && owner[propertyName].length === 0
	property var initialReading: true
	property bool controlIsDown: false
	readonly property Button _eyeButton: eyeLoader.item as Button

	signal validationChecked(bool valid)
	signal enterPressed

	function resetText() {
		text = initialText
	}

	// Only text the validator accepts reaches the owner: the pause after
	// typing comes whatever the validator says of the text.
	function updateText() {
		empty = text.length === 0
		initialReading = false
		if (empty && !canBeEmpty) {
			validationChecked(false)
			return
		}
		// A function its user gives: qmllint cannot know the property holds one.
		if (propertyName.length > 0 && acceptableInput && isValid(text)) { // qmllint disable type
			if (owner[propertyName] != text)
				owner[propertyName] = text
			validationChecked(true)
		} else {
			validationChecked(false)
		}
	}

	height: Utils.getSizeWithScreenRatio(49)
	// Layouts size by the implicit height.
	implicitHeight: Utils.getSizeWithScreenRatio(49)
	leftPadding: Utils.getSizeWithScreenRatio(15)
	// The eye's width and margin, written out: read from the loader, they make a binding loop.
	rightPadding: _eyeButton && _eyeButton.visible
	              ? Utils.getSizeWithScreenRatio(5) + Utils.getSizeWithScreenRatio(20) + Utils.getSizeWithScreenRatio(15)
	              : Utils.getSizeWithScreenRatio(15)
	echoMode: hidden && !(_eyeButton && _eyeButton.checked) ? TextInput.Password : TextInput.Normal
	Accessible.name: accessibleName
	placeholderText: hidden ? accessibleName : ""
	verticalAlignment: TextInput.AlignVCenter
	color: isError ? DefaultStyle.danger_500_main : DefaultStyle.main2_600
	placeholderTextColor: placeholderShown ? DefaultStyle.placeholders : "transparent"
	font.family: DefaultStyle.defaultFont
	font.pixelSize: Typography.p1.pixelSize
	font.weight: Typography.p1.weight
	selectByMouse: true
	activeFocusOnTab: true
	// The toolkit's 32767 would cut a long pasted text without a word.
	maximumLength: 1 << 24
	text: initialText
	KeyNavigation.right: _eyeButton
	// The eye is made the first time the text is hidden, and then kept.
	onHiddenChanged: if (hidden) eyeLoader.active = true
	Component.onCompleted: {
		if (hidden)
			eyeLoader.active = true
		// Settles the password echo mode before the first key.
		text = "workaround"
		resetText()
	}
	onTextChanged: if (toValidate) idleTimer.restart()
	onAccepted: {
		idleTimer.stop()
		updateText()
	}
	Keys.onPressed: event => {
		if (event.key === Qt.Key_Control)
			controlIsDown = true
		if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return)
			enterPressed()
	}
	Keys.onReleased: event => {
		if (event.key === Qt.Key_Control)
			controlIsDown = false
	}

	background: Rectangle {
		visible: mainItem.backgroundVisible
		anchors.fill: parent
		radius: Utils.getSizeWithScreenRatio(79)
		color: mainItem.enabled ? mainItem.backgroundColor : mainItem.disabledBackgroundColor
		border.color: mainItem.isError ? mainItem.errorBorderColor
		              : mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor
		              : mainItem.activeFocus ? mainItem.activeBorderColor
		              : mainItem.backgroundBorderColor
		border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
	}
	cursorDelegate: Rectangle {
		id: cursor
		visible: false
		width: Utils.getSizeWithScreenRatio(1)
		color: DefaultStyle.main1_500_main
		anchors.verticalCenter: parent ? parent.verticalCenter : undefined
		// A timer, not an animation of pauses: Qt stops the animation driver while only pauses
		// run, then warns when it stops it again as the blinking ends.
		Timer {
			interval: 600
			repeat: true
			running: mainItem.cursorVisible
			onRunningChanged: cursor.visible = running
			onTriggered: cursor.visible = !cursor.visible
		}
	}

	Timer {
		id: idleTimer
		interval: mainItem.idleTimeOut
		repeat: false
		onTriggered: mainItem.accepted()
	}
	// The two buttons are made only for a field that shows them: most fields have neither.
	Loader {
		id: eyeLoader
		z: 1
		active: false
		anchors.right: parent.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(15)
		anchors.verticalCenter: parent.verticalCenter
		sourceComponent: Button {
			id: eyeButton
			objectName: "eyeButton"
			visible: mainItem.hidden
			checkable: true
			style: ButtonStyle.noBackground
			width: Utils.getSizeWithScreenRatio(20)
			height: Utils.getSizeWithScreenRatio(20)
			icon.source: checked ? AppIcons.eyeShow : AppIcons.eyeHide
			icon.width: width
			icon.height: height
			padding: 0
			KeyNavigation.left: mainItem
			Accessible.name: (checked
			                  //: "Hide %1"
			                  ? qsTr("hide_accessible_name")
			                  //: "Show %1"
			                  : qsTr("show_accessible_name")).arg(mainItem._spokenName)
		}
	}
	Loader {
		z: 1
		active: mainItem.customButtonIcon.length > 0
		anchors.right: parent.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(15)
		anchors.verticalCenter: parent.verticalCenter
		sourceComponent: Button {
			id: customButton
			objectName: "customButton"
			style: ButtonStyle.noBackground
			width: Utils.getSizeWithScreenRatio(20)
			height: Utils.getSizeWithScreenRatio(20)
			icon.source: mainItem.customButtonIcon
			icon.width: width
			icon.height: height
			padding: 0
			KeyNavigation.left: mainItem
			//: "%1 button on %2"
			Accessible.name: qsTr("textfield_custom_button_accessible_name").arg(mainItem.customButtonAccessibleName).arg(mainItem._spokenName)
			// A function its user gives: qmllint cannot know the property holds one.
			onClicked: if (mainItem.customCallback) mainItem.customCallback() // qmllint disable type
		}
	}
}
