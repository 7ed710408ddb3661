import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The custom status note, saved from the editor, is the note after the core has
// been made again from its configuration. Runs last: it replaces the core.
TestCase {
	id: testCase
	name: "NoteAcrossRestart"
	when: windowShown
	visible: true
	width: 320
	height: 400

	Component {
		id: chooserComponent
		Presence { width: 240 }
	}
	Component {
		id: editorComponent
		Item {
			property alias editor: editor
			width: 240
			height: 220
			PresenceSetCustomStatus { id: editor; anchors.fill: parent }
		}
	}

	function test_noteKeptAcrossARestart() {
		const account = PresenceServer.registered()
		const scene = createTemporaryObject(editorComponent, testCase)
		scene.editor.accountGui = account
		findChild(scene.editor, "statusMessage").text = "Back on Monday"
		mouseClick(findChild(scene.editor, "saveButton"))
		tryCompare(account.core, "presenceNote", "Back on Monday", 5000)

		const again = PresenceServer.restarted("sip:alice@127.0.0.1")
		verify(again)
		verify(again.core !== account.core)
		const chooser = createTemporaryObject(chooserComponent, testCase, { accountGui: again })
		compare(findChild(chooser, "customStatusText").text, "Back on Monday")
		verify(findChild(chooser, "editButton").visible)
	}
}
