import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The frame of a contact's pane: avatar on a banner with the user's items and
// one action button, the presence note, then the detail area. Narrower than
// the switch width, banner, second line and button stand in one column.
ColumnLayout {
	id: mainItem

	property FriendGui contact: null
	property alias button: rightButton
	property alias content: detailLayout.data
	property alias bannerContent: bannerLayout.data
	property alias secondLineContent: verticalLayoutSecondLine.data
	property real minimumWidthForSwitchintToRowLayout: Utils.getSizeWithScreenRatio(756)
	property var useVerticalLayout: width < minimumWidthForSwitchintToRowLayout
	readonly property bool _hasNote: contact !== null && contact.core !== null && contact.core.presenceNote.length > 0

	spacing: Utils.getSizeWithScreenRatio(30)

	GridLayout {
		id: headerGrid
		Layout.fillWidth: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(64)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(64)
		Layout.topMargin: Utils.getSizeWithScreenRatio(56)
		columns: mainItem.useVerticalLayout ? 1 : children.length
		rows: 1
		columnSpacing: Utils.getSizeWithScreenRatio(49)
		rowSpacing: Utils.getSizeWithScreenRatio(27)

		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(16)
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(341)
			RowLayout {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(341)
				Control.Control {
					Layout.fillWidth: true
					width: Utils.getSizeWithScreenRatio(734)
					height: Utils.getSizeWithScreenRatio(100)
					rightPadding: Utils.getSizeWithScreenRatio(21)
					background: GradientRectangle {
						anchors.fill: parent
						anchors.leftMargin: avatar.width / 2
						radius: Utils.getSizeWithScreenRatio(15)
						borderGradient: Gradient {
							orientation: Gradient.Horizontal
							GradientStop { position: 0.0; color: DefaultStyle.grey_100 }
							GradientStop { position: 1.0; color: DefaultStyle.main2_200 }
						}
						gradient: Gradient {
							orientation: Gradient.Horizontal
							GradientStop { position: 0.0; color: DefaultStyle.surface }
							GradientStop { position: 1.0; color: DefaultStyle.grey_100 }
						}
					}
					// Made at once on purpose: the banner alias reaches into it.
					contentItem: RowLayout { // qmllint disable deferred-property-id
						id: bannerLayout
						objectName: "bannerLayout"
						spacing: Utils.getSizeWithScreenRatio(32)
						Avatar {
							id: avatar
							contact: mainItem.contact
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(100)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(100)
						}
					}
				}
			}
			PresenceNoteLayout {
				objectName: "narrowNote"
				friendGui: mainItem.contact
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(412)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(85)
				visible: mainItem._hasNote && mainItem.useVerticalLayout
			}
		}
		Item {
			id: verticalLayoutSecondLine
			objectName: "secondLine"
			visible: mainItem.useVerticalLayout
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: childrenRect.width
			Layout.preferredHeight: childrenRect.height
		}
		MediumButton {
			id: rightButton
			objectName: "contactLayoutButton"
			Layout.alignment: Qt.AlignHCenter
			style: ButtonStyle.main
			icon.width: Utils.getSizeWithScreenRatio(16)
			icon.height: Utils.getSizeWithScreenRatio(16)
		}
	}
	Rectangle {
		objectName: "wideNote"
		color: "transparent"
		Layout.fillWidth: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(79)
		visible: mainItem._hasNote && !mainItem.useVerticalLayout
		PresenceNoteLayout {
			anchors.centerIn: parent
			friendGui: mainItem.contact
			width: Utils.getSizeWithScreenRatio(412)
			height: Utils.getSizeWithScreenRatio(85)
		}
	}
	StackLayout {
		id: detailLayout
		objectName: "detailLayout"
		Layout.alignment: Qt.AlignCenter
		Layout.leftMargin: Utils.getSizeWithScreenRatio(64)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(64)
		Layout.bottomMargin: Utils.getSizeWithScreenRatio(53)
		Layout.topMargin: mainItem.useVerticalLayout ? 0 : Utils.getSizeWithScreenRatio(30)
		Layout.fillWidth: true
		Layout.fillHeight: true
		currentIndex: 0
	}
}
