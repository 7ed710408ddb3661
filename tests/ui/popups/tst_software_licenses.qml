import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import ConstantsCpp
import OrviaTest

// The licences: the notices, every shipped licence text with the GPL and LGPL
// last, sizes that follow the window, and the source button that leaves the
// dialog open.
TestCase {
	id: testCase
	name: "SoftwareLicensesDialog"
	when: windowShown
	visible: true
	width: 700
	height: 500

	Component {
		id: licences
		SoftwareLicensesDialog {}
	}

	function open() {
		const dialog = createTemporaryObject(licences, testCase)
		dialog.open()
		tryCompare(dialog, "opened", true)
		waitForRendering(dialog.contentItem)
		return dialog
	}

	function test_textAndSizes() {
		const dialog = open()
		compare(dialog.width, 700 - 40, "40 narrower than a window under 800")
		const area = findChild(dialog.contentItem, "licensesText")
		const scroll = findChild(dialog.contentItem, "licensesScroll")
		compare(scroll.height, Math.max(160, Math.min(420, dialog.parent.height - 240)))
		const text = area.text
		verify(text.startsWith(dialog.notices))
		verify(text.indexOf(ConstantsCpp.SourceCodeUrl) > 0)
		const gpl = text.indexOf("GNU GENERAL PUBLIC LICENSE")
		const lgpl = text.indexOf("GNU LESSER GENERAL PUBLIC LICENSE")
		verify(gpl > 0 && lgpl > gpl, "the GPL, then the LGPL")
		verify(text.indexOf("SIL OPEN FONT LICENSE") > 0 && text.indexOf("SIL OPEN FONT LICENSE") < gpl)
		verify(text.trim().endsWith("Library."), "the LGPL text to its end")
		verify(area.readOnly)
		compare(area.wrapMode, TextEdit.Wrap)
		verify(area.width <= scroll.width, "nothing scrolls sideways")
	}

	function test_sourceButtonKeepsItOpen() {
		UrlCatcher.clear()
		const dialog = open()
		mouseClick(findChild(dialog.contentItem, "licensesSourceButton"))
		compare(UrlCatcher.urls, [ConstantsCpp.SourceCodeUrl])
		verify(dialog.opened)
		mouseClick(testCase, 2, 2)
		verify(dialog.opened, "a click outside leaves it")
		mouseClick(findChild(dialog.contentItem, "licensesCloseButton"))
		tryCompare(dialog, "visible", false)
	}
}
