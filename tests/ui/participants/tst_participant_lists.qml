import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The participant, device and conversation participant lists on a real conference merged from
// two calls and on a real group conversation: admin marks and tools, the requests reaching the
// library, and rows that follow who joins and leaves.
TestCase {
	id: testCase
	name: "ParticipantLists"
	when: windowShown
	visible: true
	width: 420
	height: 460

	Component {
		id: participantsComponent
		Rectangle {
			property alias list: participantList
			width: 400
			height: 440
			color: DefaultStyle.surface
			ParticipantListView {
				id: participantList
				width: parent.width
				height: Math.min(contentHeight, parent.height)
				rightMargin: 0
			}
		}
	}
	Component {
		id: devicesComponent
		Rectangle {
			property alias list: deviceList
			property alias call: deviceList.call
			width: 400
			height: Math.max(deviceList.height, 1)
			color: DefaultStyle.surface
			ParticipantDeviceListView {
				id: deviceList
				width: parent.width
			}
		}
	}
	Component {
		id: chatComponent
		Rectangle {
			property alias list: infoList
			width: 400
			height: 300
			color: DefaultStyle.surface
			ParticipantInfoListView {
				id: infoList
				width: parent.width
				delegateHoverRectangleRadius: 20
			}
		}
	}
	SignalSpy {
		id: spy
	}

	function initTestCase() {
		AppCpp.coreStarted = true
	}
	function cleanupTestCase() {
		AppCpp.coreStarted = false
	}
	function cleanup() {
		Participants.hangUp()
		spy.clear()
		spy.target = null
		DefaultStyle.themeMode = "light"
	}
	// Delegates are made at the list's next layout.
	function rowAt(list, index) {
		tryVerify(() => list.itemAtIndex(index) !== null)
		return list.itemAtIndex(index)
	}
	function rowOf(list, username) {
		for (let i = 0; i < list.count; ++i) {
			const row = list.itemAtIndex(i)
			if (row && row.participant && row.participant.username === username)
				return row
		}
		return null
	}
	function part(row, name) {
		const found = findChild(row, name)
		verify(found, name)
		return found
	}
	function shoot(item, name) {
		for (const theme of ["light", "dark"]) {
			DefaultStyle.themeMode = theme
			// A frame asked for: with nothing changed (the theme already set) none would come.
			item.Window.window.update()
			verify(waitForRendering(item))
			const path = Participants.shotPath(name + "-" + theme)
			if (path.length > 0)
				grabImage(item).save(path)
		}
		DefaultStyle.themeMode = "light"
	}

	function test_aCallOutsideAnyConference() {
		const call = Participants.plainCall()
		verify(call)
		const holder = createTemporaryObject(participantsComponent, testCase, {"list.call": call})
		const list = holder.list
		const devices = createTemporaryObject(devicesComponent, testCase, {"call": call}).list
		wait(0)
		compare(list.me, null)
		compare(list.isMeAdmin, false)
		compare(list.count, 0)
		compare(list.footerItem.visible, false)
		compare(list.visible, false)
		compare(devices.count, 0)
		compare(devices.visible, false)
	}

	function test_theConferenceWithItsAdministratorsTools() {
		const call = Participants.conferenceCall()
		verify(call)
		const holder = createTemporaryObject(participantsComponent, testCase, {"list.call": call})
		const list = holder.list
		tryCompare(list, "count", 3, 10000)
		// The local user, the conference's administrator, is last; its own row has no tools.
		const mine = rowAt(list, 2)
		verify(mine.isMe)
		compare(list.me, mine.modelData)
		verify(list.isMeAdmin)
		for (const user of ["ann", "bob"]) {
			tryVerify(() => rowOf(list, user) !== null)
			const row = rowOf(list, user)
			compare(part(row, "adminSwitch").opacity, 1)
			verify(!part(row, "adminSwitch").checked)
			compare(part(row, "removeParticipantButton").opacity, 1)
			verify(part(row, "adminLabel").visible)
		}
		compare(part(mine, "adminSwitch").opacity, 0)
		verify(!part(mine, "adminSwitch").enabled)
		compare(part(mine, "removeParticipantButton").opacity, 0)
		verify(!part(mine, "removeParticipantButton").enabled)
		// Names shown capitalised, unless told not to.
		compare(part(rowOf(list, "bob"), "participantName").text, "bob")
		compare(part(rowOf(list, "bob"), "participantName").font.capitalization, Font.Capitalize)
		list.displayNameCapitalization = false
		compare(part(rowOf(list, "bob"), "participantName").font.capitalization, Font.MixedCase)
		list.displayNameCapitalization = true
		verify(list.footerItem.visible)
		shoot(holder, "participants")

		// Bob made an administrator: the library hears it and his new row shows it.
		mouseClick(part(rowOf(list, "bob"), "adminSwitch"))
		tryVerify(() => Participants.isAdmin("bob"), 5000)
		tryVerify(() => rowOf(list, "bob") !== null && part(rowOf(list, "bob"), "adminSwitch").checked, 5000)
		verify(!Participants.isAdmin("ann"))

		// The footer asks for the add form; the chosen addresses are invited and Cal's call rings.
		spy.target = list
		spy.signalName = "addParticipantRequested"
		mouseClick(part(list.footerItem, "addParticipantsButton"))
		compare(spy.count, 1)
		list.model.addAddresses([Participants.uri("cal")])
		compare(list.count, 4)
		tryVerify(() => Participants.callsTo("cal") === 1, 10000)

		// Bob removed: his call ends and his row goes.
		mouseClick(part(rowOf(list, "bob"), "removeParticipantButton"))
		tryVerify(() => rowOf(list, "bob") === null, 10000)
	}

	function test_theConferenceDevices() {
		const call = Participants.conferenceCall()
		verify(call)
		const holder = createTemporaryObject(devicesComponent, testCase, {"call": call})
		const devices = holder.list
		tryCompare(devices, "count", 3, 10000)
		verify(devices.visible)
		const names = []
		for (let i = 0; i < 3; ++i)
			names.push(part(rowAt(devices, i), "deviceName").text)
		verify(names.indexOf("ann") >= 0 && names.indexOf("bob") >= 0, names.join())
		shoot(holder, "participant-devices")
	}

	function test_theConversationFollowsJoinsAndLeaves() {
		const chat = Participants.groupChat()
		verify(chat)
		const holder = createTemporaryObject(chatComponent, testCase, {"list.chatGui": chat})
		const list = holder.list
		tryCompare(list, "count", 3, 10000)
		// Hovered: the highlight, rounded as asked, and the pointing hand.
		const row = rowAt(list, 0)
		const area = part(row, "participantInfoArea")
		mouseMove(area, 10, 10)
		tryVerify(() => part(row, "hoverHighlight").visible)
		compare(part(row, "hoverHighlight").radius, 20)
		compare(area.cursorShape, Qt.PointingHandCursor)
		shoot(holder, "participant-info")
		// A click gives the user name, the local user's too.
		spy.target = list
		spy.signalName = "participantClicked"
		mouseClick(area)
		compare(spy.count, 1)
		compare(spy.signalArguments[0][0], row.participant.username)
		mouseClick(part(rowAt(list, 2), "participantInfoArea"))
		compare(spy.signalArguments[1][0], "me")

		verify(Participants.setBobInGroup(false))
		tryCompare(list, "count", 2, 10000)
		// The rows that stay are updated in place: their delegates follow.
		tryVerify(() => rowOf(list, "bob") === null && rowOf(list, "ann") !== null)
		verify(Participants.setBobInGroup(true))
		tryCompare(list, "count", 3, 10000)
		tryVerify(() => rowOf(list, "bob") !== null)
	}
}
