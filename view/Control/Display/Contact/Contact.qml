import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import CustomControls 1.0
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// One signed-in account in the account list: avatar, name and address, its
// presence or registration chip, unread count, voicemail and settings. The
// chip reads `mainItem.account`: this root keeps that id and that name.
Control.Control {
	id: mainItem

	property AccountGui account
	property var style
	property bool isSelected: false
	property bool keyboardFocus: FocusHelper.keyboardFocus
	// The account as its buttons name it: its display name, else the user of its address.
	readonly property string accountName: {
		const core = account ? account.core : null
		const name = core ? String(core.displayName ?? "").trim() : ""
		return name.length > 0 ? name : UtilsCpp.getUsername(core ? core.identityAddress : "")
	}

	function styleColor(group, key) {
		const members = style ? style[group] : undefined
		const value = members ? members[key] : undefined
		return value === null ? undefined : value
	}

	readonly property color defaultBackgroundColor: styleColor("color", "normal") ?? DefaultStyle.grey_0
	readonly property color hoveredBackgroundColor: styleColor("color", "hovered") ?? defaultBackgroundColor
	readonly property color selectedBackgroundColor: styleColor("color", "selected") ?? defaultBackgroundColor
	readonly property color defaultBorderColor: styleColor("borderColor", "normal") ?? "transparent"
	readonly property color hoveredBorderColor: styleColor("borderColor", "hovered") ?? defaultBorderColor
	readonly property color selectedBorderColor: styleColor("borderColor", "selected") ?? defaultBorderColor
	readonly property color keyboardFocusedBorderColor: styleColor("borderColor", "keybaordFocused")
	                                                    || DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)

	signal avatarClicked
	signal backgroundClicked
	signal edit

	activeFocusOnTab: true
	// The card as a screen reader reaches it, with the focus: the account by its name, chosen by
	// Press as by a click on its background.
	Accessible.name: accountName
	Accessible.onPressAction: backgroundClicked()
	padding: Utils.getSizeWithScreenRatio(10)
	leftPadding: Utils.getSizeWithScreenRatio(8)
	rightPadding: Utils.getSizeWithScreenRatio(8)

	background: Rectangle {
		objectName: "cardBackground"
		radius: Utils.getSizeWithScreenRatio(10)
		color: mainItem.isSelected ? mainItem.selectedBackgroundColor
		       : mainItem.hovered ? mainItem.hoveredBackgroundColor
		       : mainItem.defaultBackgroundColor
		border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor
		              : mainItem.isSelected ? mainItem.selectedBorderColor
		              : mainItem.hovered ? mainItem.hoveredBorderColor
		              : mainItem.defaultBorderColor
		border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
		MouseArea {
			objectName: "cardMouseArea"
			anchors.fill: parent
			onClicked: mainItem.backgroundClicked()
		}
	}

	component AccountRow: RowLayout {
		spacing: 0
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(10)
			Button {
				id: avatarButton
				objectName: "avatarButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				color: "transparent"
				padding: 0
				//: "Change the picture of %1"
				Accessible.name: qsTr("account_picture_accessible_name").arg(mainItem.accountName)
				contentItem: Item {
					Avatar {
						width: avatarButton.width
						height: avatarButton.height
						account: mainItem.account
					}
					Rectangle {
						width: avatarButton.width
						height: avatarButton.height
						radius: width / 2
						color: "transparent"
						border.width: Utils.getSizeWithScreenRatio(3)
						border.color: DefaultStyle.main2_900
						visible: avatarButton.keyboardFocus
					}
				}
				onClicked: mainItem.avatarClicked()
			}
			// 200 wide where the card has the room; narrower, the name gives way, not the buttons.
			Item {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(200)
				Layout.maximumWidth: Utils.getSizeWithScreenRatio(200)
				Layout.fillWidth: true
				Layout.fillHeight: true
				Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
				ContactDescription {
					anchors.fill: parent
					account: mainItem.account
				}
			}
		}
		Item {
			Layout.preferredWidth: contactStatusPopup.width
			Layout.preferredHeight: contactStatusPopup.height
			Layout.minimumWidth: Utils.getSizeWithScreenRatio(86)
			Layout.maximumWidth: Utils.getSizeWithScreenRatio(150)
			ContactStatusPopup {
				id: contactStatusPopup
				objectName: "contactStatusPopup"
				visible: mainItem.account && mainItem.account.core ? mainItem.account.core.publishEnabled : false
			}
			// A chip that cannot open turns registration on instead.
			MouseArea {
				objectName: "registerArea"
				anchors.fill: contactStatusPopup
				enabled: !contactStatusPopup.enabled
				cursorShape: Qt.PointingHandCursor
				onClicked: mainItem.account.core.lSetRegisterEnabled(true)
			}
		}
		Item {
			objectName: "badgeSlot"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(26)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(26)
			Layout.fillHeight: true
			Layout.leftMargin: Utils.getSizeWithScreenRatio(40)
			visible: mainItem.account && mainItem.account.core ? mainItem.account.core.unreadNotifications > 0 : false
			MultiEffect {
				anchors.fill: unreadNotifications
				source: unreadNotifications
				shadowEnabled: true
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: 0.15
			}
			Rectangle {
				id: unreadNotifications
				width: Utils.getSizeWithScreenRatio(26)
				height: Utils.getSizeWithScreenRatio(26)
				radius: width / 2
				anchors.verticalCenter: parent.verticalCenter
				color: DefaultStyle.danger_500_main
				border.width: Utils.getSizeWithScreenRatio(2)
				border.color: DefaultStyle.grey_0
				Text {
					id: unreadCount
					objectName: "unreadCount"
					anchors.fill: parent
					anchors.margins: Utils.getSizeWithScreenRatio(2)
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
					color: DefaultStyle.grey_0
					font.pixelSize: Utils.getSizeWithScreenRatio(11)
					font.weight: Utils.getSizeWithScreenRatio(700)
					fontSizeMode: Text.Fit
					minimumPixelSize: 5
					text: {
						const unread = mainItem.account && mainItem.account.core
						               ? mainItem.account.core.unreadNotifications : 0
						return unread >= 100 ? "99+" : String(unread)
					}
				}
			}
		}
		Voicemail {
			objectName: "voicemail"
			Layout.leftMargin: Utils.getSizeWithScreenRatio(18)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(26)
			scaleFactor: 0.7
			showMwi: mainItem.account && mainItem.account.core ? mainItem.account.core.showMwi : false
			voicemailCount: mainItem.account && mainItem.account.core ? mainItem.account.core.voicemailCount : 0
			visible: mainItem.account && mainItem.account.core
			         ? mainItem.account.core.voicemailAddress.length > 0 || mainItem.account.core.showMwi : false
			onClicked: {
				if (mainItem.account.core.voicemailAddress.length > 0) {
					UtilsCpp.createCall(mainItem.account.core.voicemailAddress)
				} else {
					//: "Error"
					UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
					                              //: "The voicemail URI is not defined."
					                              qsTr("information_popup_voicemail_address_undefined_message"),
					                              false)
				}
			}
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			id: manageAccount
			objectName: "manageAccount"
			style: ButtonStyle.noBackground
			icon.source: AppIcons.manageProfile
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
			visible: !SettingsCpp.hideAccountSettings
			//: "Account settings of %1"
			Accessible.name: mainItem.accountName.length > 0
			                 ? qsTr("account_settings_name_accessible_name").arg(mainItem.accountName) : "Account settings"
			onClicked: mainItem.edit()
		}
	}

	contentItem: AccountRow {}
}
