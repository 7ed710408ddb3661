import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// The dial-pad page of the calls window's side panel: each key sends its tone to the current call,
// and the field shows what was sent. Keypad keys pressed anywhere in the window reach the pad;
// keypad Enter calls what the field holds, and the panel stays.
Control.Control {
	id: mainItem

	property var window
	property var panel
	property var currentCall
	readonly property alias numericPad: numPad
	readonly property alias searchBar: dialerSearchBar

	objectName: "dialerPanel"
	width: panel ? panel.contentLoader.width : 0
	Keys.onEscapePressed: event => panel.hideOnEscape(event)

	Connections {
		target: mainItem.window
		function onKeyPressedOnDialer(event) {
			const keypad = (event.modifiers & Qt.KeypadModifier) !== 0
			if (keypad && event.key >= Qt.Key_1 && event.key <= Qt.Key_9)
				numPad.keypadKeyPressedAtIndex(event.key - Qt.Key_1)
			else if (keypad && event.key === Qt.Key_0)
				numPad.keypadKeyPressedAtIndex(10)
			else if (keypad && event.key === Qt.Key_Asterisk)
				numPad.keypadKeyPressedAtIndex(9)
			// "+" is no tone: the pad only writes it into the field.
			else if (keypad && event.key === Qt.Key_Plus)
				numPad.buttonPressed("+")
			else if (keypad && event.key === Qt.Key_Enter)
				numPad.launchCall()
			else if (event.key === Qt.Key_Backspace)
				numPad.wipe()
			else
				return
			event.accepted = true
		}
	}

	implicitHeight: dialerScope.height

	FocusScope {
		id: dialerScope
		width: mainItem.width
		height: mainItem.panel ? mainItem.panel.contentItemHeight : 0
		ColumnLayout {
			anchors.fill: parent
			spacing: Utils.getSizeWithScreenRatio(41)
			Item {
				Layout.fillHeight: true
			}
			SearchBar {
				id: dialerSearchBar
				objectName: "dialerSearchBar"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				magnifierVisible: false
				color: DefaultStyle.surface
				borderColor: DefaultStyle.grey_200
				placeholderText: ""
				numericPadPopup: numPad
				numericPadButton.visible: false
				enabled: false
			}
			NumericPad {
				id: numPad
				objectName: "dialerNumericPad"
				Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(18)
				currentCall: mainItem.currentCall
				lastRowVisible: false
				onLaunchCall: {
					// What the field shows now, not the search's delayed copy.
					const destination = Utils.normalizeSipDestination(dialerSearchBar.inputText)
					if (destination.length > 0)
						UtilsCpp.createCall(destination)
				}
			}
		}
	}
}
