import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import CustomControls 1.0
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The modal question: optional title, message, italic details, a slot for the
// caller's content and a row of buttons (Confirm and Cancel unless the caller
// brings its own). Made for the keyboard: it takes the focus, Escape closes
// it, and a keyboard exit gives the focus back to where it was.
Popup {
	id: mainItem

	property string title
	property var titleColor: DefaultStyle.main1_500_main
	property string text
	property string details
	property bool firstButtonAccept: true
	property bool secondButtonAccept: false
	property string firstButtonText: firstButtonAccept ? qsTr("dialog_confirm") : qsTr("dialog_cancel")
	property string secondButtonText: secondButtonAccept ? qsTr("dialog_confirm") : qsTr("dialog_cancel")
	property alias content: contentLayout.data
	property alias buttons: buttonsLayout.data
	property alias firstButton: firstButtonId
	property alias secondButton: secondButtonId
	property Item itemToFocusOnClose: null
	property bool quitWithKeyboard: false
	readonly property bool _hasTitle: title.length > 0

	signal accepted
	signal rejected

	// Never reset: once a quit key was pressed, every later closing gives the focus back.
	function updateQuitWithKeyboardPress(event) {
		if (visible && (event.key === Qt.Key_Escape || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
		                || event.key === Qt.Key_Return))
			quitWithKeyboard = true
	}

	// Noted and passed on: the button, then the dialog, still act on the key.
	function _noteQuitKey(event) {
		updateQuitWithKeyboardPress(event)
		event.accepted = false
	}

	function _clickDefault(accepts) {
		if (accepts)
			accepted()
		else
			rejected()
		close()
	}

	modal: true
	anchors.centerIn: parent
	closePolicy: Control.Popup.NoAutoClose
	leftPadding: Utils.getSizeWithScreenRatio(_hasTitle ? 33 : 10)
	rightPadding: Utils.getSizeWithScreenRatio(_hasTitle ? 33 : 10)
	topPadding: Utils.getSizeWithScreenRatio(_hasTitle ? 37 : 10)
	bottomPadding: Utils.getSizeWithScreenRatio(_hasTitle ? 37 : 10)
	underlineColor: DefaultStyle.main1_500_main
	radius: _hasTitle ? 0 : Utils.getSizeWithScreenRatio(16)

	// Recorded before the dialog's own items take the focus.
	onAboutToShow: itemToFocusOnClose = FocusNavigator.lastFocusItem
	onAboutToHide: {
		const item = itemToFocusOnClose
		if (item && item.visible && quitWithKeyboard)
			item.forceActiveFocus(Qt.TabFocusReason)
		itemToFocusOnClose = null
	}

	// Made at once on purpose: the aliases above reach into it while a dialog built on this one is made.
	contentItem: FocusScope { // qmllint disable deferred-property-id
		implicitWidth: child.implicitWidth
		implicitHeight: child.implicitHeight
		Accessible.role: Accessible.Dialog
		Accessible.name: mainItem.title
		Accessible.description: mainItem.details

		onVisibleChanged: {
			if (!visible)
				return
			forceActiveFocus(FocusNavigator.doesLastFocusWasKeyboard() ? Qt.TabFocusReason : Qt.OtherFocusReason)
		}
		Keys.onPressed: event => {
			mainItem.updateQuitWithKeyboardPress(event)
			if (visible && event.key === Qt.Key_Escape) {
				mainItem.close()
				event.accepted = true
			}
		}

		ColumnLayout {
			id: child
			anchors.fill: parent
			spacing: Utils.getSizeWithScreenRatio(15)

			Text {
				id: titleText
				objectName: "dialogTitle"
				Layout.fillWidth: true
				visible: text.length > 0
				text: mainItem.title
				color: mainItem.titleColor
				font.pixelSize: Typography.h3.pixelSize
				font.weight: Typography.h3.weight
				wrapMode: Text.Wrap
				horizontalAlignment: Text.AlignLeft
			}
			Rectangle {
				objectName: "dialogSeparator"
				Layout.fillWidth: true
				Layout.preferredHeight: 1
				visible: titleText.visible
				color: DefaultStyle.main2_400
			}
			Text {
				objectName: "dialogText"
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignHCenter
				visible: text.length > 0
				text: mainItem.text
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
				wrapMode: Text.Wrap
				horizontalAlignment: titleText.visible ? Text.AlignLeft : Text.AlignHCenter
			}
			Text {
				objectName: "dialogDetails"
				Layout.fillWidth: true
				Layout.alignment: Qt.AlignHCenter
				visible: text.length > 0
				text: mainItem.details
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
				font.italic: true
				wrapMode: Text.Wrap
				horizontalAlignment: Text.AlignHCenter
			}
			ColumnLayout {
				id: contentLayout
				Layout.alignment: Qt.AlignHCenter
				Layout.fillHeight: false
			}
			RowLayout {
				id: buttonsLayout
				objectName: "dialogButtons"
				Layout.alignment: Qt.AlignBottom | (titleText.visible ? Qt.AlignRight : Qt.AlignHCenter)
				spacing: Utils.getSizeWithScreenRatio(titleText.visible ? 20 : 10)
				// The caller's buttons replace the two defaults.
				readonly property bool defaultsShown: children.length === 2

				onVisibleChanged: {
					if (!visible)
						return
					const button = mainItem.firstButtonAccept ? firstButtonId : secondButtonId
					if (button.visible)
						button.forceActiveFocus(Qt.OtherFocusReason)
				}

				MediumButton {
					id: firstButtonId
					objectName: "dialogFirstButton"
					visible: buttonsLayout.defaultsShown
					text: mainItem.firstButtonText
					style: mainItem.firstButtonAccept ? ButtonStyle.main : ButtonStyle.secondary
					focus: !mainItem.firstButtonAccept
					focusPolicy: Qt.StrongFocus
					activeFocusOnTab: true
					keyboardFocus: FocusHelper.keyboardFocus || FocusHelper.otherFocus
					onClicked: mainItem._clickDefault(mainItem.firstButtonAccept)
					// Key-specific handlers run before the button's own activation.
					Keys.onReturnPressed: event => mainItem._noteQuitKey(event)
					Keys.onEnterPressed: event => mainItem._noteQuitKey(event)
					Keys.onSpacePressed: event => mainItem._noteQuitKey(event)
					Keys.onEscapePressed: event => mainItem._noteQuitKey(event)
					Keys.onLeftPressed: secondButtonId.forceActiveFocus(Qt.TabFocusReason)
					Keys.onRightPressed: secondButtonId.forceActiveFocus(Qt.TabFocusReason)
				}
				MediumButton {
					id: secondButtonId
					objectName: "dialogSecondButton"
					visible: buttonsLayout.defaultsShown
					text: mainItem.secondButtonText
					style: mainItem.firstButtonAccept ? ButtonStyle.secondary : ButtonStyle.main
					focus: !mainItem.secondButtonAccept
					focusPolicy: Qt.StrongFocus
					activeFocusOnTab: true
					keyboardFocus: FocusHelper.keyboardFocus || FocusHelper.otherFocus
					onClicked: mainItem._clickDefault(mainItem.secondButtonAccept)
					Keys.onReturnPressed: event => mainItem._noteQuitKey(event)
					Keys.onEnterPressed: event => mainItem._noteQuitKey(event)
					Keys.onSpacePressed: event => mainItem._noteQuitKey(event)
					Keys.onEscapePressed: event => mainItem._noteQuitKey(event)
					Keys.onLeftPressed: firstButtonId.forceActiveFocus(Qt.TabFocusReason)
					Keys.onRightPressed: firstButtonId.forceActiveFocus(Qt.TabFocusReason)
				}
			}
		}
	}
}
