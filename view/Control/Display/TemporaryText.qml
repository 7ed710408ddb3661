import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope

// An error line that empties itself five seconds after a new message.
Text {
	id: mainItem

	property bool isVisible: text.length > 0

	function clear() {
		autoHideErrorMessage.stop()
		text = ""
	}
	function setText(message) {
		if (message.length === 0)
			clear()
		else
			text = message
	}

	color: DefaultStyle.danger_500_main
	font.pixelSize: Typography.b3.pixelSize
	font.weight: Typography.b3.weight
	onTextChanged: if (text.length > 0) autoHideErrorMessage.restart()

	Timer {
		id: autoHideErrorMessage
		interval: 5000
		repeat: false
		onTriggered: mainItem.clear()
	}
}
