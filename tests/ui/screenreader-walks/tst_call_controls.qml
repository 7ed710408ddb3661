import QtQuick
import QtTest
import Vantrope
import OrviaTest
import "../screenreader"

// The calls window during a call with a peer core, as a screen reader walks it and reached by its
// Press alone: the bottom bar, the More options menu and each page of the side panel opened by its
// button; then the call merged with a second one from the call list, and the conference's pages.
// Everything each step shows that one acts on has a name, and offers more than SetFocus where a
// click acts on it (ReaderWalk's faults).
TestCase {
	id: testCase
	name: "CallControls"
	when: windowShown

	Component {
		id: windowComponent
		CallsWindow {}
	}

	ReaderWalk {
		id: walk
		testCase: testCase
	}

	property var window: null
	property var call: null

	function button(context, id) {
		return { role: "push button", name: qsTranslate(context, id) }
	}
	// The bar's buttons that open a page stay down while it is open: check boxes to a screen reader.
	function barToggle(id) {
		return { role: "check box", name: qsTranslate("CallsWindowControlBar", id) }
	}
	function entry(id) {
		return button("CallsWindowControlBar", id)
	}
	function heading(title) {
		return { role: "label", name: title }
	}
	function page(id) {
		return heading(qsTranslate("CallsWindowSidePanel", id))
	}
	function menuButton(context, id) {
		return { role: "push button",
		         name: qsTranslate("PopupButton", "open_popup_panel_accessible_name").arg(qsTranslate(context, id)) }
	}
	readonly property var endCall: button("CallsWindowControlBar", "call_action_end_call")
	readonly property var moreOptions: menuButton("CallsWindowControlBar", "call_more_options_hint")
	function fromMenu(id, title) {
		return [{ press: moreOptions, shows: entry(id) }, { press: entry(id), shows: page(title) }]
	}

	function initTestCase() {
		// A merge builds its conference on the default account.
		verify(ReaderPeers.useDefaultAccount())
		call = ReaderPeers.callFrom("ann")
		verify(call, "a running call")
		window = windowComponent.createObject(null, { "call": call })
		verify(window)
		window.show()
		window.requestActivate()
		tryCompare(window, "active", true)
	}
	function cleanupTestCase() {
		verify(ReaderPeers.hangUp(), "the calls ended")
		if (window)
			window.destroy()
		TestAccounts.removeAll()
	}

	// Each row is one page of the side panel, opened by its button while the row before's page is
	// shown (the conversation after the transfer page once made the panel's width loop).
	function test_callPages_data() {
		return [
			{ tag: "call list", steps: [{ press: barToggle("call_display_call_list_hint"), shows: page("call_action_go_to_calls_list") }] },
			{ tag: "new call", steps: [{ press: barToggle("call_action_start_new_call_hint"), shows: page("call_action_start_new_call") }] },
			{ tag: "transfer", steps: [{ press: barToggle("call_action_transfer_call"),
			                             shows: heading(qsTranslate("CallsWindowSidePanel", "call_transfer_current_call_title").arg("ann")) }] },
			{ tag: "conversation", steps: [{ press: barToggle("call_open_chat_hint"),
			                                 shows: menuButton("ChatDroppableTextArea", "chat_composer_emoji_popup_title") }] },
			{ tag: "dial pad", steps: fromMenu("call_action_show_dialer", "call_action_show_dialer") },
			{ tag: "settings", steps: fromMenu("call_action_go_to_settings", "call_action_go_to_settings") },
			{ tag: "statistics", steps: [{ press: button("CallsWindowHeader", "open_statistic_panel_accessible_name"),
			                               shows: page("call_stats_title") }] }
		]
	}
	function test_callPages(data) {
		const shown = walk.shownWith(endCall)
		const found = walk.faults(shown)
		verify(found.length === 0, "on the calls window:\n" + found.join("\n"))
		walk.follow(shown, data.steps)
	}

	// A second call, merged from the call list's menu; then the conference's own pages.
	function test_conferencePages() {
		verify(ReaderPeers.callFrom("bob"), "bob's call")
		walk.follow(walk.shownWith(endCall), [
			{ press: barToggle("call_display_call_list_hint"),
			  shows: menuButton("CallsWindowCallListPage", "call_list_options_accessible_name") },
			{ press: menuButton("CallsWindowCallListPage", "call_list_options_accessible_name"),
			  shows: button("CallsWindowCallListPage", "Merger tous les appels") },
			{ press: button("CallsWindowCallListPage", "Merger tous les appels"),
			  shows: barToggle("call_manage_participants_hint") },
			{ press: barToggle("call_manage_participants_hint"), shows: heading(qsTranslate("CallsWindowParticipantsPage", "conference_participants_list_title").arg(3)) },
			{ press: barToggle("call_share_screen_hint"), shows: page("conference_action_screen_sharing") }]
			.concat(fromMenu("call_action_change_conference_layout", "call_action_change_layout")))
	}
}
