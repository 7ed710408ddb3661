pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../Control/Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// Choice among a contact's addresses; the full address is always what is chosen.
Popup {
	id: mainItem

	property var contact // a FriendGui
	signal addressChosen(string address)

	anchors.centerIn: parent
	width: Utils.getSizeWithScreenRatio(370)
	modal: true
	leftPadding: Utils.getSizeWithScreenRatio(15)
	rightPadding: Utils.getSizeWithScreenRatio(15)
	topPadding: Utils.getSizeWithScreenRatio(20)
	bottomPadding: Utils.getSizeWithScreenRatio(25)

	// An inline component, for the list's id: an id inside the deferred content item would defeat
	// the deferral.
	component ChooserContent: ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(16)
		Connections {
			target: mainItem
			function onOpened() { popuplist.forceActiveFocus() }
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(5)
			Text {
				Layout.fillWidth: true
				wrapMode: Text.Wrap
				//: "Choose a SIP number or address"
				text: qsTranslate("AbstractWindow", "contact_dialog_pick_phone_number_or_sip_address_title")
				font.pixelSize: Typography.h4.pixelSize
				font.weight: Typography.h4.weight
			}
			RoundButton {
				objectName: "addressChooserCloseButton"
				Layout.alignment: Qt.AlignVCenter
				style: ButtonStyle.noBackground
				icon.source: AppIcons.closeX
				onClicked: mainItem.close()
			}
		}
		ListView {
			id: popuplist
			objectName: "addressList"
			Layout.fillWidth: true
			Layout.preferredHeight: contentHeight
			spacing: Utils.getSizeWithScreenRatio(10)
			activeFocusOnTab: true
			interactive: false
			keyNavigationEnabled: true
			// The first entry is current while the list has the focus, none without it.
			currentIndex: -1
			onActiveFocusChanged: currentIndex = activeFocus ? 0 : -1
			model: VariantList {
				model: mainItem.contact && mainItem.contact.core ? mainItem.contact.core.allAddresses : []
			}
			Keys.onPressed: event => {
				if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
						&& currentIndex >= 0) {
					mainItem.addressChosen(currentItem.address)
					event.accepted = true
				}
			}
			delegate: Item {
				id: entry
				required property var modelData
				required property int index
				readonly property string address: modelData.address
				width: popuplist.width
				height: Utils.getSizeWithScreenRatio(56)
				Rectangle {
					anchors.fill: parent
					radius: Utils.getSizeWithScreenRatio(8)
					opacity: 0.7
					visible: popuplist.currentIndex === entry.index || mouseArea.containsMouse
					color: popuplist.currentIndex === entry.index ? DefaultStyle.main2_200 : DefaultStyle.main2_100
				}
				ColumnLayout {
					anchors.left: parent.left
					anchors.right: parent.right
					anchors.verticalCenter: parent.verticalCenter
					spacing: Utils.getSizeWithScreenRatio(10)
					ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(7)
						Text {
							Layout.leftMargin: Utils.getSizeWithScreenRatio(5)
							text: entry.modelData.label + " :"
							font.pixelSize: Typography.p2.pixelSize
							font.weight: Typography.p2.weight
						}
						Text {
							Layout.leftMargin: Utils.getSizeWithScreenRatio(5)
							text: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(entry.address) : entry.address
							font.pixelSize: Typography.p1.pixelSize
							font.weight: Typography.p1.weight
						}
					}
					Rectangle {
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
						color: DefaultStyle.main2_200
						visible: entry.index < popuplist.count - 1
					}
				}
				MouseArea {
					id: mouseArea
					anchors.fill: parent
					hoverEnabled: true
					cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
					onClicked: mainItem.addressChosen(entry.address)
				}
			}
		}
	}
	contentItem: ChooserContent {}
}
