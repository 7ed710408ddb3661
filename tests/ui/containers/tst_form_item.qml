import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The form field frame: header row, focus colour of the label, the error line
// that clears itself, and scrolling the frame into view.
TestCase {
	id: testCase
	name: "FormItemLayout"
	when: windowShown
	// A test case is hidden by default: the controls under test must be shown to take the pointer.
	visible: true
	width: 400
	height: 400

	Component {
		id: frame
		FormItemLayout {
			width: 300
			label: "Name"
			contentItem: TextInput {
				width: parent.width
				height: 40
				text: "Alice"
			}
		}
	}

	function make(properties) {
		const made = createTemporaryObject(frame, testCase, properties || {})
		verify(made)
		return made
	}
	function header(made) {
		return made.children[0].children[0]
	}
	function field(made) {
		return made.children[0].children[1].children[0].children[0]
	}

	function test_header_data() {
		return [
			{ tag: "empty label", label: "", mandatory: true, shown: false },
			{ tag: "mandatory", label: "Name", mandatory: true, shown: true, text: "Name*" },
			{ tag: "plain", label: "Name", mandatory: false, shown: true, text: "Name" }
		]
	}
	function test_header(data) {
		const made = make({ label: data.label, mandatory: data.mandatory })
		const label = header(made).children[0]
		compare(label.visible, data.shown)
		if (data.shown)
			compare(label.text, data.text)
		compare(label.textFormat, Text.RichText)
	}

	function test_labelFollowsFocus() {
		const made = make()
		const label = header(made).children[0]
		verify(Qt.colorEqual(label.color, DefaultStyle.main2_600))
		field(made).forceActiveFocus()
		verify(Qt.colorEqual(label.color, DefaultStyle.main1_500_main))
		field(made).focus = false
		testCase.forceActiveFocus()
		verify(Qt.colorEqual(label.color, DefaultStyle.main2_600))
	}

	function test_informationAndIndication() {
		const made = make()
		const row = header(made)
		const info = row.children[2]
		const indication = row.children[3]
		verify(!info.visible)
		verify(!indication.visible)
		compare(indication.Layout.preferredWidth, 0)
		made.tooltip = "Your full name"
		made.labelIndication = "Required"
		waitForRendering(made)
		verify(info.visible)
		// The button is made once there is something to tell.
		const button = info.item
		tryCompare(button, "width", Utils.getSizeWithScreenRatio(24))
		compare(button.Accessible.name, "Open Name popup")
		compare(button.popup.contentItem.text, "Your full name")
		verify(indication.visible)
		verify(indication.x > info.x)
	}

	// Showing a message moves nothing below the frame.
	function test_errorLine() {
		const made = make()
		const height = made.implicitHeight
		made.errorMessage = "can not be empty"
		verify(made.errorTextVisible)
		compare(made.implicitHeight, height)
		made.clearErrorText()
		verify(!made.errorTextVisible)
		compare(made.errorMessage, "")
		made.errorTextTopMargin = Utils.getSizeWithScreenRatio(5)
		tryCompare(made, "implicitHeight", height + Utils.getSizeWithScreenRatio(5))
		compare(made.errorTextItem.y, field(made).parent.height + Utils.getSizeWithScreenRatio(5))
	}

	// A second message restarts the five seconds, and the line then clears itself.
	function test_errorClearsItself() {
		const made = make()
		const resources = made.errorTextItem.resources
		let timer = null
		for (let i = 0; i < resources.length; ++i)
			if (resources[i].interval === 5000)
				timer = resources[i]
		verify(timer)
		made.errorMessage = "first"
		verify(timer.running)
		const restarts = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"runningChanged\" }", testCase)
		restarts.target = timer
		made.errorMessage = "second"
		compare(restarts.count, 2)
		compare(made.errorMessage, "second")
		timer.interval = 50
		tryCompare(made, "errorTextVisible", false, 5000)
		compare(made.errorMessage, "")
	}

	Component {
		id: scrolled
		Flickable {
			width: 300
			height: 200
			contentHeight: column.height
			property alias frame: inner
			Column {
				id: column
				width: parent.width
				Item { width: 10; height: 300 }
				FormItemLayout {
					id: inner
					width: 300
					label: "Name"
					contentItem: Item { width: parent.width; height: 40 }
				}
				Item { width: 10; height: 300 }
			}
		}
	}
	function test_scrollIntoView_data() {
		return [
			{ tag: "above the view", contentY: 500, expected: 300 },
			{ tag: "below the view", contentY: 0, expected: "bottom" },
			{ tag: "wholly visible", contentY: 250, expected: 250 }
		]
	}
	function test_scrollIntoView(data) {
		const view = createTemporaryObject(scrolled, testCase)
		waitForRendering(view)
		view.contentY = data.contentY
		view.frame.errorMessage = "Unknown format"
		const expected = data.expected === "bottom" ? 300 + view.frame.height - view.height : data.expected
		compare(view.contentY, expected)
		view.contentY = 0
		view.frame.errorMessage = ""
		compare(view.contentY, 0)
	}

	Component {
		id: inControl
		Control {
			width: 300
			height: 100
			property alias frame: inner
			contentItem: Item {
				FormItemLayout {
					id: inner
					width: 300
					contentItem: Item { width: parent.width; height: 40 }
				}
			}
		}
	}
	function test_controlAncestorScrollsNothing() {
		const control = createTemporaryObject(inControl, testCase)
		control.frame.errorMessage = "Unknown format"
		verify(control.frame.errorTextVisible)
		const lone = make({ parent: null })
		lone.errorMessage = "No parent"
		verify(lone.errorTextVisible)
	}
}
