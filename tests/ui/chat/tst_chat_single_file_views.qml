import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The larger views of a message's one file: a still picture from its thumbnail, an animation
// played from the file, a video as a dark panel; a left press opens the file, once.
TestCase {
	id: testCase
	name: "ChatSingleFileViews"
	when: windowShown
	visible: true
	width: 400
	height: 400

	// Two frames of one pixel, red then blue, looping.
	readonly property string animatedGif: "474946383961010001008000" + "00ff00000000ff"
		+ "21ff0b4e45545343415045322e3003010000" + "00"
		+ "21f904000a0000002c0000000001000100000202440100"
		+ "21f904000a0000002c00000000010001000002024c0100" + "3b"

	Component { id: imageComponent; ImageFileView { width: 300; height: 300; cache: false } }
	Component { id: animatedComponent; AnimatedImageFileView { width: 100; height: 100; cache: false } }
	Component { id: videoComponent; VideoFileView { width: 285; height: 285 } }
	Component { id: spyComponent; SignalSpy { signalName: "lOpenFile" } }

	function opened(view) {
		return createTemporaryObject(spyComponent, testCase, { target: view.contentGui.core })
	}

	function test_stillPictureFromItsThumbnail() {
		const path = TestChats.writePhoto("single.jpg", 900, 600, 0)
		const view = createTemporaryObject(imageComponent, testCase, { contentGui: TestChats.fileContent(path) })
		compare(String(view.source), "image://thumbnail/" + path)
		tryCompare(view, "status", Image.Ready, 10000)
		// The bounded thumbnail, not the 900 x 600 file.
		compare(view.implicitWidth, 285)
		compare(view.implicitHeight, 190)
		const spy = opened(view)
		mouseClick(view, 150, 150)
		compare(spy.count, 1)
	}

	function test_animationPlaysFromTheFile() {
		const path = TestChats.writeHex("moving.gif", animatedGif)
		const view = createTemporaryObject(animatedComponent, testCase, { contentGui: TestChats.fileContent(path) })
		compare(String(view.source), "file:/" + path)
		tryCompare(view, "status", Image.Ready, 10000)
		compare(view.frameCount, 2)
		verify(view.playing)
		const spy = opened(view)
		mouseClick(view, 50, 50)
		compare(spy.count, 1)

		const still = TestChats.writePhoto("still.jpg", 10, 10, 0)
		const none = createTemporaryObject(animatedComponent, testCase, { contentGui: TestChats.fileContent(still) })
		compare(String(none.source), "")
	}

	function test_videoOpensOnALeftPressOnly() {
		const path = TestChats.writeFile("clip.mp4", 4096)
		const view = createTemporaryObject(videoComponent, testCase, { contentGui: TestChats.fileContent(path) })
		const spy = opened(view)
		mouseClick(view, 100, 100, Qt.RightButton)
		compare(spy.count, 0)
		mouseClick(view, 100, 100, Qt.LeftButton)
		compare(spy.count, 1)
	}

	function test_withoutContentNothingShows() {
		compare(String(createTemporaryObject(imageComponent, testCase).source), "")
		compare(String(createTemporaryObject(animatedComponent, testCase).source), "")
	}
}
