import QtQuick
import QtTest
import Vantrope
import OrviaTest

// Screen sharing in the calls window, in a conference the application holds with two peers that
// film: the form lists the screen and a window of known content with their previews; the window
// shared reaches both peers' renderers and turns the grid to the speaker view; stopping brings
// the grid back and the peers the conference's video.
TestCase {
	id: testCase
	name: "CallsWindowScreenSharing"
	when: windowShown

	readonly property var quadrants: ["#ff0000", "#00ff00", "#0000ff", "#ffffff"]

	Component {
		id: windowComponent
		CallsWindow {}
	}
	// Four quadrants, red, green / blue, white, as the peers must see them.
	Component {
		id: sharedComponent
		Window {
			title: "Shared quadrants"
			x: 60
			y: 60
			width: 320
			height: 200
			visible: true
			Rectangle {
				width: 160
				height: 100
				color: testCase.quadrants[0]
			}
			Rectangle {
				x: 160
				width: 160
				height: 100
				color: testCase.quadrants[1]
			}
			Rectangle {
				y: 100
				width: 160
				height: 100
				color: testCase.quadrants[2]
			}
			Rectangle {
				x: 160
				y: 100
				width: 160
				height: 100
				color: testCase.quadrants[3]
			}
		}
	}

	function cleanup() {
		LayoutPeers.hangUp()
		DefaultStyle.themeMode = "light"
	}
	function part(root, name) {
		const item = findChild(root, name)
		verify(item, name)
		return item
	}
	function openOn(call) {
		const window = createTemporaryObject(windowComponent, testCase, { "call": call })
		verify(window, "a calls window")
		window.show()
		window.requestActivate()
		tryCompare(window, "active", true)
		waitForRendering(window.contentItem)
		return window
	}
	function viewName(window) {
		const loader = findChild(window.contentItem, "callLayout")
		const view = loader ? loader.parent.shownView : null
		return view ? view.objectName : ""
	}
	function page(window) {
		const item = window.rightPanel.contentLoader.item
		return window.rightPanel.visible && item ? item : null
	}
	// The layout the call reports once applied: a call busy with an update refuses a request.
	function requestLayout(call, layout) {
		for (let attempt = 0; attempt < 5 && call.core.conferenceVideoLayout !== layout; ++attempt) {
			tryCompare(call.core, "state", VantropeEnums.CallState.StreamsRunning, 10000)
			call.core.lSetConferenceVideoLayout(layout)
			tryVerify(() => call.core.conferenceVideoLayout === layout || call.core.state
			          !== VantropeEnums.CallState.StreamsRunning, 3000)
		}
		compare(call.core.conferenceVideoLayout, layout, "the call reports the layout")
	}
	function windowTile(list, title) {
		for (let i = 0; i < list.count; ++i) {
			const cell = list.itemAtIndex(i)
			const tile = cell ? findChild(cell, "windowPreview" + i) : null
			if (tile && findChild(tile, "previewLabel").text === title)
				return tile
		}
		return null
	}
	function shoot(window, name) {
		if (LayoutPeers.shotPath(name).length === 0)
			return
		for (const theme of ["light", "dark"]) {
			DefaultStyle.themeMode = theme
			// A frame asked for: with nothing changed (the theme already set) none would come.
			window.contentItem.Window.window.update()
			verify(waitForRendering(window.contentItem))
			grabImage(window.contentItem).save(LayoutPeers.shotPath(name + "-" + theme))
		}
		DefaultStyle.themeMode = "light"
	}

	function test_windowSharedInTheConference() {
		verify(LayoutPeers.useDefaultAccount())
		const shared = createTemporaryObject(sharedComponent, testCase)
		shared.contentItem.Window.window.update()
		verify(waitForRendering(shared.contentItem))
		const call = LayoutPeers.conferenceCall(2)
		verify(call, "ann and bob merged")
		verify(LayoutPeers.watch("ann") && LayoutPeers.watch("bob"))
		const window = openOn(call)
		const bar = window.bottomButtonsLayout
		requestLayout(call, VantropeEnums.ConferenceLayout.Grid)
		tryVerify(() => viewName(window) === "callGridLayout", 10000, "the grid")

		// The form: the screen with its preview, then the windows, ours among them.
		tryCompare(bar.screencastPanelButton, "visible", true)
		mouseClick(bar.screencastPanelButton)
		const form = page(window)
		compare(form.objectName, "screencastPanel")
		const screens = part(form, "screensLayout")
		tryVerify(() => screens.count === 1 && screens.itemAtIndex(0) !== null)
		tryCompare(part(screens.itemAtIndex(0), "previewImage"), "status", Image.Ready)
		const share = part(form, "shareButton")
		verify(share.visible)
		verify(!share.enabled, "nothing picked")
		shoot(window, "screencast-screens")
		mouseClick(part(form, "screencastTabs").itemAt(1))
		const windows = part(form, "windowsLayout")
		tryVerify(() => windowTile(windows, shared.title) !== null, 5000, "our window is listed")
		const tile = windowTile(windows, shared.title)
		tryCompare(part(tile, "previewImage"), "status", Image.Ready)
		mouseClick(tile)
		tryCompare(tile, "selected", true)
		verify(share.enabled)
		compare(share.text, "Share")
		shoot(window, "screencast-windows")

		// Shared: the panel closes, the speaker view takes the place of the grid, the header tells,
		// and both peers see the window.
		mouseClick(share)
		tryCompare(window.conference.core, "isLocalScreenSharing", true, 10000)
		tryCompare(window.rightPanel, "visible", false)
		tryVerify(() => viewName(window) === "activeSpeakerLayout", 10000, "the speaker view")
		compare(findChild(window.contentItem, "callLayout").parent.lastConfLayoutBeforeSharing,
		        VantropeEnums.ConferenceLayout.Grid)
		tryCompare(part(window.contentItem, "screenSharingOrRecordBanner"), "visible", true)
		for (const who of ["ann", "bob"])
			tryVerify(() => LayoutPeers.sees(who, 320, 200, testCase.quadrants), 20000,
			          who + " sees the window: " + LayoutPeers.seenBy(who))
		shoot(window, "shared-screen")

		// Stopped from the form: the grid again, and the peers the conference's pictures.
		mouseClick(bar.screencastPanelButton)
		const again = part(page(window), "shareButton")
		compare(again.text, "Stop")
		verify(again.enabled)
		mouseClick(again)
		tryCompare(window.conference.core, "isLocalScreenSharing", false, 10000)
		tryVerify(() => viewName(window) === "callGridLayout", 10000, "the grid comes back")
		compare(findChild(window.contentItem, "callLayout").parent.lastConfLayoutBeforeSharing, -1)
		tryCompare(part(window.contentItem, "screenSharingOrRecordBanner"), "visible", false)
		for (const who of ["ann", "bob"])
			tryVerify(() => !LayoutPeers.seenBy(who).startsWith("320x200"), 20000,
			          who + " sees the conference again: " + LayoutPeers.seenBy(who))
	}
}
