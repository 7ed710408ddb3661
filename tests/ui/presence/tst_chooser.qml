import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The presence chooser on an account registered to kamailio: what it asks for is
// published there, and it shows what the account applied.
TestCase {
	id: testCase
	name: "PresenceChooser"
	when: windowShown
	visible: true
	width: 320
	height: 400

	Component {
		id: chooserComponent
		Presence { width: 240 }
	}
	SignalSpy { id: setSpy; signalName: "isSet" }
	SignalSpy { id: customSpy; signalName: "setCustomStatusClicked" }

	property var account: null

	function initTestCase() {
		account = PresenceServer.registered()
		compare(account.core.registrationState, VantropeEnums.RegistrationState.Ok)
	}
	function init() {
		// Every test starts from the automatic presence and no note.
		if (account.core.explicitPresence !== VantropeEnums.Presence.Undefined)
			account.core.resetToAutomaticPresence()
		if (account.core.presenceNote !== "")
			account.core.presenceNote = ""
		tryCompare(account.core, "explicitPresence", VantropeEnums.Presence.Undefined, 5000)
		tryCompare(account.core, "presenceNote", "", 5000)
	}
	function made() {
		const chooser = createTemporaryObject(chooserComponent, testCase, { accountGui: account })
		setSpy.clear()
		setSpy.target = chooser
		customSpy.clear()
		customSpy.target = chooser
		return chooser
	}
	function rows(chooser) {
		const found = []
		for (let i = 0; i < chooser.children.length; ++i)
			if (chooser.children[i].presence !== undefined)
				found.push(chooser.children[i])
		return found
	}

	function test_rows_data() {
		return [
			{ tag: "Available", presence: VantropeEnums.Presence.Online, colour: DefaultStyle.account_status_green,
			  background: DefaultStyle.account_status_background_green, icon: AppIcons.presenceOnline },
			{ tag: "Idle/Away", presence: VantropeEnums.Presence.Away, colour: DefaultStyle.account_status_yellow,
			  background: DefaultStyle.account_status_background_yellow, icon: AppIcons.presenceAway },
			{ tag: "Busy", presence: VantropeEnums.Presence.Busy, colour: DefaultStyle.account_status_red,
			  background: DefaultStyle.account_status_background_red, icon: AppIcons.presenceBusy },
			{ tag: "Do not disturb", presence: VantropeEnums.Presence.DoNotDisturb, colour: DefaultStyle.account_status_red,
			  background: DefaultStyle.account_status_background_red, icon: AppIcons.presenceDoNotDisturb },
			{ tag: "Offline", presence: VantropeEnums.Presence.Offline, colour: DefaultStyle.account_status_grey,
			  background: DefaultStyle.account_status_background_grey, icon: AppIcons.presenceOffline }
		]
	}
	function test_rows(data) {
		const chooser = made()
		const row = rows(chooser)[test_rows_data().findIndex(d => d.tag === data.tag)]
		compare(row.presence, data.presence)
		compare(row.text, data.tag)
		compare(row.height, 22)
		compare(row.width, 240)
		verify(Qt.colorEqual(row.textColor, data.colour), String(row.textColor))
		verify(Qt.colorEqual(row.hoveredTextColor, data.colour), String(row.hoveredTextColor))
		compare(String(row.icon.source), String(data.icon))
		compare(row.contentImageColor, undefined)
		compare(row.backgroundColor.a, 0)
		mouseMove(row, 5, 5)
		tryCompare(row, "hovered", true)
		verify(Qt.colorEqual(row.backgroundColor, data.background), String(row.backgroundColor))
	}

	function test_choosingPublishesAndBecomesExplicit() {
		const chooser = made()
		const reset = findChild(chooser, "resetRow")
		verify(!reset.visible)
		mouseClick(rows(chooser)[2]) // Busy
		compare(setSpy.count, 1)
		tryCompare(account.core, "presence", VantropeEnums.Presence.Busy, 5000)
		compare(account.core.explicitPresence, VantropeEnums.Presence.Busy)
		verify(reset.visible)
		tryVerify(() => PresenceServer.published().includes("<rpid:busy/>"), 5000)

		// The presence it already has, asked again, is published again.
		const before = PresenceServer.published().split("proxy: PUBLISH").length
		mouseClick(rows(chooser)[2])
		compare(setSpy.count, 2)
		tryVerify(() => PresenceServer.published().split("proxy: PUBLISH").length > before, 5000)

		// Back to automatic: available without a call; the chooser stays as it is asked.
		mouseClick(findChild(chooser, "resetButton"))
		tryCompare(account.core, "presence", VantropeEnums.Presence.Online, 5000)
		compare(account.core.explicitPresence, VantropeEnums.Presence.Undefined)
		tryCompare(reset, "visible", false)
		compare(setSpy.count, 2)
	}

	function test_customStatusBlock() {
		const chooser = made()
		const text = findChild(chooser, "customStatusText")
		const set = findChild(chooser, "setButton")
		const edit = findChild(chooser, "editButton")
		const del = findChild(chooser, "deleteButton")
		compare(text.text, "Custom status")
		verify(text.width <= 175)
		verify(set.visible)
		verify(!edit.visible)
		// Set is at the right edge.
		tryVerify(() => set.mapToItem(chooser, set.width, 0).x === chooser.width)
		mouseClick(set)
		compare(customSpy.count, 1)

		const note = "Out for lunch, back at two, call my mobile for anything urgent today"
		account.core.presenceNote = note
		tryCompare(text, "text", note, 5000)
		tryVerify(() => text.width > 175 && text.width <= 230)
		verify(text.lineCount > 1)
		verify(!set.visible)
		verify(edit.visible && del.visible)
		tryVerify(() => del.mapToItem(chooser, del.width, 0).x === chooser.width)
		verify(edit.x < del.x)
		mouseClick(edit)
		compare(customSpy.count, 2)
		tryVerify(() => PresenceServer.published().includes(note), 5000)

		// Delete: the note stays until the account has applied the empty one.
		mouseClick(del)
		compare(setSpy.count, 0)
		tryCompare(text, "text", "Custom status", 5000)
		verify(set.visible)
	}
}
