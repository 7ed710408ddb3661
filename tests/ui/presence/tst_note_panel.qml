import QtQuick
import QtTest
import Vantrope

// The presence note card of a contact.
TestCase {
	id: testCase
	name: "PresenceNotePanel"
	when: windowShown
	visible: true
	width: 500
	height: 300

	Component {
		id: panelComponent
		PresenceNoteLayout { width: 412; height: 85 }
	}
	Component {
		id: contactComponent
		FriendGui {}
	}

	function test_withoutContact() {
		const panel = createTemporaryObject(panelComponent, testCase)
		compare(findChild(panel, "noteText").text, "")
		verify(Qt.colorEqual(panel.color, DefaultStyle.surface), String(panel.color))
		compare(panel.radius, 20)
		compare(panel.border.width, 2)
	}

	function test_followsTheNote() {
		const contact = createTemporaryObject(contactComponent, testCase)
		const panel = createTemporaryObject(panelComponent, testCase, { friendGui: contact })
		const note = findChild(panel, "noteText")
		contact.core.presenceNote = "On holiday"
		compare(note.text, "On holiday")
		tryCompare(note, "width", 412 - 32)
		// One line: the two-line block is centred on the card.
		const column = note.parent
		tryVerify(() => Math.abs(column.y + column.height / 2 - 85 / 2) <= 1)
		// A long note wraps and keeps its block centred, past the card's edges when it must.
		contact.core.presenceNote = "A very long note ".repeat(30)
		tryVerify(() => note.lineCount > 3)
		tryVerify(() => Math.abs(column.y - (85 - column.height) / 2) <= 1)
		verify(column.y < 0)
		verify(!panel.clip)
	}
}
