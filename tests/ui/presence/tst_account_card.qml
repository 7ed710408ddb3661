import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The account card as the account list places it, on an account registered to
// kamailio and on accounts of the core that never registered.
TestCase {
	id: testCase
	name: "AccountCard"
	when: windowShown
	visible: true
	width: 600
	height: 200

	Component {
		id: cardComponent
		Contact { width: 517; hoverEnabled: true; style: ButtonStyle.whiteSelected }
	}
	// What the back end asks of the main window.
	Window {
		id: fakeMainWindow
		property var popups: []
		function showInformationPopup(title, description, isSuccess) {
			popups.push([title, description, isSuccess])
		}
	}
	Component {
		id: descriptionComponent
		ContactDescription { width: 200; height: 40 }
	}
	SignalSpy { id: backgroundSpy; signalName: "backgroundClicked" }
	SignalSpy { id: avatarSpy; signalName: "avatarClicked" }
	SignalSpy { id: editSpy; signalName: "edit" }

	function made(account) {
		const card = createTemporaryObject(cardComponent, testCase, { account: account })
		for (const spy of [backgroundSpy, avatarSpy, editSpy]) {
			spy.clear()
			spy.target = card
		}
		return card
	}

	function initTestCase() {
		PresenceServer.useAsMainWindow(fakeMainWindow)
	}
	function cleanupTestCase() {
		PresenceServer.useAsMainWindow(null)
	}

	// The card's two lines: a missing line leaves the other centred in the whole height, the
	// address follows hideSipAddresses at once, and a long name stays on one line.
	function test_descriptionLines() {
		const block = createTemporaryObject(descriptionComponent, testCase)
		const top = findChild(block, "topText")
		const bottom = findChild(block, "bottomText")
		verify(!top.visible && !bottom.visible, "nothing without an account")
		block.account = PresenceServer.registered()
		compare(bottom.text, "sip:alice@127.0.0.1")
		compare(top.verticalAlignment, Text.AlignBottom)
		compare(bottom.verticalAlignment, Text.AlignTop)
		SettingsCpp.hideSipAddresses = true
		tryCompare(bottom, "text", "alice")
		SettingsCpp.hideSipAddresses = false
		tryCompare(bottom, "text", "sip:alice@127.0.0.1")
		block.topText = ""
		verify(!top.visible)
		compare(bottom.verticalAlignment, Text.AlignVCenter)
		tryCompare(bottom, "height", block.height)
		block.topText = "Alice " + "x".repeat(200)
		block.bottomText = ""
		compare(top.verticalAlignment, Text.AlignVCenter)
		tryCompare(top, "height", block.height)
		compare(top.lineCount, 1)
		verify(top.truncated, "a long name ends in an ellipsis")
	}

	function test_registeredAccount() {
		const card = made(PresenceServer.registered())
		const avatar = findChild(card, "avatarButton").contentItem.children[0]
		tryVerify(() => avatar.item !== null, 5000)
		compare(findChild(avatar.item, "initialsDisc").initials, "AM")
		compare(findChild(card, "topText").text, "Alice Martin")
		compare(findChild(card, "bottomText").text, "sip:alice@127.0.0.1")
		const chip = findChild(card, "contactStatusPopup")
		verify(chip.visible && chip.enabled)
		verify(!findChild(card, "registerArea").enabled)
		compare(findChild(chip, "presenceOrRegistrationText").text, "Available")
		compare(findChild(card, "manageAccount").Accessible.name, "Account settings of Alice Martin")
		mouseClick(findChild(card, "manageAccount"))
		compare(editSpy.count, 1)
	}

	function test_unreadBadge_data() {
		return [
			{ tag: "0", count: 0, text: null }, { tag: "1", count: 1, text: "1" }, { tag: "99", count: 99, text: "99" },
			{ tag: "100", count: 100, text: "99+" }, { tag: "5000", count: 5000, text: "99+" }
		]
	}
	function test_unreadBadge(data) {
		const account = TestAccounts.create("sip:ivy@127.0.0.1")
		account.core.showMwi = true
		const card = made(account)
		const voicemail = findChild(card, "voicemail")
		const xWithoutBadge = voicemail.x
		TestAccounts.report(account, data.count, 0)
		const slot = findChild(card, "badgeSlot")
		compare(slot.visible, data.text !== null)
		if (data.text === null)
			return
		compare(findChild(card, "unreadCount").text, data.text)
		// The slot and its margin push the voicemail button to the right (the name gives way in part).
		tryVerify(() => voicemail.x > xWithoutBadge)
		mouseClick(slot)
		compare(backgroundSpy.count, 1)
	}

	function test_voicemail() {
		const account = PresenceServer.registered()
		const card = made(account)
		const voicemail = findChild(card, "voicemail")
		account.core.showMwi = false
		account.core.voicemailAddress = ""
		verify(!voicemail.visible)
		// Waiting messages without an address to call: an error, no call.
		account.core.showMwi = true
		verify(voicemail.visible)
		fakeMainWindow.popups = []
		mouseClick(findChild(voicemail, "voicemailButton"))
		compare(fakeMainWindow.popups.length, 1)
		compare(fakeMainWindow.popups[0], ["Error", "The voicemail URI is not defined.", false])
		// An address: the box is called, through the proxy.
		account.core.voicemailAddress = "sip:voicemail@127.0.0.1"
		mouseClick(findChild(voicemail, "voicemailButton"))
		tryVerify(() => PresenceServer.log().includes("INVITE from alice"), 10000)
		compare(fakeMainWindow.popups.length, 1)
		account.core.showMwi = false
		account.core.voicemailAddress = ""
		account.core.isSaved = true
	}

	function test_unregisteredAccountWithoutPublishing() {
		const account = TestAccounts.create("sip:jack@127.0.0.1")
		verify(!account.core.publishEnabled)
		const card = made(account)
		const chip = findChild(card, "contactStatusPopup")
		verify(!chip.visible && !chip.enabled)
		// The slot keeps its room; a click in the chip's place turns registration on.
		verify(chip.parent.width >= 86)
		const area = findChild(card, "registerArea")
		verify(area.enabled)
		compare(area.cursorShape, Qt.PointingHandCursor)
		mouseClick(area)
		tryCompare(account.core, "registerEnabled", true, 5000)
		compare(backgroundSpy.count, 0)
	}

	function test_settingsNameAndVisibility() {
		const account = TestAccounts.create("\"   \" <sip:kim@127.0.0.1>")
		const card = made(account)
		const settings = findChild(card, "manageAccount")
		compare(settings.Accessible.name, "Account settings of kim")
		SettingsCpp.hideAccountSettings = true
		tryCompare(settings, "visible", false, 5000)
		SettingsCpp.hideAccountSettings = false
		tryCompare(settings, "visible", true, 5000)
	}

	function test_clicksAndColours() {
		const card = made(TestAccounts.create("sip:lee@127.0.0.1"))
		const background = findChild(card, "cardBackground")
		verify(Qt.colorEqual(background.color, DefaultStyle.surface), String(background.color))
		mouseClick(findChild(card, "topText"))
		compare(backgroundSpy.count, 1)
		mouseClick(findChild(card, "avatarButton"))
		compare(avatarSpy.count, 1)
		compare(backgroundSpy.count, 1)
		mouseMove(card, 300, 20)
		tryCompare(card, "hovered", true)
		verify(Qt.colorEqual(background.color, DefaultStyle.main2_100), String(background.color))
		card.isSelected = true
		verify(Qt.colorEqual(background.color, DefaultStyle.grey_200), String(background.color))
		compare(background.border.color.a, 0)
		card.forceActiveFocus(Qt.TabFocusReason)
		verify(Qt.colorEqual(background.border.color, DefaultStyle.main2_900), String(background.border.color))
		compare(background.border.width, 3)
		verify(Qt.colorEqual(background.color, DefaultStyle.grey_200), String(background.color))
	}
}
