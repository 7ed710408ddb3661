import QtQuick
import QtTest
import Vantrope

// The welcome slides: what each slide shows, the two ways out through one signal,
// and a jump straight to the last slide by its dot.
TestCase {
	id: testCase
	name: "WelcomePage"
	when: windowShown
	visible: true
	width: 1280
	height: 800

	Component {
		id: pageComponent
		WelcomePage {
			width: testCase.width
			height: testCase.height
		}
	}
	SignalSpy { id: started; signalName: "startButtonPressed" }

	function make() {
		const page = createTemporaryObject(pageComponent, testCase)
		verify(page)
		waitForRendering(page)
		started.clear()
		started.target = page
		return page
	}
	function find(page, name) {
		const item = findChild(page, name)
		verify(item, name)
		return item
	}

	// Down to the window's minimum width the title row gives way (margin, then size) and the
	// slides' margin too: nothing leaves the page or runs into the skip button.
	function test_fitsTheWidth_data() {
		return [{ tag: "1280", width: 1280 }, { tag: "1020", width: 1020 }]
	}
	function test_fitsTheWidth(data) {
		// Opened in a window of that width: the page's margins follow the window's width.
		const window = testCase.Window.window
		const before = window.width
		window.width = data.width
		testCase.width = data.width
		const page = make()
		const right = item => item.mapToItem(page, item.width, 0).x
		const skip = find(page, "skipButton")
		tryVerify(() => right(skip) <= data.width, 5000, "skip button inside")
		verify(right(find(page, "aboutButton")) <= data.width, "about button inside")
		verify(right(find(page, "welcomeSubtitle")) <= skip.mapToItem(page, 0, 0).x, "subtitle before skip")
		verify(right(find(page, "welcomeTitle")) <= find(page, "welcomeSubtitle").mapToItem(page, 0, 0).x, "title before subtitle")
		const texts = []
		const collect = item => {
			if (item.objectName === "slideText" && item.visible)
				texts.push(item)
			for (let i = 0; i < item.children.length; ++i)
				collect(item.children[i])
		}
		collect(find(page, "welcomeCarousel"))
		compare(texts.length, 1) // the slide on show
		const written = texts[0].mapToItem(page, texts[0].contentWidth, 0).x
		verify(written <= data.width, "slide text inside: " + written)
		window.width = before
		testCase.width = 1280
	}

	function test_slides_data() {
		return [
			{ tag: "first", clicks: 0, image: AppIcons.welcomeVantropeLogo, skip: true, button: "Next" },
			{ tag: "second", clicks: 1, image: AppIcons.welcomeLock, skip: true, button: "Next" },
			{ tag: "last", clicks: 2, image: AppIcons.welcomeOpenSource, skip: false, button: "Start" }
		]
	}
	function test_slides(data) {
		const page = make()
		const next = find(page, "nextButton")
		for (let i = 0; i < data.clicks; ++i)
			mouseClick(next)
		const carousel = find(page, "welcomeCarousel")
		tryCompare(carousel, "currentIndex", data.clicks)
		compare(find(page, "carouselImage").source.toString(), data.image)
		compare(find(page, "skipButton").visible, data.skip)
		compare(next.text, data.button)
		compare(started.count, 0)
	}

	function test_startOnTheLastSlideOnly() {
		const page = make()
		const next = find(page, "nextButton")
		mouseClick(next)
		mouseClick(next)
		tryCompare(find(page, "welcomeCarousel"), "currentIndex", 2)
		compare(started.count, 0)
		mouseClick(next)
		compare(started.count, 1)
		compare(find(page, "welcomeCarousel").currentIndex, 2)
	}

	function test_skip() {
		const page = make()
		mouseClick(find(page, "skipButton"))
		compare(started.count, 1)
	}

	function test_lastDotGoesStraightToTheEnd() {
		const page = make()
		const carousel = find(page, "welcomeCarousel")
		carousel.goToSlide(2)
		tryCompare(carousel, "currentIndex", 2)
		verify(!find(page, "skipButton").visible)
		compare(find(page, "nextButton").text, "Start")
		carousel.goToSlide(0)
		tryCompare(find(page, "skipButton"), "visible", true)
	}

	function test_titles() {
		const page = make()
		compare(find(page, "welcomeSubtitle").text, "on Orvia")
		compare(findChild(page, "slideTitle").text, "Orvia")
	}
}
