import QtQuick
import QtQuick.Layouts
import QtTest
import Vantrope

// The two building blocks of the panels: the titled group of action rows and the details frame.
TestCase {
	id: testCase
	name: "InfoBlocks"
	when: windowShown
	visible: true
	width: 420
	height: 600

	Component {
		id: groupComponent
		ChatInfoActionsGroup {
			width: 360
			title: "Group"
		}
	}
	Component {
		id: frameComponent
		MessageInfosLayout {
			width: 380
			height: 500
		}
	}
	Component {
		id: frameWithContent
		MessageInfosLayout {
			width: 380
			height: 500
			listModel: 3
			Rectangle {
				objectName: "extra"
				Layout.preferredHeight: 20
				Layout.fillWidth: true
			}
		}
	}

	function entry(text, shown, clicks) {
		return { icon: AppIcons.photo, visible: shown, text: text, color: DefaultStyle.main2_600,
		         showRightArrow: true, action: () => clicks.push(text) }
	}
	function rows(group) {
		const found = []
		for (let i = 0; findChild(group, "actionRow" + i); ++i)
			found.push(findChild(group, "actionRow" + i))
		return found
	}

	// Which rows take room and which separators are drawn: by position, not by what is shown.
	function test_rowsAndSeparators_data() {
		return [
			{ tag: "empty", shown: [], heights: [], separators: [] },
			{ tag: "both shown", shown: [true, true], heights: [56, 56], separators: [true, false] },
			{ tag: "first hidden", shown: [false, true], heights: [0, 56], separators: [true, false] },
			{ tag: "last hidden", shown: [true, false], heights: [56, 0], separators: [true, false] },
		]
	}
	function test_rowsAndSeparators(data) {
		const clicks = []
		const group = createTemporaryObject(groupComponent, testCase,
		                                    { entries: data.shown.map((s, i) => entry("row " + i, s, clicks)) })
		waitForRendering(group)
		const made = rows(group)
		compare(made.length, data.shown.length)
		for (let i = 0; i < made.length; ++i) {
			compare(findChild(made[i], "actionRowBody").height, data.heights[i], "row " + i)
			compare(findChild(made[i], "actionRowSeparator").visible, data.separators[i], "separator " + i)
		}
		if (made.length === 0) compare(findChild(group, "actionsGroupCard").height, 0)
		compare(findChild(group, "actionsGroupTitle").text, "Group")
	}

	// The panel narrows or widens at once with the window: the rows follow without a layout loop (a
	// warning fails the test), each separator 30 shorter than its row.
	function test_resizedAtOnce_data() {
		return [
			{ tag: "narrowed", widths: [372, 285, 240] },
			{ tag: "widened", widths: [240, 372, 560] }
		]
	}
	function test_resizedAtOnce(data) {
		const group = createTemporaryObject(groupComponent, testCase,
		                                    { width: data.widths[0], entries: [entry("A", true, []), entry("B", true, [])] })
		for (const width of data.widths) {
			group.width = width
			waitForRendering(group)
			const row = rows(group)[0]
			compare(row.width, width)
			compare(findChild(row, "actionRowSeparator").width, width - 30)
		}
	}

	// A click runs the row's own action; the separator is outside every row; hovering enlarges one label.
	function test_clicksAndHover() {
		const clicks = []
		const group = createTemporaryObject(groupComponent, testCase,
		                                    { entries: [entry("A", true, clicks), entry("B", true, clicks)] })
		waitForRendering(group)
		const [a, b] = rows(group)
		mouseClick(findChild(b, "actionRowBody"))
		compare(clicks, ["B"])
		const separator = findChild(a, "actionRowSeparator")
		mouseClick(separator, separator.width / 2, 0)
		compare(clicks, ["B"])
		const labelA = findChild(a, "actionRowText")
		const labelB = findChild(b, "actionRowText")
		mouseMove(findChild(a, "actionRowBody"))
		tryCompare(labelA.font, "pixelSize", Typography.p1b.pixelSize)
		mouseMove(findChild(b, "actionRowBody"))
		tryCompare(labelB.font, "pixelSize", Typography.p1b.pixelSize)
		compare(labelA.font.pixelSize, Typography.p1.pixelSize)
		mouseMove(testCase, testCase.width - 2, testCase.height - 2)
		tryCompare(labelB.font, "pixelSize", Typography.p1.pixelSize)
	}

	// A defined model shows its part, an empty list too; the title row goes with its way back.
	function test_frameParts() {
		const frame = createTemporaryObject(frameComponent, testCase)
		verify(!frame.tabbar.visible)
		verify(!frame.listView.visible)
		frame.tabbarModel = []
		verify(frame.tabbar.visible)
		frame.tabbarModel = ["One 1", "Two 0"]
		const titleRow = findChild(frame, "messageInfosTitleRow")
		waitForRendering(frame)
		const tabTop = frame.tabbar.mapToItem(frame, 0, 0).y
		verify(tabTop >= titleRow.height + 25)
		frame.showTitle = false
		verify(!titleRow.visible)
		tryVerify(() => frame.tabbar.mapToItem(frame, 0, 0).y === 0, 5000, String(frame.tabbar.mapToItem(frame, 0, 0).y))

		const spy = createTemporaryObject(signalSpy, testCase, { target: frame, signalName: "goBackRequested" })
		frame.showTitle = true
		const back = findChild(frame, "messageInfosBackButton")
		waitForRendering(frame)
		mouseClick(back)
		mouseClick(back)
		compare(spy.count, 2)
		verify(frame.visible)
	}

	// Items a panel adds come under the list, even while the list shows.
	function test_contentBelowTheList() {
		const frame = createTemporaryObject(frameWithContent, testCase)
		waitForRendering(frame)
		const extra = findChild(frame, "extra")
		verify(frame.listView.visible)
		verify(extra.mapToItem(frame, 0, 0).y >= frame.listView.mapToItem(frame, 0, 0).y + frame.listView.height)
	}

	Component {
		id: signalSpy
		SignalSpy {}
	}
}
