import QtQuick
import OrviaTest

// The screen reader's walk for a test: the objects the pages show (on the screen, or scrolled off
// it), read again until one on the screen is the one awaited, for 30 seconds at most; what it finds
// wrong in them; and its Press.
QtObject {
	required property var testCase

	// Roles of what one acts on, each of which needs a name; of those, what one types into.
	readonly property var controls: ["push button", "toggle button", "check box", "radio button", "combo box",
	                                 "page tab", "list item", "menu item", "slider", "spin button", "link",
	                                 "text", "password text", "entry"]
	readonly property var fields: ["text", "password text", "entry"]

	function describe(node) {
		return node.role + " \"" + node.name + "\" " + (node.description ? "(" + node.description + ") " : "")
		       + JSON.stringify(node.actions)
	}
	// What is awaited or pressed: {role, name}, or {role, part} for a name that holds `part`.
	function matches(node, wanted) {
		return node.role === wanted.role && (wanted.name !== undefined ? node.name === wanted.name
		                                                                : node.name.includes(wanted.part))
	}
	// The objects shown once one on the screen passes `found`, else the test fails with what was
	// shown.
	function shownWhen(found, what) {
		return shownUntil(shown => shown.some(node => node.showing && found(node)), what)
	}
	function shownUntil(done, what) {
		const deadline = Date.now() + 30000
		for (;;) {
			const tree = ScreenReader.walk()
			testCase.verify(tree.length > 0, "the screen reader's walk")
			const shown = tree.filter(node => node.visible)
			if (done(shown))
				return shown
			if (Date.now() > deadline)
				testCase.fail(what + " not shown in:\n"
				              + shown.map(node => describe(node) + (node.showing ? "" : " (off the screen)")).join("\n"))
			testCase.wait(50)
		}
	}
	function shownWith(wanted) {
		return shownWhen(node => matches(node, wanted), JSON.stringify(wanted))
	}
	// What a screen reader reads an object by. Qt 6.4 gives a password field no name, and its
	// placeholder as its description: that is its label.
	function spokenName(node) {
		return node.role === "password text" ? node.description : node.name
	}
	// Everything shown that one acts on has a name, and offers more than SetFocus where a click acts
	// on it (a button, a tab, a row, a box that opens its list); what one types into, and a list one
	// moves into for its rows, need only focus. Press is offered once.
	function faults(shown) {
		// What a menu button reads as when nothing names its menu.
		const untitled = [qsTranslate("PopupButton", "open_popup_panel_accessible_name").arg(""),
		                  qsTranslate("PopupButton", "close_popup_panel_accessible_name").arg("")]
		const found = []
		for (const node of shown) {
			const acts = node.actions.filter(action => action !== "SetFocus")
			if (controls.includes(node.role) && (spokenName(node).trim().length === 0 || untitled.includes(node.name)))
				found.push("unnamed " + describe(node))
			else if (!fields.includes(node.role) && !["label", "list"].includes(node.role) && acts.length === 0
			         && (controls.includes(node.role) || node.actions.includes("SetFocus")))
				found.push("nothing to press on " + describe(node))
			else if (node.actions.filter(action => action === "Press").length > 1)
				found.push("Press twice on " + describe(node))
		}
		return found
	}
	function press(shown, wanted) {
		// Rows of a list may share a name; two controls of one name at once on the screen are a page
		// coming in over another that has one too: the one pressed is the one left once the other
		// has gone.
		const onScreen = nodes => nodes.filter(node => node.showing && matches(node, wanted)).length
		if (wanted.role !== "list item" && onScreen(shown) > 1)
			shown = shownUntil(nodes => onScreen(nodes) === 1, "one " + JSON.stringify(wanted))
		const node = shown.find(node => node.showing && matches(node, wanted))
		testCase.verify(node, JSON.stringify(wanted))
		ScreenReader.press(node.role, node.name, node.at)
		testCase.tryVerify(() => ScreenReader.pressed(node.name) !== undefined, 10000, node.name)
		testCase.verify(ScreenReader.pressed(node.name), "Press on " + describe(node))
	}
	// From what `shown` holds, each step presses what the one before showed (after its `before`,
	// what the user does other than press), and is checked once `shows` is there. The objects
	// shown after the last step.
	function follow(shown, steps) {
		for (const step of steps) {
			if (step.before) {
				step.before()
				shown = shownWith(step.press)
			}
			press(shown, step.press)
			shown = shownWith(step.shows)
			const found = faults(shown)
			testCase.verify(found.length === 0, "after " + JSON.stringify(step.press) + ":\n" + found.join("\n"))
		}
		return shown
	}
}
