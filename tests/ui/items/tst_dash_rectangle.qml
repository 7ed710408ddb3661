import QtQuick
import QtQuick.Window
import QtTest
import Vantrope

// The dotted frame's line follows the style's scale factor through the application's screen ratio.
TestCase {
	name: "DashRectangle"
	when: windowShown

	Component {
		id: frame
		DashRectangle {
			width: 80
			height: 60
			radius: 8
			color: "#0A67FF"
		}
	}

	function cleanup() {
		DefaultStyle.dp = 1.0
	}

	// Rows of the frame's top line that are painted, at a column where a dot lies.
	function lineRows(item) {
		const image = grabImage(item)
		let best = 0
		for (let x = 10; x < 70; ++x) {
			let rows = 0
			while (rows < 20 && image.pixel(x, rows).r < 0.5) // the frame's blue on the window's white
				++rows
			best = Math.max(best, rows)
		}
		return best
	}

	function test_lineWidth_data() {
		// The line is centred on the item's edge: half of it lies inside.
		return [{ tag: "ratio 1", ratio: 1.0, rows: 2 }, { tag: "ratio 1.5", ratio: 1.5, rows: 3 }]
	}
	function test_lineWidth(data) {
		DefaultStyle.dp = data.ratio
		const item = createTemporaryObject(frame, Window.window.contentItem)
		waitForRendering(item)
		compare(lineRows(item), data.rows)
	}

	function test_sameValueIsNoChange() {
		const item = createTemporaryObject(frame, this)
		const spy = createTemporaryObject(signalSpy, this, { target: item, signalName: "colorChanged" })
		item.color = "#0A67FF"
		compare(spy.count, 0)
		item.color = "red"
		compare(spy.count, 1)
	}

	Component {
		id: signalSpy
		SignalSpy {}
	}
}
