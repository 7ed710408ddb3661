import QtQuick
import QtTest
import Vantrope
import OrviaTest

// The calls window on real calls with a peer core: the states a call goes through as the header and
// the control bar show them, the requests of the bar reaching the peer, the side panel's pages,
// the closing after the last call, and outside text kept as text.
TestCase {
	id: testCase
	name: "CallsWindow"
	when: windowShown

	Component {
		id: windowComponent
		CallsWindow {}
	}
	Component {
		id: recordPageComponent
		RecordPage {
			width: 900
			height: 600
		}
	}

	Component {
		id: spyComponent
		SignalSpy {}
	}

	function cleanup() {
		CallsPeer.hangUp()
		CallsPeer.signedInAtProxy(false)
	}

	function openOn(call) {
		const window = createTemporaryObject(windowComponent, testCase, { "call": call })
		verify(window, "a calls window")
		window.show()
		window.requestActivate()
		tryCompare(window, "active", true)
		waitForRendering(window.contentItem)
		return window
	}
	function find(window, name) {
		const item = findChild(window.contentItem, name)
		verify(item, name)
		return item
	}
	function bar(window) {
		return window.bottomButtonsLayout
	}
	function pageName(window) {
		const item = window.rightPanel.contentLoader.item
		return window.rightPanel.visible && item ? item.objectName : ""
	}
	function runningState(call) {
		tryVerify(() => call.core.state === VantropeEnums.CallState.StreamsRunning, 10000, "the call runs")
	}

	function test_incomingCallAnsweredFromTheWindow() {
		const call = CallsPeer.ringingCall()
		verify(call, "a ringing call")
		const window = openOn(call)
		verify(window.startingCall)
		compare(find(window, "callStatusText").text, "Incoming call")
		compare(find(window, "callStatusIcon").imageSource, AppIcons.arrowDownLeft)
		verify(bar(window).acceptCallButton.visible)
		verify(!bar(window).connectedCallButtons.visible)
		verify(!bar(window).moreOptionsButton.visible)
		verify(!bar(window).videoCameraButton.enabled)
		compare(bar(window).layoutDirection, Qt.LeftToRight)
		compare(window.firstButtonInBottomTab, bar(window).endCallButton)

		mouseClick(bar(window).acceptCallButton)
		runningState(call)
		tryCompare(find(window, "callStatusText"), "text", call.core.remoteName)
		verify(find(window, "callDurationText").visible)
		verify(find(window, "durationSeparator").visible)
		verify(find(window, "securityStateLayout").visible)
		compare(find(window, "encryptionStatusText").text, "Unencrypted call")
		tryCompare(bar(window).connectedCallButtons, "visible", true)
		verify(bar(window).moreOptionsButton.visible)
		verify(!bar(window).acceptCallButton.visible)
		compare(bar(window).layoutDirection, Qt.RightToLeft)
		// The duration runs.
		const shown = find(window, "callDurationText").text
		tryVerify(() => find(window, "callDurationText").text !== shown, 5000, "the duration runs")
	}

	function test_outgoingCallConnects() {
		const call = CallsPeer.outgoingCall()
		verify(call, "an outgoing call")
		const window = openOn(call)
		tryCompare(find(window, "callStatusText"), "text", "Outgoing call")
		compare(find(window, "callStatusIcon").imageSource, AppIcons.arrowUpRight)
		verify(!bar(window).acceptCallButton.visible)
		verify(bar(window).endCallButton.visible)
		CallsPeer.peerAnswers()
		runningState(call)
		tryCompare(bar(window).connectedCallButtons, "visible", true)
		verify(find(window, "callDurationText").visible)
	}

	function test_barRequestsReachTheCall() {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		tryCompare(bar(window).connectedCallButtons, "visible", true)


		mouseClick(bar(window).audioMicrophoneButton)
		tryCompare(call.core, "microphoneMuted", true)
		verify(bar(window).audioMicrophoneButton.checked)
		mouseClick(bar(window).audioMicrophoneButton)
		tryCompare(call.core, "microphoneMuted", false)

		verify(bar(window).pauseButton.enabled)
		mouseClick(bar(window).pauseButton)
		tryVerify(() => call.core.state === VantropeEnums.CallState.Paused, 5000, "the call is paused")
		verify(call.core.paused)
		compare(find(window, "callStatusText").text, "Call paused")
		verify(bar(window).pauseButton.checked)
		compare(bar(window).pauseButton.Accessible.name, "Resume call")
		mouseClick(bar(window).pauseButton)
		runningState(call)
		verify(!bar(window).pauseButton.checked)

		// The record entry of a call that can be recorded, and the speaker entry, which mutes the speaker.
		mouseClick(bar(window).moreOptionsButton)
		tryCompare(bar(window).moreOptionsButton.popup, "opened", true)
		const record = findChild(bar(window).optionsList, "recordEntry")
		verify(record.visible)
		tryCompare(record, "enabled", true)
		compare(record.text, "Record call")
		const speaker = findChild(bar(window).optionsList, "speakerEntry")
		compare(speaker.text, "Mute speaker")
		mouseClick(speaker)
		tryCompare(call.core, "speakerMuted", true)
		compare(speaker.text, "Activate speaker")
		verify(bar(window).moreOptionsButton.popup.opened)

	}

	// Tones from the dial pad that the options menu opens, typed on the keypad; keypad Enter then
	// calls what they spelt, and the pad stays. As a user reaches it: two clicks leave the focus
	// on the options button, whose keys the window hands the pad; or with the focus on the pad.
	function test_dialPadSendsTonesThenCalls_data() {
		return [{ tag: "focus where the clicks leave it" }, { tag: "focus on the pad", padFocus: true }]
	}
	function test_dialPadSendsTonesThenCalls(data) {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		tryCompare(bar(window).connectedCallButtons, "visible", true)
		mouseClick(bar(window).moreOptionsButton)
		tryCompare(bar(window).moreOptionsButton.popup, "opened", true)
		mouseClick(findChild(bar(window).optionsList, "dialerEntry"))
		tryCompare(window.rightPanel, "visible", true)
		compare(pageName(window), "dialerPanel")
		compare(window.rightPanel.headerTitleText, "Dialer")
		const page = window.rightPanel.contentLoader.item
		if (data.padFocus)
			page.numericPad.forceActiveFocus()
		compare(window.activeFocusItem, data.padFocus ? page.numericPad : bar(window).moreOptionsButton)
		CallsPeer.key(window, Qt.Key_2, Qt.KeypadModifier)
		CallsPeer.key(window, Qt.Key_0, Qt.KeypadModifier)
		CallsPeer.key(window, Qt.Key_7, Qt.KeypadModifier)
		tryVerify(() => CallsPeer.heard() === "207", 5000, "the peer heard the tones")
		compare(page.searchBar.inputText, "207")

		// Placed through the registered account, completed with its domain: the proxy knows no
		// such user. The pad stays through the call's whole life, and the menu stays closed.
		verify(CallsPeer.signedInAtProxy(true), "an account registered at the proxy")
		const address = "sip:207@127.0.0.1"
		const before = CallsPeer.placedTo(address)
		let most = window.callsModel.count
		const follow = () => most = Math.max(most, window.callsModel.count)
		window.callsModel.countChanged.connect(follow)
		CallsPeer.key(window, Qt.Key_Enter, Qt.KeypadModifier)
		tryVerify(() => most === 2 && window.callsModel.count === 1, 10000, "the call came and ended")
		window.callsModel.countChanged.disconnect(follow)
		compare(CallsPeer.placedTo(address), before + 1)
		verify(window.rightPanel.visible)
		compare(window.rightPanel.contentLoader.item, page)
		compare(page.searchBar.inputText, "207")
		verify(!bar(window).moreOptionsButton.popup.visible)
	}

	function test_pausedByTheRemote() {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		CallsPeer.peerPauses()
		tryVerify(() => call.core.state === VantropeEnums.CallState.PausedByRemote, 5000)
		tryCompare(find(window, "callStatusText"), "text", "Call paused by remote")
		const pause = bar(window).pauseButton
		verify(pause.checked)
		verify(!pause.enabled)
		compare(pause.icon.source, AppIcons.phonePause)
	}

	function test_endedCallClosesAfterItsDelay_data() {
		return [
			{ tag: "by the user", byUser: true, interval: 1500 },
			{ tag: "by the peer", byUser: false, interval: 2500 }
		]
	}
	function test_endedCallClosesAfterItsDelay(data) {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		// A call counts as started from its first second on: only then did the caller end it.
		tryCompare(call.core, "isStarted", true, 5000)
		if (data.byUser)
			mouseClick(bar(window).endCallButton)
		else
			CallsPeer.peerHangsUp()
		tryCompare(find(window, "callStatusText"), "text", "Call ended", 5000)
		verify(!find(window, "securityStateLayout").visible)
		compare(find(window, "callStatusIcon").imageSource, AppIcons.endCall)
		compare(window.callTerminatedByUser, data.byUser)
		const timer = findChild(window, "autoCloseWindow")
		tryCompare(window.callsModel, "haveCall", false, 10000)
		tryCompare(timer, "running", true)
		compare(timer.interval, data.interval)
		verify(!bar(window).endCallButton.enabled)
		verify(!bar(window).audioMicrophoneButton.enabled)
		compare(find(window, "callEndedText").text,
		        data.byUser ? "You have ended the call" : "Your caller has ended the call")
	}

	function test_closingDuringACallAsks() {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		window.close()
		verify(window.visible)
		const dialog = findChild(window, "terminateAllCallsDialog")
		tryCompare(dialog, "opened", true)
		dialog.rejected()
		dialog.close()
		compare(call.core.state, VantropeEnums.CallState.StreamsRunning)
		window.close()
		tryCompare(dialog, "opened", true)
		dialog.accepted()
		verify(window.callTerminatedByUser)
		tryVerify(() => CallsPeer.peerCalls() === 0, 10000, "every call ended")
	}

	function test_sidePanelShowsOnePageAtATime() {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		tryCompare(bar(window).connectedCallButtons, "visible", true)
		const transfer = bar(window).transferCallButton
		const newCall = bar(window).newCallButton
		const callList = bar(window).callListButton

		mouseClick(transfer)
		compare(pageName(window), "callTransferPanel")
		compare(window.rightPanel.headerTitleText, "Transfer " + call.core.remoteName + " to…")
		verify(transfer.checked)
		mouseClick(callList)
		compare(pageName(window), "callListPanel")
		verify(!transfer.checked)
		verify(callList.checked)
		// With one call, no merge.
		const merge = window.rightPanel.customHeaderButtons[0]
		compare(merge.objectName, "mergeCallsButton")
		compare(AccessibleActions.name(merge), "Open Call list options popup")
		verify(!merge.visible)
		// A page of the options menu checks no toggle.
		mouseClick(bar(window).moreOptionsButton)
		tryCompare(bar(window).moreOptionsButton.popup, "opened", true)
		mouseClick(findChild(bar(window).optionsList, "settingsEntry"))
		compare(pageName(window), "settingsPanel")
		verify(!callList.checked)
		compare(window.rightPanel.customHeaderButtons.length, 0)
		mouseClick(newCall)
		compare(pageName(window), "newCallPanel")
		mouseClick(newCall)
		verify(!window.rightPanel.visible)
		compare(window.rightPanel.contentLoader.item, null)

		// The header's two pages toggle, and one replaces the other.
		mouseClick(find(window, "encryptionStatusText"))
		compare(pageName(window), "encryptionPanel")
		compare(window.rightPanel.headerTitleText, "Encryption")
		mouseClick(find(window, "openStatisticPanelButton"))
		compare(pageName(window), "statsPanel")
		mouseClick(find(window, "openStatisticPanelButton"))
		verify(!window.rightPanel.visible)
	}

	// Each opening of the call list puts a merge button in the header: the page takes it along
	// when it goes, hidden or replaced.
	function test_callListLeavesOneMergeButton() {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		tryCompare(bar(window).connectedCallButtons, "visible", true)
		const callList = bar(window).callListButton
		const merges = () => CallsPeer.countNamed(window.rightPanel, "mergeCallsButton")
		for (let i = 0; i < 3; ++i) {
			mouseClick(callList)
			compare(pageName(window), "callListPanel")
			mouseClick(callList)
			verify(!window.rightPanel.visible)
		}
		mouseClick(callList)
		mouseClick(bar(window).transferCallButton)
		compare(pageName(window), "callTransferPanel")
		mouseClick(callList)
		compare(pageName(window), "callListPanel")
		compare(window.rightPanel.customHeaderButtons.length, 1)
		compare(window.rightPanel.customHeaderButtons[0].objectName, "mergeCallsButton")
		tryVerify(() => merges() === 1, 5000, "one merge button, not " + merges())
		window.rightPanel.visible = false
		tryVerify(() => merges() === 0, 5000, "none once the page is hidden")
	}

	function test_transferToATypedAddressAsksFirst() {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		tryCompare(bar(window).connectedCallButtons, "visible", true)
		mouseClick(bar(window).transferCallButton)
		const form = find(window, "transferForm")
		// Nobody answers at that address: the peer's transfer fails.
		form.transferDestinationRequested("sip:nobody@127.0.0.1:1;transport=tcp")
		let text = null
		tryVerify(() => (text = findChild(window.popupLayout, "dialogText")) !== null && text.visible, 5000, "the question")
		compare(findChild(window.popupLayout, "dialogTitle").text, "Confirm transfer")
		compare(text.text, "You are going to transfer " + call.core.remoteName + " to sip:nobody@127.0.0.1:1;transport=tcp.")
		// With a title, the second button confirms.
		mouseClick(findChild(window.popupLayout, "dialogSecondButton"))
		verify(!window.rightPanel.visible)
		tryVerify(() => {
			for (let i = 0; i < window.popupLayout.popupList.length; ++i)
				if (window.popupLayout.popupList[i].description === "Transfer failed")
					return true
			return false
		}, 15000, "the failure toast")
	}

	// The transfer states that `call` goes through, in order.
	function transferStatesOf(call) {
		const states = []
		call.core.transferStateChanged.connect(() => states.push(call.core.transferState))
		return states
	}
	function confirmTransfer(window, message) {
		let text = null
		tryVerify(() => (text = findChild(window.popupLayout, "dialogText")) !== null && text.visible, 5000, "the question")
		compare(findChild(window.popupLayout, "dialogTitle").text, "Confirm transfer")
		compare(text.text, message)
		mouseClick(findChild(window.popupLayout, "dialogSecondButton"))
	}

	function test_blindTransferToAThirdParty() {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		tryCompare(bar(window).connectedCallButtons, "visible", true)
		const states = transferStatesOf(call)
		mouseClick(bar(window).transferCallButton)
		const form = find(window, "transferForm")
		form.dialField.text = CallsPeer.thirdAddress()
		const transfer = findChild(form, "dialCallButton")
		tryCompare(transfer, "enabled", true)
		waitForRendering(window.contentItem)
		mouseClick(transfer)
		confirmTransfer(window, "You are going to transfer " + call.core.remoteName + " to " + CallsPeer.thirdAddress() + ".")
		verify(!window.rightPanel.visible)
		verify(CallsPeer.thirdAnswers(), "the peer calls the third party")
		tryVerify(() => CallsPeer.peerTalksToThird(), 10000, "the peer and the third party talk")
		tryVerify(() => states.indexOf(VantropeEnums.CallState.Connected) >= 0, 10000, "the transfer succeeds")
		compare(states[0], VantropeEnums.CallState.OutgoingInit)
		verify(states.indexOf(VantropeEnums.CallState.Error) < 0)
	}

	// With a call to the peer and one to the third party, the transfer page lists the other call;
	// its transfer button hands the third party over to the peer.
	function test_attendedTransferThroughTheCallList() {
		const first = CallsPeer.answeredCall()
		verify(first, "a running call")
		const second = CallsPeer.outgoingCall(true)
		verify(second, "a second call")
		verify(CallsPeer.thirdAnswers())
		runningState(second)
		tryVerify(() => AppCpp.calls.currentCall && AppCpp.calls.currentCall.core === second.core, 5000,
		          "the new call is the current one")
		const window = openOn(second)
		tryCompare(bar(window).connectedCallButtons, "visible", true)
		// The other call is the one referred: its party is asked to call the window's party.
		const states = transferStatesOf(first)
		mouseClick(bar(window).transferCallButton)
		const list = find(window, "transferCallList")
		tryCompare(list, "count", 1)
		const row = findChild(list, "transferButton")
		tryCompare(row, "visible", true)
		waitForRendering(window.contentItem)
		mouseClick(row)
		confirmTransfer(window, "You are going to transfer " + second.core.remoteName + " to " + first.core.remoteName + ".")
		verify(window.rightPanel.visible)
		tryVerify(() => CallsPeer.peerTalksToThird(), 10000, "the peer and the third party talk")
		tryVerify(() => states.indexOf(VantropeEnums.CallState.Connected) >= 0, 10000, "the transfer succeeds")
		verify(states.indexOf(VantropeEnums.CallState.Error) < 0)
		tryCompare(window.callsModel, "haveCall", false, 10000)
	}

	function rowOf(list, call) {
		for (let i = 0; i < list.count; ++i) {
			const row = list.itemAtIndex(i)
			if (row && row.modelData.core === call.core)
				return row
		}
		return null
	}

	// Two calls at once: the call list resumes the held one, which holds the other and becomes the
	// window's call; merging them makes a conference here.
	function test_twoCallsResumedAndMerged() {
		const first = CallsPeer.answeredCall()
		verify(first, "a running call")
		const window = openOn(first)
		first.core.lSetPaused(true)
		tryVerify(() => first.core.state === VantropeEnums.CallState.Paused, 5000, "the first call is held")
		const second = CallsPeer.outgoingCall(true)
		verify(second, "a second call")
		verify(CallsPeer.thirdAnswers())
		runningState(second)
		tryVerify(() => window.call && window.call.core === second.core, 5000, "the window shows the new call")

		mouseClick(bar(window).callListButton)
		const list = find(window, "callListView")
		tryCompare(list, "count", 2)
		let row = null
		tryVerify(() => (row = rowOf(list, first)) !== null, 5000)
		const resume = findChild(row, "pausingButton")
		compare(resume.Accessible.name, "Resume " + findChild(row, "delegateName").text + " call")
		waitForRendering(window.contentItem)
		mouseClick(resume)
		runningState(first)
		tryVerify(() => second.core.state === VantropeEnums.CallState.Paused, 5000, "the second call is held")
		tryVerify(() => window.call.core === first.core, 5000, "the window follows the resumed call")

		const merge = window.rightPanel.customHeaderButtons[0]
		tryCompare(merge, "visible", true)
		mouseClick(merge)
		tryCompare(merge.popup, "opened", true)
		mouseClick(findChild(merge.popup.contentItem, "mergeCallsEntry") || merge.popup.contentItem)
		tryVerify(() => window.conference !== null && window.conference !== undefined, 10000, "a conference")
		tryVerify(() => first.core.state === VantropeEnums.CallState.StreamsRunning
		          && second.core.state === VantropeEnums.CallState.StreamsRunning, 10000, "both calls run in it")
		verify(!merge.popup.opened)
		// The header names the conference once its subject is known, and the call until then.
		const status = find(window, "callStatusText")
		verify(status.text.length > 0)
		tryVerify(() => window.conference.core.subject.length > 0)
		tryCompare(status, "text", window.conference.core.subject)
	}

	function recordEntryOf(window) {
		if (!bar(window).moreOptionsButton.popup.opened) {
			mouseClick(bar(window).moreOptionsButton)
			tryCompare(bar(window).moreOptionsButton.popup, "opened", true)
		}
		return findChild(bar(window).optionsList, "recordEntry")
	}

	// A call placed without the program's own parameters has no file of its own yet: the record
	// entry gives it one, records, and the recordings page lists the file once it is stopped.
	function test_recordingReachesTheRecordingsPage() {
		const call = CallsPeer.outgoingCall()
		verify(call, "an outgoing call")
		verify(CallsPeer.peerAnswers())
		runningState(call)
		const window = openOn(call)
		let record = recordEntryOf(window)
		tryCompare(record, "enabled", true)
		compare(record.text, "Record call")
		mouseClick(record)
		tryCompare(call.core, "recording", true, 5000)
		record = recordEntryOf(window)
		compare(record.text, "End recording")
		runningState(call)
		tryCompare(record, "enabled", true)
		mouseClick(record)
		CallsPeer.expectSavedRecordingMessage()
		tryCompare(call.core, "recording", false, 5000)

		const page = createTemporaryObject(recordPageComponent, testCase)
		const list = findChild(page, "recordList")
		tryCompare(list, "loading", false, 5000)
		const names = () => {
			const found = []
			for (let i = 0; i < list.count; ++i)
				found.push(list.model.getAt(i).core.fileName)
			return found
		}
		tryVerify(() => names().some(name => /_ann_\.mkv$/.test(name)), 5000, "the recording is listed: " + names())
	}

	// The banner's stop button ends the recording on its press, by the pointer or by a screen
	// reader's Press, with one request.
	function test_bannerStopsTheRecording_data() {
		return [{ tag: "pointer", reader: false }, { tag: "Press", reader: true }]
	}
	function test_bannerStopsTheRecording(data) {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		call.core.lStartRecording()
		tryCompare(call.core, "recording", true, 5000)
		const stop = find(window, "bannerStopButton")
		tryCompare(stop, "visible", true)
		compare(AccessibleActions.name(stop), "Stop recording")
		const activated = createTemporaryObject(spyComponent, testCase, { target: stop, signalName: "activated" })
		CallsPeer.expectSavedRecordingMessage()
		if (data.reader) {
			verify(AccessibleActions.act(stop), "Press in " + AccessibleActions.actions(stop))
		} else {
			mousePress(stop)
			compare(activated.count, 1)
			mouseRelease(stop)
		}
		tryCompare(call.core, "recording", false, 5000)
		tryCompare(find(window, "screenSharingOrRecordBanner"), "visible", false)
		compare(activated.count, 1)
	}

	// The peer's video shows here; the camera button stops and restarts ours at the peer.
	function test_cameraOffAndOnAtThePeer() {
		const call = CallsPeer.videoCall()
		verify(call, "a video call")
		const window = openOn(call)
		tryCompare(call.core, "remoteVideoEnabled", true, 5000)
		tryVerify(() => CallsPeer.peerReceivesVideo(), 10000, "the peer takes our video")
		const camera = bar(window).videoCameraButton
		tryCompare(camera, "enabled", true)
		verify(!camera.checked)
		mouseClick(camera)
		tryCompare(call.core, "cameraEnabled", false, 5000)
		tryVerify(() => !CallsPeer.peerReceivesVideo() && CallsPeer.peerCalls() === 1, 10000, "the peer no longer takes it")
		tryCompare(camera, "checked", true)
		runningState(call)
		tryCompare(camera, "enabled", true)
		mouseClick(camera)
		tryCompare(call.core, "cameraEnabled", true, 5000)
		tryVerify(() => CallsPeer.peerReceivesVideo(), 10000, "the peer takes our video again")
		verify(call.core.remoteVideoEnabled)
	}

	function test_keyboardRunsTheBar() {
		const call = CallsPeer.answeredCall()
		verify(call, "a running call")
		const window = openOn(call)
		tryCompare(bar(window).connectedCallButtons, "visible", true)
		const stats = find(window, "openStatisticPanelButton")
		stats.forceActiveFocus(Qt.TabFocusReason)
		const expected = ["videoCameraButton", "audioMicrophoneButton", "chatPanelButton", "moreOptionsButton",
		                  "pauseButton", "transferCallButton", "newCallButton", "callListButton", "endCallButton",
		                  "openStatisticPanelButton"]
		for (const name of expected) {
			CallsPeer.key(window, Qt.Key_Tab)
			compare(window.activeFocusItem.objectName, name)
		}
		// Space presses the focused button; Return is not a button's key, so the second Space
		// unmutes what the first muted.
		bar(window).audioMicrophoneButton.forceActiveFocus(Qt.TabFocusReason)
		CallsPeer.key(window, Qt.Key_Space)
		tryCompare(call.core, "microphoneMuted", true)
		CallsPeer.key(window, Qt.Key_Return)
		CallsPeer.key(window, Qt.Key_Space)
		tryCompare(call.core, "microphoneMuted", false)
	}

	function test_outsideTextStaysText() {
		const name = "<b>Bold</b> <a href=\"http://127.0.0.1:9/l\">link</a> <img src=\"http://127.0.0.1:9/i.png\">"
		const call = CallsPeer.ringingCall(name)
		verify(call, "a ringing call")
		tryCompare(call.core, "remoteName", name)
		const window = openOn(call)
		mouseClick(bar(window).acceptCallButton)
		runningState(call)
		tryCompare(find(window, "callStatusText"), "text", name)
		compare(window.title, name)
		mouseClick(bar(window).transferCallButton)
		compare(window.rightPanel.headerTitleText, "Transfer " + name + " to…")
		waitForRendering(window.contentItem)
		// Every item that shows the name shows it as plain text.
		let shown = 0
		const walk = item => {
			if (item.text !== undefined && String(item.text).indexOf("<b>") >= 0 && item.textFormat !== undefined) {
				compare(item.textFormat, Text.PlainText, item.objectName)
				++shown
			}
			for (let i = 0; i < item.children.length; ++i)
				walk(item.children[i])
		}
		walk(window.contentItem)
		verify(shown >= 2, "the name shows in the header and the middle view")
	}

	function test_waitingRoomOfAMeeting() {
		const window = createTemporaryObject(windowComponent, testCase)
		window.show()
		const meeting = CallsPeer.meeting()
		window.setupConference(meeting)
		tryCompare(window, "waitingRoomShown", true)
		const room = window.middleItemStackView.currentItem
		compare(room.conferenceInfo, meeting)
		verify(!window.bottomButtonsLayout.visible)
		compare(find(window, "callStatusIcon").imageSource, AppIcons.videoconference)
		compare(find(window, "openStatisticPanelButton").icon.source, AppIcons.cellSignalNone)
		verify(!find(window, "screenSharingOrRecordBanner").visible)

		room.settingsButtonChecked = true
		compare(pageName(window), "settingsPanel")
		verify(window.rightPanel.contentLoader.item.forceUpdatingDeviceWithoutSaving)
		window.rightPanel.visible = false
		verify(!room.settingsButtonChecked)

		// An empty meeting address: the error toast, the room stays.
		room.joinConfRequested("")
		tryVerify(() => window.popupLayout.popupList.length > 0, 5000)
		compare(window.popupLayout.popupList[0].description, "Meeting could not start due to URI error.")
		verify(window.waitingRoomShown)
		compare(CallsPeer.peerCalls(), 0)

		room.cancelJoiningRequested()
		tryCompare(window, "waitingRoomShown", false)
		compare(window.middleItemStackView.currentItem.objectName, "inCallItem")
	}
}
