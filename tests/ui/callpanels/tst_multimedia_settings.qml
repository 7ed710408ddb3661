import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The media settings form over the real settings object: its sections, its
// pane, the gains and the level meter.
TestCase {
	id: testCase
	name: "MultimediaSettings"
	when: windowShown
	visible: true
	width: 500
	height: 800

	Component {
		id: formComponent
		MultimediaSettings {
			width: 393
		}
	}
	SignalSpy {
		id: levelSpy
		target: SettingsCpp
		signalName: "micVolumeChanged"
	}

	SignalSpy {
		id: playbackRequests
		target: SettingsCpp
		signalName: "lSetPlaybackDevice"
	}
	SignalSpy {
		id: captureRequests
		target: SettingsCpp
		signalName: "lSetCaptureDevice"
	}

	function cleanup() {
		SettingsCpp.videoEnabled = true
		levelSpy.clear()
		playbackRequests.clear()
		captureRequests.clear()
	}
	function part(item, name) {
		const found = findChild(item, name)
		verify(found, name)
		return found
	}

	function test_sections_data() {
		return [
			{ tag: "calls window", ringer: false, video: true },
			{ tag: "settings page", ringer: true, video: true },
			{ tag: "video off", ringer: false, video: false }
		]
	}
	function test_sections(data) {
		SettingsCpp.videoEnabled = data.video
		const form = createTemporaryObject(formComponent, testCase, { ringerDevicesVisible: data.ringer })
		compare(part(form, "ringerSection").visible, data.ringer)
		compare(part(form, "speakerSection").visible, true)
		compare(part(form, "microphoneSection").visible, true)
		compare(part(form, "cameraSection").visible, data.video)
		// The combos show the settings object's devices.
		compare(part(form, "outputAudioDeviceCBox").model, SettingsCpp.playbackDevices)
		compare(part(form, "videoDevicesCbox").model, SettingsCpp.videoDevices)
		tryCompare(part(form, "videoDevicesCbox"), "currentText", SettingsCpp.videoDevice)
	}

	function test_paneWithoutBackground() {
		const form = createTemporaryObject(formComponent, testCase, { backgroundVisible: false })
		const pane = part(form, "devicesPane")
		compare(pane.background.visible, false)
		compare(pane.leftPadding, 0)
		compare(pane.topPadding, 0)
		compare(pane.height, pane.contentItem.implicitHeight)
		form.backgroundVisible = true
		compare(pane.background.visible, true)
		compare(pane.topPadding, Utils.getSizeWithScreenRatio(25))
	}

	function test_gainAppliesAtOnce() {
		const form = createTemporaryObject(formComponent, testCase)
		const slider = part(form, "speakerVolume")
		tryCompare(slider, "value", SettingsCpp.playbackGain)
		const start = slider.value
		slider.forceActiveFocus(Qt.TabFocusReason)
		keyClick(start > 0.5 ? Qt.Key_Left : Qt.Key_Right)
		verify(slider.value !== start)
		tryVerify(() => Math.abs(SettingsCpp.playbackGain - slider.value) < 0.001, 5000)
		compare(form.speakerVolume, slider.value)
	}

	function test_levelMeter() {
		const form = createTemporaryObject(formComponent, testCase)
		// The form asks for the level while it exists; the answers come back from the SIP thread.
		tryVerify(() => levelSpy.count >= 2, 5000)
		const meter = part(form, "audioTestSlider")
		const bar = part(form, "levelBar")
		for (const level of [0, 0.5, 1]) {
			SettingsCpp.micVolumeChanged(level)
			compare(meter.value, level)
			compare(bar.width, level * bar.parent.width)
		}
		compare(meter.enabled, false)
	}

	function test_keyboardReachesEveryControl() {
		const form = createTemporaryObject(formComponent, testCase)
		const order = ["outputAudioDeviceCBox", "speakerVolume", "inputAudioDeviceCBox", "microVolume", "videoDevicesCbox"]
		part(form, order[0]).forceActiveFocus(Qt.TabFocusReason)
		for (let i = 1; i < order.length; ++i) {
			keyClick(Qt.Key_Tab)
			verify(part(form, order[i]).activeFocus, order[i])
		}
	}

	// Live or not, showing the devices asks for none: only a choice of the user does.
	function test_showingAsksForNoDevice_data() {
		return [{ tag: "settings page", live: false }, { tag: "waiting room", live: true }]
	}
	function test_showingAsksForNoDevice(data) {
		const form = createTemporaryObject(formComponent, testCase, { forceUpdatingDeviceWithoutSaving: data.live })
		const speaker = part(form, "outputAudioDeviceCBox")
		const microphone = part(form, "inputAudioDeviceCBox")
		tryVerify(() => speaker.currentIndex >= 0 && microphone.currentIndex >= 0, 5000, "the devices are shown")
		compare(playbackRequests.count, 0)
		compare(captureRequests.count, 0)
	}
}
