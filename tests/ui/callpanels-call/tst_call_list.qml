import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The current calls list on real calls from two peers: holding and resuming,
// a hold from the far end, the end button, a merge and the transfer mode.
TestCase {
	id: testCase
	name: "CallList"
	when: windowShown
	visible: true
	width: 420
	height: 400

	// What the list asks of the calls window that holds it.
	Item {
		id: mainWindow
		property bool callTerminatedByUser: false
		property var endedByUser: []
		function endCall(call) {
			endedByUser.push(callTerminatedByUser)
			call.core.lTerminate()
		}
	}
	Component {
		id: listComponent
		Rectangle {
			property alias list: callList
			width: 393
			height: 300
			color: DefaultStyle.surface
			CallListView {
				id: callList
				width: parent.width
			}
		}
	}
	Component {
		id: transferComponent
		CallListView {
			width: 393
			isTransferList: true
		}
	}
	SignalSpy {
		id: transferSpy
		signalName: "transferCallToAnotherRequested"
	}

	// The look-ups of names answer only once the program counts its core as started.
	function initTestCase() {
		AppCpp.coreStarted = true
	}
	function cleanupTestCase() {
		AppCpp.coreStarted = false
	}
	function cleanup() {
		PanelCalls.hangUp()
		mainWindow.callTerminatedByUser = false
		mainWindow.endedByUser = []
		transferSpy.clear()
		DefaultStyle.themeMode = "light"
	}
	// Delegates are made at the list's next layout.
	function rowAt(list, index) {
		tryVerify(() => list.itemAtIndex(index) !== null)
		return list.itemAtIndex(index)
	}
	// The call's row, once the list has made it (a merge lays the rows out again).
	function rowOf(list, call) {
		let found = null
		tryVerify(() => {
			for (let i = 0; i < list.count; ++i) {
				const row = list.itemAtIndex(i)
				if (row && row.modelData.core === call.core) {
					found = row
					return true
				}
			}
			return false
		}, 5000, "the call's row")
		return found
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
			const path = PanelCalls.shotPath(name + "-" + theme)
			if (path.length > 0)
				grabImage(item).save(path)
		}
		DefaultStyle.themeMode = "light"
	}

	function test_emptyWithoutCalls() {
		const list = createTemporaryObject(listComponent, testCase).list
		compare(list.count, 0)
		compare(list.contentHeight, 0)
		// The height follows at the list's next layout.
		tryCompare(list, "implicitHeight", 0)
	}

	function test_resumingTheOtherCallHoldsTheFirst() {
		const host = createTemporaryObject(listComponent, testCase)
		const list = host.list
		const withAnn = PanelCalls.answeredCall("ann")
		verify(withAnn, "a call from ann")
		const withBob = PanelCalls.answeredCall("bob")
		verify(withBob, "a call from bob")
		tryCompare(list, "count", 2)
		// The height follows at the list's next layout.
		tryVerify(() => list.implicitHeight > 0)
		// Rows in the order of the calls, named by the display-name look-up, as plain text.
		compare(rowAt(list, 0).modelData.core, withAnn.core)
		rowAt(list, 1)
		const bobRow = rowOf(list, withBob)
		const annRow = rowOf(list, withAnn)
		tryCompare(part(bobRow, "delegateName"), "text", "bob")
		tryCompare(part(annRow, "delegateName"), "text", "ann")
		compare(part(bobRow, "delegateName").textFormat, Text.PlainText)
		for (const row of [annRow, bobRow]) {
			compare(part(row, "transferButton").visible, false)
			compare(part(row, "pausingButton").visible, true)
			compare(part(row, "endCallButton").visible, true)
		}

		// Held from its row, then resumed: the other call is held in its place.
		const annPause = part(annRow, "pausingButton")
		compare(annPause.pausedByUser, false)
		mouseClick(annPause)
		tryCompare(withAnn.core, "state", VantropeEnums.CallState.Paused, 10000)
		tryCompare(annPause, "pausedByUser", true)
		compare(part(annRow, "callStateText").text, "Call paused")
		verify(Qt.colorEqual(annPause.color, DefaultStyle.success_500_main))
		compare(annPause.icon.source, AppIcons.play)
		compare(annPause.Accessible.name, "Resume " + annRow.callName + " call")
		compare(part(bobRow, "callStateText").text, "Ongoing Call")
		shoot(host, "CallListView-held")

		mouseClick(annPause)
		tryCompare(withAnn.core, "state", VantropeEnums.CallState.StreamsRunning, 10000)
		tryCompare(withBob.core, "state", VantropeEnums.CallState.Paused, 10000)
		tryCompare(part(annRow, "callStateText"), "text", "Ongoing Call")
		compare(annPause.icon.source, AppIcons.pause)
		verify(Qt.colorEqual(annPause.color, DefaultStyle.grey_500))
		compare(annPause.Accessible.name, "Pause " + annRow.callName + " call")
		tryCompare(part(bobRow, "callStateText"), "text", "Call paused")
		// The peers hear it: Bob is held, Ann runs again.
		tryVerify(() => PanelCalls.peerState("bob") === VantropeEnums.CallState.PausedByRemote, 10000)
		tryVerify(() => PanelCalls.peerState("ann") === VantropeEnums.CallState.StreamsRunning, 10000)
	}

	function test_heldByTheFarEnd() {
		const list = createTemporaryObject(listComponent, testCase).list
		const call = PanelCalls.answeredCall("ann")
		verify(call, "a call from ann")
		tryCompare(list, "count", 1)
		const row = rowAt(list, 0)
		// The peer holds once its own side of the call runs too.
		tryVerify(() => PanelCalls.peerState("ann") === VantropeEnums.CallState.StreamsRunning, 5000)
		verify(PanelCalls.peerPauses("ann"))
		tryCompare(call.core, "state", VantropeEnums.CallState.PausedByRemote, 10000)
		const pause = part(row, "pausingButton")
		tryCompare(part(row, "callStateText"), "text", "Call paused")
		compare(pause.enabled, false)
		compare(pause.pausedByUser, false)
		verify(Qt.colorEqual(pause.color, DefaultStyle.grey_500))
		compare(pause.icon.source, AppIcons.pause)
		compare(pause.Accessible.name, "Pause " + row.callName + " call")
		// With the pause button disabled, Left and Right stay on the end button.
		const end = part(row, "endCallButton")
		end.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Left)
		verify(end.activeFocus)
		keyClick(Qt.Key_Right)
		verify(end.activeFocus)
	}

	function test_endButtonEndsTheCallAsTheUsers() {
		const list = createTemporaryObject(listComponent, testCase).list
		const call = PanelCalls.answeredCall("ann")
		verify(call, "a call from ann")
		tryCompare(list, "count", 1)
		const row = rowAt(list, 0)
		// The arrows go between the two buttons.
		const pause = part(row, "pausingButton")
		const end = part(row, "endCallButton")
		pause.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Right)
		verify(end.activeFocus)
		keyClick(Qt.Key_Left)
		verify(pause.activeFocus)
		keyClick(Qt.Key_Left)
		verify(end.activeFocus)
		compare(end.Accessible.name, "End " + row.callName + " call")
		keyClick(Qt.Key_Space)
		compare(mainWindow.endedByUser, [true])
		tryCompare(list, "count", 0, 10000)
		// The height follows at the list's next layout.
		tryCompare(list, "implicitHeight", 0)
		tryVerify(() => PanelCalls.peerState("ann") === VantropeEnums.CallState.Released
		          || PanelCalls.peerState("ann") === VantropeEnums.CallState.End, 10000)
	}

	function test_mergedCallsReadAsAMeeting() {
		verify(PanelCalls.useDefaultAccount())
		const list = createTemporaryObject(listComponent, testCase).list
		const withAnn = PanelCalls.answeredCall("ann")
		const withBob = PanelCalls.answeredCall("bob")
		verify(withAnn && withBob, "two calls")
		tryCompare(list, "count", 2)
		AppCpp.calls.lMergeAll()
		tryVerify(() => withAnn.core.isConference && withBob.core.isConference && withAnn.core.conference
		          && withBob.core.conference, 10000)
		compare(list.count, 2)
		for (const call of [withAnn, withBob]) {
			const row = rowOf(list, call)
			tryCompare(part(row, "callStateText"), "text", "Ongoing Meeting")
			// Named by the subject while meetings are on, by the remote party otherwise.
			tryVerify(() => call.core.conference.core.subject.length > 0)
			const subject = call.core.conference.core.subject
			tryCompare(part(row, "delegateName"), "text", SettingsCpp.disableMeetingsFeature ? row.remoteNameObj.value : subject)
		}
	}

	function test_transferModeLeavesTheCurrentCallOut() {
		const withAnn = PanelCalls.answeredCall("ann")
		const withBob = PanelCalls.answeredCall("bob")
		verify(withAnn && withBob, "two calls")
		tryVerify(() => AppCpp.calls.currentCall !== null)
		const current = AppCpp.calls.currentCall
		const list = createTemporaryObject(transferComponent, testCase)
		transferSpy.target = list
		tryCompare(list, "count", 1)
		const row = rowAt(list, 0)
		verify(row.modelData.core !== current.core, "the current call has no row")
		compare(part(row, "pausingButton").visible, false)
		compare(part(row, "endCallButton").visible, true)
		const transfer = part(row, "transferButton")
		compare(transfer.visible, true)
		compare(transfer.Accessible.name, "Transfer call " + row.callName)
		waitForRendering(list)
		mouseClick(transfer)
		compare(transferSpy.count, 1)
		compare(transferSpy.signalArguments[0][0].core, row.modelData.core)
		// A row whose address is the current call's offers no transfer.
		list.currentRemoteAddress = row.modelData.core.remoteAddress
		compare(transfer.visible, false)
	}
}
