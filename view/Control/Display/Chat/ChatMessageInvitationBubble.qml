import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The card of a meeting invitation: its state, a date badge, the subject, the date with the
// calendar export and the time range above; the description, the participant count and the
// Join button below. Subject and description come from the sender: the description is escaped
// and only its plain-text links are made live.
ColumnLayout {
	id: mainItem

	property ConferenceInfoGui conferenceInfoGui
	property var conferenceInfo: conferenceInfoGui ? conferenceInfoGui.core : undefined
	property string timeRangeText: ""
	property bool linkHovered: false

	readonly property int _state: conferenceInfo ? conferenceInfo.state : VantropeEnums.ConferenceInfoState.New
	readonly property date _start: conferenceInfo ? conferenceInfo.dateTime : new Date(0)
	readonly property string _description: conferenceInfo ? conferenceInfo.description : ""
	readonly property int _participantCount: conferenceInfo ? conferenceInfo.participantCount : 0
	readonly property bool _detailsShown: _description.length > 0 || _participantCount > 0
	// The description as the message texts show theirs, made in the SIP thread.
	readonly property var _descriptionObj: UtilsCpp.encodeTextToQmlRichFormat(_description)
	readonly property string _descriptionText: _descriptionObj && _descriptionObj.value ? _descriptionObj.value : ""

	// The Qt Quick mouse event of the click (Qt 6.4 takes no MouseEvent parameter type here).
	signal mouseEvent(var event)

	spacing: 0
	width: Utils.getSizeWithScreenRatio(490)

	Control.Control {
		id: infoControl
		objectName: "infoControl"
		Layout.fillWidth: true
		padding: Utils.getSizeWithScreenRatio(16)
		background: Rectangle {
			anchors.fill: parent
			color: DefaultStyle.grey_100
			radius: Utils.getSizeWithScreenRatio(10)
		}
		// Made at once: it holds ids that the rest of the file reads.
		contentItem: ColumnLayout { // qmllint disable deferred-property-id
			Text {
				objectName: "stateLine"
				Layout.fillWidth: true
				visible: mainItem._state === VantropeEnums.ConferenceInfoState.Updated
				         || mainItem._state === VantropeEnums.ConferenceInfoState.Cancelled
				text: mainItem._state === VantropeEnums.ConferenceInfoState.Updated
				      //: "Meeting has been updated"
				      ? qsTr("ics_bubble_meeting_modified") + " :"
				      : mainItem._state === VantropeEnums.ConferenceInfoState.Cancelled
				        //: "Meeting has been cancelled"
				        ? qsTr("ics_bubble_meeting_cancelled") + " :" : ""
				color: mainItem._state === VantropeEnums.ConferenceInfoState.Updated ? DefaultStyle.warning_600
				       : mainItem._state === VantropeEnums.ConferenceInfoState.Cancelled ? DefaultStyle.danger_500_main
				       : DefaultStyle.main2_600
				font: Typography.p2
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(10)
				Control.Control {
					id: dayRect
					objectName: "dayRect"
					Layout.alignment: Qt.AlignTop
					topPadding: Utils.getSizeWithScreenRatio(4)
					bottomPadding: Utils.getSizeWithScreenRatio(6)
					leftPadding: Utils.getSizeWithScreenRatio(13)
					rightPadding: Utils.getSizeWithScreenRatio(13)
					// Made at once: the shadow reads the badge's id.
					background: Item { // qmllint disable deferred-property-id
						Rectangle {
							id: dayRectBg
							anchors.fill: parent
							color: DefaultStyle.surface
							radius: Utils.getSizeWithScreenRatio(10)
						}
						MultiEffect {
							anchors.fill: dayRectBg
							source: dayRectBg
							shadowEnabled: true
							shadowColor: DefaultStyle.grey_1000
							shadowOpacity: 0.1
						}
					}
					contentItem: ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(2)
						Text {
							objectName: "weekday"
							Layout.fillWidth: true
							horizontalAlignment: Text.AlignHCenter
							text: mainItem._start.toLocaleString(Qt.locale(), "ddd")
							color: DefaultStyle.main2_500_main
							font.pixelSize: Typography.p4.pixelSize
							font.weight: Typography.p4.weight
							font.capitalization: Font.Capitalize
						}
						Rectangle {
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(23)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(23)
							Layout.alignment: Qt.AlignHCenter
							radius: width / 2
							color: DefaultStyle.main1_500_main
							Text {
								objectName: "dayOfMonth"
								anchors.centerIn: parent
								text: String(mainItem._start.getDate())
								color: DefaultStyle.grey_0
								font: Typography.h4
							}
						}
					}
				}
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(-2)
					RowLayout {
						Layout.fillWidth: true
						spacing: Utils.getSizeWithScreenRatio(8)
						EffectImage {
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
							imageSource: AppIcons.videoconference
							colorizationColor: DefaultStyle.main2_600
						}
						Text {
							objectName: "subject"
							Layout.fillWidth: true
							text: mainItem.conferenceInfo ? mainItem.conferenceInfo.subject : ""
							color: DefaultStyle.main2_600
							font: Typography.p2
							wrapMode: Text.WordWrap
							maximumLineCount: 2
							elide: Text.ElideRight
						}
					}
					RowLayout {
						spacing: Utils.getSizeWithScreenRatio(8)
						Text {
							objectName: "fullDate"
							text: mainItem._start.toLocaleString(Qt.locale(), "dddd d MMMM yyyy")
							color: DefaultStyle.main2_500_main
							font: Typography.p4
						}
						RoundButton {
							id: calendarPlusButton
							objectName: "calendarPlusButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.calendarPlus
							onClicked: mainItem.conferenceInfo.exportConferenceToICS()
						}
					}
					Text {
						objectName: "timeRange"
						// Seconds east of UTC as hours: +1, 0, -5, +5.5.
						property string offsetFromUtc: {
							const offset = mainItem.conferenceInfo && mainItem.conferenceInfo.timeZoneModel
							               ? mainItem.conferenceInfo.timeZoneModel.offsetFromUtc : 0
							return offset > 0 ? "+" + offset / 3600 : String(offset / 3600)
						}
						Layout.fillWidth: true
						text: mainItem.conferenceInfo
						      ? qsTr("").arg(mainItem._start.toLocaleString(Qt.locale(), "hh:mm"))
						        .arg(mainItem.conferenceInfo.endDateTime.toLocaleString(Qt.locale(), "hh:mm"))
						        .arg(offsetFromUtc) : ""
						color: DefaultStyle.main2_500_main
						font: Typography.p4
					}
					Text {
						Layout.fillWidth: true
						Layout.preferredHeight: fontMetrics.height
						text: mainItem.timeRangeText
						color: DefaultStyle.main2_500_main
						font: Typography.p4
						FontMetrics {
							id: fontMetrics
							font: Typography.p4
						}
					}
				}
			}
		}
	}
	// The seams: the two blocks read as one card, rounded at its outer corners only.
	Rectangle {
		Layout.fillWidth: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(10)
		Layout.topMargin: Utils.getSizeWithScreenRatio(-10)
		visible: detailsControl.visible
		z: infoControl.z + 1
		color: DefaultStyle.grey_100
	}
	Rectangle {
		Layout.fillWidth: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(10)
		Layout.bottomMargin: Utils.getSizeWithScreenRatio(-10)
		visible: detailsControl.visible
		z: infoControl.z + 1
		color: DefaultStyle.surface
	}
	Control.Control {
		id: detailsControl
		objectName: "detailsControl"
		Layout.fillWidth: true
		visible: mainItem._detailsShown
		padding: Utils.getSizeWithScreenRatio(16)
		// The surface, white in the light theme: the text colours of the block follow the theme.
		background: Rectangle {
			anchors.fill: parent
			color: DefaultStyle.surface
			radius: Utils.getSizeWithScreenRatio(10)
			MouseArea {
				objectName: "detailsMouseArea"
				anchors.fill: parent
				acceptedButtons: Qt.AllButtons
				cursorShape: mainItem.linkHovered ? Qt.PointingHandCursor : Qt.ArrowCursor
				onClicked: mouse => mainItem.mouseEvent(mouse)
			}
		}
		contentItem: ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(10)
			ColumnLayout {
				spacing: 0
				visible: mainItem._description.length > 0
				Text {
					//: "Description"
					text: qsTr("ics_bubble_description_title")
					color: DefaultStyle.main2_800
					font: Typography.p4
				}
				Text {
					objectName: "description"
					Layout.fillWidth: true
					text: mainItem._descriptionText
					textFormat: Text.StyledText
					wrapMode: Text.WordWrap
					maximumLineCount: 3
					elide: Text.ElideRight
					color: DefaultStyle.main2_500_main
					font: Typography.p4
					// Only an address with the scheme places a call: a host such as sip.example.org is a web link.
					onLinkActivated: link => {
						if (/^sips?:/i.test(link)) UtilsCpp.createCall(link)
						else Qt.openUrlExternally(link)
					}
					onLinkHovered: link => mainItem.linkHovered = link.length > 0
				}
			}
			RowLayout {
				objectName: "participantsRow"
				visible: mainItem._participantCount > 0
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(10)
				EffectImage {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(14)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
					imageSource: AppIcons.usersTwo
					colorizationColor: DefaultStyle.main2_600
				}
				Text {
					objectName: "participantCount"
					//: "%1 participant(s)"
					text: qsTr("ics_bubble_participants", "", mainItem._participantCount).arg(mainItem._participantCount)
					color: DefaultStyle.main2_800
					font: Typography.p4
				}
				Item {
					Layout.fillWidth: true
				}
				MediumButton {
					objectName: "joinButton"
					visible: !SettingsCpp.disableMeetingsFeature
					         && mainItem._state !== VantropeEnums.ConferenceInfoState.Cancelled
					//: "Join"
					text: qsTr("ics_bubble_join")
					onClicked: UtilsCpp.setupConference(mainItem.conferenceInfoGui)
				}
			}
			Item {
				Layout.fillHeight: true
			}
		}
	}
}
