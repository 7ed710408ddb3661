import QtQuick
import QtTest
import Vantrope

// The window base's popups: toasts stacked from the bottom up and closed in
// any order, questions with their button order and answers, and one loading
// popup however often it is asked for.
TestCase {
	id: testCase
	name: "WindowPopups"
	when: windowShown

	Component {
		id: windowComponent
		AbstractWindow {
			visible: true
			width: 900
			height: 700
		}
	}
	function make() {
		const window = createTemporaryObject(windowComponent, testCase)
		verify(window)
		window.requestActivate()
		tryVerify(() => window.active)
		return window
	}
	function toasts(window) {
		return window.popupLayout.popupList
	}

	function test_toastsStack() {
		const window = make()
		window.showInformationPopup("One", "first")
		window.showInformationPopup("Two", "second", false)
		window.showInformationPopup("Three", "third")
		const list = toasts(window)
		compare(list.length, 3)
		compare(list[0].isSuccess, true)
		compare(list[1].isSuccess, false)
		tryVerify(() => list[0].y > list[1].y && list[1].y > list[2].y)
		// The toast keeps its own margin inside the bottom edge.
		const bottom = list[0].y + list[0].height
		verify(bottom <= window.height && bottom >= window.height - 20)
		const middle = list[1]
		const thirdY = list[2].y
		middle.close()
		tryCompare(window.popupLayout, "popupCount", 2)
		const rest = toasts(window)
		compare(rest[1].index, 1)
		compare(rest[1].y, thirdY + middle.height + 15)
		// The lowest goes: the other moves down to the bottom.
		rest[0].close()
		tryCompare(window.popupLayout, "popupCount", 1)
		compare(toasts(window)[0].y + toasts(window)[0].height, bottom)
	}

	function test_question_data() {
		return [
			{ tag: "no title: first confirms", title: "", width: 278, first: 1, second: 0 },
			{ tag: "title: second confirms", title: "Unsaved changes", width: 637, first: 0, second: 1 }
		]
	}
	function test_question(data) {
		const window = make()
		window.showInformationPopup("Toast", "stays")
		for (const button of ["dialogFirstButton", "dialogSecondButton"]) {
			let answers = []
			window.showConfirmationLambdaPopup(data.title, "Leave?", "", value => answers.push(value))
			let first = null
			let second = null
			tryVerify(() => (first = findChild(window.popupLayout, "dialogFirstButton")) !== null && first.visible)
			second = findChild(window.popupLayout, "dialogSecondButton")
			tryVerify(() => first.mapToItem(null, first.width, 0).x <= second.mapToItem(null, 0, 0).x)
			mouseClick(button === "dialogFirstButton" ? first : second)
			compare(answers, [button === "dialogFirstButton" ? data.first : data.second])
		}
		// A question leaves the toasts where they are.
		compare(window.popupLayout.popupCount, 1)
	}

	function test_loadingPopup() {
		const window = make()
		window.closeLoadingPopup()
		window.showLoadingPopup("First")
		window.showLoadingPopup("Second")
		const popup = window.loadingPopup.item
		verify(popup)
		tryCompare(popup, "opened", true)
		compare(popup.text, "Second")
		compare(popup.cancelButtonVisible, false)
		window.closeLoadingPopup()
		tryCompare(popup, "visible", false)
		verify(window.loadingPopup.item === popup)
	}
}
