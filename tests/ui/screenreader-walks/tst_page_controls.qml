import QtQuick
import QtTest
import Vantrope
import UtilsCpp
import OrviaTest
import "../screenreader"

// The main window's pages as a screen reader walks them, reached by its Press alone: each page's
// tab, a row of its list, then the contact editor, the new-conversation form, a message's menu and
// what its entries open, the conversation's details, the meeting edition, creation and participant
// forms, the account list with the account's status, the sign-in page it leads to, and the
// settings pages. Everything each step shows that one acts on has a name, and offers more than
// SetFocus where a click acts on it (ReaderWalk's faults).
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
	readonly property string written: "Slides are ready"
	readonly property string meeting: "Planning"

	function tab(id) {
		return { role: "page tab", name: qsTranslate("MainLayout", id) }
	}
	function button(context, id) {
		return { role: "push button", name: qsTranslate(context, id) }
	}
	// A menu button as it reads while its menu is closed.
	function menuButton(context, id) {
		return { role: "push button",
		         name: qsTranslate("PopupButton", "open_popup_panel_accessible_name").arg(qsTranslate(context, id)) }
	}
	function rowWith(part) {
		return { role: "list item", part: part }
	}
	function row(name) {
		return { role: "list item", name: name }
	}
	function presence(value) {
		return { role: "push button", name: UtilsCpp.getPresenceStatus(value) }
	}
	function label(name) {
		return { role: "label", name: name }
	}
	readonly property var ownMessage: row(qsTranslate("ChatMessage", "chat_message_own_accessible_name"))
	function messageEntry(id) {
		return button("ChatMessageActions", id)
	}
	function settingsFamily(context, title) {
		return row(qsTranslate("SettingsMenuItem", "setting_tab_accessible_name").arg(qsTranslate(context, title)))
	}
	function saveButton(context, title) {
		return { role: "push button", name: qsTranslate("AbstractSettingsLayout", "save_settings_accessible_name")
		                                    .arg(qsTranslate(context, title)) }
	}
	readonly property var settingsBack: button("AbstractSettingsMenu", "back_previous_menu_accessible_name")

	function initTestCase() {
		AppCpp.coreStarted = true
		const proxy = createTemporaryObject(accountProxy, testCase)
		verify(ReaderPeers.signIn("sip:conference-factory@127.0.0.1"), "dora registered")
		tryCompare(proxy, "count", 1)
		verify(ReaderPeers.conversationFrom("paul", message), "paul's message")
		verify(ReaderPeers.writeTo("rita", written), "the message to rita")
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

	// Each row ends where the next can start: on a page that shows the tabs.
	function test_pages_data() {
		const details = { role: "check box", name: qsTranslate("SelectedChatView", "chat_view_details_accessible_name") }
		const detailsClose = button("SelectedChatDetailsPanel", "chat_view_details_close_accessible_name")
		const options = menuButton("MainTopBar", "application_options_accessible_name")
		const send = button("ChatDroppableTextArea", "chat_composer_send_accessible_name")
		const statusReading = value => ({ role: "push button", part: qsTranslate("ContactStatusPopup", "account_status_accessible_name").arg(value) })
		const status = statusReading("")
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
				{ press: rowWith("paul"), shows: details },
				{ press: details, shows: detailsClose },
				{ press: button("ChatPage", "new_chat_acccessibility_label"), shows: button("ChatPage", "back_action") },
				{ press: button("ChatPage", "back_action"), shows: rowWith("paul") }] },
			// A message's menu, and what its entries open: the delivery, the forwarding and the reply;
			// then its reactions, one given, and who gave them.
			{ tag: "message", steps: [
				{ press: tab("open_conversations_page_accessible_name"), shows: rowWith("rita") },
				{ press: rowWith("rita"), shows: ownMessage },
				{ press: ownMessage, shows: messageEntry("chat_message_reception_info") },
				{ press: messageEntry("chat_message_reception_info"), shows: button("MessageInfosLayout", "back_action") },
				{ press: button("MessageInfosLayout", "back_action"), shows: ownMessage },
				{ press: ownMessage, shows: messageEntry("chat_message_forward") },
				{ press: messageEntry("chat_message_forward"), shows: button("MessageInfosLayout", "back_action") },
				{ press: button("MessageInfosLayout", "back_action"), shows: ownMessage },
				{ press: ownMessage, shows: messageEntry("chat_message_reply") },
				{ press: messageEntry("chat_message_reply"),
				  shows: button("SelectedChatSendingBar", "chat_view_reply_cancel_accessible_name") },
				{ press: button("SelectedChatSendingBar", "chat_view_reply_cancel_accessible_name"), shows: ownMessage },
				{ press: ownMessage, shows: messageEntry("chat_message_reply") },
				{ press: messageEntry("chat_message_reply"),
				  shows: button("SelectedChatSendingBar", "chat_view_reply_cancel_accessible_name") },
				{ before: () => findChild(window.contentItem, "sendingTextArea").text = "And the notes",
				  press: send, shows: button("ChatMessage", "chat_message_show_replied_accessible_name") },
				{ press: ownMessage, shows: menuButton("ChatMessageActions", "chat_message_reactions_popup_accessible_name") },
				{ press: menuButton("ChatMessageActions", "chat_message_reactions_popup_accessible_name"),
				  shows: { role: "push button", name: "👍" } },
				{ press: { role: "push button", name: "👍" },
				  shows: { role: "push button", name: qsTranslate("ChatMessage", "chat_message_reactions_accessible_name").arg("👍 1") } },
				{ press: { role: "push button", name: qsTranslate("ChatMessage", "chat_message_reactions_accessible_name").arg("👍 1") },
				  shows: button("MessageInfosLayout", "back_action") },
				{ press: button("MessageInfosLayout", "back_action"), shows: ownMessage }] },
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
				{ press: button("MeetingCreationPanel", "back_action"), shows: rowWith(meeting) }] },
			// The account list, the account's status menu, and the sign-in page of a new account with its
			// connection options.
			{ tag: "accounts", steps: [
				{ press: menuButton("MainTopBar", "account_list_accessible_name"), shows: status },
				{ press: status, shows: presence(VantropeEnums.Presence.Busy) },
				// Awaited with its new name: pressed by the name it had, it would not be found.
				{ press: presence(VantropeEnums.Presence.Busy), shows: statusReading(UtilsCpp.getPresenceStatus(VantropeEnums.Presence.Busy)) },
				{ press: status, shows: button("Presence", "contact_presence_reset_status") },
				{ press: button("Presence", "contact_presence_button_set_custom_status"),
				  shows: button("PresenceSetCustomStatus", "contact_presence_button_save_custom_status") },
				{ press: status, shows: button("AccountListView", "add_an_account") },
				{ press: button("AccountListView", "add_an_account"), shows: button("SIPLoginPage", "Back to Orvia") },
				{ press: button("SIPLoginPage", "Connection options"), shows: button("SIPLoginPage", "Hide connection options") },
				{ press: button("SIPLoginPage", "Back to Orvia"), shows: tab("open_calls_page_accessible_name") }] },
			{ tag: "settings", steps: [
				{ press: options, shows: button("MainTopBar", "settings_title") },
				{ press: button("MainTopBar", "settings_title"), shows: saveButton("SettingsPage", "Calls & audio") },
				{ press: settingsFamily("SettingsPage", "Chats"), shows: saveButton("SettingsPage", "Chats") },
				{ press: settingsFamily("SettingsPage", "settings_contacts_title"),
				  shows: saveButton("SettingsPage", "settings_contacts_title") },
				{ press: button("ContactsSettingsLayout", "settings_contacts_add_ldap_server_title"),
				  shows: button("AbstractSettingsLayout", "return_accessible_name") },
				{ press: button("AbstractSettingsLayout", "return_accessible_name"),
				  shows: saveButton("SettingsPage", "settings_contacts_title") },
				{ press: button("ContactsSettingsLayout", "settings_contacts_add_carddav_server_title"),
				  shows: button("AbstractSettingsLayout", "return_accessible_name") },
				{ press: button("AbstractSettingsLayout", "return_accessible_name"),
				  shows: saveButton("SettingsPage", "settings_contacts_title") },
				{ press: settingsFamily("SettingsPage", "settings_meetings_title"),
				  shows: saveButton("SettingsPage", "settings_meetings_title") },
				{ press: settingsFamily("SettingsPage", "Appearance"), shows: label(qsTranslate("SettingsPage", "Appearance")) },
				{ press: settingsFamily("SettingsPage", "settings_network_title"),
				  shows: saveButton("SettingsPage", "settings_network_title") },
				{ press: settingsFamily("SettingsPage", "settings_advanced_title"),
				  shows: saveButton("SettingsPage", "settings_advanced_title") },
				{ press: settingsBack, shows: tab("open_calls_page_accessible_name") },
				{ press: options, shows: button("MainTopBar", "drawer_menu_manage_account") },
				{ press: button("MainTopBar", "drawer_menu_manage_account"),
				  shows: button("AccountSettingsGeneralLayout", "manage_account_delete") },
				{ press: settingsFamily("AccountSettingsPage", "settings_account_title"),
				  shows: saveButton("AccountSettingsPage", "settings_account_title") },
				{ press: settingsBack, shows: tab("open_calls_page_accessible_name") }] }
		]
	}
	function test_pages(data) {
		walk.follow(walk.shownWith(tab("open_calls_page_accessible_name")), data.steps)
	}
}
