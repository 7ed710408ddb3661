import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The video tile without a call: what a bare tile shows, the size of its muted badge, and its
// camera layer, which lives only while the tile can show video and is rebuilt on request.
TestCase {
	id: testCase
	name: "Sticker"
	when: windowShown
	visible: true
	width: 700
	height: 500

	Component {
		id: stickerComponent
		Sticker {
			width: 300
			height: 180
		}
	}
	SignalSpy {
		id: activeSpy
		signalName: "activeChanged"
	}

	function part(item, name) {
		const found = findChild(item, name)
		verify(found, name)
		return found
	}

	function test_bareTile() {
		const tile = createTemporaryObject(stickerComponent, testCase, { "width": 600, "height": 372 })
		compare(part(tile, "centerItem").width, Utils.getSizeWithScreenRatio(120), "no conference: a fixed avatar")
		compare(part(tile, "stickerAvatar").visible, true)
		compare(part(tile, "bottomName").text, "")
		compare(part(tile, "callingIndicator").visible, false)
		compare(part(tile, "nameAndAddress").visible, false)
		compare(part(tile, "pausedView").visible, false)
		compare(part(tile, "joiningView").visible, false)
		compare(part(tile, "muteIcon").visible, false)
		compare(part(tile, "stickerBackground").border.width, 0)
		compare(part(tile, "noCameraLayout").visible, true)
		compare(part(tile, "stickerBackground").color, DefaultStyle.callSurface)
		compare(part(tile, "cameraLoader").active, false)
	}

	function test_mutedBadge_data() {
		return [
			{ tag: "160 wide", width: 160, side: Math.min(10, Utils.getSizeWithScreenRatio(20)) },
			{ tag: "250 wide", width: 250, side: Math.min(16, Utils.getSizeWithScreenRatio(20)) },
			{ tag: "600 wide", width: 600, side: Utils.getSizeWithScreenRatio(20) }
		]
	}
	function test_mutedBadge(data) {
		const tile = createTemporaryObject(stickerComponent, testCase, { "width": data.width, "mutedStatus": true })
		const badge = part(tile, "muteIcon")
		compare(badge.visible, true)
		tryCompare(badge, "width", data.side)
		compare(badge.height, data.side)
		const corner = badge.mapToItem(tile, badge.width, 0)
		compare(Math.round(tile.width - corner.x), Utils.getSizeWithScreenRatio(8), "right margin")
	}

	function test_cameraLayer() {
		// The waiting room's preview: no call, video asked for by the page.
		const tile = createTemporaryObject(stickerComponent, testCase, { "previewEnabled": true, "qmlName": "WP" })
		const loader = part(tile, "cameraLoader")
		compare(loader.active, false, "no video asked")
		tile.videoEnabled = true
		compare(loader.active, true, "an undefined call state lets the camera run")
		compare(loader.status, Loader.Ready)
		const firstItem = part(loader.item, "cameraItem")
		compare(firstItem.isPreview, true)
		compare(firstItem.qmlName, "WP")

		tile.visible = false
		compare(loader.active, false, "hidden")
		tile.visible = true
		compare(loader.active, true)
		tile.remoteIsPaused = true
		compare(loader.active, false, "paused")
		tile.remoteIsPaused = false
		compare(loader.active, true)

		// A camera item that asks for a new renderer is replaced: off at once, on again 1 ms later.
		activeSpy.target = loader
		activeSpy.clear()
		const before = loader.item
		part(loader.item, "cameraItem").requestNewRenderer()
		tryCompare(activeSpy, "count", 2)
		compare(loader.active, true)
		verify(loader.item !== before, "a new camera item")
		compare(part(tile, "noCameraLayout").visible, !part(loader.item, "cameraItem").isReady)
	}
}
