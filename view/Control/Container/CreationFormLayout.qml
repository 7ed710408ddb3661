import QtQuick
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// Whom to call or write to: the user's own content on top, then a contact
// search, a start-group entry and the contacts it finds. It only reports.
FocusScope {
	id: mainItem

	property color searchBarColor: DefaultStyle.grey_100
	property color searchBarBorderColor: "transparent"
	property alias searchBar: searchBar
	property bool searchBarVisible: true
	property bool contactListVisible: true
	property string startGroupButtonText
	property bool startGroupButtonVisible: true
	property NumericPadPopup numPadPopup: null
	property alias topContent: topLayout.data
	property bool topLayoutVisible: topLayout.children.length > 0
	property int searchBarRightMaring: Utils.getSizeWithScreenRatio(39)

	signal groupCreationRequested()
	signal contactClicked(FriendGui contact)

	clip: true

	ColumnLayout {
		anchors.fill: parent
		spacing: Utils.getSizeWithScreenRatio(22)

		ColumnLayout {
			id: topLayout
			objectName: "topLayout"
			Layout.fillWidth: true
			visible: mainItem.topLayoutVisible
			spacing: Utils.getSizeWithScreenRatio(18)
		}
		ColumnLayout {
			id: searchColumn
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: Utils.getSizeWithScreenRatio(38)
			onVisibleChanged: if (!visible && mainItem.numPadPopup) mainItem.numPadPopup.close()

			SearchBar {
				id: searchBar
				objectName: "contactSearchBar"
				Layout.alignment: Qt.AlignTop
				Layout.fillWidth: true
				Layout.rightMargin: mainItem.searchBarRightMaring
				visible: mainItem.searchBarVisible
				focus: true
				color: mainItem.searchBarColor
				borderColor: mainItem.searchBarBorderColor
				//: "Find contact"
				placeholderText: qsTr("search_bar_look_for_contact_text")
				numericPadPopup: mainItem.numPadPopup
				KeyNavigation.down: groupCreationButton.visible ? groupCreationButton as Item : contactList as Item
			}
			ColumnLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(32)

				Button {
					id: groupCreationButton
					objectName: "groupCreationButton"
					// 320 wide where there is room; narrower, it shrinks rather than widen the whole form.
					Layout.fillWidth: true
					Layout.maximumWidth: Utils.getSizeWithScreenRatio(320)
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(320)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
					visible: mainItem.startGroupButtonVisible
					padding: 0
					Accessible.name: mainItem.startGroupButtonText
					KeyNavigation.up: searchBar
					KeyNavigation.down: contactList
					onClicked: mainItem.groupCreationRequested()
					background: Rectangle {
						anchors.fill: parent
						radius: height / 2
						gradient: Gradient {
							orientation: Gradient.Horizontal
							GradientStop { position: 0.0; color: DefaultStyle.main2_100 }
							GradientStop { position: 1.0; color: DefaultStyle.surface }
						}
						border.color: DefaultStyle.main2_900
						border.width: groupCreationButton.keyboardFocus ? Utils.getSizeWithScreenRatio(3) : 0
					}
					contentItem: RowLayout {
						spacing: Utils.getSizeWithScreenRatio(16)
						Rectangle {
							Layout.alignment: Qt.AlignVCenter
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(44)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
							radius: width / 2
							color: DefaultStyle.main1_500_main
							EffectImage {
								anchors.centerIn: parent
								width: Utils.getSizeWithScreenRatio(24)
								height: Utils.getSizeWithScreenRatio(24)
								imageSource: AppIcons.usersThreeFilled
								fillMode: Image.PreserveAspectFit
								colorizationColor: DefaultStyle.grey_0
							}
						}
						Text {
							Layout.alignment: Qt.AlignVCenter
							text: mainItem.startGroupButtonText
							color: DefaultStyle.main2_900
							font.pixelSize: Typography.h4.pixelSize
							font.weight: Typography.h4.weight
						}
						Item { Layout.fillWidth: true }
						EffectImage {
							Layout.alignment: Qt.AlignVCenter
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
							imageSource: AppIcons.rightArrow
							colorizationColor: DefaultStyle.main2_500_main
						}
					}
				}
				AllContactListView {
					id: contactList
					objectName: "contactList"
					Layout.fillWidth: true
					Layout.fillHeight: true
					visible: mainItem.contactListVisible
					showContactMenu: false
					searchBarText: searchBar.text
					KeyNavigation.up: groupCreationButton.visible ? groupCreationButton as Item : searchBar as Item
					onContactSelected: contact => mainItem.contactClicked(contact)
				}
				// Without the list, what is shown stays at the top rather than spread over the height.
				Item {
					visible: !contactList.visible
					Layout.fillHeight: true
				}
			}
		}
	}
}
