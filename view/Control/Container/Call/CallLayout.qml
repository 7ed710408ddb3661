import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The middle of the calls window: the view that suits the call (active speaker, grid, waiting for
// others or paused), the end-of-call message and the movable local preview over it.
Item {
	id: mainItem

	property CallGui call: null
	property ConferenceGui conference: call ? call.core.conference : null
	property bool callTerminatedByUser: false
	property bool callStarted: call ? call.core.isStarted : false
	readonly property var callState: call ? call.core.state : undefined
	property int conferenceLayout: call ? call.core.conferenceVideoLayout : VantropeEnums.ConferenceLayout.ActiveSpeaker
	property int participantDeviceCount: conference ? conference.core.participantDeviceCount : -1
	property int lastConfLayoutBeforeSharing: -1
	// Set by the restore after a local share: from then on `conferenceLayout` is the selector's own.
	property bool ownsConferenceLayout: false
	// The view shown. Each switch destroys the view before: nothing of it, tiles or video, stays.
	readonly property QtObject shownView: callLayout.item
	property string localAddress: !call ? ""
	                              : call.core.conference && call.core.conference.core.me
	                                ? call.core.conference.core.me.core.sipAddress
	                                : call.core.localAddress

	function setConferenceLayout() {
		// Read from the call itself: while the window moves to another call, a change may come
		// before the properties follow.
		const shown = call && call.core.conference ? call.core.conference : null
		const deviceCount = shown ? shown.core.participantDeviceCount : -1
		const state = call ? call.core.state : undefined
		if (shown && !shown.core.isLocalScreenSharing && lastConfLayoutBeforeSharing !== -1) {
			// The layout chosen before sharing comes back; from here on the selector keeps its own.
			callLayout.sourceComponent = undefined
			const restored = lastConfLayoutBeforeSharing
			lastConfLayoutBeforeSharing = -1
			ownsConferenceLayout = true
			conferenceLayout = restored
		}
		const layout = ownsConferenceLayout || !call ? conferenceLayout : call.core.conferenceVideoLayout
		let view
		if (!shown)
			view = activeSpeakerComponent
		else if (state === VantropeEnums.CallState.Paused)
			view = pauseStickerComponent
		else if (shown.core.isScreenSharingEnabled)
			view = activeSpeakerComponent
		else if (deviceCount <= 1)
			view = waitingForOthersComponent
		else if (layout === VantropeEnums.ConferenceLayout.ActiveSpeaker)
			view = activeSpeakerComponent
		else
			view = gridComponent
		if (callLayout.sourceComponent !== view) {
			console.debug(LogCategories.call, "new source is different from the current one, update it")
			callLayout.sourceComponent = undefined
			callLayout.sourceComponent = view
		}
	}
	Component.onCompleted: setConferenceLayout()
	onCallStateChanged: {
		if (callState === VantropeEnums.CallState.End || callState === VantropeEnums.CallState.Released)
			preview.visible = false
		else
			setConferenceLayout()
	}
	onParticipantDeviceCountChanged: setConferenceLayout()
	onConferenceLayoutChanged: {
		console.debug(LogCategories.call, "CallLayout change : " + conferenceLayout)
		setConferenceLayout()
	}
	Connections {
		target: mainItem.conference ? mainItem.conference.core : null
		function onIsScreenSharingEnabledChanged() {
			mainItem.setConferenceLayout()
		}
		function onIsLocalScreenSharingChanged() {
			if (mainItem.conference.core.isLocalScreenSharing)
				mainItem.lastConfLayoutBeforeSharing = mainItem.conferenceLayout
			mainItem.setConferenceLayout()
		}
	}

	Loader {
		id: callLayout
		objectName: "callLayout"
		anchors.fill: parent
		asynchronous: false
		// Until the first selection: the waiting panel for an empty conference, else the speaker view.
		sourceComponent: mainItem.participantDeviceCount === 0 ? waitingForOthersComponent : activeSpeakerComponent
	}

	Sticker {
		id: preview
		objectName: "preview"
		property var accountObj: UtilsCpp.findLocalAccountByAddress(mainItem.localAddress)
		qmlName: "P"
		previewEnabled: true
		call: mainItem.call
		account: accountObj && accountObj.value ? accountObj.value : null
		displayAll: false
		displayPresence: false
		width: Utils.getSizeWithScreenRatio(300)
		height: Utils.getSizeWithScreenRatio(180)
		anchors.right: mainItem.right
		anchors.bottom: mainItem.bottom
		anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
		anchors.bottomMargin: Utils.getSizeWithScreenRatio(10)
		visible: (callLayout.sourceComponent === activeSpeakerComponent
		          || callLayout.sourceComponent === waitingForOthersComponent)
		         && mainItem.callState !== VantropeEnums.CallState.OutgoingInit
		         && mainItem.callState !== VantropeEnums.CallState.OutgoingProgress
		         && mainItem.callState !== VantropeEnums.CallState.OutgoingRinging
		         && !(mainItem.conference && mainItem.conference.core.isScreenSharingEnabled)
		         && mainItem.participantDeviceCount <= 2
		onVideoEnabledChanged: console.debug(LogCategories.call, "Preview : " + videoEnabled + " / " + visible + " / " + mainItem.call)

		function resetPosition() {
			anchors.right = mainItem.right
			anchors.bottom = mainItem.bottom
			anchors.rightMargin = previewMouseArea.margin
			anchors.bottomMargin = previewMouseArea.margin
		}

		MovableMouseArea {
			id: previewMouseArea
			objectName: "previewMouseArea"
			anchors.fill: parent
			movableArea: mainItem
			margin: Utils.getSizeWithScreenRatio(10)
			drag.target: preview
			onDraggingChanged: if (dragging) {
				preview.anchors.right = undefined
				preview.anchors.bottom = undefined
			}
			onRequestResetPosition: preview.resetPosition()
			onVisibleChanged: if (!visible) preview.resetPosition()
		}
	}

	Text {
		id: callTerminatedText
		objectName: "callEndedText"
		z: 1
		anchors.top: parent.top
		anchors.topMargin: Utils.getSizeWithScreenRatio(25)
		anchors.horizontalCenter: parent.horizontalCenter
		visible: mainItem.callState === VantropeEnums.CallState.End || mainItem.callState === VantropeEnums.CallState.Error
		         || mainItem.callState === VantropeEnums.CallState.Released
		textFormat: Text.PlainText
		color: DefaultStyle.grey_0
		font.pixelSize: Utils.getSizeWithScreenRatio(22)
		font.weight: Utils.getSizeWithScreenRatio(300)
		text: mainItem.conference ? qsTr("meeting_event_conference_destroyed") //: "You have left the meeting"
		      : mainItem.callTerminatedByUser ? qsTr("call_ended_by_user") //: "You have ended the call"
		      : mainItem.callStarted ? qsTr("call_ended_by_remote") //: "Your caller has ended the call"
		      : mainItem.call ? mainItem.call.core.lastErrorMessage : ""
	}

	Component {
		id: activeSpeakerComponent
		ActiveSpeakerLayout {
			id: activeSpeaker
			objectName: "activeSpeakerLayout"
			call: mainItem.call
		}
	}
	Component {
		id: gridComponent
		CallGridLayout {
			objectName: "callGridLayout"
			call: mainItem.call
		}
	}
	Component {
		id: pauseStickerComponent
		Sticker {
			id: pauseSticker
			objectName: "pauseSticker"
			previewEnabled: true
			call: mainItem.call
			displayAll: !mainItem.conference
		}
	}
	Component {
		id: waitingForOthersComponent
		Rectangle {
			objectName: "waitingForOthers"
			color: DefaultStyle.callSurface
			radius: Utils.getSizeWithScreenRatio(15)
			ColumnLayout {
				anchors.centerIn: parent
				width: waitText.implicitWidth
				spacing: Utils.getSizeWithScreenRatio(22)
				Text {
					id: waitText
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(67)
					Layout.alignment: Qt.AlignHCenter
					horizontalAlignment: Text.AlignHCenter
					//: "Waiting for other participants…"
					text: qsTr("conference_call_empty")
					color: DefaultStyle.grey_0
					font.pixelSize: Utils.getSizeWithScreenRatio(30)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
				Item {
					Layout.fillWidth: true
					BigButton {
						objectName: "shareLinkButton"
						anchors.centerIn: parent
						icon.source: AppIcons.shareNetwork
						//: "Share link"
						text: qsTr("conference_share_link_title")
						color: pressed ? DefaultStyle.main2_200 : "transparent"
						borderColor: DefaultStyle.main2_400
						contentImageColor: DefaultStyle.main2_400
						textColor: DefaultStyle.main2_400
						onClicked: {
							if (!mainItem.conference)
								return
							UtilsCpp.copyToClipboard(mainItem.conference.core.uri)
							//: "Copied"
							UtilsCpp.showInformationPopup(qsTr("copied"),
								//: "The meeting link has been copied to the clipboard"
								qsTr("information_popup_meeting_address_copied_to_clipboard"), true, mainItem.Window.window)
						}
					}
				}
			}
		}
	}
}
