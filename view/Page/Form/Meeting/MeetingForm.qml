pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// A meeting's subject, day, hours, time zone, description, participants and invitations, each
// edit written into the meeting at once: saving and undoing belong to the holder.
FocusScope {
	id: mainItem

	property bool isCreation: false
	property ConferenceInfoGui conferenceInfoGui: null
	readonly property ConferenceInfoCore _core: conferenceInfoGui ? conferenceInfoGui.core : null

	signal addParticipantsRequested()

	height: childrenRect.height

	component FormIcon: EffectImage {
		colorizationColor: DefaultStyle.main2_600
		width: Utils.getSizeWithScreenRatio(24)
		height: Utils.getSizeWithScreenRatio(24)
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
	}

	ColumnLayout {
		id: formLayout
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.top: parent.top
		spacing: Utils.getSizeWithScreenRatio(16)

		Component.onCompleted: {
			endHour.selectedDateTime = mainItem._core.endDateTime
			startHour.selectedDateTime = mainItem._core.dateTime
			if (startDate.calendar)
				startDate.calendar.selectedDate = mainItem._core.dateTime
		}

		RowLayout {
			objectName: "meetingTypeRow"
			visible: mainItem.isCreation && !SettingsCpp.disableBroadcastFeature
			Layout.topMargin: Utils.getSizeWithScreenRatio(20)
			Layout.bottomMargin: Utils.getSizeWithScreenRatio(20)
			spacing: Utils.getSizeWithScreenRatio(18)
			CheckableButton {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(151)
				icon.source: AppIcons.videoconference
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				style: ButtonStyle.secondary
				//: "Meeting"
				text: qsTr("meeting_schedule_meeting_label")
				checked: true
				enabled: false
				autoExclusive: true
			}
			CheckableButton {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(151)
				icon.source: AppIcons.slide
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				style: ButtonStyle.secondary
				//: "Webinar"
				text: qsTr("meeting_schedule_broadcast_label")
				checked: false
				enabled: false
				autoExclusive: true
			}
		}

		Section {
			visible: mainItem.isCreation
			Layout.fillWidth: true
			spacing: formLayout.spacing
			content: RowLayout {
				spacing: Utils.getSizeWithScreenRatio(8)
				Layout.fillWidth: true
				FormIcon {
					imageSource: AppIcons.videoconference
				}
				TextInput {
					id: confTitle
					objectName: "meetingSubjectField"
					//: "Add a title"
					property string defaultText: qsTr("meeting_schedule_subject_hint")
					//: "Meeting title"
					Accessible.name: qsTr("meeting_schedule_subject_accessible_name")
					Layout.fillWidth: true
					color: DefaultStyle.main2_600
					font.pixelSize: Utils.getSizeWithScreenRatio(20)
					font.weight: Typography.h3.weight
					// No limit until the layout gives a width: the start-up text stays whole.
					maximumLength: width > 0 ? Math.trunc(width) : 32767
					focus: true
					activeFocusOnTab: true
					KeyNavigation.down: startDate
					Component.onCompleted: text = mainItem._core.subject === "" ? defaultText : mainItem._core.subject
					onActiveFocusChanged: {
						if (activeFocus) {
							if (text === defaultText)
								clear()
							else
								selectAll()
						} else if (text.length === 0) {
							text = defaultText
						}
					}
					onTextEdited: mainItem._core.subject = text
				}
			}
		}

		Section {
			Layout.fillWidth: true
			spacing: formLayout.spacing
			content: [
				RowLayout {
					Layout.fillWidth: true
					FormIcon {
						imageSource: AppIcons.clock
					}
					CalendarComboBox {
						id: startDate
						objectName: "meetingStartDate"
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
						//: "Day"
						accessibleLabel: qsTr("day_accessible_name")
						background.visible: mainItem.isCreation
						indicator.visible: mainItem.isCreation
						Component.onCompleted: (contentText as Text).font.bold = mainItem.isCreation
						KeyNavigation.up: confTitle
						KeyNavigation.down: startHour
						onSelectedDateChanged: {
							const day = selectedDate
							if (!day || (mainItem._core.dateTime && day.getTime() === mainItem._core.dateTime.getTime()))
								return
							const times = UtilsCpp.meetingTimesOnDay(day, startHour.selectedHour, startHour.selectedMin,
							                                         endHour.selectedHour, endHour.selectedMin,
							                                         mainItem.isCreation)
							mainItem._core.dateTime = times.start
							mainItem._core.endDateTime = times.end
							startHour.selectedDateTime = times.start
							endHour.selectedDateTime = times.end
						}
					}
				},
				RowLayout {
					Layout.fillWidth: true
					Item {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					}
					TimeComboBox {
						id: startHour
						objectName: "meetingStartHour"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(94)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
						//: "Start time"
						accessibleLabel: qsTr("start_time_accessible_name")
						background.visible: mainItem.isCreation
						Component.onCompleted: contentText.font.weight = mainItem.isCreation ? Font.Bold : Font.Normal
						KeyNavigation.up: startDate
						KeyNavigation.down: timeZoneCbox
						KeyNavigation.left: endHour
						KeyNavigation.right: endHour
						onSelectedDateTimeChanged: {
							const start = selectedDateTime
							if (!start)
								return
							mainItem._core.dateTime = start
							endHour.minTime = start
							endHour.maxTime = UtilsCpp.meetingLatestEnd(start)
							if (mainItem.isCreation)
								endHour.selectedDateTime = UtilsCpp.newMeetingEnd(start)
						}
					}
					TimeComboBox {
						id: endHour
						objectName: "meetingEndHour"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(94)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
						//: "End time"
						accessibleLabel: qsTr("end_time_accessible_name")
						background.visible: mainItem.isCreation
						Component.onCompleted: contentText.font.weight = mainItem.isCreation ? Font.Bold : Font.Normal
						KeyNavigation.up: startDate
						KeyNavigation.down: timeZoneCbox
						KeyNavigation.left: startHour
						KeyNavigation.right: startHour
						onSelectedDateTimeChanged: if (selectedDateTime) mainItem._core.endDateTime = selectedDateTime
					}
					Item {
						Layout.fillWidth: true
					}
					Text {
						id: durationLabel
						objectName: "meetingDuration"
						text: UtilsCpp.meetingDurationText(startHour.selectedTimeString, endHour.selectedTimeString)
						font.pixelSize: Typography.p2l.pixelSize
						font.weight: Typography.p2l.weight
					}
				},
				ComboBox {
					id: timeZoneCbox
					objectName: "meetingTimeZone"
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					Component.onCompleted: popup.height = Utils.getSizeWithScreenRatio(250)
					constantImageSource: AppIcons.globe
					weight: Typography.p2l.weight
					leftMargin: 0
					oneLine: true
					//: "Timezone"
					accessibleLabel: qsTr("timezone_accessible_name")
					visible: timeZoneProxy.count > 0
					model: TimeZoneProxy {
						id: timeZoneProxy
					}
					currentIndex: mainItem._core && timeZoneProxy.count > 0 ? timeZoneProxy.getIndex(mainItem._core.timeZoneModel) : -1
					function writeZone() {
						if (currentIndex < 0 || !mainItem._core)
							return
						const zone = timeZoneProxy.data(timeZoneProxy.index(currentIndex, 0), Qt.DisplayRole + 1)
						if (zone)
							mainItem._core.timeZoneModel = zone
					}
					// Written after the binding has settled: the meeting's new zone gives the same row.
					onCurrentIndexChanged: Qt.callLater(writeZone) // qmllint disable type
					background: Rectangle {
						anchors.fill: parent
						color: DefaultStyle.grey_100
						visible: timeZoneCbox.hovered || timeZoneCbox.down
					}
				}
			]
		}

		Section {
			Layout.fillWidth: true
			spacing: formLayout.spacing
			content: RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(8)
				FormIcon {
					imageSource: AppIcons.note
				}
				TextArea {
					id: descriptionEdit
					objectName: "meetingDescription"
					Layout.fillWidth: true
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(275)
					leftPadding: Utils.getSizeWithScreenRatio(8)
					rightPadding: Utils.getSizeWithScreenRatio(8)
					// A received invitation's description is text, never markup.
					textFormat: TextEdit.PlainText
					wrapMode: TextEdit.WordWrap
					color: DefaultStyle.main2_600
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
					//: "Add a description"
					placeholderText: qsTr("meeting_schedule_description_hint")
					placeholderTextColor: DefaultStyle.main2_600
					placeholderWeight: Typography.p2l.weight
					KeyNavigation.tab: addParticipantsButton
					Component.onCompleted: text = mainItem._core.description
					onEditingFinished: mainItem._core.description = text
					Keys.onPressed: event => {
						if (event.key === Qt.Key_Escape) {
							text = mainItem._core.description
							nextItemInFocusChain().forceActiveFocus()
							event.accepted = true
						}
					}
					background: Rectangle {
						anchors.fill: parent
						radius: Utils.getSizeWithScreenRatio(4)
						color: descriptionEdit.hovered || descriptionEdit.activeFocus ? DefaultStyle.grey_100 : "transparent"
					}
				}
			}
		}

		Section {
			Layout.fillWidth: true
			spacing: formLayout.spacing
			content: [
				Button {
					id: addParticipantsButton
					objectName: "meetingAddParticipants"
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					leftPadding: 0
					style: ButtonStyle.noBackground
					//: "Add participants"
					text: qsTr("meeting_schedule_add_participants_title")
					background: Rectangle {
						anchors.fill: parent
						radius: Utils.getSizeWithScreenRatio(4)
						color: addParticipantsButton.hovered || addParticipantsButton.activeFocus ? DefaultStyle.grey_100 : "transparent"
					}
					contentItem: RowLayout {
						spacing: Utils.getSizeWithScreenRatio(8)
						FormIcon {
							imageSource: AppIcons.videoconference
						}
						Text {
							Layout.fillWidth: true
							text: addParticipantsButton.text
							font.pixelSize: Typography.p2l.pixelSize
							font.weight: Typography.p2l.weight
						}
					}
					onClicked: mainItem.addParticipantsRequested()
				},
				ListView {
					id: participantList
					objectName: "meetingParticipantList"
					Layout.fillWidth: true
					Layout.preferredHeight: contentHeight
					Layout.maximumHeight: Utils.getSizeWithScreenRatio(250)
					clip: true
					model: mainItem._core ? mainItem._core.participants : []
					Control.ScrollBar.vertical: ScrollBar {
						id: participantScrollBar
						anchors.top: participantList.top
						anchors.bottom: participantList.bottom
						anchors.right: participantList.right
						visible: participantList.height < participantList.contentHeight
					}
					delegate: Item {
						id: participantRow
						required property int index
						required property var modelData
						height: Utils.getSizeWithScreenRatio(56)
						width: participantList.width - participantScrollBar.width
						property var displayNameObj: UtilsCpp.getDisplayName(modelData.address)
						RowLayout {
							anchors.fill: parent
							spacing: Utils.getSizeWithScreenRatio(16)
							Avatar {
								id: participantAvatar
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
								_address: participantRow.modelData.address
								shadowEnabled: false
								secured: friendSecurityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
							}
							Text {
								id: participantName
								objectName: "meetingParticipantName"
								text: participantRow.displayNameObj ? (participantRow.displayNameObj.value ?? "") : ""
								font.pixelSize: Utils.getSizeWithScreenRatio(14)
							}
							Item {
								Layout.fillWidth: true
							}
							Button {
								objectName: "meetingRemoveParticipant"
								//: "Remove participant %1"
								Accessible.name: qsTr("remove_participant_accessible_name").arg(participantName.text)
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
								Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
								icon.source: AppIcons.closeX
								icon.width: Utils.getSizeWithScreenRatio(24)
								icon.height: Utils.getSizeWithScreenRatio(24)
								style: ButtonStyle.noBackgroundOrange
								onClicked: mainItem._core.removeParticipant(participantRow.index)
							}
						}
					}
				}
			]
		}

		Switch {
			objectName: "meetingInviteSwitch"
			leftPadding: 0
			//: "Send an invitation to participants"
			text: qsTr("meeting_schedule_send_invitations_title")
			checked: mainItem._core ? mainItem._core.inviteEnabled : false
			onToggled: mainItem._core.inviteEnabled = checked
		}

		Item {
			Layout.fillHeight: true
			Layout.minimumHeight: Utils.getSizeWithScreenRatio(1)
		}
	}
}
