import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The avatar over real accounts: initials, picture, presence dot, trust ring.
TestCase {
	id: testCase
	name: "Avatar"
	when: windowShown
	visible: true
	width: 300
	height: 300

	Component {
		id: avatarComponent
		Avatar { width: 100; height: 100 }
	}

	function made(properties) {
		const avatar = createTemporaryObject(avatarComponent, testCase, properties)
		tryVerify(() => avatar.item !== null, 5000)
		return avatar
	}
	function part(avatar, name) {
		return findChild(avatar.item, name)
	}
	function shownPage(avatar) {
		return part(avatar, "avatarStack").currentItem
	}

	function test_registeredAccount() {
		const account = PresenceServer.registered()
		compare(account.core.registrationState, VantropeEnums.RegistrationState.Ok)
		const avatar = made({ account: account })
		compare(avatar.displayNameVal, "Alice Martin")
		compare(avatar._address, "sip:alice@127.0.0.1")
		const disc = part(avatar, "initialsDisc")
		verify(disc)
		compare(disc.initials, "AM")
		verify(Qt.colorEqual(disc.color, DefaultStyle.main2_200), String(disc.color))
		// Neither made: the initials show and there is no trust to tell.
		verify(!part(avatar, "placeholderIcon"))
		verify(!part(avatar, "trustBadge"))
		verify(!part(avatar, "trustRing").visible)
		const dot = part(avatar, "presenceDot")
		tryCompare(account.core, "presence", VantropeEnums.Presence.Online, 5000)
		compare(dot.source, account.core.presenceIcon)
		verify(dot.visible)
		// At the bottom right, inset by a fifteenth of the width.
		compare(dot.width, 100 / 4.5)
		compare(dot.x + dot.width, 100 - 100 / 15)
		compare(dot.y + dot.height, 100)
	}

	function test_registrationDot_data() {
		return [
			{ tag: "failed", account: () => PresenceServer.refused(), icon: AppIcons.registrationError },
			{ tag: "never registered", account: () => TestAccounts.create("sip:dora@127.0.0.1"),
			  icon: AppIcons.registrationDeactivated }
		]
	}
	function test_registrationDot(data) {
		const account = data.account()
		const avatar = made({ account: account })
		const dot = part(avatar, "presenceDot")
		compare(String(dot.source), String(data.icon))
		compare(dot.rotation, 0)
		avatar.displayPresence = false
		verify(!dot.visible)
	}

	function test_pictureReplacesInitials() {
		const account = TestAccounts.create("sip:erin@127.0.0.1")
		const avatar = made({ account: account })
		verify(part(avatar, "initialsDisc"))
		account.core.pictureUri = "qrc:/data/image/logo.svg"
		tryVerify(() => part(avatar, "roundEffect") !== null, 5000)
		verify(!part(avatar, "initialsDisc"))
		account.core.pictureUri = ""
		tryVerify(() => part(avatar, "initialsDisc") !== null, 5000)
		// The new initials page has its own rule back.
		compare(part(avatar, "initialsDisc").initials, "E")
	}

	function test_lettersAndIcon_data() {
		return [
			{ tag: "meeting", props: { isConference: true, displayNameVal: "Weekly sync" }, letters: "",
			  icon: AppIcons.videoconference },
			{ tag: "phone number", props: { displayNameVal: "+44 20 7946" }, letters: "", icon: AppIcons.profile },
			{ tag: "no name", props: { displayNameVal: "" }, letters: "", icon: AppIcons.profile },
			{ tag: "two words", props: { displayNameVal: "carol smith" }, letters: "CS", icon: null }
		]
	}
	function test_lettersAndIcon(data) {
		const avatar = made(data.props)
		const disc = part(avatar, "initialsDisc")
		compare(disc.initials, data.letters)
		const icon = part(avatar, "placeholderIcon")
		compare(icon !== null, data.icon !== null)
		if (data.icon !== null) {
			verify(icon.visible)
			compare(icon.width, 50)
			compare(String(icon.imageSource), String(data.icon))
			verify(Qt.colorEqual(icon.colorizationColor, DefaultStyle.main2_600), String(icon.colorizationColor))
		}
	}

	function test_addressOnly() {
		const avatar = made({ _address: "sip:bob@127.0.0.1" })
		// The user part first, then the name the look-up finds (here the user name again).
		compare(part(avatar, "initialsDisc").initials, "B")
		tryVerify(() => avatar.displayNameObj.value === "bob", 5000)
		compare(avatar.haveAvatar, false)
		verify(!avatar.securityBreach)
		verify(!avatar.secured)
		SettingsCpp.hideSipAddresses = true
		tryCompare(avatar, "address", "bob", 5000)
		SettingsCpp.hideSipAddresses = false
		tryCompare(avatar, "address", "sip:bob@127.0.0.1", 5000)
	}

	function test_letterSize_data() {
		return [{ tag: "45", side: 45, size: 13 }, { tag: "100", side: 100, size: 30 }, { tag: "120", side: 120, size: 36 }]
	}
	function test_letterSize(data) {
		const avatar = made({ width: data.side, height: data.side, displayNameVal: "Zoe" })
		compare(findChild(avatar.item, "initialsText").font.pixelSize, data.size)
	}

	function test_trustRing_data() {
		return [
			{ tag: "verified", secured: true, breach: false, ring: DefaultStyle.info_500_main, badge: AppIcons.trusted },
			{ tag: "unsafe", secured: false, breach: true, ring: DefaultStyle.danger_500_main, badge: AppIcons.notTrusted },
			{ tag: "verified wins", secured: true, breach: true, ring: DefaultStyle.info_500_main, badge: AppIcons.trusted },
			{ tag: "neither", secured: false, breach: false, ring: null, badge: null }
		]
	}
	function test_trustRing(data) {
		const avatar = made({ displayNameVal: "Frank", secured: data.secured, securityBreach: data.breach })
		const ring = part(avatar, "trustRing")
		compare(ring.visible, data.ring !== null)
		if (data.ring === null) {
			verify(!part(avatar, "trustBadge"))
			return
		}
		verify(Qt.colorEqual(ring.border.color, data.ring), String(ring.border.color))
		compare(ring.width, 100)
		const badge = part(avatar, "trustBadge")
		compare(String(badge.imageSource), String(data.badge))
		// At the bottom left.
		const corner = badge.mapToItem(ring, 0, 0)
		compare(corner.x, 100 / 7)
		compare(corner.y + badge.height, 100)
		compare(badge.width, 100 / 4.5)
	}

	function test_contactWithoutDevicesIsNotSecured() {
		const contact = Qt.createQmlObject("import Vantrope; FriendGui {}", testCase)
		const avatar = made({ contact: contact })
		verify(!avatar.secured)
		verify(!part(avatar, "trustRing").visible)
		// At its own address the record tells the trust; another address is looked up.
		compare(avatar.securityLevelObj, null)
		compare(avatar.securityLevel, VantropeEnums.SecurityLevel.None)
		const elsewhere = made({ contact: contact, _address: "sip:bob@127.0.0.1" })
		verify(elsewhere.securityLevelObj !== null)
	}
}
