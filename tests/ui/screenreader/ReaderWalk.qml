import QtQuick
import OrviaTest

// The screen reader's walk for a test: the objects it finds shown, read again until one of
// them is the one awaited, for 30 seconds at most.
QtObject {
	required property var testCase

	function describe(node) {
		return node.role + " \"" + node.name + "\" " + JSON.stringify(node.actions)
	}
	// The shown objects once one passes `found`, else the test fails with what was shown.
	function shownWhen(found, what) {
		const deadline = Date.now() + 30000
		for (;;) {
			const tree = ScreenReader.walk()
			testCase.verify(tree.length > 0, "the screen reader's walk")
			const shown = tree.filter(node => node.showing)
			if (shown.some(found))
				return shown
			if (Date.now() > deadline)
				testCase.fail(what + " not shown in:\n" + shown.map(describe).join("\n"))
			testCase.wait(50)
		}
	}
}
