import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The window in each state of a call, in both themes, at its first size and at its minimum size,
// saved in the folder ORVIA_CALLSWIN_SHOTS names to be looked at. The states are reached and
// checked in every run; the pictures are taken only when the folder is set.
TestCase {
	id: testCase
	name: "CallsWindowShots"
	when: windowShown

	Component {
		id: windowComponent
		CallsWindow {}
	}

	function cleanup() {
		CallsPeer.hangUp()
		DefaultStyle.themeMode = "system"
		FakePortal.setColorScheme(2)
		tryCompare(DefaultStyle, "dark", false, 10000)
	}

	function shoot(window, name) {
		waitForRendering(window.contentItem)
		const path = CallsPeer.shotPath(name)
		if (path.length === 0)
			return
		wait(300)
		grabImage(window.contentItem).save(path)
	}

	function test_states_data() {
		const rows = []
		for (const theme of ["light", "dark"])
			for (const size of ["default", "minimum"])
				rows.push({ tag: theme + " " + size, theme: theme, size: size })
		return rows
	}
	function test_states(data) {
		DefaultStyle.themeMode = data.theme
		tryCompare(DefaultStyle, "dark", data.theme === "dark", 10000)
		const suffix = "-" + data.theme + "-" + data.size
		const open = call => {
			const window = createTemporaryObject(windowComponent, testCase, { "call": call })
			if (data.size === "minimum") {
				window.width = window.minimumWidth
				window.height = window.minimumHeight
			}
			window.show()
			tryCompare(window, "visible", true)
			return window
		}

		const incoming = CallsPeer.ringingCall("Ann Lee")
		verify(incoming)
		let window = open(incoming)
		shoot(window, "incoming" + suffix)
		mouseClick(window.bottomButtonsLayout.acceptCallButton)
		tryVerify(() => incoming.core.state === VantropeEnums.CallState.StreamsRunning, 10000)
		tryCompare(window.bottomButtonsLayout.connectedCallButtons, "visible", true)
		shoot(window, "connected" + suffix)
		mouseClick(window.bottomButtonsLayout.pauseButton)
		tryVerify(() => incoming.core.state === VantropeEnums.CallState.Paused, 10000)
		shoot(window, "paused" + suffix)
		mouseClick(window.bottomButtonsLayout.pauseButton)
		tryVerify(() => incoming.core.state === VantropeEnums.CallState.StreamsRunning, 10000)
		mouseClick(window.bottomButtonsLayout.moreOptionsButton)
		tryCompare(window.bottomButtonsLayout.moreOptionsButton.popup, "opened", true)
		shoot(window, "options" + suffix)
		mouseClick(findChild(window.bottomButtonsLayout.optionsList, "dialerEntry"))
		tryCompare(window.rightPanel, "visible", true)
		shoot(window, "sidepanel-dialer" + suffix)
		mouseClick(window.bottomButtonsLayout.transferCallButton)
		shoot(window, "sidepanel-transfer" + suffix)
		CallsPeer.peerHangsUp()
		tryCompare(findChild(window.contentItem, "callStatusText"), "text", "Call ended", 10000)
		shoot(window, "ended" + suffix)
		window.destroy()

		const outgoing = CallsPeer.outgoingCall()
		verify(outgoing)
		window = open(outgoing)
		tryVerify(() => outgoing.core.state === VantropeEnums.CallState.OutgoingRinging, 10000)
		shoot(window, "outgoing" + suffix)
		window.destroy()

		window = open(null)
		window.setupConference(CallsPeer.meeting())
		tryCompare(window, "waitingRoomShown", true)
		shoot(window, "waitingroom" + suffix)
	}

	// Two calls merged into a conference here, with the call list that merged them.
	function test_mergedCalls_data() {
		return [{ tag: "light", theme: "light" }, { tag: "dark", theme: "dark" }]
	}
	function test_mergedCalls(data) {
		DefaultStyle.themeMode = data.theme
		tryCompare(DefaultStyle, "dark", data.theme === "dark", 10000)
		const first = CallsPeer.answeredCall()
		verify(first)
		const window = createTemporaryObject(windowComponent, testCase, { "call": first })
		window.show()
		tryCompare(window, "visible", true)
		const second = CallsPeer.outgoingCall(true)
		verify(second)
		verify(CallsPeer.thirdAnswers())
		tryVerify(() => second.core.state === VantropeEnums.CallState.StreamsRunning, 10000)
		mouseClick(window.bottomButtonsLayout.callListButton)
		const merge = window.rightPanel.customHeaderButtons[0]
		tryCompare(merge, "visible", true)
		shoot(window, "two-calls-" + data.theme)
		window.callsModel.lMergeAll()
		tryVerify(() => !!window.conference, 10000)
		tryVerify(() => first.core.state === VantropeEnums.CallState.StreamsRunning
		          && second.core.state === VantropeEnums.CallState.StreamsRunning, 10000)
		shoot(window, "merged-" + data.theme)
	}
}
