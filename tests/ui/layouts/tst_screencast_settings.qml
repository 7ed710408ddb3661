import QtQuick
import QtTest
import Vantrope

// The screen-sharing form without a call: the Xvfb screen and the windows are listed with their
// previews, screen labels count from one, and a pick is cleared when its tab is left.
TestCase {
	id: testCase
	name: "ScreencastSettings"
	when: windowShown
	visible: true
	width: 420
	height: 700

	Component {
		id: formComponent
		ScreencastSettings {
			width: 393
		}
	}
	// A titled window of our own, for the window list.
	Component {
		id: windowComponent
		Window {
			title: "Quarterly figures ((a window title long enough to be elided on one line))"
			width: 320
			height: 200
			visible: true
			color: "darkorange"
		}
	}

	function part(item, name) {
		const found = findChild(item, name)
		verify(found, name)
		return found
	}

	function test_listsAndPicks() {
		const window = createTemporaryObject(windowComponent, testCase)
		const form = createTemporaryObject(formComponent, testCase)
		const screens = part(form, "screensLayout")
		const button = part(form, "shareButton")
		compare(button.visible, false, "no conference: no button")
		tryVerify(() => screens.count >= 1 && screens.itemAtIndex(0) !== null)
		const first = screens.itemAtIndex(0)
		compare(part(first, "previewLabel").text, "Screen 1")
		compare(String(part(first, "previewImage").source), "image://screen/0")
		tryCompare(part(first, "previewImage"), "status", Image.Ready)
		compare(first.selected, false)

		// A click without a call records nothing: there is no descriptor to write.
		mouseClick(first)
		compare(screens.currentIndex, 0)
		compare(first.selected, false)

		// The window tab: the screen pick is cleared, our window is there with its title.
		part(form, "screencastTabs").currentIndex = 1
		compare(screens.currentIndex, -1)
		const windows = part(form, "windowsLayout")
		compare(windows.currentIndex, -1)
		tryVerify(() => {
			for (let i = 0; i < windows.count; ++i) {
				const cell = windows.itemAtIndex(i)
				if (cell && findChild(cell, "previewLabel").text === window.title)
					return true
			}
			return false
		}, 5000, "our window is listed")
		let ours = null
		for (let i = 0; i < windows.count; ++i) {
			const label = findChild(windows.itemAtIndex(i), "previewLabel")
			if (label.text === window.title)
				ours = findChild(windows.itemAtIndex(i), "windowPreview" + i)
		}
		verify(ours)
		verify(String(part(ours, "previewImage").source).startsWith("image://window/"))
		compare(part(ours, "previewLabel").lineCount, 1)
		verify(part(ours, "previewLabel").truncated, "the long title is elided")
	}
}
