import QtQuick
import QtQuick.Layouts
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// Rounded pane, gradient-framed rectangle, separator line and the default scrolling area.
TestCase {
	id: testCase
	name: "Panes"
	when: windowShown
	visible: true
	width: 400
	height: 400

	Component {
		id: paneComponent
		RoundedPane {
			contentItem: Item { implicitWidth: 100; implicitHeight: 40 }
		}
	}

	function test_pane_data() {
		return [
			{ tag: "defaults", properties: {}, size: [120, 60] },
			{ tag: "two sides", properties: { leftPadding: 16, topPadding: 13 }, size: [126, 63] },
			{ tag: "colour", properties: { backgroundColor: DefaultStyle.main2_100 }, size: [120, 60] }
		]
	}
	function test_pane(data) {
		const pane = createTemporaryObject(paneComponent, testCase, data.properties)
		compare([pane.implicitWidth, pane.implicitHeight], data.size)
		compare(pane.background.radius, Utils.getSizeWithScreenRatio(15))
		verify(Qt.colorEqual(pane.background.color, data.properties.backgroundColor || DefaultStyle.surface))
	}

	Component { id: gradientComponent; GradientRectangle { width: 200; height: 100 } }
	Component {
		id: insideGradient
		Gradient {
			GradientStop { position: 0; color: "red" }
			GradientStop { position: 1; color: "blue" }
		}
	}

	// What is drawn: the border strip from the left colour to the right one, the inside in its colour.
	function test_gradientRectangle() {
		const framed = createTemporaryObject(gradientComponent, testCase, { color: "#00ff00" })
		waitForRendering(framed)
		const fill = framed.children[0].children[0]
		compare([fill.width, fill.height], [198, 98])
		compare(fill.radius, 0)
		const shot = grabImage(framed)
		verify(Qt.colorEqual(shot.pixel(100, 50), "#00ff00"))
		verify(Qt.colorEqual(shot.pixel(0, 50), DefaultStyle.surface), "left edge " + shot.pixel(0, 50))
		verify(Qt.colorEqual(shot.pixel(199, 50), DefaultStyle.grey_100), "right edge " + shot.pixel(199, 50))
	}

	function test_gradientRectangleOptions() {
		const framed = createTemporaryObject(gradientComponent, testCase, { radius: 15, borderWidth: 0 })
		framed.gradient = insideGradient.createObject(framed)
		const fill = framed.children[0].children[0]
		compare(fill.radius, 15)
		compare(framed.children[0].radius, 15)
		compare(fill.width, 200)
		waitForRendering(framed)
		const shot = grabImage(framed)
		verify(shot.pixel(100, 2).r > 0.8)
		verify(shot.pixel(100, 97).b > 0.8)
	}

	Component {
		id: barInLayout
		ColumnLayout {
			width: 300
			HorizontalBar {}
		}
	}
	function test_horizontalBar() {
		const layout = createTemporaryObject(barInLayout, testCase)
		const bar = layout.children[0]
		compare(bar.width, 300)
		compare(bar.height, 1)
		verify(Qt.colorEqual(bar.color, DefaultStyle.main2_500_main))
	}

	Component {
		id: flickComponent
		Item {
			width: 300
			height: 200
			property alias area: area
			Flickable {
				id: area
				height: 200
				Column { Rectangle { width: 300; height: 500; color: "grey" } }
			}
		}
	}
	// The range is the extent of the content, vertically only; nothing outside is drawn.
	function test_flickable() {
		const holder = createTemporaryObject(flickComponent, testCase)
		const area = holder.area
		compare(area.width, 300)
		compare(area.contentHeight, 500)
		verify(area.clip)
		compare(area.flickableDirection, Flickable.VerticalFlick)
		waitForRendering(area)
		mouseDrag(area, 150, 150, -100, -120)
		compare(area.contentX, 0)
		tryVerify(() => area.contentY > 0)
		area.contentY = 1000
		area.returnToBounds()
		tryCompare(area, "contentY", 300)
	}
}
