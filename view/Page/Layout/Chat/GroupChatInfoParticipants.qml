pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The participants of a group, each with its menu; administrators of a writable group may also
// change rights, remove someone or open the participant management.
ColumnLayout {
	id: mainItem

	property string title
	property var participants
	property ChatGui chatGui: null
	property bool isGroupEditable: !!chatGui && chatGui.core.meAdmin && !chatGui.core.isReadOnly

	signal manageParticipantsRequested()

	RowLayout {
		Text {
			objectName: "participantsTitle"
			Layout.topMargin: Utils.getSizeWithScreenRatio(5)
			text: mainItem.title
			font: Typography.h4
			color: DefaultStyle.main2_600
		}
		Item {
			Layout.fillWidth: true
		}
		BigButton {
			id: expandButton
			objectName: "participantsExpandButton"
			style: ButtonStyle.noBackground
			checkable: true
			checked: true
			icon.source: checked ? AppIcons.upArrow : AppIcons.downArrow
			Accessible.name: checked
			                 //: "Shrink %1"
			                 ? qsTr("shrink_accessible_name").arg(mainItem.title)
			                 //: "Expand %1"
			                 : qsTr("expand_accessible_name").arg(mainItem.title)
		}
	}

	Control.Control {
		objectName: "participantsCard"
		Layout.fillWidth: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(9)
		visible: expandButton.checked
		bottomPadding: Utils.getSizeWithScreenRatio(15)
		background: Rectangle {
			color: DefaultStyle.grey_100
			radius: Utils.getSizeWithScreenRatio(15)
		}
		// Made at once: the rows name their own parts.
		contentItem: ColumnLayout { // qmllint disable deferred-property-id
			spacing: Utils.getSizeWithScreenRatio(16)
			Item {
				Layout.topMargin: Utils.getSizeWithScreenRatio(7)
				Layout.preferredHeight: 0
			}
			Repeater {
				model: mainItem.participants
				delegate: RowLayout {
					id: participantRow
					required property var modelData
					required property int index
					readonly property ParticipantGui participantGui: modelData
					readonly property string sipAddress: participantGui ? participantGui.core.sipAddress : ""
					readonly property bool isAdmin: !!participantGui && participantGui.core.isAdmin
					property var contactObj: UtilsCpp.findFriendByAddress(sipAddress)
					property FriendGui contact: contactObj && contactObj.value ? contactObj.value : null
					readonly property bool isAppFriend: !!contact && contact.core.isAppFriend

					objectName: "participantRow" + index
					Layout.fillWidth: true
					Layout.leftMargin: Utils.getSizeWithScreenRatio(17)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
					spacing: Utils.getSizeWithScreenRatio(10)

					Avatar {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
						contact: participantRow.contact
						displayNameVal: participantRow.participantGui ? participantRow.participantGui.core.displayName : ""
					}
					ColumnLayout {
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(56)
						ColumnLayout {
							Layout.alignment: Qt.AlignVCenter
							Layout.fillWidth: true
							spacing: Utils.getSizeWithScreenRatio(2)
							Text {
								objectName: "participantName"
								Layout.fillWidth: true
								maximumLineCount: 1
								text: participantRow.participantGui ? participantRow.participantGui.core.displayName : ""
								font: Typography.p1
								color: DefaultStyle.main2_700
							}
							Text {
								objectName: "participantAdminMark"
								visible: participantRow.isAdmin
								//: "Admin"
								text: qsTr("group_infos_participant_is_admin")
								font: Typography.p3
								color: DefaultStyle.main2_500_main
							}
						}
					}
					Item {
						Layout.fillWidth: true
					}
					PopupButton {
						id: menuButton
						objectName: "participantMenuButton"
						//: "options of %1"
						popUpTitle: qsTr("group_infos_participant_menu_accessible_name")
						            .arg(participantRow.participantGui ? participantRow.participantGui.core.displayName : "")
						popup.x: width
						popup.contentItem: FocusScope {
							implicitWidth: entries.implicitWidth
							implicitHeight: entries.implicitHeight
							// The menu button walks the entries of this first child.
							ColumnLayout {
								id: entries
								anchors.fill: parent
								IconLabelButton {
									objectName: "contactEntry"
									Layout.fillWidth: true
									icon.width: Utils.getSizeWithScreenRatio(32)
									icon.height: Utils.getSizeWithScreenRatio(32)
									text: participantRow.isAppFriend
									      //: "Show contact"
									      ? qsTr("menu_see_existing_contact")
									      //: "Add to contacts"
									      : qsTr("menu_add_address_to_contacts")
									icon.source: participantRow.isAppFriend ? AppIcons.adressBook : AppIcons.plusCircle
									onClicked: {
										menuButton.close()
										const window = UtilsCpp.getMainWindow()
										if (participantRow.isAppFriend)
											window.displayContactPage(participantRow.sipAddress) // qmllint disable type
										else
											window.displayCreateContactPage("", participantRow.sipAddress) // qmllint disable type
									}
								}
								IconLabelButton {
									objectName: "adminEntry"
									Layout.fillWidth: true
									visible: mainItem.isGroupEditable
									icon.width: Utils.getSizeWithScreenRatio(32)
									icon.height: Utils.getSizeWithScreenRatio(32)
									text: participantRow.isAdmin
									      //: "Remove admin rights"
									      ? qsTr("group_infos_remove_admin_rights")
									      //: "Give admin rights"
									      : qsTr("group_infos_give_admin_rights")
									icon.source: AppIcons.profile
									onClicked: {
										menuButton.close()
										if (mainItem.chatGui)
											mainItem.chatGui.core.lToggleParticipantAdminStatus(participantRow.sipAddress)
									}
								}
								IconLabelButton {
									objectName: "copyEntry"
									Layout.fillWidth: true
									icon.width: Utils.getSizeWithScreenRatio(32)
									icon.height: Utils.getSizeWithScreenRatio(32)
									//: "Copy SIP Address"
									text: qsTr("group_infos_copy_sip_address")
									icon.source: AppIcons.copy
									onClicked: {
										menuButton.close()
										UtilsCpp.copyToClipboard(participantRow.sipAddress)
									}
								}
								Rectangle {
									objectName: "menuSeparator"
									visible: mainItem.isGroupEditable
									Layout.fillWidth: true
									Layout.leftMargin: Utils.getSizeWithScreenRatio(17)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
									color: DefaultStyle.main2_200
								}
								IconLabelButton {
									objectName: "removeEntry"
									Layout.fillWidth: true
									visible: mainItem.isGroupEditable
									icon.width: Utils.getSizeWithScreenRatio(32)
									icon.height: Utils.getSizeWithScreenRatio(32)
									style: ButtonStyle.hoveredBackgroundRed
									//: "Remove participant"
									text: qsTr("group_infos_remove_participant")
									icon.source: AppIcons.trashCan
									onClicked: {
										menuButton.close()
										mainItem._confirmRemoval(participantRow.sipAddress)
									}
								}
							}
							Keys.onPressed: event => {
								if (event.key === Qt.Key_Left || event.key === Qt.Key_Escape) {
									menuButton.close()
									menuButton.forceActiveFocus(Qt.TabFocusReason)
									event.accepted = true
								}
							}
						}
					}
				}
			}
			MediumButton {
				objectName: "manageParticipantsButton"
				visible: mainItem.isGroupEditable
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(40)
				style: ButtonStyle.secondary
				icon.source: AppIcons.plusCircle
				icon.width: Utils.getSizeWithScreenRatio(16)
				icon.height: Utils.getSizeWithScreenRatio(16)
				//: "Manage participants"
				text: qsTr("group_infos_manage_participants_title")
				onClicked: mainItem.manageParticipantsRequested()
			}
		}
	}

	// Sent only once the user confirmed, to the conversation shown then.
	function _confirmRemoval(sipAddress) {
		UtilsCpp.getMainWindow().showConfirmationLambdaPopup( // qmllint disable type
			//: "Remove participant ?"
			qsTr("group_infos_remove_participants_toast_title"),
			//: "Participant will be removed from chat room."
			qsTr("group_infos_remove_participants_toast_message"), "", function (confirmed) {
				if (confirmed && mainItem.chatGui)
					mainItem.chatGui.core.lRemoveParticipant(sipAddress)
			})
	}
}
