import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The media settings form as a screen reader reads its device choices: each box by its label
// and the device it shows, also once the device shown has changed.
TestCase {
	id: testCase
	name: "DeviceChoices"
	when: windowShown
	visible: true
	width: 500
	height: 900

	ReaderWalk {
		id: walk
		testCase: testCase
	}
	Component {
		id: formComponent
		MultimediaSettings {
			width: 393
			ringerDevicesVisible: true
		}
	}

	function expectedName(title, box) {
		return qsTranslate("ComboBox", "combobox_with_value_accessible_name")
		       .arg(qsTranslate("MultimediaSettings", "choose_something_accessible_name")
		            .arg(qsTranslate("MultimediaSettings", title)))
		       .arg(box.currentText)
	}
	function readsAs(expected) {
		walk.shownWhen(node => node.role === "combo box" && node.name === expected, expected)
	}

	function test_boxesReadTheirLabel() {
		const form = createTemporaryObject(formComponent, testCase)
		const boxes = [["multimedia_settings_speaker_title", "outputAudioDeviceCBox"],
		               ["multimedia_settings_microphone_title", "inputAudioDeviceCBox"],
		               ["multimedia_settings_camera_title", "videoDevicesCbox"]]
		for (const [title, name] of boxes) {
			const box = findChild(form, name)
			tryVerify(() => box.currentText.length > 0, 10000, name)
			readsAs(expectedName(title, box))
		}

		// Another camera shown: the box still reads its label, with the new device.
		const camera = findChild(form, "videoDevicesCbox")
		const before = SettingsCpp.videoDevice
		const other = SettingsCpp.videoDevices.find(device => device !== before)
		verify(other, "a second camera in " + SettingsCpp.videoDevices)
		SettingsCpp.videoDevice = other
		tryCompare(camera, "currentText", other)
		readsAs(expectedName("multimedia_settings_camera_title", camera))
		SettingsCpp.videoDevice = before
		tryCompare(camera, "currentText", before)
	}
}
