import QtQuick
import QtTest
import Vantrope

// The recolourable picture: which colour it shows, its sizes, its loading
// state and its shadow, read from what is drawn.
TestCase {
	id: testCase
	name: "EffectImage"
	when: windowShown
	visible: true
	width: 300
	height: 300

	Component {
		id: imageComponent
		EffectImage {
			width: 40
			height: 40
			imageSource: AppIcons.recordFill
		}
	}
	Rectangle {
		id: backdrop
		anchors.fill: parent
		color: "white"
		z: -1
	}

	function make(properties) {
		const made = createTemporaryObject(imageComponent, testCase, properties || {})
		verify(made)
		tryVerify(() => made.isImageReady, 5000)
		// The picture's frame may be drawn already: ask for the next rather than wait out the time-out.
		made.Window.window.update()
		verify(waitForRendering(made))
		return made
	}
	function centre(made) {
		const grabbed = grabImage(made)
		return grabbed.pixel(made.width / 2, made.height / 2)
	}

	// The recolouring rule: [colour given, useColor forced] -> useColor, silhouette colour (or own colours).
	function test_colourRule_data() {
		return [
			{ tag: "no colour", properties: {}, useColor: false, drawn: null },
			{ tag: "null", properties: { colorizationColor: null }, useColor: false, drawn: null },
			{ tag: "colour", properties: { colorizationColor: "#ff0000" }, useColor: true, drawn: "#ff0000" },
			{ tag: "empty string", properties: { colorizationColor: "" }, useColor: true, drawn: "#000000" },
			{ tag: "forced on without colour", properties: { useColor: true }, useColor: true, drawn: "#000000" },
			{ tag: "forced off with colour", properties: { colorizationColor: "#00ff00", useColor: false }, useColor: false, drawn: null }
		]
	}
	function test_colourRule(data) {
		const made = make(data.properties)
		compare(made.useColor, data.useColor)
		compare(made.children[0].visible, !data.useColor)
		const pixel = centre(made)
		if (data.drawn)
			verify(Qt.colorEqual(pixel, data.drawn), "drawn " + pixel)
		else
			// The icon's own colour: black, never the colour given.
			verify(Qt.colorEqual(pixel, "#000000"), "drawn " + pixel)
	}

	// A multicoloured picture becomes one flat silhouette; changing the colour recolours at once.
	function test_recolour() {
		const made = make({ imageSource: "image://internal/orvia_logo.png", colorizationColor: "#0000ff" })
		verify(Qt.colorEqual(centre(made), "#0000ff"))
		const ring = grabImage(made).pixel(made.width / 2 + 12, made.height / 2)
		verify(Qt.colorEqual(ring, "#0000ff"), "ring " + ring)
		made.colorizationColor = DefaultStyle.danger_500_main
		waitForRendering(made)
		verify(Qt.colorEqual(centre(made), DefaultStyle.danger_500_main))
		made.colorizationColor = undefined
		waitForRendering(made)
		verify(Qt.colorEqual(centre(made), "#ffffff"))
	}

	function test_sizes() {
		const made = make({ imageWidth: 16, imageHeight: 16 })
		const picture = made.children[0]
		compare(picture.width, 16)
		compare(picture.sourceSize.width, 16)
		compare(picture.x, 12)
		compare(picture.y, 12)
		made.imageWidth = 23.7
		compare(picture.sourceSize.width, 23)
	}

	function test_loading() {
		const made = createTemporaryObject(imageComponent, testCase, { imageSource: "" })
		const spy = createTemporaryObject(spyComponent, testCase, { target: made, signalName: "statusChanged" })
		made.imageSource = AppIcons.phone
		tryVerify(() => made.isImageReady, 5000)
		verify(spy.count > 0)
		compare(made.status, Image.Ready)
		ignoreWarning(/Cannot open: qrc:\/no\/such\/picture.png/)
		made.imageSource = "qrc:/no/such/picture.png"
		tryCompare(made, "status", Image.Error, 5000)
		verify(!made.isImageReady)
	}
	Component { id: spyComponent; SignalSpy {} }

	// A new source loads while the picture shown stays, and shows once ready: a circle, then a square.
	// At a size no other test asks for, so the square is not in the cache and loads in the background.
	// Kept, the picture shown takes the square from the cache once it has loaded aside: it never goes
	// back to loading, so a picture is drawn throughout. The item's status tells of the load aside
	// meanwhile: the picture shown is watched itself.
	function test_pictureKeptWhileTheNextLoads_data() {
		return [
			{ tag: "kept", retain: true, size: 61, shownLoads: false },
			{ tag: "plain loading", retain: false, size: 59, shownLoads: true }
		]
	}
	function test_pictureKeptWhileTheNextLoads(data) {
		const made = make({ width: data.size, height: data.size, colorizationColor: "#ff0000",
		                    retainWhileLoading: data.retain })
		const picture = made.children[0]
		const shownStates = createTemporaryObject(spyComponent, testCase, { target: picture, signalName: "statusChanged" })
		// Inside the square's corner, outside the circle.
		const corner = Math.floor(data.size * 48 / 256)
		made.imageSource = AppIcons.stopFill
		compare(made.status, Image.Loading)
		verify(!made.isImageReady)
		// Drawn before the load can answer: its reply comes through the event loop.
		const during = grabImage(made)
		if (data.retain) {
			verify(Qt.colorEqual(during.pixel(made.width / 2, made.height / 2), "#ff0000"), "the circle stays")
			verify(Qt.colorEqual(during.pixel(corner, corner), "#ffffff"), "not yet the square")
		} else {
			verify(Qt.colorEqual(during.pixel(made.width / 2, made.height / 2), "#ffffff"), "nothing while it loads")
		}
		// Drawn as the load aside tells it is ready, right after the picture shown took the square:
		// before any event could answer a load of that picture's own.
		let taken = null
		if (data.retain) {
			const aside = made.children[2].item
			verify(aside)
			aside.statusChanged.connect(() => {
				if (aside.status === Image.Ready && String(picture.source) === String(AppIcons.stopFill))
					taken = grabImage(made)
			})
		}
		tryVerify(() => made.isImageReady, 5000)
		compare(made.status, Image.Ready)
		compare(String(picture.source), String(AppIcons.stopFill))
		if (data.retain) {
			verify(taken, "drawn as the square was taken")
			// The silhouette takes the picture's new texture at its next frame: the circle or the square.
			verify(Qt.colorEqual(taken.pixel(made.width / 2, made.height / 2), "#ff0000"), "a picture as the square is taken")
		}
		compare(shownStates.signalArguments.some(args => args[0] === Image.Loading), data.shownLoads)
		made.Window.window.update()
		verify(waitForRendering(made))
		verify(Qt.colorEqual(grabImage(made).pixel(corner, corner), "#ff0000"), "the square")
	}

	// The shadow: a sharp black copy of the shape beneath the picture, only while enabled.
	function test_shadow() {
		const made = make({ colorizationColor: "#ffffff" })
		const shadow = made.children[1]
		verify(!shadow.active)
		made.shadowEnabled = true
		verify(shadow.active)
		compare(shadow.item.shadowOpacity, 0.7)
		compare(shadow.item.shadowBlur, 0)
		compare(shadow.z, made.z - 1)
		made.shadowEnabled = false
		verify(!shadow.active)
	}

	// Nothing is asked for before the picture has a size, then it is asked for at that size: a
	// request at no size would render the whole picture.
	function test_withoutSize() {
		const made = createTemporaryObject(imageComponent, testCase, { width: 0, height: 0 })
		const picture = made.children[0]
		compare(picture.width, 0)
		compare(made.implicitWidth, 0)
		compare(made.status, Image.Null)
		made.width = 30
		compare(made.status, Image.Null)
		made.height = 20
		tryVerify(() => made.isImageReady, 5000)
		compare(picture.sourceSize, Qt.size(30, 20))
	}
}
