import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The call layout on real calls: a one-to-one call in the speaker view with its preview and end
// text, and a conference of peer cores that switches between grid, speaker, paused and waiting
// views as its layout, its hold and its devices change.
TestCase {
	id: testCase
	name: "CallLayout"
	when: windowShown
	visible: true
	width: 1280
	height: 760

	Component {
		id: layoutComponent
		Rectangle {
			property alias layout: callLayout
			width: 1200
			height: 700
			color: DefaultStyle.callBackground
			CallLayout {
				id: callLayout
				anchors.fill: parent
			}
		}
	}

	function cleanup() {
		LayoutPeers.hangUp()
		DefaultStyle.themeMode = "light"
	}
	function part(item, name) {
		const found = findChild(item, name)
		verify(found, name)
		return found
	}
	function view(layout) {
		return layout.shownView
	}
	function viewName(layout) {
		const item = view(layout)
		return item ? item.objectName : ""
	}
	// Pictures in both themes, when the run asks for them.
	function shoot(host, name) {
		if (LayoutPeers.shotPath(name).length === 0)
			return
		for (const theme of ["light", "dark"]) {
			DefaultStyle.themeMode = theme
			// A frame asked for: with nothing changed (the theme already set) none would come.
			host.Window.window.update()
			verify(waitForRendering(host))
			const path = LayoutPeers.shotPath(name + "-" + theme)
			grabImage(host).save(path)
		}
		DefaultStyle.themeMode = "light"
	}
	// The layout the call reports once it has applied the request. The conference updates its calls
	// now and then, and a call refuses a request during an update: such a request is asked again.
	function requestLayout(call, layout) {
		for (let attempt = 0; attempt < 5 && call.core.conferenceVideoLayout !== layout; ++attempt) {
			tryCompare(call.core, "state", VantropeEnums.CallState.StreamsRunning, 10000)
			call.core.lSetConferenceVideoLayout(layout)
			for (let turn = 0; turn < 60 && call.core.conferenceVideoLayout !== layout; ++turn)
				wait(50)
		}
		compare(call.core.conferenceVideoLayout, layout, "the call reports the layout")
	}
	function gridTileOf(layout, who) {
		const grid = part(view(layout), "mosaicGrid")
		for (let i = 0; i < grid.count; ++i) {
			const cell = grid.itemAtIndex(i)
			const tile = cell ? findChild(cell, "gridTile" + i) : null
			if (tile && tile.participantDevice && tile.participantDevice.core.address.indexOf(who + "@") >= 0)
				return tile
		}
		return null
	}

	function test_oneToOneCall() {
		const host = createTemporaryObject(layoutComponent, testCase)
		const layout = host.layout
		const call = LayoutPeers.answeredCall("ann", true)
		verify(call, "a video call from ann")
		layout.call = call
		tryVerify(() => viewName(layout) === "activeSpeakerLayout", 5000, "the speaker view")
		const main = part(view(layout), "activeSpeakerSticker")
		compare(main.displayAll, true)
		compare(part(main, "nameAndAddress").visible, true)
		compare(part(view(layout), "sideStickers").visible, false)
		const preview = part(layout, "preview")
		compare(preview.visible, true)
		// The remote video shows inside the main tile once its renderer is ready.
		tryCompare(part(main, "noCameraLayout"), "visible", false, 10000)
		shoot(host, "speaker-call")

		verify(LayoutPeers.peerPauses("ann"))
		tryCompare(part(main, "pausedView"), "visible", true, 10000)
		compare(viewName(layout), "activeSpeakerLayout", "a remote hold keeps the view")
		compare(part(main, "cameraLoader").active, false)

		// Started: a second of it has passed.
		tryCompare(call.core, "isStarted", true, 5000)
		tryVerify(() => LayoutPeers.cameraOpen(), 10000, "the preview films")
		LayoutPeers.hangUp()
		tryCompare(part(layout, "callEndedText"), "visible", true, 10000)
		compare(part(layout, "callEndedText").text, "Your caller has ended the call")
		compare(preview.visible, false)
		tryVerify(() => !LayoutPeers.cameraOpen(), 10000, "the camera closes with the call")
	}

	function test_conferenceViews() {
		verify(LayoutPeers.useDefaultAccount())
		const host = createTemporaryObject(layoutComponent, testCase)
		const layout = host.layout
		const call = LayoutPeers.conferenceCall(2)
		verify(call, "ann and bob merged")
		layout.call = call
		tryCompare(layout, "participantDeviceCount", 3, 10000)

		requestLayout(call, VantropeEnums.ConferenceLayout.Grid)
		tryVerify(() => viewName(layout) === "callGridLayout", 10000, "the grid")
		const grid = part(view(layout), "mosaicGrid")
		tryCompare(grid, "count", 3)
		for (let i = 0; i < 3; ++i) {
			tryVerify(() => grid.itemAtIndex(i) !== null)
			const tile = part(grid.itemAtIndex(i), "gridTile" + i)
			compare(tile.visible, true)
			compare(tile.width, view(layout).cellWidth - 10)
			compare(tile.height, view(layout).cellHeight - 10)
		}
		compare(view(layout).cellWidth, view(layout).cellHeight)
		compare(part(layout, "preview").visible, false, "no preview over the grid")
		shoot(host, "grid-3")

		requestLayout(call, VantropeEnums.ConferenceLayout.ActiveSpeaker)
		tryVerify(() => viewName(layout) === "activeSpeakerLayout", 10000, "the speaker view")
		const strip = part(view(layout), "sideStickers")
		// The view's own device list fills from the SIP thread.
		tryCompare(strip, "visible", true, 10000, "three devices open the strip")
		tryVerify(() => strip.itemAtIndex(2) !== null)
		// The active speaker's row is hidden: two tiles show.
		let shown = 0
		for (let i = 0; i < 3; ++i)
			shown += strip.itemAtIndex(i).visible ? 1 : 0
		compare(shown, 2, "the active speaker's row is hidden")
		compare(part(layout, "preview").visible, false, "no preview with three devices")
		shoot(host, "speaker-3")

		// Audio only has no view of its own: the grid.
		requestLayout(call, VantropeEnums.ConferenceLayout.AudioOnly)
		tryVerify(() => viewName(layout) === "callGridLayout", 10000, "the grid for audio only")
	}

	// A view switch destroys the view before: the conference's grid goes, tiles and video, while a call
	// answered meanwhile shows on its own; merged into the conference, the call shows in a new grid.
	function test_viewSwitchDestroysTheGrid() {
		verify(LayoutPeers.useDefaultAccount())
		const host = createTemporaryObject(layoutComponent, testCase)
		const layout = host.layout
		const call = LayoutPeers.conferenceCall(2)
		verify(call, "ann and bob merged")
		layout.call = call
		requestLayout(call, VantropeEnums.ConferenceLayout.Grid)
		tryVerify(() => viewName(layout) === "callGridLayout", 10000, "the grid")
		const grid = view(layout)
		tryCompare(part(grid, "mosaicGrid"), "count", 3, 10000)

		const carl = LayoutPeers.answeredCall("carl")
		verify(carl, "carl's call runs")
		layout.call = carl
		tryVerify(() => viewName(layout) === "activeSpeakerLayout", 10000, "carl's call on its own")
		// Deleted at the next turn of the event loop.
		tryVerify(() => findChild(layout, "callGridLayout") === null, 5000, "the grid is gone")

		LayoutPeers.mergeAll()
		tryVerify(() => !!carl.core.conference, 10000, "carl joins the conference")
		tryVerify(() => viewName(layout) === "callGridLayout", 10000, "the grid again")
		verify(view(layout) !== grid, "a new grid")
		tryCompare(part(view(layout), "mosaicGrid"), "count", 4, 10000)
		compare(part(layout, "preview").visible, false)
	}

	// The grid's tiles that show video: shown, their camera layer made.
	function liveGridTiles(item) {
		let live = 0
		for (let i = 0; i < item.children.length; ++i) {
			const child = item.children[i]
			const camera = String(child.objectName).startsWith("gridTile") ? findChild(child, "cameraLoader") : null
			if (camera && child.visible && camera.active)
				++live
			live += liveGridTiles(child)
		}
		return live
	}
	// The call the grid shows ends while its conference goes on: no tile of it goes on showing video,
	// seen or unseen.
	function test_endedCallLeavesNoLiveTile() {
		verify(LayoutPeers.useDefaultAccount())
		const host = createTemporaryObject(layoutComponent, testCase)
		const layout = host.layout
		const call = LayoutPeers.conferenceCall(3)
		verify(call, "ann, bob and carl merged")
		layout.call = call
		requestLayout(call, VantropeEnums.ConferenceLayout.Grid)
		tryVerify(() => viewName(layout) === "callGridLayout", 10000, "the grid")
		for (const who of ["ann", "bob", "carl"])
			tryVerify(() => gridTileOf(layout, who) !== null
			          && !findChild(gridTileOf(layout, who), "noCameraLayout").visible, 10000, who + "'s video")
		verify(liveGridTiles(layout) >= 3)

		verify(LayoutPeers.peerHangsUp("ann"))
		tryVerify(() => call.core.state === VantropeEnums.CallState.End
		          || call.core.state === VantropeEnums.CallState.Released, 10000, "the call ends")
		tryVerify(() => liveGridTiles(layout) === 0, 5000, "no tile shows video")
		shoot(host, "grid-call-ended")
	}

	// The selector alone: the conference's report of a local share is written into the conference
	// object here, in the order the conference sends it (the calls window's test shares for real).
	function test_sharingRestoresTheLayout() {
		verify(LayoutPeers.useDefaultAccount())
		const host = createTemporaryObject(layoutComponent, testCase)
		const layout = host.layout
		const call = LayoutPeers.conferenceCall(2)
		verify(call, "ann and bob merged")
		layout.call = call
		requestLayout(call, VantropeEnums.ConferenceLayout.Grid)
		tryVerify(() => viewName(layout) === "callGridLayout", 10000, "the grid")
		const conference = call.core.conference.core

		conference.isLocalScreenSharing = true
		compare(layout.lastConfLayoutBeforeSharing, VantropeEnums.ConferenceLayout.Grid)
		conference.isScreenSharingEnabled = true
		compare(viewName(layout), "activeSpeakerLayout", "a shared screen shows the speaker view")
		compare(part(view(layout), "sideStickers").visible, true)
		compare(part(layout, "preview").visible, false)

		conference.isLocalScreenSharing = false
		compare(layout.lastConfLayoutBeforeSharing, -1)
		compare(layout.conferenceLayout, VantropeEnums.ConferenceLayout.Grid)
		compare(viewName(layout), "activeSpeakerLayout", "still a shared screen")
		conference.isScreenSharingEnabled = false
		compare(viewName(layout), "callGridLayout", "the layout before sharing comes back")
		// From the restore on, the selector keeps its own layout.
		requestLayout(call, VantropeEnums.ConferenceLayout.ActiveSpeaker)
		compare(layout.conferenceLayout, VantropeEnums.ConferenceLayout.Grid)
		compare(viewName(layout), "callGridLayout")
	}

	// Asked until the peer's call takes the change: it refuses one while another is under way.
	function peerShares(who, sharing) {
		let taken = false
		for (let attempt = 0; attempt < 200 && !taken; ++attempt) {
			taken = LayoutPeers.peerShares(who, sharing)
			if (!taken)
				wait(50)
		}
		verify(taken, who + (sharing ? " shares" : " stops sharing"))
	}
	// A participant's share, reported by the conference: the grid gives way to the speaker view,
	// whose large tile is the call's (where the conference draws the shared screen) and whose strip
	// shows every device; once the share stops, the grid comes back.
	function test_peersShareSwitchesTheLayout() {
		verify(LayoutPeers.useDefaultAccount())
		const host = createTemporaryObject(layoutComponent, testCase)
		const layout = host.layout
		const call = LayoutPeers.conferenceCall(2)
		verify(call, "ann and bob merged")
		layout.call = call
		requestLayout(call, VantropeEnums.ConferenceLayout.Grid)
		tryVerify(() => viewName(layout) === "callGridLayout", 10000, "the grid")
		const conference = call.core.conference.core
		compare(conference.isScreenSharingEnabled, false)

		peerShares("bob", true)
		tryCompare(conference, "isScreenSharingEnabled", true, 15000)
		compare(conference.isLocalScreenSharing, false)
		compare(viewName(layout), "activeSpeakerLayout", "a shared screen shows the speaker view")
		const main = part(view(layout), "activeSpeakerSticker")
		compare(main.call, call)
		tryCompare(part(main, "noCameraLayout"), "visible", false, 15000)
		const strip = part(view(layout), "sideStickers")
		compare(strip.visible, true)
		tryCompare(strip, "count", 3, 10000)
		for (let i = 0; i < 3; ++i) {
			tryVerify(() => strip.itemAtIndex(i) !== null)
			compare(strip.itemAtIndex(i).visible, true, "every device in the strip")
		}
		compare(part(layout, "preview").visible, false)
		compare(layout.lastConfLayoutBeforeSharing, -1, "a participant's share remembers nothing")
		shoot(host, "speaker-peer-share")

		peerShares("bob", false)
		tryCompare(conference, "isScreenSharingEnabled", false, 15000)
		compare(viewName(layout), "callGridLayout", "the grid comes back")
		compare(call.core.conferenceVideoLayout, VantropeEnums.ConferenceLayout.Grid)
	}

	// The speaker view's large tile goes to whoever speaks, and the strip shows the others.
	function test_speakerViewFollowsWhoSpeaks() {
		verify(LayoutPeers.useDefaultAccount())
		const host = createTemporaryObject(layoutComponent, testCase)
		const layout = host.layout
		const call = LayoutPeers.conferenceCall(3)
		verify(call, "ann, bob and carl merged")
		layout.call = call
		requestLayout(call, VantropeEnums.ConferenceLayout.ActiveSpeaker)
		tryVerify(() => viewName(layout) === "activeSpeakerLayout", 10000, "the speaker view")
		const speaker = part(view(layout), "activeSpeakerSticker")
		const strip = part(view(layout), "sideStickers")
		function stripShows(who) {
			for (let i = 0; i < strip.count; ++i) {
				const row = strip.itemAtIndex(i)
				if (row && row.visible && row.device && row.device.core.address.indexOf(who + "@") >= 0)
					return true
			}
			return false
		}
		verify(LayoutPeers.speaks("bob", true))
		tryVerify(() => speaker.address.indexOf("bob@") >= 0, 15000, "bob speaks")
		tryVerify(() => stripShows("carl") && !stripShows("bob"), 5000, "the strip shows the others")

		verify(LayoutPeers.speaks("bob", false))
		verify(LayoutPeers.speaks("carl", true))
		tryVerify(() => speaker.address.indexOf("carl@") >= 0, 15000, "carl takes the floor")
		tryVerify(() => stripShows("bob") && !stripShows("carl"), 5000, "bob back in the strip")
	}

	// Larger grids, for their pictures only: 6 and 9 live tiles in equal square cells that do not
	// overlap. Eight peers filming cost too much for every run.
	function test_largerGridShots_data() {
		return [{tag: "6 tiles", peers: 5}, {tag: "9 tiles", peers: 8}]
	}
	function test_largerGridShots(data) {
		if (LayoutPeers.shotPath("grid").length === 0)
			skip("pictures only")
		verify(LayoutPeers.useDefaultAccount())
		const host = createTemporaryObject(layoutComponent, testCase)
		const layout = host.layout
		const call = LayoutPeers.conferenceCall(data.peers)
		verify(call, "the peers merged")
		layout.call = call
		requestLayout(call, VantropeEnums.ConferenceLayout.Grid)
		tryVerify(() => viewName(layout) === "callGridLayout", 10000, "the grid")
		const grid = part(view(layout), "mosaicGrid")
		tryCompare(grid, "count", data.peers + 1, 10000)
		compare(view(layout).cellWidth, view(layout).cellHeight)
		// Read at each try: cells made for rows just inserted are placed at the grid's next layout.
		function tilesApart() {
			const boxes = []
			for (let i = 0; i < grid.count; ++i) {
				const cell = grid.itemAtIndex(i)
				const tile = cell ? findChild(cell, "gridTile" + i) : null
				if (!tile)
					return false
				const box = tile.mapToItem(host, 0, 0, tile.width, tile.height)
				for (const other of boxes)
					if (!(box.x >= other.x + other.width || other.x >= box.x + box.width
					      || box.y >= other.y + other.height || other.y >= box.y + box.height))
						return false
				boxes.push(box)
			}
			return true
		}
		tryVerify(tilesApart, 10000, "tiles overlap")
		for (const who of ["ann", "bob", "carl", "dave", "eve", "fred", "gina", "hugo"].slice(0, data.peers))
			tryVerify(() => gridTileOf(layout, who) !== null
			          && !findChild(gridTileOf(layout, who), "noCameraLayout").visible, 20000, who + "'s video")
		shoot(host, "grid-" + (data.peers + 1))
	}

	// A grid of four live tiles in a 2 x 2 grid, then the speaker view with its strip.
	function test_tilesFollowTheirDevices() {
		verify(LayoutPeers.useDefaultAccount())
		const host = createTemporaryObject(layoutComponent, testCase)
		const layout = host.layout
		const call = LayoutPeers.conferenceCall(3)
		verify(call, "ann, bob and carl merged")
		layout.call = call
		requestLayout(call, VantropeEnums.ConferenceLayout.Grid)
		tryVerify(() => viewName(layout) === "callGridLayout", 10000, "the grid")
		const grid = part(view(layout), "mosaicGrid")
		tryCompare(grid, "count", 4, 10000)
		compare([grid.rows, grid.columns], [2, 2])
		for (const who of ["ann", "bob", "carl"])
			tryVerify(() => gridTileOf(layout, who) !== null
			          && !findChild(gridTileOf(layout, who), "noCameraLayout").visible, 10000, who + "'s video")
		shoot(host, "grid-4")

		requestLayout(call, VantropeEnums.ConferenceLayout.ActiveSpeaker)
		tryVerify(() => viewName(layout) === "activeSpeakerLayout", 10000, "the speaker view")
		tryCompare(part(view(layout), "sideStickers"), "visible", true, 10000)
		shoot(host, "speaker-4")
	}
}
