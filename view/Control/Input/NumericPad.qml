pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The dial pad: twelve round keys and an optional row with the call and erase
// keys. It owns no text: every key leaves as a signal, and while it is given a
// call each character also goes into that call as a DTMF tone.
FocusScope {
	id: mainItem

	property var currentCall
	property bool lastRowVisible: true

	signal buttonPressed(string text)
	signal launchCall
	signal wipe

	width: numPadGrid.width
	height: numPadGrid.height
	// A dial pad keeps its order in right-to-left languages, as telephones do.
	LayoutMirroring.enabled: false
	LayoutMirroring.childrenInherit: true

	// Plays a key as if pressed: its shadow shows for a moment and its character goes out.
	function keypadKeyPressedAtIndex(index) {
		const button = numPadGrid.getButtonAt(index)
		if (!button)
			return
		button.shadowEnabled = true
		button.clicked()
		removeButtonsShadow.restart()
	}

	function handleKeyPadEvent(event) {
		if (event.key === Qt.Key_0) {
			keypadKeyPressedAtIndex(10)
			event.accepted = true
		} else if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
			keypadKeyPressedAtIndex(event.key - Qt.Key_1)
			event.accepted = true
		} else if (event.key === Qt.Key_Asterisk) {
			keypadKeyPressedAtIndex(9)
			event.accepted = true
		} else if (event.key === Qt.Key_NumberSign) {
			keypadKeyPressedAtIndex(11)
			event.accepted = true
		} else if (event.key === Qt.Key_Plus) {
			mainItem.buttonPressed("+")
			event.accepted = true
		} else if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
			mainItem.launchCall()
			event.accepted = true
		}
	}

	// "+" belongs to the dialled number only: it is no DTMF event.
	onButtonPressed: text => {
		if (currentCall && currentCall.core && /^[0-9*#A-D]$/.test(text))
			currentCall.core.lSendDtmf(text)
	}

	Keys.onPressed: event => {
		event.accepted = false
		if (!(event.modifiers & (Qt.ControlModifier | Qt.AltModifier)))
			handleKeyPadEvent(event)
		if (event.key === Qt.Key_Backspace) {
			mainItem.wipe()
			event.accepted = true
		}
	}

	Timer {
		id: removeButtonsShadow
		interval: 250
		repeat: false
		onTriggered: {
			for (let i = 0; i < 12; ++i) {
				const button = numPadGrid.getButtonAt(i)
				if (button)
					button.shadowEnabled = false
			}
		}
	}

	GridLayout {
		id: numPadGrid
		columns: 3
		columnSpacing: Utils.getSizeWithScreenRatio(40)
		rowSpacing: Utils.getSizeWithScreenRatio(10)

		// Indexes run 0 to 14 and wrap, so the navigation can point one row up
		// from the top row into the last one.
		function getButtonAt(index) {
			if (index < -15)
				return null
			index = (index + 15) % 15
			if (index < 9)
				return numPadRepeater.itemAt(index)
			if (index < 12)
				return digitRepeater.itemAt(index - 9)
			if (index < 14)
				return launchCallButton
			return eraseButton
		}
		// Names the neighbours once every key exists; KeyNavigation follows a
		// link through a hidden key on its own.
		function link(button, left, right, up, down) {
			button.KeyNavigation.left = getButtonAt(left)
			button.KeyNavigation.right = getButtonAt(right)
			button.KeyNavigation.up = getButtonAt(up)
			button.KeyNavigation.down = getButtonAt(down)
		}
		Component.onCompleted: {
			for (let i = 0; i < 9; ++i)
				link(getButtonAt(i), i - 1, i + 1, i - 3, i + 3)
			for (let j = 0; j < 3; ++j)
				link(getButtonAt(j + 9), j + 8, j + 10, j + 6, j + 12)
			link(launchCallButton, 14, 14, 10, 1)
			link(eraseButton, 12, 12, 11, 1)
		}

		Repeater {
			id: numPadRepeater
			model: 9
			BigButton {
				id: numPadButton
				required property int index
				implicitWidth: Utils.getSizeWithScreenRatio(60)
				implicitHeight: Utils.getSizeWithScreenRatio(60)
				Layout.alignment: Qt.AlignHCenter
				style: ButtonStyle.numericPad
				radius: Utils.getSizeWithScreenRatio(71)
				text: String(index + 1)
				textSize: Utils.getSizeWithScreenRatio(32)
				textWeight: Utils.getSizeWithScreenRatio(400)
				onClicked: mainItem.buttonPressed(text)
			}
		}
		Repeater {
			id: digitRepeater
			model: [{ pressText: "*" }, { pressText: "0", longPressText: "+" }, { pressText: "#" }]
			BigButton {
				id: digitButton
				required property var modelData
				readonly property string pressText: modelData.pressText
				readonly property string longPressText: modelData.longPressText ?? ""
				implicitWidth: Utils.getSizeWithScreenRatio(60)
				implicitHeight: Utils.getSizeWithScreenRatio(60)
				Layout.alignment: Qt.AlignHCenter
				style: ButtonStyle.numericPad
				radius: Utils.getSizeWithScreenRatio(71)
				Accessible.name: longPressText.length > 0
				                 //: "%1 longpress %2"
				                 ? qsTr("numpad_longpress_accessible_name").arg(pressText).arg(longPressText)
				                 : pressText
				contentItem: Item {
					anchors.fill: parent
					Text {
						anchors.left: parent.left
						anchors.right: parent.right
						height: contentHeight
						horizontalAlignment: Text.AlignHCenter
						color: digitButton.pressed ? digitButton.pressedTextColor : digitButton.textColor
						font.pixelSize: Utils.getSizeWithScreenRatio(32)
						text: digitButton.pressText
						Component.onCompleted: if (digitButton.longPressText.length === 0) anchors.verticalCenter = parent.verticalCenter
					}
					Text {
						anchors.left: parent.left
						anchors.right: parent.right
						anchors.top: parent.verticalCenter
						height: contentHeight
						horizontalAlignment: Text.AlignHCenter
						visible: text.length > 0
						color: digitButton.pressed ? digitButton.pressedTextColor : digitButton.textColor
						font.pixelSize: Utils.getSizeWithScreenRatio(22)
						text: digitButton.longPressText
					}
				}
				onClicked: mainItem.buttonPressed(pressText)
				// Connected on every key of the row, so a held press never ends in a click.
				onPressAndHold: if (longPressText.length > 0) mainItem.buttonPressed(longPressText)
			}
		}
		Item {
			visible: mainItem.lastRowVisible
		}
		Button {
			id: launchCallButton
			visible: mainItem.lastRowVisible
			implicitWidth: Utils.getSizeWithScreenRatio(75)
			implicitHeight: Utils.getSizeWithScreenRatio(55)
			Layout.alignment: Qt.AlignHCenter
			icon.width: Utils.getSizeWithScreenRatio(32)
			icon.height: Utils.getSizeWithScreenRatio(32)
			radius: Utils.getSizeWithScreenRatio(71)
			style: ButtonStyle.phoneGreen
			//: "Call"
			Accessible.name: qsTr("call_accessible_name")
			onClicked: mainItem.launchCall()
		}
		Button {
			id: eraseButton
			visible: mainItem.lastRowVisible
			padding: Utils.getSizeWithScreenRatio(5)
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(38)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(38)
			icon.source: AppIcons.backspaceFill
			icon.width: Utils.getSizeWithScreenRatio(38)
			icon.height: Utils.getSizeWithScreenRatio(38)
			style: ButtonStyle.noBackground
			//: "Erase"
			Accessible.name: qsTr("erase_accessible_name")
			background: Rectangle {
				width: eraseButton.width
				height: eraseButton.height
				color: "transparent"
				border.color: eraseButton.keyboardFocus ? eraseButton.keyboardFocusedBorderColor : "transparent"
				border.width: eraseButton.keyboardFocus ? eraseButton.keyboardFocusedBorderWidth : eraseButton.borderWidth
			}
			onClicked: mainItem.wipe()
		}
	}
}
