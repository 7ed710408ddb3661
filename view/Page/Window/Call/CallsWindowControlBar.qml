import QtQuick
import QtQuick.Layouts
import Vantrope
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The calls window's control bar: answer and end, pause, camera and microphone, the toggles of the
// side panel's call pages, and the options menu. Every request goes to the window call's core and
// every look follows that core's properties. A row positioner: a row layout left out a group shown
// while the bar itself was being shown.
Row {
	id: mainItem

	// The calls window, its side panel and the header's statistics button.
	property var window
	property var rightPanel
	property Item statisticsButton
	property bool moreOptionsButtonVisibility: true

	readonly property alias acceptCallButton: acceptCallButton
	readonly property alias endCallButton: endCallButton
	readonly property alias pauseButton: pauseButton
	readonly property alias transferCallButton: transferCallButton
	readonly property alias newCallButton: newCallButton
	readonly property alias callListButton: callListButton
	readonly property alias videoCameraButton: videoCameraButton
	readonly property alias audioMicrophoneButton: audioMicrophoneButton
	readonly property alias screencastPanelButton: screencastPanelButton
	readonly property alias chatPanelButton: chatPanelButton
	readonly property alias participantListButton: participantListButton
	readonly property alias moreOptionsButton: moreOptionsButton
	readonly property alias connectedCallButtons: connectedCallButtons
	readonly property alias controlCallButtons: controlCallButtons
	readonly property alias answerButtons: answerButtons
	readonly property alias optionsList: optionsList
	// The panel toggles and the pages they open.
	readonly property var panelToggles: [
		{ "button": transferCallButton, "page": "callTransferPanel" },
		{ "button": newCallButton, "page": "newCallPanel" },
		{ "button": callListButton, "page": "callListPanel" },
		{ "button": screencastPanelButton, "page": "screencastPanel" },
		{ "button": chatPanelButton, "page": "chatPanel" },
		{ "button": participantListButton, "page": "participantListPanel" }
	]

	readonly property CallGui call: window ? window.call : null
	readonly property var callState: window ? window.callState : VantropeEnums.CallState.Idle
	readonly property bool hasConference: !!window && !!window.conference
	readonly property bool startingCall: !!window && window.startingCall
	// Where Tab goes from the answer buttons of a starting call.
	readonly property Item firstControl: usable(videoCameraButton) ? videoCameraButton : audioMicrophoneButton
	readonly property Item acceptOrFirstControl: acceptCallButton.visible ? acceptCallButton as Item : firstControl

	spacing: Utils.getSizeWithScreenRatio(58)
	layoutDirection: Qt.LeftToRight

	function refreshLayout() {
		const state = callState
		if (state === VantropeEnums.CallState.Connected || state === VantropeEnums.CallState.StreamsRunning
		        || state === VantropeEnums.CallState.Paused || state === VantropeEnums.CallState.PausedByRemote) {
			connectedCallButtons.visible = mainItem.visible
			moreOptionsButtonVisibility = mainItem.visible
			layoutDirection = Qt.RightToLeft
		} else if (state === VantropeEnums.CallState.OutgoingInit || state === VantropeEnums.CallState.IncomingReceived) {
			connectedCallButtons.visible = false
			layoutDirection = Qt.LeftToRight
			moreOptionsButtonVisibility = false
		}
	}

	function setButtonsEnabled(enabled) {
		answerButtons.enabled = enabled
		connectedCallButtons.enabled = enabled
		controlCallButtons.enabled = enabled
	}

	function togglePanel(button, page) {
		if (button.checked) {
			rightPanel.visible = true
			rightPanel.replace(window.pages[page])
		} else {
			rightPanel.visible = false
		}
	}

	function showPanel(page) {
		rightPanel.visible = true
		rightPanel.replace(window.pages[page])
	}

	function usable(item) {
		return !!item && item.visible && item.enabled
	}

	// A click flips the look at once; the value followed wins again at its next change.
	component CallControlButton: CheckableButton {
		property bool followedChecked: false
		checked: followedChecked
		onFollowedCheckedChanged: checked = followedChecked
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
		icon.width: Utils.getSizeWithScreenRatio(32)
		icon.height: Utils.getSizeWithScreenRatio(32)
		style: ButtonStyle.callControl
		radius: height / 2
		ToolTip.visible: hovered && ToolTip.text.length > 0
		ToolTip.text: Accessible.name
	}

	// Panel toggles keep the hovered colour while checked; the side panel unchecks them.
	component PanelToggle: CallControlButton {
		property string page
		pressedColor: DefaultStyle.callControlHovered
		onToggled: mainItem.togglePanel(this, page)
	}

	onCallStateChanged: {
		refreshLayout()
		for (const button of [pauseButton, videoCameraButton, audioMicrophoneButton])
			button.checked = button.followedChecked
	}
	onCallChanged: refreshLayout()
	// A window made for a call already connected shows the bar only once its middle view is made.
	onVisibleChanged: refreshLayout()

	RowLayout {
		id: answerButtons
		spacing: Utils.getSizeWithScreenRatio(10)
		layoutDirection: Qt.LeftToRight
		BigButton {
			id: acceptCallButton
			objectName: "acceptCallButton"
			visible: mainItem.callState === VantropeEnums.CallState.IncomingReceived
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(75)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
			radius: Utils.getSizeWithScreenRatio(71)
			icon.source: AppIcons.phone
			icon.width: Utils.getSizeWithScreenRatio(32)
			icon.height: Utils.getSizeWithScreenRatio(32)
			style: ButtonStyle.phoneGreenLightBorder
			//: "Accept the call"
			Accessible.name: qsTr("call_action_accept_call")
			ToolTip.visible: hovered
			ToolTip.text: Accessible.name
			KeyNavigation.tab: mainItem.startingCall ? mainItem.firstControl : mainItem.statisticsButton
			KeyNavigation.backtab: endCallButton
			onClicked: if (mainItem.call) mainItem.call.core.lAccept(false)
		}
		BigButton {
			id: endCallButton
			objectName: "endCallButton"
			focus: true
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(75)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
			radius: Utils.getSizeWithScreenRatio(71)
			icon.source: AppIcons.endCall
			icon.width: Utils.getSizeWithScreenRatio(32)
			icon.height: Utils.getSizeWithScreenRatio(32)
			style: ButtonStyle.phoneRedLightBorder
			//: "End call"
			Accessible.name: qsTr("call_action_end_call")
			ToolTip.visible: hovered
			ToolTip.text: Accessible.name
			KeyNavigation.tab: mainItem.startingCall ? mainItem.acceptOrFirstControl : mainItem.statisticsButton
			KeyNavigation.backtab: mainItem.startingCall
			                       ? (mainItem.rightPanel.visible
			                          ? (Utils.getLastFocusableItemInItem(mainItem.rightPanel) ?? null)
			                          : null)
			                       : callListButton
			onClicked: {
				mainItem.window.callTerminatedByUser = true
				mainItem.window.endCall(mainItem.call)
			}
		}
	}

	RowLayout {
		id: connectedCallButtons
		objectName: "connectedCallButtons"
		visible: false
		spacing: Utils.getSizeWithScreenRatio(10)
		layoutDirection: Qt.LeftToRight
		CallControlButton {
			id: pauseButton
			objectName: "pauseButton"
			readonly property bool pausedByRemote: mainItem.callState === VantropeEnums.CallState.PausedByRemote
			enabled: mainItem.hasConference || !pausedByRemote
			followedChecked: (!!mainItem.call && mainItem.callState === VantropeEnums.CallState.Paused)
			         || mainItem.callState === VantropeEnums.CallState.Pausing
			         || (!mainItem.hasConference && pausedByRemote)
			iconUrl: enabled && checked ? AppIcons.play : AppIcons.phonePause
			color: enabled ? DefaultStyle.callControlSurface : DefaultStyle.callControlDisabled
			hoveredColor: enabled ? DefaultStyle.callControlHovered : DefaultStyle.callControlDisabled
			pressedColor: enabled ? DefaultStyle.success_500_main : DefaultStyle.callControlDisabled
			//: "Resume call"
			Accessible.name: checked ? qsTr("call_action_resume_call")
			                         : qsTr("call_action_pause_call") //: "Pause call"
			KeyNavigation.backtab: moreOptionsButton
			onClicked: if (mainItem.call) mainItem.call.core.lSetPaused(!mainItem.call.core.paused)
		}
		PanelToggle {
			id: transferCallButton
			objectName: "transferCallButton"
			page: "callTransferPanel"
			visible: !mainItem.hasConference
			iconUrl: AppIcons.transferCall
			//: "Transfer call"
			Accessible.name: qsTr("call_action_transfer_call")
			onCheckedChanged: console.log(LogCategories.call, "checked transfer changed", checked)
		}
		PanelToggle {
			id: newCallButton
			objectName: "newCallButton"
			page: "newCallPanel"
			iconUrl: AppIcons.newCall
			//: "Start new call"
			Accessible.name: qsTr("call_action_start_new_call_hint")
			onCheckedChanged: console.log(LogCategories.call, "checked newcall changed", checked)
		}
		PanelToggle {
			id: callListButton
			objectName: "callListButton"
			page: "callListPanel"
			iconUrl: AppIcons.callList
			//: "View call list"
			Accessible.name: qsTr("call_display_call_list_hint")
			KeyNavigation.tab: mainItem.startingCall ? null : endCallButton
		}
	}

	RowLayout {
		id: controlCallButtons
		objectName: "controlCallButtons"
		spacing: Utils.getSizeWithScreenRatio(10)
		layoutDirection: Qt.LeftToRight
		CallControlButton {
			id: videoCameraButton
			objectName: "videoCameraButton"
			visible: SettingsCpp.videoEnabled
			enabled: mainItem.callState === VantropeEnums.CallState.Connected
			         || mainItem.callState === VantropeEnums.CallState.StreamsRunning
			followedChecked: !(mainItem.window && mainItem.window.cameraEnabled)
			iconUrl: AppIcons.videoCamera
			checkedIconUrl: AppIcons.videoCameraSlash
			Accessible.name: mainItem.window && mainItem.window.cameraEnabled
			                 ? qsTr("call_deactivate_video_hint") //: "Turn off video"
			                 : qsTr("call_activate_video_hint") //: "Enable video"
			onClicked: if (mainItem.call) mainItem.call.core.lSetCameraEnabled(!mainItem.call.core.cameraEnabled)
		}
		CallControlButton {
			id: audioMicrophoneButton
			objectName: "audioMicrophoneButton"
			followedChecked: !!mainItem.call && mainItem.call.core.microphoneMuted
			iconUrl: AppIcons.microphone
			checkedIconUrl: AppIcons.microphoneSlash
			Accessible.name: mainItem.call && mainItem.call.core.microphoneMuted
			                 ? qsTr("call_activate_microphone") //: "Activate microphone"
			                 : qsTr("call_deactivate_microphone") //: "Mute microphone"
			KeyNavigation.backtab: mainItem.usable(videoCameraButton) ? videoCameraButton : null
			onClicked: if (mainItem.call) mainItem.call.core.lSetMicrophoneMuted(!mainItem.call.core.microphoneMuted)
		}
		PanelToggle {
			id: screencastPanelButton
			objectName: "screencastPanelButton"
			page: "screencastPanel"
			visible: mainItem.hasConference
			iconUrl: AppIcons.screencast
			//: "Share screen…"
			Accessible.name: qsTr("call_share_screen_hint")
		}
		PanelToggle {
			id: chatPanelButton
			objectName: "chatPanelButton"
			page: "chatPanel"
			visible: !SettingsCpp.disableChatFeature
			         && (!mainItem.hasConference || mainItem.window.conference.core.isChatEnabled)
			iconUrl: AppIcons.chatTeardropText
			//: "Open conversation…"
			Accessible.name: qsTr("call_open_chat_hint")
			KeyNavigation.tab: mainItem.hasConference ? participantListButton : moreOptionsButton
			UnreadNotification {
				anchors.top: parent.top
				anchors.right: parent.right
				unread: mainItem.window && mainItem.window.chat ? mainItem.window.chat.core.unreadMessagesCount : 0
				visible: unread > 0
			}
		}
		PanelToggle {
			id: participantListButton
			objectName: "participantListButton"
			page: "participantListPanel"
			visible: mainItem.hasConference
			iconUrl: AppIcons.usersTwo
			//: "Manage participants"
			Accessible.name: qsTr("call_manage_participants_hint")
		}
		PopupButton {
			id: moreOptionsButton
			objectName: "moreOptionsButton"
			visible: mainItem.moreOptionsButtonVisibility
			implicitWidth: Utils.getSizeWithScreenRatio(55)
			implicitHeight: Utils.getSizeWithScreenRatio(55)
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(55)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(55)
			style: ButtonStyle.callControl
			icon.source: AppIcons.verticalDots
			icon.width: Utils.getSizeWithScreenRatio(32)
			icon.height: Utils.getSizeWithScreenRatio(32)
			checkable: false
			//: "More options…"
			popUpTitle: qsTr("call_more_options_hint")
			ToolTip.visible: hovered && !popup.opened
			ToolTip.text: popUpTitle
			KeyNavigation.tab: connectedCallButtons.visible ? pauseButton : null
			popup.topPadding: Utils.getSizeWithScreenRatio(20)
			popup.bottomPadding: Utils.getSizeWithScreenRatio(20)
			popup.leftPadding: Utils.getSizeWithScreenRatio(10)
			popup.rightPadding: Utils.getSizeWithScreenRatio(10)
			// Just above the button: the popup's own placement keeps it there.
			popupY: -(popup.height + Utils.getSizeWithScreenRatio(10))
			popup.contentItem: ColumnLayout {
				id: optionsList
				objectName: "optionsList"
				spacing: Utils.getSizeWithScreenRatio(5)

				component OptionEntry: IconLabelButton {
					required property int position
					Layout.fillWidth: true
					icon.width: Utils.getSizeWithScreenRatio(32)
					icon.height: Utils.getSizeWithScreenRatio(32)
					style: ButtonStyle.noBackground
					Accessible.name: text
					Keys.onUpPressed: event => {
						const item = moreOptionsButton.getPreviousItem(position)
						if (item)
							item.forceActiveFocus(Qt.BacktabFocusReason)
						event.accepted = true
					}
					Keys.onDownPressed: event => {
						const item = moreOptionsButton.getNextItem(position)
						if (item)
							item.forceActiveFocus(Qt.TabFocusReason)
						event.accepted = true
					}
				}

				OptionEntry {
					objectName: "changeLayoutEntry"
					position: 0
					visible: mainItem.hasConference
					icon.source: AppIcons.layout
					//: "Change layout"
					text: qsTr("call_action_change_conference_layout")
					onClicked: {
						mainItem.showPanel("changeLayoutPanel")
						moreOptionsButton.close()
					}
				}
				OptionEntry {
					objectName: "fullScreenEntry"
					position: 1
					checkable: true
					checked: !!mainItem.window && mainItem.window.isFullscreen
					icon.source: AppIcons.fullscreen
					//: "Full screen mode"
					text: qsTr("call_action_full_screen")
					onToggled: {
						if (checked)
							mainItem.window.showFullScreen()
						else
							mainItem.window.showNormal()
						moreOptionsButton.close()
					}
				}
				OptionEntry {
					objectName: "dialerEntry"
					position: 2
					icon.source: AppIcons.dialer
					//: "Dialer"
					text: qsTr("call_action_show_dialer")
					onClicked: {
						mainItem.showPanel("dialerPanel")
						moreOptionsButton.close()
					}
				}
				OptionEntry {
					id: recordEntry
					objectName: "recordEntry"
					position: 3
					readonly property bool recording: !!mainItem.call && mainItem.call.core.recording
					visible: !!mainItem.call && !mainItem.hasConference && !SettingsCpp.disableCallRecordings
					enabled: !!mainItem.call && mainItem.call.core.recordable
					checkable: true
					checked: recording
					icon.source: AppIcons.recordFill
					textColor: recording ? DefaultStyle.danger_500_main : DefaultStyle.main2_500_main
					hoveredTextColor: textColor
					contentImageColor: textColor
					hoveredImageColor: textColor
					text: recording ? qsTr("call_action_stop_recording") //: "End recording"
					      : qsTr("call_action_record") //: "Record call"
					onToggled: {
						if (!mainItem.call)
							return
						if (recording)
							mainItem.call.core.lStopRecording()
						else
							mainItem.call.core.lStartRecording()
					}
				}
				OptionEntry {
					id: speakerEntry
					objectName: "speakerEntry"
					position: 4
					readonly property bool muted: !mainItem.call || mainItem.call.core.speakerMuted
					checkable: true
					icon.source: muted ? AppIcons.speakerSlash : AppIcons.speaker
					textColor: mainItem.call && mainItem.call.core.speakerMuted ? DefaultStyle.danger_500_main
					                                                             : DefaultStyle.main2_500_main
					hoveredTextColor: textColor
					contentImageColor: textColor
					hoveredImageColor: textColor
					text: mainItem.call && mainItem.call.core.speakerMuted
					      ? qsTr("call_activate_speaker_hint") //: "Activate speaker"
					      : qsTr("call_deactivate_speaker_hint") //: "Mute speaker"
					onCheckedChanged: {
						if (mainItem.call)
							mainItem.call.core.lSetSpeakerMuted(!mainItem.call.core.speakerMuted)
					}
				}
				OptionEntry {
					objectName: "settingsEntry"
					position: 5
					icon.source: AppIcons.settings
					//: "Settings"
					text: qsTr("call_action_go_to_settings")
					onClicked: {
						mainItem.showPanel("settingsPanel")
						moreOptionsButton.close()
					}
				}
			}
		}
	}
}
