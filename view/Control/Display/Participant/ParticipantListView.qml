import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The participants of a call's conference, with the administrator's tools: an admin mark, a
// switch for admin rights, a remove button and, below, the button that asks for more people.
// Not a Bound file: Qt 6.4 cannot make a ListView's footer declared in one. The row delegate takes
// its role as a required property all the same.
ListView {
	id: mainItem

	property CallGui call: null
	// The local participant: the conference's at first, then the row that is the local user.
	property ParticipantGui me: call && call.core && call.core.conference && call.core.conference.core
	                            ? call.core.conference.core.me : null
	property bool isMeAdmin: me && me.core ? me.core.isAdmin : false
	property bool displayNameCapitalization: true

	signal addParticipantRequested()

	clip: true
	currentIndex: -1
	rightMargin: Utils.getSizeWithScreenRatio(5)
	spacing: Utils.getSizeWithScreenRatio(8)
	visible: contentHeight > 0

	model: ParticipantProxy {
		id: participantModel
		currentCall: mainItem.call
	}

	Control.ScrollBar.vertical: ScrollBar {
		id: scrollbar
		anchors.top: mainItem.top
		anchors.bottom: mainItem.bottom
		anchors.right: mainItem.right
		visible: mainItem.height < mainItem.contentHeight
	}

	delegate: Item {
		id: participantDelegate

		required property ParticipantGui modelData
		readonly property ParticipantCore participant: modelData ? modelData.core : null
		readonly property bool isMe: participant ? participant.isMe : false
		readonly property bool canManage: mainItem.isMeAdmin && !isMe

		objectName: "participantRow"
		height: Utils.getSizeWithScreenRatio(56)
		width: mainItem.width

		// The row of the local user becomes the list's `me`, also once re-created.
		function claimMe() {
			if (isMe) mainItem.me = modelData
		}
		onIsMeChanged: claimMe()
		Component.onCompleted: claimMe()

		RowLayout {
			anchors.fill: parent
			anchors.rightMargin: scrollbar.width + Utils.getSizeWithScreenRatio(5)
			spacing: Utils.getSizeWithScreenRatio(10)

			Avatar {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				_address: participantDelegate.participant ? participantDelegate.participant.sipAddress : ""
				shadowEnabled: false
				secured: friendSecurityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
			}
			Text {
				objectName: "participantName"
				Layout.fillWidth: true
				text: participantDelegate.participant ? participantDelegate.participant.displayName : ""
				maximumLineCount: 1
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				font.capitalization: mainItem.displayNameCapitalization ? Font.Capitalize : Font.MixedCase
			}
			Item {
				Layout.fillWidth: true
			}
			RowLayout {
				Layout.alignment: Qt.AlignRight
				spacing: Utils.getSizeWithScreenRatio(26)
				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(10)
					Text {
						objectName: "adminLabel"
						Layout.alignment: Qt.AlignRight
						visible: mainItem.isMeAdmin
						         || (participantDelegate.participant ? participantDelegate.participant.isAdmin : false)
						//: "Admin"
						text: qsTr("meeting_participant_is_admin_label")
						color: DefaultStyle.main2_400
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(300)
					}
					Switch {
						id: adminSwitch
						objectName: "adminSwitch"
						opacity: participantDelegate.canManage ? 1 : 0
						enabled: participantDelegate.canManage
						// Out of a screen reader's way where it is not shown, as on one's own row.
						Accessible.ignored: !participantDelegate.canManage
						//: "%1 is an admin"
						Accessible.name: qsTr("meeting_participant_admin_accessible_name")
						                 .arg(participantDelegate.participant ? participantDelegate.participant.displayName : "")
						// Set once: the rows come back rebuilt after each change of rights.
						Component.onCompleted: {
							if (participantDelegate.participant && participantDelegate.participant.isAdmin)
								checked = true
						}
						onToggled: participantModel.setParticipantAdminStatus(participantDelegate.participant,
						                                                      position === 1)
					}
				}
				SmallButton {
					objectName: "removeParticipantButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					opacity: participantDelegate.canManage ? 1 : 0
					enabled: participantDelegate.canManage
					Accessible.ignored: !participantDelegate.canManage
					//: "Remove %1"
					Accessible.name: qsTr("meeting_participant_remove_accessible_name")
					                 .arg(participantDelegate.participant ? participantDelegate.participant.displayName : "")
					leftPadding: Utils.getSizeWithScreenRatio(3)
					rightPadding: Utils.getSizeWithScreenRatio(3)
					topPadding: Utils.getSizeWithScreenRatio(3)
					bottomPadding: Utils.getSizeWithScreenRatio(3)
					color: DefaultStyle.main2_100
					style: ButtonStyle.hoveredBackground
					icon.source: AppIcons.closeX
					onClicked: participantModel.removeParticipant(participantDelegate.participant)
				}
			}
		}
	}

	footer: Rectangle {
		color: "transparent"
		width: mainItem.width
		// No room taken while hidden: a list with no rows hides itself.
		height: mainItem.isMeAdmin ? addButton.height : 0
		visible: mainItem.isMeAdmin
		MediumButton {
			id: addButton
			objectName: "addParticipantsButton"
			anchors.centerIn: parent
			icon.source: AppIcons.plusCircle
			//: "Add participants"
			text: qsTr("meeting_add_participants_title")
			style: ButtonStyle.tertiary
			onClicked: mainItem.addParticipantRequested()
		}
	}
}
