import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import DesktopToolsCpp
import EnumsToStringCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The one window of calls and meetings: the header, the call or a meeting's waiting room with the
// side panel of call pages beside it, and the control bar. The application makes it on first use,
// hands it its call and deletes it once no call is left.
AbstractWindow {
	id: mainWindow

	property CallGui call: null
	readonly property ConferenceGui conference: call && call.core.conference ? call.core.conference : null
	readonly property bool isConference: !!call && call.core.isConference
	property var chatObj
	readonly property var chat: chatObj ? chatObj.value : null
	readonly property int conferenceLayout: call ? call.core.conferenceVideoLayout : 0
	readonly property bool cameraEnabled: !!call && call.core.cameraEnabled
	readonly property bool remoteVideoEnabled: !!call && call.core.remoteVideoEnabled
	property bool callTerminatedByUser: false
	readonly property var callState: call ? call.core.state : VantropeEnums.CallState.Idle
	readonly property var transferState: call ? call.core.transferState : null
	readonly property bool startingCall: callState === VantropeEnums.CallState.OutgoingInit
	                                    || callState === VantropeEnums.CallState.OutgoingProgress
	                                    || callState === VantropeEnums.CallState.OutgoingRinging
	                                    || callState === VantropeEnums.CallState.OutgoingEarlyMedia
	                                    || callState === VantropeEnums.CallState.IncomingReceived
	readonly property Item firstButtonInBottomTab: startingCall ? bottomButtonsLayout.endCallButton
	                                               : bottomButtonsLayout.videoCameraButton.visible
	                                                 && bottomButtonsLayout.videoCameraButton.enabled
	                                                 ? bottomButtonsLayout.videoCameraButton
	                                                 : bottomButtonsLayout.audioMicrophoneButton
	readonly property Item lastButtonInBottomTab: startingCall
	                                              ? (Utils.getLastFocusableItemInItem(bottomButtonsLayout.controlCallButtons)
	                                                 ?? bottomButtonsLayout.endCallButton)
	                                              : bottomButtonsLayout.endCallButton
	readonly property bool waitingRoomShown: !!middleItemStackView.currentItem
	                                         && middleItemStackView.currentItem.objectName === "waitingRoom"

	signal keyPressedOnDialer(var event)
	signal setUpConferenceRequested(var conferenceInfo)

	title: call ? call.core.remoteName : ""
	flags: Qt.Window
	color: DefaultStyle.callBackground
	minimumWidth: Utils.getSizeWithScreenRatio(1020)
	minimumHeight: Utils.getSizeWithScreenRatio(700)

	function changeLayout(layoutIndex) {
		if (!call)
			return
		if (layoutIndex === 0) {
			console.info(LogCategories.call, "Set Grid layout")
			call.core.lSetConferenceVideoLayout(VantropeEnums.ConferenceLayout.Grid)
		} else if (layoutIndex === 1) {
			console.info(LogCategories.call, "Set AS layout")
			call.core.lSetConferenceVideoLayout(VantropeEnums.ConferenceLayout.ActiveSpeaker)
		} else {
			console.info(LogCategories.call, "Set audio-only layout", layoutIndex)
			call.core.lSetConferenceVideoLayout(VantropeEnums.ConferenceLayout.AudioOnly)
		}
	}

	function endCall(callToFinish) {
		if (callToFinish)
			callToFinish.core.lTerminate()
		else if (!callsModel.haveCall)
			UtilsCpp.closeCallsWindow()
	}

	function showInCallItem() {
		if (middleItemStackView.currentItem && middleItemStackView.currentItem.objectName !== "inCallItem")
			middleItemStackView.replace(inCallItem)
	}

	function callEnded(endedCall) {
		if (endedCall && endedCall.core.state === VantropeEnums.CallState.Error)
			middleItemStackView.replace(inCallItem)
		if (!callsModel.haveCall) {
			if (endedCall && endedCall.core.isConference) {
				UtilsCpp.closeCallsWindow()
			} else {
				bottomButtonsLayout.setButtonsEnabled(false)
				autoCloseWindow.restart()
			}
		} else {
			if (waitingRoomShown)
				middleItemStackView.replace(inCallItem)
			mainWindow.call = callsModel.currentCall
		}
	}

	function setupConference(conferenceInfo) {
		middleItemStackView.replace(waitingRoom)
		setUpConferenceRequested(conferenceInfo)
	}

	function joinConference(uri, options) {
		if (!uri || uri.length === 0) {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
			                              //: "Meeting could not start due to URI error."
			                              qsTr("conference_error_empty_uri"), false, mainWindow)
			return
		}
		UtilsCpp.createCall(uri, options)
	}

	function cancelJoinConference() {
		if (!callsModel.haveCall)
			UtilsCpp.closeCallsWindow()
		else
			mainWindow.call = callsModel.currentCall
		middleItemStackView.replace(inCallItem)
	}

	function cancelAfterJoin() {
		endCall(mainWindow.call)
	}

	function toggleRightPanelPage(page, objectName) {
		if (rightPanel.visible && rightPanel.contentLoader.item
		        && rightPanel.contentLoader.item.objectName === objectName) {
			rightPanel.visible = false
		} else {
			rightPanel.visible = true
			rightPanel.replace(page)
		}
	}

	function showRightPanelPage(page) {
		rightPanel.visible = true
		rightPanel.replace(page)
	}

	// The call's conversation, asked for once its media run.
	function fetchChat() {
		if (!chat && call && call.core.state === VantropeEnums.CallState.StreamsRunning
		        && (!call.core.conference || call.core.conference.core.isChatEnabled))
			chatObj = UtilsCpp.getCurrentCallChat(call)
	}

	// A later call of the same window has a conversation of its own; one that already runs (the
	// window going back to it) brings no state change to ask for it.
	onCallChanged: {
		chatObj = undefined
		fetchChat()
		// A joined meeting's call handed over once it is answered (the list heard of it late) brings
		// no Connected to leave the waiting room by. After this change has reached every binding, as
		// the call's end does.
		if (waitingRoomShown && call && (call.core.state === VantropeEnums.CallState.Connected
		                                 || call.core.state === VantropeEnums.CallState.StreamsRunning))
			Qt.callLater(showInCallItem) // qmllint disable type
	}
	Component.onCompleted: fetchChat()

	onIsConferenceChanged: {
		if (isConference)
			zrtpValidation.close()
	}
	onCallStateChanged: {
		if (callState === VantropeEnums.CallState.Connected) {
			showInCallItem()
			if (call && call.core.zrtpVerificationNeeded)
				zrtpValidation.open()
		} else if (callState === VantropeEnums.CallState.StreamsRunning) {
			fetchChat()
		} else if (callState === VantropeEnums.CallState.Error || callState === VantropeEnums.CallState.End) {
			zrtpValidation.close()
			// After this change has reached every binding: the end may hand the window another call.
			// Qt 6.4 describes callLater to qmllint as a property ("type").
			const ended = call
			Qt.callLater(() => mainWindow.callEnded(ended)) // qmllint disable type
		}
	}

	onTransferStateChanged: {
		console.info(LogCategories.call, "Transfer state:", transferState)
		if (transferState === VantropeEnums.CallState.OutgoingInit) {
			//: "Transfer in progress, please wait"
			mainWindow.showLoadingPopup(qsTr("call_transfer_in_progress_toast"))
		} else if (transferState === VantropeEnums.CallState.Error || transferState === VantropeEnums.CallState.End
		           || transferState === VantropeEnums.CallState.Released
		           || transferState === VantropeEnums.CallState.Connected) {
			mainWindow.closeLoadingPopup()
			if (transferState === VantropeEnums.CallState.Error) {
				UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
				                              //: "Transfer failed"
				                              qsTr("call_transfer_failed_toast"), false, mainWindow)
			} else if (transferState === VantropeEnums.CallState.Connected) {
				const main = UtilsCpp.getMainWindow()
				if (main) {
					UtilsCpp.smartShowWindow(main)
					main.transferCallSucceed()
				}
			}
		}
	}

	onClosing: close => {
		const shown = waitingRoomShown
		if (callsModel.haveCall) {
			// The window stays as it is: a full screen keeps the display awake.
			close.accepted = false
			terminateAllCallsDialog.open()
		} else {
			DesktopToolsCpp.screenSaverStatus = true
		}
		if (shown)
			middleItemStackView.replace(inCallItem)
	}

	Connections {
		target: mainWindow.call ? mainWindow.call.core : null
		function onSecurityUpdated() {
			if (mainWindow.call.core.encryption === VantropeEnums.MediaEncryption.Zrtp) {
				if (mainWindow.call.core.tokenVerified) {
					zrtpValidation.close()
					zrtpValidationToast.open()
				} else if (mainWindow.call.core.zrtpVerificationNeeded) {
					zrtpValidation.open()
				}
			} else {
				zrtpValidation.close()
			}
		}
		function onTokenVerified() {
			if (!zrtpValidation.isTokenVerified)
				zrtpValidation.securityError = true
			else
				zrtpValidation.close()
		}
	}

	// Keys the focused item left alone: the dial pad hears them, and Escape or Return leave full screen.
	Connections {
		target: mainWindow.activeFocusItem ? mainWindow.activeFocusItem.Keys : null
		function onPressed(event) {
			// Only what the focused item left alone.
			if (event.accepted)
				return
			if (rightPanel.visible && rightPanel.contentLoader.item
			        && rightPanel.contentLoader.item.objectName === "dialerPanel")
				mainWindow.keyPressedOnDialer(event)
			if ((event.key === Qt.Key_Escape || event.key === Qt.Key_Return) && mainWindow.isFullscreen)
				mainWindow.showNormal()
		}
	}

	CallProxy {
		id: callsModel
		sourceModel: AppCpp.calls
		onCurrentCallChanged: {
			if (currentCall)
				mainWindow.call = currentCall
		}
		onHaveCallChanged: {
			if (!haveCall)
				mainWindow.callEnded()
			else
				bottomButtonsLayout.setButtonsEnabled(true)
		}
	}

	Timer {
		id: autoCloseWindow
		objectName: "autoCloseWindow"
		interval: mainWindow.callTerminatedByUser ? 1500 : 2500
		onTriggered: UtilsCpp.closeCallsWindow()
	}

	Dialog {
		id: terminateAllCallsDialog
		objectName: "terminateAllCallsDialog"
		width: Utils.getSizeWithScreenRatio(278)
		//: "End all current calls?"
		title: qsTr("call_close_window_dialog_title")
		//: "The window is about to be closed. This will end all current calls."
		text: qsTr("call_close_window_dialog_message")
		onAccepted: {
			mainWindow.callTerminatedByUser = true
			if (mainWindow.call)
				mainWindow.call.core.lTerminateAllCalls()
		}
	}

	ZrtpAuthenticationDialog {
		id: zrtpValidation
		objectName: "zrtpValidation"
		call: mainWindow.call
		modal: true
		onClosed: securityError = false
	}

	Timer {
		id: autoCloseZrtpToast
		interval: 4000
		onTriggered: zrtpValidationToast.y = -zrtpValidationToast.height * 2
	}

	Control.Control {
		id: zrtpValidationToast
		objectName: "zrtpValidationToast"
		parent: mainWindow.contentItem
		z: 1
		anchors.horizontalCenter: parent.horizontalCenter
		y: -height * 2
		clip: true
		topPadding: Utils.getSizeWithScreenRatio(8)
		bottomPadding: Utils.getSizeWithScreenRatio(8)
		leftPadding: Utils.getSizeWithScreenRatio(50)
		rightPadding: Utils.getSizeWithScreenRatio(50)
		Behavior on y {
			NumberAnimation {
				duration: 1000
			}
		}
		function open() {
			if (mainWindow.isConference)
				return
			y = headerItem.height / 2
			autoCloseZrtpToast.restart()
		}
		background: Rectangle {
			color: DefaultStyle.grey_0
			border.color: DefaultStyle.info_500_main
			border.width: Utils.getSizeWithScreenRatio(1)
			radius: Utils.getSizeWithScreenRatio(50)
		}
		contentItem: RowLayout {
			Image {
				source: AppIcons.trusted
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				Layout.fillWidth: true
				fillMode: Image.PreserveAspectFit
				sourceSize.width: Utils.getSizeWithScreenRatio(24)
				sourceSize.height: Utils.getSizeWithScreenRatio(24)
			}
			Text {
				//: "Device trusted"
				text: qsTr("call_can_be_trusted_toast")
				Layout.fillWidth: true
				color: DefaultStyle.info_500_main
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
			}
		}
	}

	Rectangle {
		anchors.fill: parent
		color: DefaultStyle.callBackground

		ColumnLayout {
			anchors.fill: parent
			anchors.topMargin: Utils.getSizeWithScreenRatio(10)
			anchors.bottomMargin: Utils.getSizeWithScreenRatio(10)
			spacing: Utils.getSizeWithScreenRatio(10)

			CallsWindowHeader {
				id: headerItem
				Layout.fillWidth: true
				Layout.leftMargin: Utils.getSizeWithScreenRatio(20)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
				Layout.topMargin: Utils.getSizeWithScreenRatio(10)
				Layout.minimumHeight: Utils.getSizeWithScreenRatio(25)
				window: mainWindow
				waitingRoomItem: mainWindow.waitingRoomShown ? middleItemStackView.currentItem : null
				statsTabTarget: rightPanel.visible ? null : mainWindow.firstButtonInBottomTab
				statsBacktabTarget: mainWindow.lastButtonInBottomTab
				onEncryptionClicked: mainWindow.toggleRightPanelPage(encryptionPanel, "encryptionPanel")
				onStatisticsClicked: mainWindow.toggleRightPanelPage(statsPanel, "statsPanel")
			}

			RowLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(23)

				Control.StackView {
					id: middleItemStackView
					objectName: "middleItemStackView"
					Layout.fillWidth: true
					Layout.fillHeight: true
					initialItem: inCallItem
				}

				CallsWindowSidePanel {
					id: rightPanel
					Layout.fillHeight: true
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(393)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
					Layout.topMargin: Utils.getSizeWithScreenRatio(10)
					window: mainWindow
					controlBar: bottomButtonsLayout
				}
			}

			CallsWindowControlBar {
				id: bottomButtonsLayout
				Layout.alignment: Qt.AlignHCenter
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
				visible: !!middleItemStackView.currentItem && middleItemStackView.currentItem.objectName === "inCallItem"
				window: mainWindow
				rightPanel: rightPanel
				statisticsButton: headerItem.statisticsButton
			}
		}
	}

	// ---- Middle views ----------------------------------------------------

	Component {
		id: inCallItem
		Loader {
			objectName: "inCallItem"
			// Made at once: made in steps, its tile views made their tiles in steps too, and a tile
			// whose device left meanwhile made Qt 6.4 warn once the view went (DelegateModel::cancel).
			asynchronous: false
			sourceComponent: Item {
				CallLayout {
					anchors.fill: parent
					anchors.leftMargin: Utils.getSizeWithScreenRatio(20)
					anchors.rightMargin: rightPanel.visible ? 0 : Utils.getSizeWithScreenRatio(10)
					anchors.topMargin: Utils.getSizeWithScreenRatio(10)
					call: mainWindow.call
					callTerminatedByUser: mainWindow.callTerminatedByUser
				}
			}
		}
	}

	Component {
		id: waitingRoom
		WaitingRoom {
			id: waitingRoomIn
			objectName: "waitingRoom"
			onSettingsButtonCheckedChanged: {
				if (settingsButtonChecked) {
					rightPanel.visible = true
					rightPanel.replace(settingsPanel, { "forceUpdatingDeviceWithoutSaving": true })
				} else {
					rightPanel.visible = false
				}
			}
			onJoinConfRequested: uri => mainWindow.joinConference(uri, {
				"microEnabled": waitingRoomIn.microEnabled,
				"localVideoEnabled": waitingRoomIn.localVideoEnabled
			})
			onCancelJoiningRequested: mainWindow.cancelJoinConference()
			onCancelAfterJoinRequested: mainWindow.cancelAfterJoin()
			Connections {
				target: mainWindow
				function onSetUpConferenceRequested(conferenceInfo) {
					waitingRoomIn.conferenceInfo = conferenceInfo
				}
			}
			Connections {
				target: rightPanel
				function onVisibleChanged() {
					if (!rightPanel.visible)
						waitingRoomIn.settingsButtonChecked = false
				}
			}
		}
	}

	// ---- Side panel pages ------------------------------------------------

	Component {
		id: callTransferPanel
		CallsWindowTransferPage {
			window: mainWindow
			panel: rightPanel
		}
	}
	Component {
		id: newCallPanel
		CallsWindowNewCallPage {
			window: mainWindow
			panel: rightPanel
		}
	}
	Component {
		id: dialerPanel
		CallsWindowDialerPage {
			window: mainWindow
			panel: rightPanel
			currentCall: callsModel.currentCall
		}
	}
	Component {
		id: callListPanel
		CallsWindowCallListPage {
			window: mainWindow
			panel: rightPanel
			callsModel: mainWindow.callsModel
		}
	}
	Component {
		id: changeLayoutPanel
		ChangeLayoutForm {
			objectName: "changeLayoutPanel"
			width: rightPanel.contentLoader.width
			call: mainWindow.call
			onChangeLayoutRequested: index => mainWindow.changeLayout(index)
			Keys.onEscapePressed: event => rightPanel.hideOnEscape(event)
		}
	}
	Component {
		id: chatPanel
		CallsWindowChatPage {
			window: mainWindow
			panel: rightPanel
		}
	}
	Component {
		id: screencastPanel
		Control.Control {
			id: screencastControl
			objectName: "screencastPanel"
			width: rightPanel.contentLoader.width
			// A page opened while sharing stays open, to switch to another source.
			property bool loaded: false
			Component.onCompleted: loaded = true
			Keys.onEscapePressed: event => rightPanel.hideOnEscape(event)
			contentItem: ScreencastSettings {
				width: screencastControl.width
				call: mainWindow.call
				onIsLocalScreenSharingChanged: if (isLocalScreenSharing && screencastControl.loaded) rightPanel.visible = false
			}
		}
	}
	Component {
		id: participantListPanel
		CallsWindowParticipantsPage {
			window: mainWindow
			panel: rightPanel
		}
	}
	Component {
		id: settingsPanel
		MultimediaSettings {
			id: inSettingsPanel
			objectName: "settingsPanel"
			width: rightPanel.contentLoader.width
			// The column's own height: its children's rectangle follows the height it is given.
			height: implicitHeight
			call: mainWindow.call
			Keys.onEscapePressed: event => rightPanel.hideOnEscape(event)
		}
	}
	Component {
		id: encryptionPanel
		EncryptionSettings {
			objectName: "encryptionPanel"
			width: rightPanel.contentLoader.width
			call: mainWindow.call
			onEncryptionValidationRequested: zrtpValidation.open()
		}
	}
	Component {
		id: statsPanel
		CallStatistics {
			objectName: "statsPanel"
			width: rightPanel.contentLoader.width
			call: mainWindow.call
		}
	}

	// Where the header, the control bar and the options menu find the pages.
	readonly property var pages: ({
		"callTransferPanel": callTransferPanel,
		"newCallPanel": newCallPanel,
		"dialerPanel": dialerPanel,
		"callListPanel": callListPanel,
		"changeLayoutPanel": changeLayoutPanel,
		"chatPanel": chatPanel,
		"settingsPanel": settingsPanel,
		"screencastPanel": screencastPanel,
		"participantListPanel": participantListPanel,
		"encryptionPanel": encryptionPanel,
		"statsPanel": statsPanel
	})
	readonly property alias callsModel: callsModel
	readonly property alias rightPanel: rightPanel
	readonly property alias middleItemStackView: middleItemStackView
	readonly property alias bottomButtonsLayout: bottomButtonsLayout
	readonly property alias headerItem: headerItem
	readonly property alias endCallButton: bottomButtonsLayout.endCallButton
	readonly property alias videoCameraButton: bottomButtonsLayout.videoCameraButton
	readonly property alias audioMicrophoneButton: bottomButtonsLayout.audioMicrophoneButton
	readonly property alias controlCallButtons: bottomButtonsLayout.controlCallButtons
}
