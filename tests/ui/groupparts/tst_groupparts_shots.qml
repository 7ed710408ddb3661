import QtQuick
import QtTest
import Vantrope
import OrviaTest

// Pictures of the participants section (with a menu open) and of the management panel in both
// themes, left in the folder ORVIA_GROUPPARTS_SHOTS names when it is set.
TestCase {
	id: testCase
	name: "GroupPartsShots"
	when: windowShown
	visible: true
	width: 420
	height: 720

	Window {
		id: mainWindow
		function showConfirmationLambdaPopup(title, text, details, callback) {}
		function showInformationPopup(title, description, isSuccess) {}
		function showLoadingPopup(text, cancelButtonVisible, callback) {}
		function closeLoadingPopup() {}
	}

	Component {
		id: sectionComponent
		Rectangle {
			property alias section: section
			width: 400
			height: 560
			color: DefaultStyle.surface
			GroupChatInfoParticipants {
				id: section
				x: 10
				y: 10
				width: 380
				title: "Participants (4)"
				participants: chatGui ? chatGui.core.participants : []
			}
		}
	}
	Component {
		id: panelComponent
		ManageParticipants {
			width: 400
			height: 700
		}
	}

	function initTestCase() {
		GroupPeers.useAsMainWindow(mainWindow)
	}
	function cleanupTestCase() {
		GroupPeers.useAsMainWindow(null)
	}

	function shoot(item, name) {
		for (const theme of ["light", "dark"]) {
			DefaultStyle.themeMode = theme
			// A frame asked for: with nothing changed (the theme already set) none would come.
			item.Window.window.update()
			verify(waitForRendering(item))
			const path = GroupPeers.shotPath(name + "-" + theme)
			if (path.length > 0)
				grabImage(item).save(path)
		}
		DefaultStyle.themeMode = "light"
	}

	function test_section() {
		GroupPeers.clearContacts()
		GroupPeers.addContact("bob", "Bob Stone")
		GroupPeers.addContact("cal", "Cal " + "Longname".repeat(40))
		const chat = GroupPeers.group("Pictures", ["ann", "bob", "cal"])
		verify(chat)
		chat.core.lToggleParticipantAdminStatus(GroupPeers.uri("ann"))
		tryVerify(() => chat.core.participants.length === 4
		          && chat.core.participants.some(p => p.core.isAdmin && !p.core.isMe), 10000)
		const holder = createTemporaryObject(sectionComponent, testCase, { "section.chatGui": chat })
		let secondRow = null
		tryVerify(() => (secondRow = findChild(holder.section, "participantRow1")) !== null)
		const menuButton = findChild(secondRow, "participantMenuButton")
		shoot(holder, "participants")
		mouseClick(menuButton)
		tryVerify(() => menuButton.popup.opened)
		shoot(holder, "participants-menu")
		keyClick(Qt.Key_Escape)
	}

	function test_panel() {
		const chat = GroupPeers.group("Panel pictures", ["ann", "bob"])
		verify(chat)
		const panel = createTemporaryObject(panelComponent, testCase, { chatGui: chat })
		const grid = findChild(panel, "selectedParticipantsGrid")
		tryCompare(grid, "count", 3)
		tryVerify(() => grid.itemAtIndex(2) !== null)
		shoot(panel, "manage-participants")
	}
}
