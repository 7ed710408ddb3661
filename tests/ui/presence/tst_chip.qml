import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The presence and registration chip on accounts registered to kamailio (and
// one it refuses): the registration read from the account, the popup's two
// panels and what closes them.
TestCase {
	id: testCase
	name: "PresenceChip"
	when: windowShown
	visible: true
	width: 500
	height: 500

	// The chip reads the account of the document that places it.
	Component {
		id: sceneComponent
		Item {
			id: mainItem
			property var account
			property alias chip: chip
			anchors.fill: parent
			ContactStatusPopup { id: chip; x: 20; y: 20 }
		}
	}

	property var alice: null

	function initTestCase() {
		alice = PresenceServer.registered()
	}
	function init() {
		if (alice.core.explicitPresence !== VantropeEnums.Presence.Undefined)
			alice.core.resetToAutomaticPresence()
		tryCompare(alice.core, "presence", VantropeEnums.Presence.Online, 5000)
	}
	function made(account) {
		const scene = createTemporaryObject(sceneComponent, testCase, { account: account })
		return scene.chip
	}
	function text(chip) {
		return findChild(chip, "presenceOrRegistrationText")
	}
	function background(chip) {
		return findChild(chip, "chipBackground")
	}

	function test_notRegistered_data() {
		return [
			{ tag: "failed", account: () => PresenceServer.refused(), text: "Error", colour: DefaultStyle.danger_500_main,
			  icon: AppIcons.registrationError },
			{ tag: "disabled", account: () => TestAccounts.create("sip:gina@127.0.0.1"), text: "Disabled",
			  colour: DefaultStyle.warning_600, icon: AppIcons.registrationDeactivated },
			{ tag: "no account", account: () => null, text: "", colour: null, icon: "" }
		]
	}
	function test_notRegistered(data) {
		const chip = made(data.account())
		verify(!chip.enabled)
		compare(text(chip).text, data.text)
		compare(text(chip).visible, data.colour !== null)
		if (data.colour !== null)
			verify(Qt.colorEqual(text(chip).color, data.colour), String(text(chip).color))
		verify(Qt.colorEqual(background(chip).color, DefaultStyle.account_status_background_red), String(background(chip).color))
		compare(String(findChild(chip, "registrationImage").source), String(data.icon))
		mouseClick(chip)
		verify(!chip.popup.visible)
	}

	function test_registeredShowsPresence_data() {
		return [
			{ tag: "Available", presence: VantropeEnums.Presence.Online, background: DefaultStyle.account_status_background_green,
			  colour: DefaultStyle.account_status_green, icon: AppIcons.presenceOnline },
			{ tag: "Idle/Away", presence: VantropeEnums.Presence.Away, background: DefaultStyle.account_status_background_yellow,
			  colour: DefaultStyle.account_status_yellow, icon: AppIcons.presenceAway },
			{ tag: "Do not disturb", presence: VantropeEnums.Presence.DoNotDisturb,
			  background: DefaultStyle.account_status_background_red, colour: DefaultStyle.account_status_red,
			  icon: AppIcons.presenceDoNotDisturb },
			{ tag: "Offline", presence: VantropeEnums.Presence.Offline, background: DefaultStyle.account_status_background_grey,
			  colour: DefaultStyle.account_status_grey, icon: AppIcons.presenceOffline }
		]
	}
	function test_registeredShowsPresence(data) {
		const chip = made(alice)
		verify(chip.enabled)
		alice.core.presence = data.presence
		tryCompare(text(chip), "text", data.tag, 5000)
		verify(Qt.colorEqual(text(chip).color, data.colour), String(text(chip).color))
		verify(Qt.colorEqual(background(chip).color, data.background), String(background(chip).color))
		compare(String(findChild(chip, "registrationImage").source), String(data.icon))
		// The chip follows its text.
		compare(chip.width, text(chip).implicitWidth + 50)
	}

	function test_choosingInThePopup() {
		const chip = made(alice)
		mouseClick(chip)
		tryCompare(chip.popup, "opened", true)
		const chooser = findChild(chip.popup.contentItem, "setPresence")
		verify(chooser.visible)
		compare(chip.popup.contentItem.implicitWidth, 280)
		compare(chip.popup.contentItem.implicitHeight, chooser.implicitHeight + 20)
		// Busy, the third row.
		let rows = []
		for (let i = 0; i < chooser.children.length; ++i)
			if (chooser.children[i].presence !== undefined)
				rows.push(chooser.children[i])
		mouseClick(rows[2])
		tryCompare(chip.popup, "visible", false)
		tryCompare(text(chip), "text", "Busy", 5000)
		verify(Qt.colorEqual(text(chip).color, DefaultStyle.account_status_red), String(text(chip).color))
		verify(Qt.colorEqual(background(chip).color, DefaultStyle.account_status_background_red), String(background(chip).color))
		tryVerify(() => PresenceServer.published().includes("<rpid:busy/>"), 5000)
	}

	function test_editorAndBack() {
		const chip = made(alice)
		mouseClick(chip)
		tryCompare(chip.popup, "opened", true)
		const chooser = findChild(chip.popup.contentItem, "setPresence")
		mouseClick(findChild(chooser, "setButton"))
		verify(chip.editCustomStatus)
		const editor = findChild(chip.popup.contentItem, "setCustomStatus")
		verify(editor.visible && !chooser.visible)
		compare(chip.popup.contentItem.implicitHeight, 260)
		compare(editor.height, 220)
		// A press outside closes it; the next opening shows the chooser.
		mousePress(testCase, 480, 480)
		mouseRelease(testCase, 480, 480)
		tryCompare(chip.popup, "visible", false)
		verify(!chip.editCustomStatus)
		mouseClick(chip)
		tryCompare(chip.popup, "opened", true)
		verify(chooser.visible)
		chip.close()
	}

	function test_leavingRegistrationClosesThePopup() {
		const account = PresenceServer.registered()
		const chip = made(account)
		mouseClick(chip)
		tryCompare(chip.popup, "opened", true)
		account.core.lSetRegisterEnabled(false)
		tryVerify(() => !chip.enabled, 5000)
		verify(!chip.popup.visible)
		verify(Qt.colorEqual(background(chip).color, DefaultStyle.account_status_background_red), String(background(chip).color))
		account.core.lSetRegisterEnabled(true)
		tryCompare(account.core, "registrationState", VantropeEnums.RegistrationState.Ok, 10000)
		verify(chip.enabled)
	}

	function test_focusBorder() {
		const chip = made(alice)
		chip.forceActiveFocus(Qt.TabFocusReason)
		compare(background(chip).border.width, 3)
		testCase.forceActiveFocus()
		chip.forceActiveFocus(Qt.MouseFocusReason)
		compare(background(chip).border.width, 0)
		// Named by the status it shows, which its menu changes.
		compare(chip.Accessible.name, "Open status: Available popup")
	}
}
