import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The dial pad as a floating panel under a dial or search field. It relays the
// pad's keys to its holder, which edits its own text and places the call; the
// page around it stays usable, and only Escape or the close button shuts it.
Control.Popup {
	id: mainItem

	property bool closeButtonVisible: true
	property bool roundedBottom: false
	property bool lastRowVisible: true
	property var currentCall

	signal buttonPressed(string text)
	// Lets a holder drive the pad with a key typed elsewhere.
	signal keyPadKeyPressed(var event)
	signal launchCall
	signal wipe

	closePolicy: Control.Popup.CloseOnEscape
	padding: Utils.getSizeWithScreenRatio(10)
	focus: true

	// The pad, told by the content: an id inside the deferred content item would defeat the deferral.
	property NumericPad _pad: null

	onKeyPadKeyPressed: event => { if (_pad) _pad.handleKeyPadEvent(event) }
	onOpened: if (_pad) _pad.forceActiveFocus(FocusNavigator.doesLastFocusWasKeyboard() ? Qt.TabFocusReason
	                                                                                    : Qt.OtherFocusReason)

	component PadFrame: Item {
		Rectangle {
			id: numPadBackground
			objectName: "numPadBackground"
			width: mainItem.width
			height: mainItem.height
			color: DefaultStyle.grey_100
			radius: Utils.getSizeWithScreenRatio(20)
			// Qt 6.4 has no per-corner radius: square bottom corners are painted over.
			Rectangle {
				objectName: "numPadSquareBottom"
				visible: !mainItem.roundedBottom
				anchors.left: parent.left
				anchors.right: parent.right
				anchors.bottom: parent.bottom
				height: parent.radius
				color: parent.color
			}
		}
		MultiEffect {
			anchors.fill: numPadBackground
			source: numPadBackground
			z: -1
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowOpacity: 0.1
			shadowBlur: 0.1
		}
		MouseArea {
			anchors.fill: parent
			onClicked: if (mainItem._pad) mainItem._pad.forceActiveFocus()
		}
	}

	background: PadFrame {}

	component PadContent: ColumnLayout {
		Accessible.role: Accessible.Dialog
		Accessible.name: qsTr("numeric_pad_accessible_name")

		BigButton {
			objectName: "numPadCloseButton"
			Layout.alignment: Qt.AlignRight
			visible: mainItem.closeButtonVisible
			icon.source: AppIcons.closeX
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			style: ButtonStyle.noBackground
			Accessible.name: qsTr("close_numeric_pad_accessible_name")
			onClicked: mainItem.close()
		}
		NumericPad {
			id: numPad
			objectName: "numPad"
			Layout.alignment: Qt.AlignHCenter
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(5)
			lastRowVisible: mainItem.lastRowVisible
			currentCall: mainItem.currentCall
			onButtonPressed: text => mainItem.buttonPressed(text)
			onLaunchCall: mainItem.launchCall()
			onWipe: mainItem.wipe()
		}
		Binding {
			target: mainItem
			property: "_pad"
			value: numPad
		}
	}
	contentItem: PadContent {}
}
