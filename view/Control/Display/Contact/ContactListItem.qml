import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import CustomControls 1.0
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// One row of a contact list: initial, avatar, name over address, and at the
// right the selection mark, call buttons and the contact menu.
FocusScope {
	id: mainItem

	property var searchResultItem
	property bool showInitials: true
	property bool showDefaultAddress: true
	property bool showDisplayName: true
	property bool showActions: false
	property bool showContactMenu: true
	property string highlightText
	property string addressFromFilter: searchResultItem && searchResultItem.core
	                                   ? UtilsCpp.getAddressToDisplay(searchResultItem.core.addresses, highlightText,
	                                                                  searchResultItem.core.defaultAddress)
	                                   : ""
	property bool displayNameCapitalization: true
	property bool selectionEnabled: true
	property bool multiSelectionEnabled: false
	property var selectedContacts: []
	property bool isSelected: false
	property bool isLastHovered: false
	property var previousInitial
	property real itemsRightMargin: Utils.getSizeWithScreenRatio(39)
	property var displayName: searchResultItem && searchResultItem.core ? searchResultItem.core.fullName : ""
	property var initial: initialOf(displayName)
	// The menu is asked for (a right click) or open, and its button under the pointer: they keep
	// the button made.
	property bool menuWanted: false
	property bool menuHovered: false

	signal clicked(var mouse)
	signal contactDeletionRequested(FriendGui contact)
	signal containsMouseChanged(bool containsMouse)

	function initialOf(name) {
		return name && name.length > 0 ? UtilsCpp.getInitials(name, 1).toLocaleLowerCase(AppCpp.localeAsString) : ""
	}
	function _activate(mouse) {
		contactArea.forceActiveFocus()
		if (mouse && mouse.button === Qt.RightButton && showContactMenu) {
			menuWanted = true
			menuLoader.button.open()
		} else
			clicked(mouse)
	}

	implicitHeight: visible ? Utils.getSizeWithScreenRatio(56) : 0
	Accessible.role: Accessible.ListItem
	Accessible.name: displayName

	component ActionButton: IconButton {
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
		icon.width: Utils.getSizeWithScreenRatio(24)
		icon.height: Utils.getSizeWithScreenRatio(24)
		radius: Utils.getSizeWithScreenRatio(40)
		style: ButtonStyle.grey
		keyboardFocus: FocusHelper.keyboardFocus || FocusHelper.otherFocus
	}

	ContactSharing {
		id: sharing
	}

	// Without selection the row itself takes no click, key or hover; its call and message buttons
	// still work: the top bar's suggestions are called from there.
	MouseArea {
		id: contactArea
		objectName: "contactArea"
		anchors.fill: parent
		hoverEnabled: mainItem.selectionEnabled
		acceptedButtons: mainItem.selectionEnabled ? Qt.AllButtons : Qt.NoButton
		focus: !actionButtons.visible
		onContainsMouseChanged: mainItem.containsMouseChanged(containsMouse)
		Keys.onPressed: event => {
			if (!mainItem.selectionEnabled)
				return
			if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
				mainItem._activate(null)
				event.accepted = true
			}
		}
		onClicked: mouse => mainItem._activate(mouse)

		Text {
			id: initialText
			objectName: "initialText"
			anchors.left: parent.left
			measureWidth: false
			anchors.verticalCenter: parent.verticalCenter
			width: Utils.getSizeWithScreenRatio(20)
			verticalAlignment: Text.AlignVCenter
			visible: mainItem.showInitials
			opacity: mainItem.previousInitial != mainItem.initial ? 1 : 0
			color: DefaultStyle.main2_400
			font.pixelSize: Utils.getSizeWithScreenRatio(20)
			font.weight: Utils.getSizeWithScreenRatio(500)
			font.capitalization: Font.AllUppercase
			wrapMode: Text.NoWrap
			text: mainItem.initial
		}
		RowLayout {
			id: contactDelegate
			anchors.left: initialText.visible ? initialText.right : parent.left
			anchors.right: parent.right
			anchors.rightMargin: mainItem.itemsRightMargin
			anchors.top: parent.top
			anchors.bottom: parent.bottom
			z: contactArea.z + 1
			spacing: Utils.getSizeWithScreenRatio(16)

			Avatar {
				id: avatar
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				Layout.leftMargin: Utils.getSizeWithScreenRatio(5)
				contact: mainItem.searchResultItem ?? null
				shadowEnabled: false
				// The row's trust comes from its contact's devices.
				friendSecurityLevelObj: null
			}
			// The free width whatever the name's length, so that long names elide and short ones show whole.
			ColumnLayout {
				Layout.preferredWidth: Math.max(0, contactDelegate.width - avatar.Layout.preferredWidth
				                                   - avatar.Layout.leftMargin - contactDelegate.spacing
				                                   - (actionsRow.visible ? actionsRow.implicitWidth + contactDelegate.spacing : 0))
				spacing: 0
				// Names and addresses may come from a directory: boldTextPart escapes them. Filling the
				// column bounds each line; a maximum bound to the column's width left lines 0 wide.
				Text {
					id: displayNameText
					objectName: "displayNameText"
					Layout.fillWidth: true
					measureWidth: false
					Layout.preferredHeight: visible ? implicitHeight : 0
					visible: mainItem.showDisplayName
					maximumLineCount: 1
					wrapMode: Text.NoWrap
					// Markup only for the bold search text, and then escaped; plain text otherwise.
					textFormat: mainItem.highlightText.length > 0 ? Text.StyledText : Text.PlainText
					font.pixelSize: mainItem.showDefaultAddress ? Typography.h4.pixelSize : Typography.p1.pixelSize
					font.weight: mainItem.showDefaultAddress ? Typography.h4.weight : Typography.p1.weight
					font.capitalization: mainItem.displayNameCapitalization ? Font.Capitalize : Font.MixedCase
					text: mainItem.highlightText.length > 0 ? UtilsCpp.boldTextPart(mainItem.displayName, mainItem.highlightText)
					                                        : mainItem.displayName
				}
				Text {
					objectName: "addressText"
					Layout.fillWidth: true
					measureWidth: false
					Layout.topMargin: Utils.getSizeWithScreenRatio(2)
					Layout.preferredHeight: visible ? implicitHeight : 0
					visible: mainItem.showDefaultAddress
					maximumLineCount: 1
					wrapMode: Text.NoWrap
					readonly property string address: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(mainItem.addressFromFilter)
					                                                                : mainItem.addressFromFilter
					textFormat: mainItem.highlightText.length > 0 ? Text.StyledText : Text.PlainText
					font.pixelSize: Utils.getSizeWithScreenRatio(12)
					font.weight: Utils.getSizeWithScreenRatio(300)
					text: mainItem.highlightText.length > 0 ? UtilsCpp.boldTextPart(address, mainItem.highlightText) : address
				}
			}
			RowLayout {
				id: actionsRow
				objectName: "actionsRow"
				Layout.rightMargin: Utils.getSizeWithScreenRatio(5)
				visible: mainItem.showActions || actionButtons.visible || mainItem.showContactMenu
				         || mainItem.multiSelectionEnabled
				enabled: visible
				spacing: visible ? Utils.getSizeWithScreenRatio(16) : 0

				// Made only on a selected row.
				Loader {
					id: isSelectedCheck
					objectName: "isSelectedCheck"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					visible: mainItem.multiSelectionEnabled && mainItem.selectedContacts.indexOf(mainItem.addressFromFilter) !== -1
					active: visible
					sourceComponent: EffectImage {
						imageSource: AppIcons.check
						colorizationColor: DefaultStyle.main1_500_main
					}
				}
				// Made only where the row shows them: a list of thousands makes rows as it scrolls.
				Loader {
					id: actionButtons
					active: mainItem.showActions
					visible: active
					focus: active
					sourceComponent: RowLayout {
						spacing: Utils.getSizeWithScreenRatio(10)

						ActionButton {
							id: callButton
							objectName: "callButton"
							focus: visible
							icon.source: AppIcons.phone
							//: "Call %1"
							Accessible.name: qsTr("call_with_contact_name_accessible_button").arg(mainItem.displayName)
							KeyNavigation.left: chatButton.visible ? chatButton : videoCallButton
							KeyNavigation.right: videoCallButton.visible ? videoCallButton : chatButton
							onClicked: UtilsCpp.createCall(mainItem.addressFromFilter)
						}
						ActionButton {
							id: videoCallButton
							objectName: "videoCallButton"
							visible: SettingsCpp.videoEnabled
							focus: visible && !callButton.visible
							icon.source: AppIcons.videoCamera
							//: "Video call %1"
							Accessible.name: qsTr("video_call_with_contact_name_accessible_button").arg(mainItem.displayName)
							KeyNavigation.left: callButton.visible ? callButton : chatButton
							KeyNavigation.right: chatButton.visible ? chatButton : callButton
							onClicked: UtilsCpp.createCall(mainItem.addressFromFilter, { "localVideoEnabled": true })
						}
						ActionButton {
							id: chatButton
							objectName: "chatButton"
							visible: !SettingsCpp.disableChatFeature
							focus: visible && !callButton.visible && !videoCallButton.visible
							icon.source: AppIcons.chatTeardropText
							//: "Message %1"
							Accessible.name: qsTr("message_with_contact_name_accessible_button").arg(mainItem.displayName)
							KeyNavigation.left: videoCallButton.visible ? videoCallButton : callButton
							KeyNavigation.right: callButton.visible ? callButton : videoCallButton
							onClicked: {
								console.debug(LogCategories.friend, "[ContactListItem] Open conversation")
								mainWindow.displayChatPage(mainItem.addressFromFilter)
							}
						}
					}
				}
				// The menu button is made only where it shows, under the pointer or for a right click: a
				// popup per row was most of what a new row cost.
				Loader {
					id: menuLoader
					readonly property PopupButton button: item as PopupButton
					readonly property bool shown: mainItem.showContactMenu
					                              && (contactArea.containsMouse || mainItem.isLastHovered || mainItem.menuWanted
					                                  || mainItem.menuHovered)
					active: shown
					visible: shown
					enabled: mainItem.selectionEnabled
					sourceComponent: PopupButton {
						id: friendPopup
						objectName: "friendPopup"
						readonly property bool _editable: !!mainItem.searchResultItem && !!mainItem.searchResultItem.core
						                                  && mainItem.searchResultItem.core.isStored
						                                  && !mainItem.searchResultItem.core.readOnly
						popUpTitle: ""
						onCheckedChanged: mainItem.menuWanted = checked
						onHoveredChanged: mainItem.menuHovered = hovered
						popup.x: 0
						popup.padding: Utils.getSizeWithScreenRatio(10)
						// The entries are made when the button shows, on the row under the pointer.
						popup.contentItem: Loader {
							active: friendPopup.visible || friendPopup.popup.visible
							sourceComponent: ColumnLayout {
								IconLabelButton {
									objectName: "favoriteEntry"
									Layout.fillWidth: true
									visible: friendPopup._editable
									spacing: Utils.getSizeWithScreenRatio(10)
									style: ButtonStyle.noBackground
									readonly property bool _starred: visible && mainItem.searchResultItem.core.starred
									text: _starred
									      //: "Remove from favorites"
									      ? qsTr("contact_details_remove_from_favourites")
									      //: "Add to favorites"
									      : qsTr("contact_details_add_to_favourites")
									icon.source: _starred ? AppIcons.heartFill : AppIcons.heart
									textColor: DefaultStyle.main2_500_main
									contentImageColor: _starred ? DefaultStyle.danger_500_main : DefaultStyle.main2_600
									hoveredImageColor: _starred ? DefaultStyle.main1_700 : DefaultStyle.danger_700
									onClicked: {
										mainItem.searchResultItem.core.lSetStarred(!mainItem.searchResultItem.core.starred)
										friendPopup.close()
									}
								}
								IconLabelButton {
									objectName: "shareEntry"
									Layout.fillWidth: true
									spacing: Utils.getSizeWithScreenRatio(10)
									style: ButtonStyle.noBackground
									//: "Share"
									text: qsTr("Partager")
									icon.source: AppIcons.shareNetwork
									textColor: DefaultStyle.main2_500_main
									onClicked: sharing.share(mainItem.searchResultItem)
								}
								IconLabelButton {
									objectName: "deleteEntry"
									Layout.fillWidth: true
									visible: friendPopup._editable
									spacing: Utils.getSizeWithScreenRatio(10)
									style: ButtonStyle.noBackgroundRed
									//: "Delete"
									text: qsTr("contact_details_delete")
									icon.source: AppIcons.trashCan
									onClicked: {
										mainItem.contactDeletionRequested(mainItem.searchResultItem)
										friendPopup.close()
									}
								}
							}
						}
					}
				}
			}
		}
		Rectangle {
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(8)
			opacity: 0.7
			color: mainItem.isSelected ? DefaultStyle.main2_200 : DefaultStyle.main2_100
			visible: mainItem.isLastHovered || mainItem.isSelected || mainItem.menuHovered
		}
	}
}
