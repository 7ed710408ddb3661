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
