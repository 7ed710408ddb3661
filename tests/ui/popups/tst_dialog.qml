import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The modal question: its two looks (with and without a title), the default
// buttons and their signals, the caller's own buttons, and the keyboard: focus
// on opening, Escape, Left and Right, and the focus given back on a keyboard exit.
TestCase {
	id: testCase
	name: "Dialog"
	when: windowShown
	visible: true
	width: 700
	height: 500

	// Holds the focus before a dialog opens, as a page's field would.
	FocusScope {
		id: before
		width: 100
		height: 30
		activeFocusOnTab: true
	}
	Component {
		id: dialog
		Dialog {
			text: "Delete the logs?"
		}
	}
	Component {
		id: withOwnButton
		Dialog {
			text: "Own"
			buttons: MediumButton {
				objectName: "ownButton"
				text: "Only me"
			}
		}
	}
	SignalSpy { id: acceptedSpy; signalName: "accepted" }
	SignalSpy { id: rejectedSpy; signalName: "rejected" }

	function open(component, properties) {
		const made = createTemporaryObject(component, testCase, properties || {})
		acceptedSpy.clear()
		rejectedSpy.clear()
		acceptedSpy.target = made
		rejectedSpy.target = made
		made.open()
		tryCompare(made, "opened", true)
		waitForRendering(made.contentItem)
		return made
	}
	function part(made, name) {
		return findChild(made.contentItem, name)
	}

	function test_looks_data() {
		return [
			{ tag: "no title", title: "", side: 10, vertical: 10, radius: 16, align: Qt.AlignHCenter, spacing: 10,
			  textAlign: Text.AlignHCenter },
			{ tag: "title", title: "Logs", side: 33, vertical: 37, radius: 0, align: Qt.AlignRight, spacing: 20,
			  textAlign: Text.AlignLeft }
		]
	}
	function test_looks(data) {
		// Wider than its buttons, so that their alignment shows.
		const made = open(dialog, { title: data.title, details: "", width: 500 })
		compare(made.leftPadding, Utils.getSizeWithScreenRatio(data.side))
		compare(made.rightPadding, Utils.getSizeWithScreenRatio(data.side))
		compare(made.topPadding, Utils.getSizeWithScreenRatio(data.vertical))
		compare(made.radius, data.radius === 0 ? 0 : Utils.getSizeWithScreenRatio(data.radius))
		compare(part(made, "dialogTitle").visible, data.title.length > 0)
		compare(part(made, "dialogSeparator").visible, data.title.length > 0)
		compare(part(made, "dialogDetails").visible, false, "empty details take no row")
		compare(part(made, "dialogText").horizontalAlignment, data.textAlign)
		const row = part(made, "dialogButtons")
		compare(row.spacing, Utils.getSizeWithScreenRatio(data.spacing))
		const column = row.parent
		const centre = () => row.x + row.width / 2
		if (data.align === Qt.AlignRight)
			tryVerify(() => Math.abs(row.x + row.width - column.width) <= 1 && centre() > column.width / 2 + 1,
			          2000, "at the right")
		else
			tryVerify(() => Math.abs(centre() - column.width / 2) <= 1, 2000, "centred")
		// Centred over the parent.
		fuzzyCompare(made.x + made.width / 2, testCase.width / 2, 1)
	}

	function test_titleSwitchesAnOpenDialog() {
		const made = open(dialog)
		made.title = "Now titled"
		compare(made.leftPadding, Utils.getSizeWithScreenRatio(33))
		compare(made.radius, 0)
		verify(part(made, "dialogSeparator").visible)
		made.title = ""
		compare(made.radius, Utils.getSizeWithScreenRatio(16))
		verify(!part(made, "dialogSeparator").visible)
	}

	function test_defaultButtons_data() {
		return [
			{ tag: "defaults", first: true, second: false, texts: ["Confirm", "Cancel"], focused: "dialogFirstButton",
			  click: "dialogFirstButton", accepted: 1, rejected: 0 },
			{ tag: "defaults, cancel", first: true, second: false, texts: ["Confirm", "Cancel"],
			  focused: "dialogFirstButton", click: "dialogSecondButton", accepted: 0, rejected: 1 },
			{ tag: "swapped", first: false, second: true, texts: ["Cancel", "Confirm"], focused: "dialogSecondButton",
			  click: "dialogSecondButton", accepted: 1, rejected: 0 },
			{ tag: "both accept", first: true, second: true, texts: ["Confirm", "Confirm"],
			  focused: "dialogFirstButton", click: "dialogSecondButton", accepted: 1, rejected: 0 }
		]
	}
	function test_defaultButtons(data) {
		const made = open(dialog, { firstButtonAccept: data.first, secondButtonAccept: data.second })
		const first = part(made, "dialogFirstButton")
		const second = part(made, "dialogSecondButton")
		compare([first.text, second.text], data.texts)
		// Exactly one filled button, the one the first flag names.
		const filled = DefaultStyle.main1_500_main
		compare([Qt.colorEqual(first.color, filled), Qt.colorEqual(second.color, filled)], [data.first, !data.first])
		tryVerify(() => part(made, data.focused).activeFocus, 2000, "the confirming button has the focus")
		mouseClick(part(made, data.click))
		compare(acceptedSpy.count, data.accepted)
		compare(rejectedSpy.count, data.rejected)
		tryCompare(made, "visible", false)
	}

	function test_ownButtonsReplaceTheDefaults() {
		const made = open(withOwnButton)
		verify(!part(made, "dialogFirstButton").visible)
		verify(!part(made, "dialogSecondButton").visible)
		verify(part(made, "ownButton").visible)
	}

	function test_escapeClosesWithoutAnswerAndGivesFocusBack() {
		before.forceActiveFocus(Qt.TabFocusReason)
		const made = open(dialog)
		tryVerify(() => part(made, "dialogFirstButton").activeFocus)
		keyClick(Qt.Key_Right)
		verify(part(made, "dialogSecondButton").activeFocus)
		keyClick(Qt.Key_Left)
		verify(part(made, "dialogFirstButton").activeFocus)
		keyClick(Qt.Key_Escape)
		tryCompare(made, "visible", false)
		compare(acceptedSpy.count + rejectedSpy.count, 0)
		verify(before.activeFocus, "focus back where it was")
	}

	// A mouse exit gives no focus back, until a quit key was once pressed on the dialog.
	function test_mouseExitKeepsFocusWhereThePopupPutsIt() {
		before.forceActiveFocus(Qt.TabFocusReason)
		const made = open(dialog)
		mouseClick(part(made, "dialogSecondButton"))
		tryCompare(made, "visible", false)
		verify(!made.quitWithKeyboard)
		verify(!before.activeFocus)

		before.forceActiveFocus(Qt.TabFocusReason)
		made.open()
		tryCompare(made, "opened", true)
		waitForRendering(made.contentItem)
		keyClick(Qt.Key_Space, Qt.NoModifier)
		tryCompare(made, "visible", false)
		verify(made.quitWithKeyboard)
		verify(before.activeFocus)
		compare(made.itemToFocusOnClose, null)
	}
}
