import QtQuick
import QtTest
import Vantrope
import SettingsCpp

// The waiting room before a meeting, in a host that does with it what the calls
// window does: the settings toggle opens the side panel on the media settings,
// whose closing unchecks the toggle, and Join hands over the chosen options.
TestCase {
	id: testCase
	name: "WaitingRoom"
	when: windowShown
	visible: true
	width: 1400
	height: 800

	// A meeting as the views read it.
	component Meeting: QtObject {
		property QtObject core: QtObject {
			property string subject: "Weekly <b>review</b> <a href=\"https://example.org\">x</a>"
			property string uri: "sip:conference-42@127.0.0.1"
		}
	}

	Component {
		id: hostComponent
		Rectangle {
			id: host
			property alias room: room
			property alias panel: rightPanel
			property var joined: []
			property int cancelled: 0
			property int cancelledAfterJoin: 0
			color: DefaultStyle.callBackground
			width: testCase.width
			height: testCase.height
			WaitingRoom {
				id: room
				objectName: "waitingRoom"
				anchors.centerIn: parent
				conferenceInfo: Meeting {}
				onSettingsButtonCheckedChanged: {
					if (settingsButtonChecked) {
						rightPanel.visible = true
						rightPanel.contentLoader.setSource("qrc:/qt/qml/Vantrope/view/Control/Form/Settings/MultimediaSettings.qml",
						                                   { forceUpdatingDeviceWithoutSaving: true })
					} else {
						rightPanel.visible = false
					}
				}
				onJoinConfRequested: uri => host.joined.push({ uri: uri, microEnabled: room.microEnabled,
				                                               localVideoEnabled: room.localVideoEnabled })
				onCancelJoiningRequested: ++host.cancelled
				onCancelAfterJoinRequested: ++host.cancelledAfterJoin
			}
			CallSettingsPanel {
				id: rightPanel
				visible: false
				anchors.right: parent.right
				width: 393
				height: parent.height
				onVisibleChanged: {
					if (!visible) {
						contentLoader.source = ""
						room.settingsButtonChecked = false
					}
				}
			}
		}
	}

	function cleanup() {
		SettingsCpp.videoEnabled = true
	}
	function make() {
		const host = createTemporaryObject(hostComponent, testCase)
		waitForRendering(host)
		return host
	}
	function part(host, name) {
		const found = findChild(host, name)
		verify(found, name)
		return found
	}

	function test_startsReadyToJoin() {
		const host = make()
		const room = host.room
		compare(room.localVideoEnabled, true)
		compare(room.microEnabled, true)
		compare(room.settingsButtonChecked, false)
		compare(part(host, "preview").videoEnabled, true)
		compare(part(host, "preview").mutedStatus, false)
		compare(part(host, "joinButton").visible, true)
		compare(part(host, "settingsButton").visible, true)
		compare(part(host, "speakerButton").visible, false)
		compare(part(host, "cameraButton").checked, false)
		// The subject comes from outside: shown as written.
		const subject = part(host, "subjectText")
		compare(subject.textFormat, Text.PlainText)
		compare(subject.text, room.conferenceInfo.core.subject)
		room.conferenceInfo = null
		compare(subject.text, "")
	}

	function test_togglesGiveTheJoinOptions_data() {
		return [
			{ tag: "as they are", camera: false, micro: false },
			{ tag: "camera off", camera: true, micro: false },
			{ tag: "microphone off", camera: false, micro: true },
			{ tag: "both off", camera: true, micro: true }
		]
	}
	function test_togglesGiveTheJoinOptions(data) {
		const host = make()
		const preview = part(host, "preview")
		if (data.camera) {
			mouseClick(part(host, "cameraButton"))
			compare(part(host, "cameraButton").checked, true)
			compare(preview.videoEnabled, false)
		}
		if (data.micro) {
			mouseClick(part(host, "microButton"))
			compare(preview.mutedStatus, true)
		}
		mouseClick(part(host, "joinButton"))
		compare(host.joined.length, 1)
		compare(host.joined[0].uri, "sip:conference-42@127.0.0.1")
		compare(host.joined[0].localVideoEnabled, !data.camera)
		compare(host.joined[0].microEnabled, !data.micro)
		// A second click on the camera turns it back on: the toggle follows the flag.
		if (data.camera) {
			mouseClick(part(host, "cameraButton"))
			compare(preview.videoEnabled, true)
			compare(part(host, "cameraButton").checked, false)
		}
	}

	function test_joinClosesTheSettingsAndShowsJoining() {
		const host = make()
		mouseClick(part(host, "settingsButton"))
		compare(host.panel.visible, true)
		tryVerify(() => host.panel.contentLoader.item !== null)
		compare(host.panel.contentLoader.item.forceUpdatingDeviceWithoutSaving, true)
		mouseClick(part(host, "joinButton"))
		compare(host.room.settingsButtonChecked, false)
		compare(host.panel.visible, false)
		compare(part(host, "joinStack").currentIndex, 1)
		compare(part(host, "settingsButton").visible, false)
		compare(part(host, "speakerButton").visible, true)
		compare(part(host, "joiningIndicator").visible, true)
		// The speaker toggle switches its own look only.
		mouseClick(part(host, "speakerButton"))
		compare(part(host, "speakerButton").checked, true)
		compare(host.joined.length, 1)
	}

	function test_closingThePanelUnchecksTheToggle() {
		const host = make()
		mouseClick(part(host, "settingsButton"))
		tryVerify(() => host.panel.contentLoader.item !== null)
		mouseClick(part(host.panel, "closeButton"))
		compare(host.panel.visible, false)
		compare(host.room.settingsButtonChecked, false)
	}

	function test_cancel_data() {
		return [{ tag: "before joining", joined: false }, { tag: "while joining", joined: true }]
	}
	function test_cancel(data) {
		const host = make()
		if (data.joined)
			mouseClick(part(host, "joinButton"))
		else
			mouseClick(part(host, "settingsButton"))
		if (data.joined) {
			// The toggle is hidden while joining; the panel may still be open from elsewhere.
			host.room.settingsButtonChecked = true
			mouseClick(part(host, "cancelAfterJoinButton"))
			compare(host.cancelledAfterJoin, 1)
			compare(host.cancelled, 0)
			compare(host.room.settingsButtonChecked, false)
			compare(part(host, "joinStack").currentIndex, 1)
		} else {
			mouseClick(part(host, "cancelButton"))
			compare(host.cancelled, 1)
			compare(host.cancelledAfterJoin, 0)
			// Cancelling leaves the settings as they were.
			compare(host.room.settingsButtonChecked, true)
			compare(host.panel.visible, true)
		}
		compare(host.joined.length, data.joined ? 1 : 0)
	}

	function test_videoDisabledHidesTheCamera() {
		SettingsCpp.videoEnabled = false
		const host = make()
		compare(part(host, "cameraButton").visible, false)
		compare(host.room.localVideoEnabled, true)
	}

	function test_keyboardReachesEveryControl() {
		const host = make()
		const order = ["cameraButton", "microButton", "settingsButton", "joinButton", "cancelButton"]
		part(host, order[0]).forceActiveFocus(Qt.TabFocusReason)
		for (let i = 1; i < order.length; ++i) {
			keyClick(Qt.Key_Tab)
			verify(part(host, order[i]).activeFocus, order[i])
		}
		// Space on the focused Join joins.
		part(host, "joinButton").forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Space)
		compare(host.joined.length, 1)
	}
}
