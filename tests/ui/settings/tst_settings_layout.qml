import QtQuick
import QtQuick.Controls.Basic as Control
import QtTest
import Vantrope
import "../../../view/Control/Tool/Helper/utils.js" as Utils

// The layout frame: the column switch at the breakpoint, hidden sections, the
// header's buttons and keeping the keyboard focus in view.
TestCase {
	id: testCase
	name: "SettingsLayout"
	when: windowShown
	visible: true
	width: 1400
	height: 600

	Component {
		id: stackComponent
		Control.StackView {
			width: 1200
			height: 500
		}
	}
	Component {
		id: layoutComponent
		AbstractSettingsLayout {
			id: layout
			property int created: 0
			property int arrangements: 0
			onUseVerticalLayoutChanged: ++arrangements
			titleText: "Network"
			contentModel: [
				{ title: "Hidden first", subTitle: "", contentComponent: rowComponent, visible: false },
				{ title: "Shown", subTitle: "Under the first", contentComponent: rowComponent },
				{ title: "", subTitle: "", contentComponent: tallComponent }
			]
			Component {
				id: rowComponent
				Rectangle {
					implicitHeight: 40
					color: DefaultStyle.main2_100
					Component.onCompleted: ++layout.created
				}
			}
			Component {
				id: tallComponent
				Column {
					spacing: 300
					Component.onCompleted: ++layout.created
					Control.Button {
						objectName: "topButton"
						text: "Top"
					}
					Control.Button {
						objectName: "farButton"
						text: "Far"
					}
				}
			}
		}
	}

	// One section whose subtitle wraps, like a directory editor's.
	Component {
		id: singleComponent
		AbstractSettingsLayout {
			titleText: "LDAP server"
			contentModel: [{
				title: "LDAP servers",
				subTitle: "Add your LDAP servers to be able to search in the magic search bar.",
				contentComponent: fieldsComponent
			}]
			Component {
				id: fieldsComponent
				Rectangle {
					implicitHeight: 200
					color: DefaultStyle.main2_100
				}
			}
		}
	}

	function open(properties) {
		const stack = createTemporaryObject(stackComponent, testCase)
		const layout = stack.push(layoutComponent, Object.assign({ container: stack }, properties ?? {}),
		                          Control.StackView.Immediate)
		verify(layout)
		return layout
	}
	function sections(layout) {
		const list = findChild(layout, "contentListView")
		return [0, 1, 2].map(i => list.itemAtIndex(i))
	}

	function test_breakpoint() {
		const layout = open()
		const stack = layout.container
		const breakpoint = Utils.getSizeWithScreenRatio(981)
		verify(layout.useVerticalLayout === false)
		layout.arrangements = 0
		stack.width = breakpoint
		verify(!layout.useVerticalLayout)
		const section = sections(layout)[1]
		const title = findChild(section, "titleBlock")
		const content = findChild(section, "contentRow")
		// Beside the title while wide, under it once narrow, and beside it again: the cells
		// move, not only the grid's column count.
		tryVerify(() => content.x >= title.x + title.width && content.y < title.height)
		stack.width = breakpoint - 1
		verify(layout.useVerticalLayout)
		compare(findChild(section, "sectionGrid").columns, 1)
		tryVerify(() => content.y >= title.y + title.height && content.x < title.x + title.width)
		stack.width = breakpoint - 20
		stack.width = breakpoint + 20
		stack.width = breakpoint + 40
		compare(layout.arrangements, 2)
		compare(findChild(section, "sectionGrid").columns, 2)
		tryVerify(() => content.x >= title.x + title.width && content.y < title.height)
	}

	// Every section takes the whole width under its title once narrow, whatever the number of
	// sections and the length of their subtitles.
	function test_narrowedSections_data() {
		return [
			{ tag: "several sections", component: layoutComponent, row: 1 },
			{ tag: "one section, wrapped subtitle", component: singleComponent, row: 0 },
		]
	}
	function test_narrowedSections(data) {
		const stack = createTemporaryObject(stackComponent, testCase)
		const layout = stack.push(data.component, { container: stack }, Control.StackView.Immediate)
		const section = findChild(layout, "contentListView").itemAtIndex(data.row)
		const title = findChild(section, "titleBlock")
		const content = findChild(section, "contentRow")
		tryVerify(() => content.x >= title.x + title.width)
		stack.width = 600
		verify(layout.useVerticalLayout)
		tryVerify(() => content.y >= title.y + title.height && content.x === 0, 5000,
		          "under the title: " + content.x + "," + content.y)
		tryVerify(() => content.width >= section.width - 1, 5000,
		          "full width: " + content.width + " of " + section.width)
	}

	function test_openedNarrow() {
		const stack = createTemporaryObject(stackComponent, testCase, { width: 600 })
		const layout = stack.push(layoutComponent, { container: stack }, Control.StackView.Immediate)
		verify(layout.useVerticalLayout)
		const section = sections(layout)[1]
		const title = findChild(section, "titleBlock")
		const content = findChild(section, "contentRow")
		tryVerify(() => content.y >= title.y + title.height && content.x < title.x + title.width)
	}

	// A hidden section takes no room, yet its content exists; the first shown one still has its line.
	function test_sections() {
		const layout = open()
		const [hidden, shown, untitled] = sections(layout)
		compare(layout.created, 3)
		compare(hidden.height, 0)
		verify(!hidden.visible)
		verify(findChild(shown, "separator").visible)
		verify(!findChild(hidden, "separator").visible)
		layout.container.width = 600
		compare(findChild(untitled, "sectionGrid").rowSpacing, 0)
		verify(findChild(shown, "sectionGrid").rowSpacing > 0)
	}

	function test_header() {
		const layout = open({ saveButtonVisible: false })
		const save = findChild(layout, "saveButton")
		verify(!save.visible)
		verify(findChild(layout, "title").visible)
		compare(save.Accessible.name, "Save Network settings")
		layout.titleText = "Meetings"
		compare(save.Accessible.name, "Save Meetings settings")
		// Alone in its stack it has no way back; stacked above another one it pops itself only.
		const back = findChild(layout, "backButton")
		verify(!back.visible)
		const above = layout.container.push(layoutComponent, { container: layout.container, titleText: "Editor" },
		                                    Control.StackView.Immediate)
		const aboveBack = findChild(above, "backButton")
		verify(aboveBack.visible)
		mouseClick(aboveBack)
		compare(layout.container.depth, 1)
		compare(layout.container.currentItem, layout)
	}

	function test_saveButton() {
		const layout = open()
		const spy = createTemporaryObject(spyComponent, testCase, { target: layout, signalName: "save" })
		mouseClick(findChild(layout, "saveButton"))
		compare(spy.count, 1)
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	// Tab to a control under the visible part scrolls it in, Backtab back up; a click on a partly shown one does not.
	function test_focusInView() {
		const layout = open()
		layout.container.height = 300
		const flick = findChild(layout, "scrollView")
		const top = findChild(layout, "topButton")
		const far = findChild(layout, "farButton")
		const place = item => item.mapToItem(flick.contentItem, 0, 0).y
		top.forceActiveFocus(Qt.TabFocusReason)
		tryCompare(flick, "contentY", place(top) + top.height - flick.height)
		keyClick(Qt.Key_Tab)
		verify(far.activeFocus)
		tryCompare(flick, "contentY", place(far) + far.height - flick.height)
		keyClick(Qt.Key_Backtab)
		verify(top.activeFocus)
		tryCompare(flick, "contentY", place(top))
		// The lower half of the far button under the area's bottom.
		flick.contentY = place(far) + far.height / 2 - flick.height
		const before = flick.contentY
		mouseClick(far, 5, 2)
		verify(far.activeFocus)
		compare(flick.contentY, before)
	}
}
