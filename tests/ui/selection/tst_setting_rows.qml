import QtQuick
import QtTest
import Vantrope

// Setting rows: the owner's value shown, written back only after the user
// changes the control, never an empty value.
TestCase {
	id: testCase
	name: "SettingRows"
	when: windowShown
	visible: true
	width: 600
	height: 400

	Component {
		id: ownerComponent
		QtObject {
			property var device: ({ id: "b", display_name: "Second" })
			property string camera: "cam2"
			property bool enabledFlag: false
			property int writes: 0
			onDeviceChanged: ++writes
			onCameraChanged: ++writes
		}
	}
	Component {
		id: comboComponent
		ComboSetting {
			width: 300
			textRole: "display_name"
		}
	}
	Component {
		id: switchComponent
		SwitchSetting {
			width: 400
			titleText: "Auto answer"
			property bool ownerWhenToggled
			onToggled: ownerWhenToggled = propertyOwner ? propertyOwner[propertyName] : false
		}
	}

	function devices() {
		return [{ id: "a", display_name: "First" }, { id: "b", display_name: "Second" },
		        { id: "c", display_name: "Third" }, { id: "d", display_name: "Fourth" }]
	}

	// An equal map that is not the same object selects its entry; nothing is written at creation.
	function test_comboShowsOwner() {
		const owner = createTemporaryObject(ownerComponent, testCase)
		owner.writes = 0
		const row = createTemporaryObject(comboComponent, testCase, { entries: devices(), propertyName: "device",
		                                                             propertyOwner: owner })
		compare(row.currentIndex, 1)
		compare(row.currentText, "Second")
		compare(owner.writes, 0)
	}

	function test_equality_data() {
		return [
			{ tag: "extra key", owner: { id: "b", display_name: "Second", more: 1 }, index: -1 },
			{ tag: "number and text", owner: { id: "5", display_name: "Five" }, entries: [{ id: 5, display_name: "Five" }], index: 0 },
			{ tag: "first of two", owner: { id: "b", display_name: "Second" },
			  entries: [{ id: "b", display_name: "Second" }, { id: "b", display_name: "Second" }], index: 0 },
			{ tag: "strings", owner: "cam2", entries: ["cam1", "cam2"], index: 1 }
		]
	}
	function test_equality(data) {
		const owner = createTemporaryObject(ownerComponent, testCase, { device: data.owner })
		const row = createTemporaryObject(comboComponent, testCase, { entries: data.entries ?? devices(),
		                                                             propertyName: "device", propertyOwner: owner })
		compare(row.currentIndex, data.index)
	}

	function test_comboWritesChoice() {
		const owner = createTemporaryObject(ownerComponent, testCase)
		const row = createTemporaryObject(comboComponent, testCase, { entries: devices(), propertyName: "device",
		                                                             propertyOwner: owner })
		owner.writes = 0
		row.currentIndex = 2
		compare(owner.device.id, "c")
		compare(owner.device.display_name, "Third")
		const writes = owner.writes
		verify(writes > 0)
		row.currentIndex = 2
		compare(owner.writes, writes, "choosing the shown entry again writes nothing")
	}

	// The owner's value leaves the list: the row shows nothing and never writes an empty value.
	function test_comboNeverBlanksOwner() {
		const owner = createTemporaryObject(ownerComponent, testCase)
		const row = createTemporaryObject(comboComponent, testCase, { entries: devices(), propertyName: "device",
		                                                             propertyOwner: owner })
		owner.device = { id: "gone", display_name: "Unplugged" }
		compare(row.currentIndex, -1)
		compare(owner.device.id, "gone")
	}

	function test_switchRow() {
		const owner = createTemporaryObject(ownerComponent, testCase)
		const row = createTemporaryObject(switchComponent, testCase, { propertyName: "enabledFlag", propertyOwner: owner })
		verify(!row.checked)
		const control = row.children[1]
		compare(control.Accessible.name, "Auto answer ")
		row.checked = true
		verify(!owner.enabledFlag, "before a toggle, code changes only the switch")
		row.checked = false
		mouseClick(control)
		verify(owner.enabledFlag)
		verify(row.ownerWhenToggled, "the owner is written before toggled")
		row.checked = false
		verify(!owner.enabledFlag, "after a toggle, code writes through")
		row.enabled = false
		verify(!control.enabled)
		verify(row.children[0].children[0].enabled, "the labels keep their look")
	}

	function test_switchWithoutOwner() {
		const row = createTemporaryObject(switchComponent, testCase)
		verify(!row.checked)
		mouseClick(row.children[1])
		verify(row.checked)
	}

	function test_subtitle() {
		const row = createTemporaryObject(switchComponent, testCase, { subTitleText: "" })
		verify(!row.children[0].children[1].visible)
		row.subTitleText = "When a call comes in"
		verify(row.children[0].children[1].visible)
		compare(row.children[1].Accessible.name, "Auto answer When a call comes in")
	}
}
