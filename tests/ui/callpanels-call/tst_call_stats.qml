import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The statistics panel shows the live figures that a real call keeps.
TestCase {
	id: testCase
	name: "CallStatistics"
	when: windowShown
	visible: true
	width: 420
	height: 600

	Component {
		id: panelComponent
		Rectangle {
			property alias panel: stats
			width: 393
			height: 560
			color: DefaultStyle.grey_100
			CallStatistics {
				id: stats
				anchors.fill: parent
			}
		}
	}

	function cleanup() {
		PanelCalls.hangUp()
		DefaultStyle.themeMode = "light"
	}
	function lines(panel, paneName) {
		const pane = findChild(panel, paneName)
		verify(pane, paneName)
		const found = []
		const walk = item => {
			for (let i = 0; i < item.children.length; ++i) {
				const child = item.children[i]
				if (child.objectName === "statsLine")
					found.push(child.text)
				walk(child)
			}
		}
		walk(pane.contentItem)
		return found
	}
	function audioFields(call) {
		const s = call.core.audioStats
		return [s.codec, s.bandwidth, s.lossRate, s.jitterBufferSize]
	}
	function videoFields(call) {
		const s = call.core.videoStats
		return [s.codec, s.bandwidth, s.lossRate, s.resolution, s.fps]
	}
	function shoot(item, name) {
		for (const theme of ["light", "dark"]) {
			DefaultStyle.themeMode = theme
			// A frame asked for: with nothing changed (the theme already set) none would come.
			item.Window.window.update()
			verify(waitForRendering(item))
			const path = PanelCalls.shotPath(name + "-" + theme)
			if (path.length > 0)
				grabImage(item).save(path)
		}
		DefaultStyle.themeMode = "light"
	}

	function test_withoutACall() {
		const panel = createTemporaryObject(panelComponent, testCase).panel
		compare(panel.objectName, "statsPanel")
		compare(lines(panel, "audioPane"), ["", "", "", ""])
		compare(findChild(panel, "videoPane").visible, false)
	}

	function test_audioCallShowsItsLiveFigures() {
		const host = createTemporaryObject(panelComponent, testCase)
		const panel = host.panel
		const call = PanelCalls.answeredCall("ann")
		verify(call, "a call from ann")
		panel.call = call
		compare(findChild(panel, "videoPane").visible, false)
		tryVerify(() => call.core.audioStats.codec.length > 0, 10000, "a first audio report")
		compare(lines(panel, "audioPane"), audioFields(call))
		verify(lines(panel, "audioPane")[0].startsWith("Codec: "), lines(panel, "audioPane")[0])
		// Each later report is shown as it comes.
		const first = JSON.stringify(audioFields(call))
		tryVerify(() => JSON.stringify(audioFields(call)) !== first, 15000, "a later audio report")
		compare(lines(panel, "audioPane"), audioFields(call))
		compare(findChild(panel, "videoPane").visible, false)
		shoot(host, "CallStatistics-audio")
	}

	function test_videoCallShowsBothPanes() {
		const host = createTemporaryObject(panelComponent, testCase)
		const panel = host.panel
		const call = PanelCalls.answeredCall("bob", true)
		verify(call, "a video call from bob")
		panel.call = call
		tryCompare(findChild(panel, "videoPane"), "visible", true, 10000)
		tryVerify(() => call.core.videoStats.codec.length > 0 && call.core.videoStats.fps.length > 0, 15000,
		          "a first video report")
		compare(lines(panel, "videoPane"), videoFields(call))
		compare(lines(panel, "audioPane"), audioFields(call))
		shoot(host, "CallStatistics-video")
		// Another call on the panel: its figures at once, and no video pane.
		const audioOnly = PanelCalls.answeredCall("ann")
		verify(audioOnly, "a call from ann")
		panel.call = audioOnly
		compare(lines(panel, "audioPane"), audioFields(audioOnly))
		compare(findChild(panel, "videoPane").visible, audioOnly.core.localVideoEnabled || audioOnly.core.remoteVideoEnabled)
		panel.call = null
		compare(lines(panel, "audioPane"), ["", "", "", ""])
		compare(findChild(panel, "videoPane").visible, false)
	}
}
