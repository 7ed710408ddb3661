import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import EnumsToStringCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The calls window's header: who or what the call is, its state, duration, encryption and quality,
// and the banner saying that the screen is shared or the call recorded.
Item {
	id: mainItem

	// The calls window.
	property var window
	// The waiting room while the middle view shows it: the header then shows its meeting.
	property var waitingRoomItem: null
	property Item statsTabTarget
	property Item statsBacktabTarget
	readonly property alias statisticsButton: openStatisticPanelButton
	readonly property alias securityStateLayout: securityStateLayout

	readonly property CallGui call: window ? window.call : null
	readonly property ConferenceGui conference: window ? window.conference : null
	readonly property var callState: window ? window.callState : VantropeEnums.CallState.Idle
	readonly property var meeting: waitingRoomItem && waitingRoomItem.conferenceInfo
	                               ? waitingRoomItem.conferenceInfo.core : null
	readonly property bool connected: callState === VantropeEnums.CallState.Connected
	                                  || callState === VantropeEnums.CallState.StreamsRunning
	readonly property bool ended: callState === VantropeEnums.CallState.End
	                              || callState === VantropeEnums.CallState.Released
	readonly property bool needsVerification: !!call && (call.core.isMismatch || !call.core.tokenVerified)

	signal encryptionClicked
	signal statisticsClicked

	implicitHeight: Math.max(headerRow.implicitHeight, screenSharingOrRecordBanner.implicitHeight)

	// A call handed over already connected shows its security row too. Its state is read here: the
	// bound one may still be the previous call's.
	onCallChanged: {
		const state = call ? call.core.state : VantropeEnums.CallState.Idle
		securityStateLayout.visible = state === VantropeEnums.CallState.Connected
		                              || state === VantropeEnums.CallState.StreamsRunning
		                              || state === VantropeEnums.CallState.Paused
		                              || state === VantropeEnums.CallState.PausedByRemote
	}
	// The derived flags may not have followed the state yet: the state itself is compared.
	onCallStateChanged: {
		const state = callState
		if (call && (state === VantropeEnums.CallState.Connected || state === VantropeEnums.CallState.StreamsRunning))
			callStatusText.remoteName = call.core.remoteName
		if (state === VantropeEnums.CallState.Connected)
			securityStateLayout.visible = true
		else if (state === VantropeEnums.CallState.End || state === VantropeEnums.CallState.Released)
			securityStateLayout.visible = false
		callStatusIconLoader.active = false
		callStatusIconLoader.active = true
	}

	RowLayout {
		id: headerRow
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.verticalCenter: parent.verticalCenter
		spacing: Utils.getSizeWithScreenRatio(10)

		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(10)
			Loader {
				id: callStatusIconLoader
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
				sourceComponent: EffectImage {
					objectName: "callStatusIcon"
					anchors.fill: parent
					imageSource: mainItem.waitingRoomItem ? AppIcons.videoconference
					             : !mainItem.call ? ""
					             : mainItem.ended ? AppIcons.endCall
					             : mainItem.call.core.paused || mainItem.callState === VantropeEnums.CallState.Paused
					               || mainItem.callState === VantropeEnums.CallState.PausedByRemote ? AppIcons.pause
					             : mainItem.conference ? AppIcons.videoconference
					             : mainItem.call.core.dir === VantropeEnums.CallDir.Outgoing ? AppIcons.arrowUpRight
					             : AppIcons.arrowDownLeft
					colorizationColor: !mainItem.call || mainItem.call.core.paused
					                   || mainItem.callState === VantropeEnums.CallState.Paused
					                   || mainItem.callState === VantropeEnums.CallState.PausedByRemote
					                   || mainItem.ended || mainItem.conference ? DefaultStyle.danger_500_main
					                   : mainItem.call.core.dir === VantropeEnums.CallDir.Outgoing
					                     ? DefaultStyle.info_500_main : DefaultStyle.success_500_main
				}
			}
			ColumnLayout {
				spacing: Utils.getSizeWithScreenRatio(6)
				RowLayout {
					id: titleRow
					spacing: Utils.getSizeWithScreenRatio(10)
					Text {
						id: callStatusText
						objectName: "callStatusText"
						//: "%1 call"
						property string remoteName: mainItem.call
						                            ? qsTr("call_dir").arg(EnumsToStringCpp.dirToString(mainItem.call.core.dir))
						                            : ""
						Layout.maximumWidth: mainItem.width / 2
						elide: Text.ElideRight
						color: DefaultStyle.grey_0
						font.pixelSize: Typography.h3.pixelSize
						font.weight: Typography.h3.weight
						text: mainItem.waitingRoomItem ? (mainItem.meeting ? mainItem.meeting.subject : "")
						      : mainItem.ended ? qsTr("call_ended") //: "Call ended"
						      : mainItem.call && mainItem.call.core.paused
						        ? (mainItem.conference ? qsTr("conference_paused") //: "Meeting paused"
						           : mainItem.callState === VantropeEnums.CallState.PausedByRemote
						             ? qsTr("call_paused_by_remote") //: "Call paused by remote"
						             : qsTr("call_paused")) //: "Call paused"
						      // A conference made by merging calls has no subject.
						      : mainItem.conference && mainItem.conference.core.subject.length > 0
						        ? mainItem.conference.core.subject
						      : remoteName
					}
					Rectangle {
						objectName: "durationSeparator"
						visible: !!mainItem.call && mainItem.connected
						color: DefaultStyle.grey_0
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(2)
						Layout.fillHeight: true
						Layout.topMargin: Utils.getSizeWithScreenRatio(10)
						Layout.bottomMargin: Utils.getSizeWithScreenRatio(2)
					}
					Text {
						objectName: "callDurationText"
						visible: mainItem.connected
						text: mainItem.call ? UtilsCpp.formatElapsedTime(mainItem.call.core.duration) : ""
						color: DefaultStyle.grey_0
						font.pixelSize: Typography.h3.pixelSize
						font.weight: Typography.h3.weight
					}
					Text {
						id: conferenceDate
						objectName: "conferenceDate"
						Layout.leftMargin: Utils.getSizeWithScreenRatio(14)
						text: mainItem.waitingRoomItem && mainItem.meeting ? mainItem.meeting.startEndDateString : ""
						color: DefaultStyle.grey_0
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						font.capitalization: Font.Capitalize
					}
				}
				RowLayout {
					id: securityStateLayout
					objectName: "securityStateLayout"
					visible: false
					spacing: Utils.getSizeWithScreenRatio(5)
					readonly property var encryption: mainItem.call ? mainItem.call.core.encryption : undefined
					BusyIndicator {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(15)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(15)
						indicatorColor: DefaultStyle.grey_0
						visible: encryptionStatusText.waiting
					}
					EffectImage {
						objectName: "encryptionIcon"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(15)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(15)
						visible: !!mainItem.call
						imageSource: mainItem.conference ? AppIcons.lockKey
						             : !mainItem.call ? ""
						             : encryptionStatusText.pointToPoint ? AppIcons.lockSimple
						             : securityStateLayout.encryption === VantropeEnums.MediaEncryption.Zrtp
						               ? (mainItem.needsVerification ? AppIcons.warningCircle : AppIcons.lockKey)
						             : AppIcons.lockSimpleOpen
						colorizationColor: encryptionStatusText.color
					}
					Text {
						id: encryptionStatusText
						objectName: "encryptionStatusText"
						// A DTLS call is keyed once its media run: it is point to point, as SRTP is.
						readonly property bool pointToPoint: securityStateLayout.encryption === VantropeEnums.MediaEncryption.Srtp
						                                     || (securityStateLayout.encryption === VantropeEnums.MediaEncryption.Dtls
						                                         && mainItem.callState === VantropeEnums.CallState.StreamsRunning)
						readonly property bool waiting: !!mainItem.call && !mainItem.conference && !pointToPoint
						                                && securityStateLayout.encryption !== VantropeEnums.MediaEncryption.Zrtp
						                                && securityStateLayout.encryption !== VantropeEnums.MediaEncryption.None
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(400)
						color: mainItem.conference || (mainItem.call && (pointToPoint
						       || (securityStateLayout.encryption === VantropeEnums.MediaEncryption.Zrtp
						           && !mainItem.needsVerification))) ? DefaultStyle.info_500_main
						       : mainItem.call && securityStateLayout.encryption === VantropeEnums.MediaEncryption.Zrtp
						         ? DefaultStyle.warning_600 : DefaultStyle.grey_0
						text: mainItem.conference
						      ? (mainItem.call && mainItem.call.core.conferenceSecurityLevel === VantropeEnums.ConferenceSecurityLevel.EndToEnd
						         ? qsTr("conference_end_to_end_encrypted") //: "End to end encrypted meeting"
						         : qsTr("conference_srtp_point_to_point_encrypted")) //: "Point to point encrypted meeting"
						      : !mainItem.call ? ""
						      : pointToPoint ? qsTr("call_srtp_point_to_point_encrypted") //: "Point-to-point encrypted call"
						      : securityStateLayout.encryption === VantropeEnums.MediaEncryption.Zrtp
						        ? (mainItem.needsVerification ? qsTr("call_zrtp_sas_validation_required") //: "Validation required"
						           : qsTr("call_zrtp_end_to_end_encrypted")) //: "End-to-end encrypted call"
						      : securityStateLayout.encryption === VantropeEnums.MediaEncryption.None
						        ? qsTr("call_not_encrypted") //: "Unencrypted call"
						      : qsTr("call_waiting_for_encryption_info") //: "Waiting for encryption"
						MouseArea {
							anchors.fill: parent
							hoverEnabled: true
							cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
							onClicked: mainItem.encryptionClicked()
						}
					}
					Item {
						Layout.fillWidth: true
					}
				}
			}
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			id: openStatisticPanelButton
			objectName: "openStatisticPanelButton"
			property int quality: mainItem.call ? mainItem.call.core.quality : 0
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(40)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(40)
			icon.width: Utils.getSizeWithScreenRatio(32)
			icon.height: Utils.getSizeWithScreenRatio(32)
			style: ButtonStyle.noBackgroundLightBorder
			icon.source: quality >= 4 ? AppIcons.cellSignalFull : quality === 3 ? AppIcons.cellSignalMedium
			             : quality === 2 ? AppIcons.cellSignalLow : AppIcons.cellSignalNone
			colorizationColor: quality >= 2 ? DefaultStyle.grey_0 : DefaultStyle.danger_500_main
			//: "Open statistic panel"
			Accessible.name: qsTr("open_statistic_panel_accessible_name")
			KeyNavigation.tab: mainItem.statsTabTarget
			KeyNavigation.backtab: mainItem.statsBacktabTarget
			onClicked: mainItem.statisticsClicked()
		}
	}

	Control.Control {
		id: screenSharingOrRecordBanner
		objectName: "screenSharingOrRecordBanner"
		readonly property bool isScreenSharing: !!mainItem.conference && mainItem.conference.core.isLocalScreenSharing
		anchors.centerIn: parent
		leftPadding: Utils.getSizeWithScreenRatio(14)
		rightPadding: Utils.getSizeWithScreenRatio(14)
		topPadding: Utils.getSizeWithScreenRatio(6)
		bottomPadding: Utils.getSizeWithScreenRatio(6)
		visible: !!mainItem.call && (mainItem.conference
		                             ? mainItem.conference.core.isRecording || isScreenSharing
		                             : mainItem.call.core.recording || mainItem.call.core.remoteRecording)
		background: Rectangle {
			color: DefaultStyle.callControlSurface
			radius: Utils.getSizeWithScreenRatio(10)
		}
		contentItem: RowLayout {
			spacing: Utils.getSizeWithScreenRatio(85)
			RowLayout {
				spacing: Utils.getSizeWithScreenRatio(15)
				EffectImage {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					imageSource: screenSharingOrRecordBanner.isScreenSharing ? AppIcons.screencast : AppIcons.recordFill
					colorizationColor: screenSharingOrRecordBanner.isScreenSharing ? DefaultStyle.grey_0
					                                                                : DefaultStyle.danger_500_main
				}
				Text {
					objectName: "bannerText"
					color: screenSharingOrRecordBanner.isScreenSharing ? DefaultStyle.grey_0 : DefaultStyle.danger_500_main
					font.pixelSize: Typography.b1.pixelSize
					font.weight: Typography.b1.weight
					text: !mainItem.call ? ""
					      : screenSharingOrRecordBanner.isScreenSharing
					        ? qsTr("conference_user_is_sharing_screen") //: "You are sharing your screen"
					      : mainItem.call.core.recording
					        ? (mainItem.conference ? qsTr("conference_user_is_recording") //: "You are recording the meeting"
					           : qsTr("call_user_is_recording")) //: "You are recording the call"
					      : mainItem.conference ? qsTr("conference_remote_is_recording") //: "Someone is recording the meeting"
					      : qsTr("call_remote_recording").arg(mainItem.call.core.remoteName) //: "%1 records the call"
				}
			}
			MediumButton {
				objectName: "bannerStopButton"
				visible: !!mainItem.call && (mainItem.call.core.recording || screenSharingOrRecordBanner.isScreenSharing)
				style: ButtonStyle.mainLightBorder
				text: screenSharingOrRecordBanner.isScreenSharing ? qsTr("call_stop_screen_sharing") //: "Stop"
				      : qsTr("call_stop_recording") //: "Stop recording"
				Accessible.name: screenSharingOrRecordBanner.isScreenSharing
				                 ? qsTr("stop_screen_sharing_accessible_name") //: "Stop screen sharing"
				                 : qsTr("stop_recording_accessible_name") //: "Stop recording"
				actsOnPress: true
				onActivated: {
					if (screenSharingOrRecordBanner.isScreenSharing)
						mainItem.conference.core.lToggleScreenSharing()
					else
						mainItem.call.core.lStopRecording()
				}
			}
		}
	}
}
