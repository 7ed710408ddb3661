pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The selected meeting: subject with export, edit and delete; its address to call or copy; date,
// zone, description and participants; and the way into its waiting room.
FocusScope {
	id: detailItem

	required property var page
	readonly property ConferenceInfoGui _meeting: page.selectedConference
	readonly property ConferenceInfoCore _core: _meeting ? _meeting.core : null
	readonly property Item _list: page.leftPanelStackView.currentItem

	component DetailIcon: EffectImage {
		colorizationColor: DefaultStyle.main2_600
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
	}

	ColumnLayout {
		id: meetingDetailsLayout
		anchors.top: parent.top
		anchors.bottom: parent.bottom
		anchors.bottomMargin: Utils.getSizeWithScreenRatio(30)
		anchors.horizontalCenter: parent.horizontalCenter
		width: Utils.getSizeWithScreenRatio(393)
		visible: !!detailItem._meeting

		ColumnLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.alignment: Qt.AlignTop
			spacing: Utils.getSizeWithScreenRatio(16)

			Section {
				Layout.fillWidth: true
				visible: !!detailItem._meeting
				content: RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(8)
					DetailIcon {
						imageSource: AppIcons.videoconference
					}
					Text {
						objectName: "detailSubject"
						Layout.fillWidth: true
						text: detailItem._core ? detailItem._core.subject : ""
						maximumLineCount: 1
						elide: Text.ElideRight
						font.pixelSize: Utils.getSizeWithScreenRatio(20)
						font.weight: Typography.h4.weight
					}
					Item {
						Layout.fillWidth: true
					}
					RoundButton {
						id: calendarPlusButton
						objectName: "calendarPlusButton"
						style: ButtonStyle.noBackground
						icon.source: AppIcons.calendarPlus
						//: "Export to ICS"
						ToolTip.text: qsTr("export_conference_info_ics_tooltip")
						Accessible.name: qsTr("export_conference_info_ics_tooltip")
						KeyNavigation.left: calendarPlusButton
						KeyNavigation.right: calendarPlusButton
						KeyNavigation.up: shareNetworkButton
						KeyNavigation.down: joinButton
						onClicked: detailItem._core.exportConferenceToICS()
					}
					RoundButton {
						id: editButton
						objectName: "editButton"
						property var isMeObj: detailItem._core ? UtilsCpp.isMe(detailItem._core.organizerAddress) : null
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						style: ButtonStyle.noBackgroundOrange
						icon.source: AppIcons.pencil
						//: "Edit meeting"
						Accessible.name: qsTr("meeting_info_edit_accessible_name")
						visible: !!detailItem._meeting && !!isMeObj && isMeObj.value === true
						KeyNavigation.left: detailItem._list
						KeyNavigation.right: deletePopup
						KeyNavigation.up: joinButton
						KeyNavigation.down: shareNetworkButton
						onClicked: detailItem.page.editConference(detailItem.page.selectedConference)
					}
					PopupButton {
						id: deletePopup
						objectName: "detailDeletePopup"
						//: "Meeting options"
						popUpTitle: qsTr("meeting_info_options_accessible_name")
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
						contentImageColor: DefaultStyle.main1_500_main
						KeyNavigation.left: (editButton.visible ? editButton : detailItem._list) as Item
						KeyNavigation.right: detailItem._list
						KeyNavigation.up: joinButton
						KeyNavigation.down: shareNetworkButton
						popup.contentItem: IconLabelButton {
							objectName: "detailDeleteButton"
							property var isMeObj: detailItem._core ? UtilsCpp.isMe(detailItem._core.organizerAddress) : null
							property bool canCancel: !!isMeObj && isMeObj.value === true && !!detailItem._core
							                         && detailItem._core.state !== VantropeEnums.ConferenceInfoState.Cancelled
							style: ButtonStyle.hoveredBackgroundRed
							icon.source: AppIcons.trashCan
							//: "Delete meeting"
							text: qsTr("meeting_info_delete")
							onClicked: {
								if (detailItem._meeting) {
									const dialog = detailItem.page.cancelAndDeleteConfDialog
									dialog.confInfoToDelete = detailItem._meeting
									dialog.cancel = canCancel
									dialog.open()
								}
								deletePopup.close()
							}
						}
					}
				}
			}

			Section {
				Layout.fillWidth: true
				content: ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(15)
					RowLayout {
						Layout.fillWidth: true
						spacing: Utils.getSizeWithScreenRatio(8)
						DetailIcon {
							imageSource: AppIcons.videoCamera
						}
						SmallButton {
							id: linkButton
							objectName: "linkButton"
							Layout.fillWidth: true
							text: detailItem._core ? detailItem._core.uri : ""
							textSize: Typography.p1.pixelSize
							textWeight: Typography.p1.weight
							underline: true
							style: ButtonStyle.noBackground
							KeyNavigation.left: shareNetworkButton
							KeyNavigation.right: shareNetworkButton
							KeyNavigation.up: deletePopup
							KeyNavigation.down: joinButton
							Keys.onPressed: event => {
								if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
									clicked()
									event.accepted = true
								}
							}
							onClicked: UtilsCpp.createCall(text)
						}
						RoundButton {
							id: shareNetworkButton
							objectName: "shareNetworkButton"
							style: ButtonStyle.noBackground
							icon.source: AppIcons.shareNetwork
							//: "Copy meeting link"
							Accessible.name: qsTr("meeting_info_copy_link_accessible_name")
							KeyNavigation.left: linkButton
							KeyNavigation.right: linkButton
							KeyNavigation.up: deletePopup
							KeyNavigation.down: joinButton
							onClicked: {
								if (UtilsCpp.copyToClipboard(linkButton.text))
									//: "Saved"
									UtilsCpp.showInformationPopup(qsTr("saved"),
									                              //: "Meeting URI copied"
									                              qsTr("meeting_address_copied_to_clipboard_toast"), true)
							}
						}
					}
					RowLayout {
						Layout.fillWidth: true
						spacing: Utils.getSizeWithScreenRatio(8)
						DetailIcon {
							imageSource: AppIcons.clock
						}
						Text {
							objectName: "detailDate"
							Layout.fillWidth: true
							text: detailItem._core
							      ? UtilsCpp.toDateString(detailItem._core.dateTime) + " | "
							        + UtilsCpp.toDateHourString(detailItem._core.dateTime) + " - "
							        + UtilsCpp.toDateHourString(detailItem._core.endDateTime)
							      : ""
							font.pixelSize: Utils.getSizeWithScreenRatio(14)
							font.capitalization: Font.Capitalize
						}
					}
					RowLayout {
						Layout.fillWidth: true
						spacing: Utils.getSizeWithScreenRatio(8)
						DetailIcon {
							imageSource: AppIcons.globe
						}
						Text {
							objectName: "detailTimeZone"
							Layout.fillWidth: true
							text: detailItem._core && detailItem._core.timeZoneModel
							      //: "Timezone"
							      ? qsTr("meeting_schedule_timezone_title") + ": " + detailItem._core.timeZoneModel.displayName
							        + ", " + detailItem._core.timeZoneModel.countryName
							      : ""
							font.pixelSize: Utils.getSizeWithScreenRatio(14)
							font.capitalization: Font.Capitalize
						}
					}
				}
			}

			Section {
				Layout.fillWidth: true
				visible: !!detailItem._core && detailItem._core.description.length > 0
				content: RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(8)
					DetailIcon {
						imageSource: AppIcons.note
					}
					Text {
						objectName: "detailDescription"
						Layout.fillWidth: true
						text: detailItem._core ? detailItem._core.description : ""
						textFormat: Text.PlainText
						wrapMode: Text.WordWrap
						font.pixelSize: Utils.getSizeWithScreenRatio(14)
					}
				}
			}

			Section {
				id: participantSection
				objectName: "detailParticipants"
				Layout.fillWidth: true
				Layout.fillHeight: true
				Layout.maximumHeight: participantList.contentHeight + Utils.getSizeWithScreenRatio(1) + spacing
				visible: participantList.count > 0
				content: RowLayout {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(393)
					Layout.fillHeight: true
					spacing: Utils.getSizeWithScreenRatio(8)
					DetailIcon {
						imageSource: AppIcons.usersTwo
						Layout.alignment: Qt.AlignLeft | Qt.AlignTop
						Layout.topMargin: Utils.getSizeWithScreenRatio(20)
					}
					ListView {
						id: participantList
						objectName: "detailParticipantList"
						Layout.fillWidth: true
						Layout.fillHeight: true
						clip: true
						model: detailItem._core ? detailItem._core.participants : []
						Control.ScrollBar.vertical: ScrollBar {
							id: participantScrollBar
							anchors.top: participantList.top
							anchors.bottom: participantList.bottom
							anchors.right: participantList.right
							visible: participantList.height < participantList.contentHeight
						}
						delegate: RowLayout {
							id: participantRow
							required property var modelData
							property var displayNameObj: UtilsCpp.getDisplayName(modelData.address)
							height: Utils.getSizeWithScreenRatio(56)
							width: participantList.width - participantScrollBar.width - Utils.getSizeWithScreenRatio(5)
							Avatar {
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
								_address: participantRow.modelData.address
								shadowEnabled: false
								secured: friendSecurityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
							}
							Text {
								objectName: "detailParticipantName"
								Layout.fillWidth: true
								text: participantRow.displayNameObj ? (participantRow.displayNameObj.value ?? "") : ""
								maximumLineCount: 1
								font.pixelSize: Utils.getSizeWithScreenRatio(14)
								font.capitalization: Font.Capitalize
							}
							Text {
								objectName: "detailOrganizerLabel"
								//: "Organizer"
								text: qsTr("meeting_info_organizer_label")
								visible: !!detailItem._core && detailItem._core.organizerAddress === participantRow.modelData.address
								color: DefaultStyle.main2_400
								font.pixelSize: Utils.getSizeWithScreenRatio(12)
								font.weight: Utils.getSizeWithScreenRatio(300)
							}
						}
					}
				}
			}

			BigButton {
				id: joinButton
				objectName: "joinButton"
				Layout.fillWidth: true
				//: "Join meeting"
				text: qsTr("meeting_info_join_title")
				focus: true
				visible: !!detailItem._core && detailItem._core.state !== VantropeEnums.ConferenceInfoState.Cancelled
				KeyNavigation.left: detailItem._list
				KeyNavigation.right: detailItem._list
				KeyNavigation.up: shareNetworkButton
				KeyNavigation.down: deletePopup
				onClicked: {
					console.debug(LogCategories.conference, "[MeetingDetail] joining", detailItem._core.uri)
					UtilsCpp.setupConference(detailItem._meeting)
				}
			}
		}
	}
}
