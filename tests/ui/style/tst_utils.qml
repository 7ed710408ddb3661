import QtQuick
import QtTest
import QtQuick.Window
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The shared script library, function by function, from tables.
TestCase {
	name: "Utils"
	when: windowShown

	function cleanup() {
		DefaultStyle.dp = 1.0
	}

	function test_sizeWithScreenRatio_data() {
		return [
			{ tag: "0", ratio: 1, size: 0, expected: 0 }, { tag: "0.4", ratio: 1, size: 0.4, expected: 1 },
			{ tag: "-0.4", ratio: 1, size: -0.4, expected: -1 }, { tag: "1.5", ratio: 1, size: 1.5, expected: 2 },
			{ tag: "-1.5", ratio: 1, size: -1.5, expected: -1 }, { tag: "-2.5", ratio: 1, size: -2.5, expected: -2 },
			{ tag: "39", ratio: 1, size: 39, expected: 39 }, { tag: "ratio 0, positive", ratio: 0, size: 12, expected: 1 },
			{ tag: "ratio 0, negative", ratio: 0, size: -12, expected: -1 },
			{ tag: "ratio 1.25", ratio: 1.25, size: 10, expected: 13 }, { tag: "ratio 1.5", ratio: 1.5, size: 5, expected: 8 }
		]
	}
	function test_sizeWithScreenRatio(data) {
		DefaultStyle.dp = data.ratio
		compare(Utils.getSizeWithScreenRatio(data.size), data.expected)
	}

	function test_small() {
		verify(!Utils.runOnWindows())
		compare(Utils.capitalizeFirstLetter("h264"), "H264")
		compare(Utils.capitalizeFirstLetter("H264"), "H264")
		compare(Utils.capitalizeFirstLetter(""), "")
		compare(Utils.capitalizeFirstLetter("éa"), "Éa")
	}

	function test_normalizeSipDestination_data() {
		const sized = n => "sip:" + "a".repeat(n - 4 - 12) + "@example.org" // n characters in all
		return [
			{ tag: "empty", raw: "", expected: "" },
			{ tag: "spaces only", raw: "   ", expected: "" },
			{ tag: "not a string", raw: 1234, expected: "" },
			{ tag: "undefined", raw: undefined, expected: "" },
			{ tag: "trailing line feed", raw: "1234\n", expected: "" },
			{ tag: "inner tab", raw: "12\t34", expected: "" },
			{ tag: "carriage return", raw: "alice@example.org\r", expected: "" },
			{ tag: "delete character", raw: "12\u007f34", expected: "" },
			{ tag: "blanks around are trimmed", raw: "  alice@example.org \u00a0", expected: "sip:alice@example.org" },
			{ tag: "256 characters", raw: sized(256), expected: sized(256) },
			{ tag: "257 characters", raw: sized(257), expected: "" },
			{ tag: "user and host get the scheme", raw: "alice@example.org", expected: "sip:alice@example.org" },
			{ tag: "scheme in capitals kept", raw: "SIPS:alice@example.org", expected: "SIPS:alice@example.org" },
			{ tag: "scheme without at sign", raw: "sip:alice", expected: "" },
			{ tag: "transport parameter", raw: "sip:alice@example.org;transport=tcp", expected: "sip:alice@example.org;transport=tcp" },
			{ tag: "header part", raw: "bob@example.org?subject=hi", expected: "sip:bob@example.org?subject=hi" },
			{ tag: "second at sign", raw: "alice@bob@example.org", expected: "" },
			{ tag: "angle brackets", raw: "<sip:alice@example.org>", expected: "" },
			{ tag: "space inside", raw: "sip:alice smith@example.org", expected: "" },
			{ tag: "empty user part", raw: "@example.org", expected: "" },
			{ tag: "Persian digits in SIP form", raw: "\u06f1\u06f2@example.org", expected: "sip:12@example.org" },
			{ tag: "number with separators", raw: "+33 (1) 23.45-67", expected: "+331234567" },
			{ tag: "star and hash codes", raw: "*21#", expected: "*21#" },
			{ tag: "lone plus", raw: "+", expected: "" },
			{ tag: "plus later", raw: "12+34", expected: "" },
			{ tag: "letter", raw: "12a4", expected: "" },
			{ tag: "Arabic-Indic digits", raw: "\u0661\u0662\u0663", expected: "123" },
			{ tag: "Persian digits", raw: "\u06f4\u06f5\u06f6", expected: "456" },
			{ tag: "64 digits", raw: "1".repeat(64), expected: "1".repeat(64) },
			{ tag: "65 digits after separators", raw: "1".repeat(60) + "-" + "1".repeat(5), expected: "" },
			{ tag: "national +98", raw: "+98 912 345 6789", expected: "09123456789" },
			{ tag: "national 0098", raw: "00989123456789", expected: "09123456789" },
			{ tag: "national 098", raw: "0989123456789", expected: "09123456789" },
			{ tag: "national 98", raw: "989123456789", expected: "09123456789" },
			{ tag: "national in Persian digits", raw: "\u06f0\u06f9\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9", expected: "09123456789" },
			{ tag: "nine digits after the prefix", raw: "+98912345678", expected: "+98912345678" },
			{ tag: "eleven digits after the prefix", raw: "+9891234567890", expected: "+9891234567890" },
			{ tag: "zero after the prefix", raw: "+980123456789", expected: "+980123456789" },
			{ tag: "short extension", raw: "0981", expected: "0981" }
		]
	}
	function test_normalizeSipDestination(data) {
		compare(Utils.normalizeSipDestination(data.raw), data.expected)
	}

	function test_resolveSetupTransport_data() {
		return [
			{ tag: "sips beats the choice", server: "sips:example.org", selection: "UDP", expected: "TLS" },
			{ tag: "choice in lower case with blanks", server: "example.org", selection: " tcp ", expected: "TCP" },
			{ tag: "transport parameter", server: "example.org;transport=tcp", selection: "Automatic", expected: "TCP" },
			{ tag: "parameter before port", server: "example.org:5061;transport=udp", selection: "Automatic", expected: "UDP" },
			{ tag: "only the first parameter", server: "example.org;transport=sctp;transport=tls", selection: "Automatic", expected: "UDP" },
			{ tag: "port 5061", server: "example.org:5061", selection: "Automatic", expected: "TLS" },
			{ tag: "port 5061 after scheme and user", server: "sip:alice@example.org:5061", selection: "Automatic", expected: "TLS" },
			{ tag: "port 5060", server: "example.org:5060", selection: "Automatic", expected: "UDP" },
			{ tag: "IPv6 with port 5061", server: "[2001:db8::1]:5061", selection: "Automatic", expected: "TLS" },
			{ tag: "IPv6 without port", server: "[2001:db8::1]", selection: "Automatic", expected: "UDP" },
			{ tag: "port after the query", server: "example.org?x=1:5061", selection: "Automatic", expected: "UDP" },
			{ tag: "nothing given", server: undefined, selection: undefined, expected: "UDP" }
		]
	}
	function test_resolveSetupTransport(data) {
		compare(Utils.resolveSetupTransport(data.server, data.selection), data.expected)
	}

	function test_formatSize_data() {
		return [
			{ tag: "absent", size: undefined, expected: "0B" }, { tag: "null", size: null, expected: "0B" },
			{ tag: "0", size: 0, expected: "0B" }, { tag: "1023", size: 1023, expected: "1023B" },
			{ tag: "1024", size: 1024, expected: "1KB" }, { tag: "1536", size: 1536, expected: "1.5KB" },
			{ tag: "1048575", size: 1048575, expected: "1024KB" }, { tag: "1048576", size: 1048576, expected: "1MB" },
			{ tag: "1024^5", size: Math.pow(1024, 5), expected: "1024TB" }, { tag: "negative", size: -5, expected: "-5B" },
			{ tag: "two decimals", size: 1024 * 1.2345, expected: "1.23KB" }
		]
	}
	function test_formatSize(data) {
		compare(Utils.formatSize(data.size), data.expected)
	}

	function test_paths_data() {
		return [
			{ tag: "drive path URL", fn: "getSystemPathFromUri", arg: "file:///C:/Users/a.txt", expected: "/C:/Users/a.txt" },
			{ tag: "server URL", fn: "getSystemPathFromUri", arg: "file://server/share/a.txt", expected: "server/share/a.txt" },
			{ tag: "qrc URL", fn: "getSystemPathFromUri", arg: "qrc:/data/a.svg", expected: "qrc:/data/a.svg" },
			{ tag: "plain path", fn: "getSystemPathFromUri", arg: "/home/a.txt", expected: "/home/a.txt" },
			{ tag: "URL value", fn: "getSystemPathFromUri", arg: Qt.resolvedUrl("file:///tmp/b.txt"), expected: "/tmp/b.txt" },
			{ tag: "escapes decoded", fn: "getSystemPathFromUri", arg: "file:///tmp/100%25%20a%23b.txt", expected: "/tmp/100% a#b.txt" },
			{ tag: "stray percent kept", fn: "getSystemPathFromUri", arg: "file:///tmp/a%zz.txt", expected: "/tmp/a%zz.txt" },
			{ tag: "absolute path", fn: "getUriFromSystemPath", arg: "/home/a.txt", expected: "file:///home/a.txt" },
			{ tag: "already a URL", fn: "getUriFromSystemPath", arg: "file:///home/a.txt", expected: "file:///home/a.txt" }
		]
	}
	function test_paths(data) {
		compare(Utils[data.fn](data.arg), data.expected)
	}

	function test_codepointFromFilename_data() {
		return [
			{ tag: "one code point", name: "1f600.svg", expected: "\ud83d\ude00" },
			{ tag: "no extension", name: "1f600", expected: "\ud83d\ude00" },
			{ tag: "sequence joined by hyphens", name: "1f1eb-1f1f7.svg", expected: "\ud83c\uddeb\ud83c\uddf7" },
			{ tag: "underscores", name: "1f468_200d_1f469.png", expected: "\ud83d\udc68\u200d\ud83d\udc69" },
			{ tag: "only before the first dot", name: "23-20e3.x.svg", expected: "#\u20e3" }
		]
	}
	function test_codepointFromFilename(data) {
		compare(Utils.codepointFromFilename(data.name), data.expected)
	}

	function test_findIndex() {
		compare(Utils.findIndex([1, 2, 3, 2], v => v === 2), 1)
		compare(Utils.findIndex([], v => true), -1)
		compare(Utils.findIndex({ a: 1 }, v => true), -1)
		compare(Utils.findIndex({ length: 2, getAt: i => i * 10 }, v => v === 10), 1)
		const context = { wanted: 3 }
		compare(Utils.findIndex([1, 3], function (v) { return v === this.wanted }, context), 1)
	}

	function test_equalObject_data() {
		return [
			{ tag: "two empty objects", a: {}, b: {}, expected: false },
			{ tag: "same arrays", a: [1, 2], b: [1, 2], expected: true },
			{ tag: "one more property", a: { x: 1 }, b: { x: 1, y: 2 }, expected: false },
			{ tag: "number and text", a: 1, b: "1", expected: true },
			{ tag: "object and null", a: { x: 1 }, b: null, expected: false },
			{ tag: "same values", a: { id: 2, text: "b" }, b: { id: "2", text: "b" }, expected: true },
			{ tag: "different value", a: { id: 2 }, b: { id: 3 }, expected: false }
		]
	}
	function test_equalObject(data) {
		compare(Utils.equalObject(data.a, data.b), data.expected)
	}

	// ---- Focus, hits and scrolling, on a small scene -------------------------

	// Text inputs take Tab focus on every platform's setting.
	Component {
		id: focusScene
		Item {
			width: 300
			height: 300
			property alias outer: outer
			property alias box: box
			property alias b1: b1
			property alias b2: b2
			property alias b3: b3
			property alias after: after
			Item {
				id: outer
				width: 300
				height: 100
				Item {
					id: box
					width: 300
					height: 50
					TextInput { id: b1; width: 10; height: 10; activeFocusOnTab: true }
					TextInput { id: b2; x: 20; width: 10; height: 10; activeFocusOnTab: true }
					TextInput { id: b3; x: 40; width: 10; height: 10; activeFocusOnTab: true }
				}
			}
			TextInput { id: after; y: 200; width: 10; height: 10; activeFocusOnTab: true }
		}
	}

	function test_focusChain() {
		// On the window's own root item: the test case itself is not shown.
		const scene = createTemporaryObject(focusScene, Window.window.contentItem)
		verify(scene)
		verify(Utils.isDescendant(scene.b1, scene.outer))
		verify(!Utils.isDescendant(scene.box, scene.box))
		verify(!Utils.isDescendant(null, scene.box))
		compare(Utils.getFirstFocusableItemInItem(scene.box), scene.b1)
		compare(Utils.getLastFocusableItemInItem(scene.box), scene.b3)
		scene.b3.visible = false
		compare(Utils.getLastFocusableItemInItem(scene.box), scene.b2)
		compare(Utils.getFirstFocusableItemInItem(scene.after), undefined)
		compare(Utils.getLastFocusableItemInItem(scene.after), undefined)
		compare(Utils.getFirstFocusableItemInItem(null), undefined)
	}

	function test_pointIsInItem_data() {
		return [
			{ tag: "left edge", x: 20, y: 5, inside: true }, { tag: "top edge", x: 25, y: 0, inside: true },
			{ tag: "right edge", x: 30, y: 5, inside: false }, { tag: "bottom edge", x: 25, y: 10, inside: false },
			{ tag: "middle", x: 25, y: 5, inside: true }
		]
	}
	function test_pointIsInItem(data) {
		const scene = createTemporaryObject(focusScene, this)
		compare(Utils.pointIsInItem(scene.box, scene.b2, Qt.point(data.x, data.y)), data.inside)
	}

	Component {
		id: scrollScene
		Flickable {
			width: 100
			height: 100
			contentHeight: 1000
			property alias target: target
			Rectangle { id: target; y: 300; width: 10; height: 30 }
		}
	}

	function test_ensureVisibleY_data() {
		return [
			{ tag: "10 above", contentY: 310, expected: 300 },
			{ tag: "reaches 10 below", contentY: 220, expected: 230 },
			{ tag: "visible", contentY: 280, expected: 280 }
		]
	}
	function test_ensureVisibleY(data) {
		const view = createTemporaryObject(scrollScene, this)
		view.contentY = data.contentY
		Utils.ensureVisibleY(view.target, view)
		compare(view.contentY, data.expected)
	}

	Component {
		id: listScene
		Flickable {
			width: 100
			height: 100
			contentHeight: 1100
			property alias list: list
			ListView {
				id: list
				property bool expanded: true
				y: 100
				width: 100
				height: 1000
				interactive: false
				model: 50
				currentIndex: -1
				delegate: Rectangle { required property int index; width: 100; height: 20 }
			}
		}
	}

	function test_updatePosition() {
		const view = createTemporaryObject(listScene, this)
		view.contentY = 50
		Utils.updatePosition(view, view.list)
		compare(view.contentY, 50) // no current entry
		view.list.currentIndex = 10 // at 100 + 200
		Utils.updatePosition(view, view.list)
		compare(view.contentY, 220) // its bottom at the view's bottom
		view.list.currentIndex = 1
		Utils.updatePosition(view, view.list)
		compare(view.contentY, 120) // its top at the view's top
		view.list.expanded = false
		Utils.updatePosition(view, view.list)
		compare(view.contentY, 0)
	}

	// ---- Codec installation, with a window and a codec that record their calls

	Component {
		id: codecScene
		Item {
			property var calls: []
			property int answer: 1
			property QtObject window: QtObject {
				function showConfirmationLambdaPopup(title, text, details, callback) {
					calls.push("confirm " + text + " / " + details)
					callback(answer)
				}
				function showLoadingPopup(text, cancel) { calls.push("loading " + text + " " + cancel) }
				function closeLoadingPopup() { calls.push("close loading") }
				function showInformationPopup(title, text, success) { calls.push("info " + title + ": " + text + " " + success) }
			}
			property QtObject codec: QtObject {
				property string mimeType: "h264"
				property string encoderDescription: "OpenH264"
				signal loaded(bool success)
				signal extractError()
				signal downloadError()
				function downloadAndExtract(isUpdate) { calls.push("download " + isUpdate) }
			}
			function run() {
				Utils.openCodecOnlineInstallerDialog(window, codec, () => calls.push("cancel"),
				                                     () => calls.push("success"), () => calls.push("error"))
			}
		}
	}

	function test_codecDialog_data() {
		const asked = "confirm Codec installation / Download codec H264 (OpenH264) ?"
		const started = [asked, "loading Download in progress… undefined", "download undefined"]
		return [
			{ tag: "rejected", answer: 0, outcome: null, expected: [asked, "cancel"] },
			{ tag: "installed", answer: 1, outcome: c => c.loaded(true),
			  expected: started.concat(["close loading", "info Success: The codec has been successfully installed. true", "success"]) },
			{ tag: "not loaded", answer: 1, outcome: c => c.loaded(false),
			  expected: started.concat(["close loading", "info Error: The codec could not be installed. false", "error"]) },
			{ tag: "download failed", answer: 1, outcome: c => c.downloadError(),
			  expected: started.concat(["close loading", "info Error: The codec could not be downloaded. false", "error"]) },
			{ tag: "not saved", answer: 1, outcome: c => c.extractError(),
			  expected: started.concat(["close loading", "info Error: The codec could not be saved. false", "error"]) }
		]
	}
	function test_codecDialog(data) {
		const scene = createTemporaryObject(codecScene, this)
		scene.answer = data.answer
		scene.run()
		if (data.outcome)
			data.outcome(scene.codec)
		compare(scene.calls, data.expected)
	}

	// A second run on the same codec reports once: the first run let go of its handlers.
	function test_codecDialogRunTwice() {
		const scene = createTemporaryObject(codecScene, this)
		scene.run()
		scene.codec.downloadError()
		scene.run()
		scene.codec.loaded(true)
		compare(scene.calls.filter(c => c === "success" || c === "error"), ["error", "success"])
	}
}
