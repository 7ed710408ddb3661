import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The media settings during a real call: a camera chosen there is filmed with
// at once, the gains reach the call, and the meter shows the call's microphone.
TestCase {
	id: testCase
	name: "MediaSettingsCall"
	when: windowShown
	visible: true
	width: 420
	height: 800

	Component {
		id: formComponent
		Rectangle {
			property alias form: settings
			width: 393
			height: 760
			color: DefaultStyle.grey_100
			MultimediaSettings {
				id: settings
				anchors.fill: parent
			}
		}
	}
	SignalSpy {
		id: levelSpy
		target: SettingsCpp
		signalName: "micVolumeChanged"
	}

	function cleanup() {
		PanelCalls.hangUp()
		levelSpy.clear()
		DefaultStyle.themeMode = "light"
	}
	function part(item, name) {
		const found = findChild(item, name)
		verify(found, name)
		return found
	}
	// Picks the first entry that `matches` in a combo as the user does, with the keyboard.
	function choose(combo, matches) {
		const target = Array.from(combo.model).findIndex(entry => typeof matches === "function" ? matches(entry)
		                                                                                      : entry === matches)
		verify(target >= 0, String(matches))
		combo.forceActiveFocus(Qt.TabFocusReason)
		while (combo.currentIndex !== target)
			keyClick(combo.currentIndex < target ? Qt.Key_Down : Qt.Key_Up)
	}
	function otherCamera(current) {
		const other = SettingsCpp.videoDevices.find(name => name !== current)
		verify(other, "a second camera")
		return other
	}

	function test_cameraSwitchedLiveDuringACall() {
		const call = PanelCalls.answeredCall("ann")
		verify(call, "a call from ann")
		const host = createTemporaryObject(formComponent, testCase, {})
		host.form.call = call
		const combo = part(host, "videoDevicesCbox")
		tryVerify(() => SettingsCpp.videoDevices.length >= 2, 5000, "both test cameras listed")
		const before = PanelCalls.cameraInUse()
		const other = otherCamera(before)
		choose(combo, other)
		tryVerify(() => PanelCalls.cameraInUse() === other, 5000, "the library films with the chosen camera")
		compare(SettingsCpp.videoDevice, other)
		// The settings object's answer, queued before the library was read, lands before the next pick:
		// a frame asked for, since nothing drawn changed and none would come unasked.
		host.Window.window.update()
		verify(waitForRendering(host))
		choose(combo, before)
		tryVerify(() => PanelCalls.cameraInUse() === before, 5000)
		for (const theme of ["light", "dark"]) {
			DefaultStyle.themeMode = theme
			// With the theme already set, nothing changed: the frame is asked for.
			host.Window.window.update()
			verify(waitForRendering(host))
			const path = PanelCalls.shotPath("MultimediaSettings-call-" + theme)
			if (path.length > 0)
				grabImage(host).save(path)
		}
	}

	function test_withoutCallAChoiceWaitsForTheSave() {
		const host = createTemporaryObject(formComponent, testCase)
		const combo = part(host, "videoDevicesCbox")
		tryVerify(() => SettingsCpp.videoDevices.length >= 2, 5000, "both test cameras listed")
		const before = PanelCalls.cameraInUse()
		const other = otherCamera(before)
		choose(combo, other)
		compare(SettingsCpp.videoDevice, other)
		// Read after any request the choice could have sent: the library keeps its camera.
		compare(PanelCalls.cameraInUse(), before)
		SettingsCpp.undo()
		tryCompare(SettingsCpp, "videoDevice", before)
		tryCompare(combo, "currentText", before)
	}

	function test_soundDevicesSwitchedLiveDuringACall() {
		const call = PanelCalls.answeredCall("ann")
		verify(call, "a call from ann")
		const host = createTemporaryObject(formComponent, testCase, {})
		host.form.call = call
		const named = name => entry => entry.display_name.indexOf(name) >= 0
		tryVerify(() => SettingsCpp.captureDevices.some(named("TestMic"))
		          && SettingsCpp.playbackDevices.some(named("TestSpeaker")), 5000, "the test's sound devices listed")
		const microphone = SettingsCpp.captureDevices.find(named("TestMic"))
		const speaker = SettingsCpp.playbackDevices.find(named("TestSpeaker"))
		compare(PanelCalls.callDevices(), ["Null: null", "Null: null"])
		choose(part(host, "inputAudioDeviceCBox"), named("TestMic"))
		tryVerify(() => PanelCalls.callDevices()[0] === microphone.id, 5000, "the call records from the chosen microphone")
		compare(PanelCalls.callDevices()[1], "Null: null")
		host.Window.window.update()
		verify(waitForRendering(host))
		choose(part(host, "outputAudioDeviceCBox"), named("TestSpeaker"))
		tryVerify(() => PanelCalls.callDevices()[1] === speaker.id, 5000, "the call plays on the chosen speaker")
		compare(PanelCalls.callDevices()[0], microphone.id)
		// Chosen for later calls as well, as the settings page would keep it.
		compare(SettingsCpp.captureDevice.id, microphone.id)
		compare(SettingsCpp.playbackDevice.id, speaker.id)
		host.Window.window.update()
		verify(waitForRendering(host))
		choose(part(host, "inputAudioDeviceCBox"), entry => entry.id === "Null: null")
		choose(part(host, "outputAudioDeviceCBox"), entry => entry.id === "Null: null")
		tryVerify(() => PanelCalls.callDevices()[0] === "Null: null" && PanelCalls.callDevices()[1] === "Null: null", 5000)
	}

	function test_gainsReachTheCall() {
		const call = PanelCalls.answeredCall("ann")
		verify(call, "a call from ann")
		const host = createTemporaryObject(formComponent, testCase, {})
		host.form.call = call
		for (const [name, index, property] of [["speakerVolume", 0, "playbackGain"], ["microVolume", 1, "captureGain"]]) {
			const slider = part(host, name)
			slider.forceActiveFocus(Qt.TabFocusReason)
			const start = slider.value
			keyClick(start > 0.5 ? Qt.Key_Left : Qt.Key_Right)
			const moved = slider.value
			verify(moved !== start, name + " moved")
			tryVerify(() => Math.abs(SettingsCpp[property] - moved) < 0.001, 5000, property + " follows")
			tryVerify(() => Math.abs(PanelCalls.callGains()[index] - moved) < 0.001, 5000, name + " in the call")
		}
	}

	function test_meterFollowsTheCallsMicrophone() {
		const call = PanelCalls.answeredCall("ann")
		verify(call, "a call from ann")
		const host = createTemporaryObject(formComponent, testCase, {})
		host.form.call = call
		const meter = part(host, "audioTestSlider")
		tryVerify(() => levelSpy.count >= 3, 5000, "the level is asked for again and again")
		const last = levelSpy.signalArguments[levelSpy.count - 1][0]
		verify(last >= 0 && last <= 1, last)
		compare(meter.value, last)
	}
}
