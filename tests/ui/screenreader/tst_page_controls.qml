import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The main window's pages as a screen reader walks them, reached by its Press alone: each page's
// tab, a row of its list, then the contact editor, the conversation's details, and the meeting
// edition, creation and participant forms. Everything each step shows that one acts on has a
// name, and offers more than SetFocus where a click acts on it (a button, a tab, a row, a box
// that opens its list); what one types into needs only focus.
TestCase {
	id: testCase
	name: "PageControls"
	when: windowShown

	Component {
		id: windowComponent
		MainWindow {
			visible: true
			geometryKey: ""
		}
	}
	Component {
		id: accountProxy
		AccountProxy {}
	}

	ReaderWalk {
		id: walk
		testCase: testCase
	}

	property var window: null
	readonly property string message: "See you at the stand-up"
	readonly property string meeting: "Planning"

	// Roles of what one acts on, each of which needs a name; of those, what one types into.
	readonly property var controls: ["push button", "toggle button", "check box", "radio button", "combo box",
	                                 "page tab", "list item", "menu item", "slider", "spin button", "link",
	                                 "text", "password text", "entry"]
	readonly property var fields: ["text", "password text", "entry"]

	function tab(id) {
		return { role: "page tab", name: qsTranslate("MainLayout", id) }
	}
	function button(context, id) {
		return { role: "push button", name: qsTranslate(context, id) }
	}
	function rowWith(part) {
		return { role: "list item", part: part }
	}
	function label(name) {
		return { role: "label", name: name }
	}

	function matches(node, wanted) {
		return node.role === wanted.role && (wanted.name !== undefined ? node.name === wanted.name
		                                                                : node.name.includes(wanted.part))
	}
	function shownWith(wanted) {
		return walk.shownWhen(node => matches(node, wanted), JSON.stringify(wanted))
	}
	function faults(shown) {
		// What a menu button reads as when nothing names its menu.
		const untitled = [qsTranslate("PopupButton", "open_popup_panel_accessible_name").arg(""),
		                  qsTranslate("PopupButton", "close_popup_panel_accessible_name").arg("")]
		const found = []
		for (const node of shown) {
			const acts = node.actions.filter(action => action !== "SetFocus")
			if (controls.includes(node.role) && (node.name.trim().length === 0 || untitled.includes(node.name)))
				found.push("unnamed " + walk.describe(node))
			else if (!fields.includes(node.role) && node.role !== "label" && acts.length === 0
			         && (controls.includes(node.role) || node.actions.includes("SetFocus")))
				found.push("nothing to press on " + walk.describe(node))
		}
		return found
	}
	function press(shown, wanted) {
		const node = shown.find(node => matches(node, wanted))
		verify(node, JSON.stringify(wanted))
		ScreenReader.press(node.role, node.name)
		tryVerify(() => ScreenReader.pressed(node.name) !== undefined, 10000, node.name)
		verify(ScreenReader.pressed(node.name), "Press on " + walk.describe(node))
	}

	function initTestCase() {
		AppCpp.coreStarted = true
		const proxy = createTemporaryObject(accountProxy, testCase)
		verify(ReaderPeers.signIn("sip:conference-factory@127.0.0.1"), "dora registered")
		tryCompare(proxy, "count", 1)
		verify(ReaderPeers.conversationFrom("paul", message), "paul's message")
		ReaderPeers.addContact("Zoe Field", "sip:zoe@127.0.0.1")
		const now = Math.floor(Date.now() / 1000)
		verify(TestCallLogs.add("sip:max@127.0.0.1", now - 600, false, VantropeEnums.CallStatus.Success, 30))
		verify(TestCallLogs.add("sip:nina@127.0.0.1", now - 7200, true, VantropeEnums.CallStatus.Success, 45))
		TestCallLogs.reload(2)
		const tomorrow = new Date()
		tomorrow.setDate(tomorrow.getDate() + 1)
		tomorrow.setHours(10, 0, 0, 0)
		ReaderPeers.storeMeeting(meeting, tomorrow, "sip:dora@127.0.0.1", ["sip:zoe@127.0.0.1"])
		window = windowComponent.createObject(null)
		verify(window)
		tryVerify(() => window.stackView && window.stackView.currentItem
		                 && window.stackView.currentItem.objectName === "mainPage", 10000)
		const layout = findChild(window.contentItem, "mainLayout")
		tryVerify(() => layout._tabsReady, 10000)
	}
	function cleanupTestCase() {
		if (window)
			window.destroy()
		TestCallLogs.clear()
		TestAccounts.removeAll()
		AppCpp.coreStarted = false
	}

	// Each step presses what the previous one showed, and is walked once `shows` is there.
	function test_pages_data() {
		return [
			{ tag: "calls", steps: [
				{ press: tab("open_calls_page_accessible_name"), shows: rowWith("nina") },
				{ press: rowWith("nina"), shows: label("sip:nina@127.0.0.1") }] },
			{ tag: "contacts", steps: [
				{ press: tab("open_contacts_page_accessible_name"), shows: rowWith("Zoe Field") },
				{ press: rowWith("Zoe Field"), shows: label("sip:zoe@127.0.0.1") },
				{ press: button("ContactDetail", "contact_details_edit"),
				  shows: { role: "push button",
				           name: qsTranslate("ContactEdition", "remove_sip_address_accessible_name").arg("sip:zoe@127.0.0.1") } }] },
			{ tag: "conversations", steps: [
				{ press: tab("open_conversations_page_accessible_name"), shows: rowWith("paul") },
				{ press: rowWith("paul"),
				  shows: { role: "check box", name: qsTranslate("SelectedChatView", "chat_view_details_accessible_name") } },
				{ press: { role: "check box", name: qsTranslate("SelectedChatView", "chat_view_details_accessible_name") },
				  shows: button("SelectedChatDetailsPanel", "chat_view_details_close_accessible_name") }] },
			{ tag: "meetings", steps: [
				{ press: tab("open_contact_page_accessible_name"), shows: rowWith(meeting) },
				{ press: rowWith(meeting), shows: button("MeetingDetail", "meeting_info_edit_accessible_name") },
				{ press: button("MeetingDetail", "meeting_info_edit_accessible_name"),
				  shows: button("MeetingEditionPanel", "save") },
				{ press: button("MeetingEditionPanel", "back_action"),
				  shows: button("MeetingDetail", "meeting_info_edit_accessible_name") },
				{ press: button("MeetingListLayout", "new_meeting_acccessibility_label"),
				  shows: button("MeetingCreationPanel", "create") },
				{ press: button("MeetingForm", "meeting_schedule_add_participants_title"),
				  shows: button("MeetingParticipantsPanel", "back_action") },
				{ press: button("MeetingParticipantsPanel", "back_action"), shows: button("MeetingCreationPanel", "create") },
				{ press: button("MeetingCreationPanel", "back_action"), shows: rowWith(meeting) }] }
		]
	}
	function test_pages(data) {
		let shown = shownWith(tab("open_calls_page_accessible_name"))
		for (const step of data.steps) {
			press(shown, step.press)
			shown = shownWith(step.shows)
			const found = faults(shown)
			verify(found.length === 0, "after " + JSON.stringify(step.press) + ":\n" + found.join("\n"))
		}
	}
}
