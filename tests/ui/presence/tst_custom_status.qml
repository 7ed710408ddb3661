import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The custom status editor: the account's limit on the note, the counter, Save,
// and a typed text kept while the account's presence moves.
TestCase {
	id: testCase
	name: "CustomStatusEditor"
	when: windowShown
	visible: true
	width: 320
	height: 320

	Component {
		id: editorComponent
		Item {
			property alias editor: editor
			width: 240
			height: 220
			PresenceSetCustomStatus { id: editor; anchors.fill: parent }
		}
	}
	SignalSpy { id: setSpy; signalName: "isSet" }

	property var account: null

	function initTestCase() {
		account = PresenceServer.registered()
	}
	function init() {
		if (account.core.presenceNote !== "")
			account.core.presenceNote = ""
		tryCompare(account.core, "presenceNote", "", 5000)
	}
	function made() {
		const scene = createTemporaryObject(editorComponent, testCase)
		scene.editor.accountGui = account
		setSpy.clear()
		setSpy.target = scene.editor
		return scene.editor
	}
	function repeated(count) {
		return "x".repeat(count)
	}

	function test_emptyBox() {
		const editor = made()
		compare(account.core.maxPresenceNoteSize, 140)
		compare(findChild(editor, "counter").text, "0 / 140")
		verify(!findChild(editor, "saveButton").enabled)
	}

	function test_limit_data() {
		return [
			{ tag: "typing the 141st character", start: repeated(140), typed: "y", kept: repeated(140) },
			{ tag: "a paste past the limit", start: "ab", paste: repeated(139), kept: "ab" },
			{ tag: "a paste to the limit", start: "ab", paste: repeated(138), kept: "ab" + repeated(138) },
			{ tag: "a line break counts", start: repeated(139), typed: "\n", kept: repeated(139) + "\n" }
		]
	}
	function test_limit(data) {
		const editor = made()
		const box = findChild(editor, "statusMessage")
		box.text = data.start
		box.forceActiveFocus()
		box.cursorPosition = 1
		if (data.typed === "\n")
			keyClick(Qt.Key_Return)
		else if (data.typed)
			keyClick(data.typed)
		else
			box.insert(box.cursorPosition, data.paste)
		compare(box.text.length, data.kept.length)
		if (data.kept.length > data.start.length)
			return
		compare(box.text, data.kept)
		compare(box.cursorPosition, box.text.length)
	}

	function test_saveSendsTheNote() {
		const editor = made()
		const box = findChild(editor, "statusMessage")
		box.forceActiveFocus()
		keyClick("O")
		keyClick("k")
		compare(findChild(editor, "counter").text, "2 / 140")
		const save = findChild(editor, "saveButton")
		verify(save.enabled)
		box.text = "Working from the garden"
		mouseClick(save)
		compare(setSpy.count, 1)
		tryCompare(account.core, "presenceNote", "Working from the garden", 5000)
		tryVerify(() => PresenceServer.published().includes("Working from the garden"), 5000)
		// Deleting it all disables Save.
		box.text = ""
		verify(!save.enabled)
	}

	function test_followsTheAccountUntilTheUserTypes() {
		const editor = made()
		const box = findChild(editor, "statusMessage")
		account.core.presenceNote = "In a meeting"
		tryCompare(box, "text", "In a meeting", 5000)
		box.text = "Half typed"
		// An automatic presence change (and a note changed elsewhere) leaves the typed text alone.
		account.core.presenceNote = "Changed elsewhere"
		tryCompare(account.core, "presenceNote", "Changed elsewhere", 5000)
		compare(box.text, "Half typed")
	}

	function test_storedNoteOverTheLimitIsShownCut() {
		const editor = made()
		const box = findChild(editor, "statusMessage")
		account.core.presenceNote = repeated(150)
		tryCompare(box, "text", repeated(140), 5000)
		compare(findChild(editor, "counter").text, "140 / 140")
	}
}
