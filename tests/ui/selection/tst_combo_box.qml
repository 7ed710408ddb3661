import QtQuick
import QtTest
import Vantrope

// The styled combo box: what the closed box shows for each kind of entry,
// the list, the keys, the frame and the names screen readers get.
TestCase {
	id: testCase
	name: "ComboBox"
	when: windowShown
	visible: true
	width: 500
	height: 500

	Component {
		id: boxComponent
		ComboBox {
			x: 20
			y: 20
			width: 250
			height: 49
		}
	}

	function make(properties) {
		const box = createTemporaryObject(boxComponent, testCase, properties || {})
		verify(box)
		return box
	}
	function shownText(box) {
		return box.contentItem.children[2].text
	}
	function shownFlag(box) {
		return box.contentItem.children[1].text
	}
	function shownImage(box) {
		return String(box.contentItem.children[0].imageSource)
	}

	// What the closed box shows, by model kind.
	function test_shown_data() {
		return [
			{ tag: "strings", model: ["UDP", "TCP", "TLS"], index: 1, text: "TCP", image: "" },
			{ tag: "objects", model: [{ text: "Grid", img: AppIcons.info }, { text: "Speaker" }], index: 0, text: "Grid",
			  image: AppIcons.info },
			{ tag: "text role", model: [{ name: "Paris", text: "x" }], textRole: "name", index: 0, text: "Paris", image: "" },
			{ tag: "empty text", model: [{ text: "" }], index: 0, text: "[object Object]", image: "" },
			{ tag: "flag", model: [{ text: "France", flag: "🇫🇷" }], flagRole: "flag", index: 0, text: "France", flag: "🇫🇷", image: "" }
		]
	}
	function test_shown(data) {
		const box = make({ textRole: data.textRole ?? "", flagRole: data.flagRole ?? "" })
		box.model = data.model
		box.currentIndex = data.index
		compare(shownText(box), data.text)
		compare(shownImage(box), data.image)
		if (data.flag)
			compare(shownFlag(box), data.flag)
	}

	// No model or index -1 changes nothing shown.
	function test_nothingToShow() {
		const box = make()
		box.model = ["a", "b"]
		box.currentIndex = 1
		compare(shownText(box), "b")
		box.currentIndex = -1
		compare(shownText(box), "b")
		box.model = []
		wait(0)
		compare(shownText(box), "b")
	}

	function test_constantImage() {
		const box = make({ model: [{ text: "A", img: AppIcons.info }, { text: "B" }] })
		box.constantImageSource = AppIcons.phone
		box.currentIndex = 1
		compare(shownImage(box), AppIcons.phone)
	}

	// Opening shows every row; Return picks the current one; a click picks a row.
	function test_listAndKeys() {
		const box = make({ model: ["one", "two", "three"] })
		box.forceActiveFocus()
		keyClick(Qt.Key_Space)
		tryCompare(box.popup, "opened", true)
		verify(box.listView.activeFocus)
		compare(box.listView.count, 3)
		keyClick(Qt.Key_Down)
		keyClick(Qt.Key_Return)
		tryCompare(box.popup, "opened", false)
		compare(box.currentIndex, 1)
		compare(box.listView.count, 0, "a closed box keeps no rows")
		box.popup.open()
		tryCompare(box.popup, "opened", true)
		tryVerify(() => box.listView.itemAtIndex(2) !== null)
		mouseClick(box.listView.itemAtIndex(2))
		compare(box.currentIndex, 2)
		tryCompare(box.popup, "opened", false)
	}

	function test_rowMargins_data() {
		return [
			{ tag: "plain", flagRole: "" },
			{ tag: "flag", flagRole: "flag" }
		]
	}
	function test_rowMargins(data) {
		const box = make({ flagRole: data.flagRole })
		box.model = [{ text: "France", flag: "🇫🇷" }]
		box.popup.open()
		tryCompare(box.popup, "opened", true)
		tryVerify(() => box.listView.itemAtIndex(0) !== null)
		const row = box.listView.itemAtIndex(0).children[0]
		const flag = row.children[1]
		const text = row.children[2]
		// A row without image or flag keeps its text 25 in; after a flag, 5 past the layout's spacing.
		if (data.flagRole)
			fuzzyCompare(text.x, flag.x + flag.width + row.spacing + 5, 0.5)
		else
			compare(text.x, 25)
		box.popup.close()
	}

	function test_frame_data() {
		return [
			{ tag: "rest", state: "rest", color: "grey_200", width: 1 },
			{ tag: "focus", state: "focus", color: "main1_500_main", width: 1 },
			{ tag: "keyboard", state: "tab", color: "main2_900", width: 3 },
			{ tag: "open", state: "open", color: "main1_500_main", width: 1 },
			{ tag: "disabled", state: "disabled", color: "grey_400", width: 1, fill: "grey_200" }
		]
	}
	function test_frame(data) {
		const before = createTemporaryQmlObject("import QtQuick; Item { activeFocusOnTab: true; width: 5; height: 5 }", testCase)
		const box = make({ model: ["a"] })
		if (data.state === "focus")
			box.forceActiveFocus()
		if (data.state === "tab") {
			before.forceActiveFocus()
			keyClick(Qt.Key_Tab)
		}
		if (data.state === "open") {
			box.popup.open()
			tryCompare(box.popup, "opened", true)
		}
		if (data.state === "disabled")
			box.enabled = false
		const frame = box.background.children[0]
		verify(Qt.colorEqual(frame.border.color, DefaultStyle[data.color]), frame.border.color + " is not " + data.color)
		compare(frame.border.width, data.width)
		verify(Qt.colorEqual(frame.color, DefaultStyle[data.fill ?? "grey_100"]))
		box.popup.close()
	}

	function test_accessibleName() {
		const box = make({ accessibleLabel: "Transport" })
		compare(box.Accessible.name, "Transport")
		box.model = ["UDP", "TCP"]
		box.currentIndex = 1
		compare(box.Accessible.name, "Transport current value TCP")
	}

	function test_tallList() {
		const box = make()
		const many = []
		for (let i = 0; i < 40; ++i)
			many.push("row " + i)
		box.model = many
		box.listView.implicitHeight = 250
		box.popup.open()
		tryCompare(box.popup, "opened", true)
		compare(box.popup.height, 250 + 2)
	}
}
