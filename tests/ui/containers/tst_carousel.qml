import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// Slides change through goToSlide and the dots; the incoming slide fades and
// glides in from the side it comes from; the pill follows the current dot.
TestCase {
	id: testCase
	name: "Carousel"
	when: windowShown
	// A test case is hidden by default: the controls under test must be shown to take the pointer.
	visible: true
	width: 400
	height: 300

	Component {
		id: carousel
		Carousel {
			itemsCount: 3
			itemsList: [
				Rectangle { implicitWidth: 300; implicitHeight: 100; color: "red" },
				Rectangle { implicitWidth: 300; implicitHeight: 100; color: "green" },
				Rectangle { implicitWidth: 300; implicitHeight: 100; color: "blue" }
			]
		}
	}
	Component {
		id: repeaterCarousel
		Carousel {
			id: made
			itemsCount: slides.count
			itemsList: [
				Repeater {
					id: slides
					model: ["one", "two"]
					Text { required property string modelData; text: modelData }
				}
			]
		}
	}
	Component {
		id: emptyCarousel
		Carousel { itemsCount: 0; itemsList: [] }
	}

	function make(component) {
		const made = createTemporaryObject(component || carousel, testCase)
		verify(made)
		waitForRendering(made)
		return made
	}
	function indicator(made) {
		return made.children[1].children[0]
	}
	function dots(made) {
		const row = made.children[1].children[1]
		for (let i = 0; i < row.children.length; ++i)
			if (row.children[i].count !== undefined)
				return row.children[i]
		return null
	}
	function slide(made, index) {
		return made.itemsList[index]
	}

	function test_startsOnTheFirstDot() {
		const made = make()
		compare(made.currentIndex, 0)
		verify(slide(made, 0).visible)
		verify(made.currentItem)
		// Centred on the dot: it overhangs the 8 px dot by 2.5 px each side.
		tryCompare(indicator(made), "x", made.currentItem.x - (Utils.getSizeWithScreenRatio(13) - made.currentItem.width) / 2)
		compare(made.currentItem.width, Utils.getSizeWithScreenRatio(8))
		compare(made.implicitHeight, 100 + Utils.getSizeWithScreenRatio(61))
	}

	// Either way the incoming slide fades in and ends in its place.
	function test_direction_data() {
		return [
			{ tag: "2 to 0", from: 2, to: 0 },
			{ tag: "0 to 2", from: 0, to: 2 }
		]
	}
	function test_direction(data) {
		const made = make()
		made.goToSlide(data.from)
		const target = slide(made, data.to)
		tryCompare(target, "opacity", 1, 1000)
		tryCompare(slide(made, data.from), "x", 0, 1000)
		made.goToSlide(data.to)
		compare(made.currentIndex, data.to)
		verify(!slide(made, data.from).visible)
		verify(target.opacity < 0.5)
		// The glide runs on the render thread, which writes x back only at its end.
		tryCompare(target, "opacity", 1, 1000)
		tryCompare(target, "x", 0, 1000)
		tryCompare(indicator(made), "x", made.currentItem.x - (indicator(made).width - made.currentItem.width) / 2, 500)
	}

	// The dot of the shown slide changes nothing; a dot click shows its slide.
	function test_dots() {
		const made = make()
		const row = dots(made)
		compare(row.count, 3)
		tryCompare(slide(made, 0), "opacity", 1, 1000)
		mouseClick(row.itemAt(0))
		compare(made.currentIndex, 0)
		compare(slide(made, 0).opacity, 1)
		compare(slide(made, 0).x, 0)
		mouseClick(row.itemAt(1))
		compare(made.currentIndex, 1)
		verify(slide(made, 1).visible)
		verify(slide(made, 1).opacity < 0.5)
	}

	function test_repeaterSlides() {
		const made = make(repeaterCarousel)
		compare(dots(made).count, 2)
		made.goToSlide(1)
		compare(made.currentIndex, 1)
	}

	function test_noSlideAtTheIndex_data() {
		return [{ tag: "negative", index: -1 }, { tag: "past the end", index: 3 }]
	}
	function test_noSlideAtTheIndex(data) {
		const made = make()
		made.goToSlide(data.index)
		compare(made.currentItem, null)
		tryCompare(indicator(made), "x", 0, 500)
	}

	function test_empty() {
		const made = make(emptyCarousel)
		compare(dots(made).count, 0)
		compare(made.currentItem, null)
		compare(indicator(made).x, 0)
		verify(indicator(made).visible)
	}
}
