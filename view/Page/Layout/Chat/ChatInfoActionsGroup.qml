pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import CustomControls 1.0
import "../../../Control/Tool/Helper/utils.js" as Utils

// A heading over a card of action rows. The caller gives every row: icon, text,
// colour, whether it shows, whether an arrow ends it, and what a click does.
// Rows are reached with Tab and run with Return, Enter or Space too.
ColumnLayout {
	id: mainItem

	property string title
	property var entries

	Text {
		objectName: "actionsGroupTitle"
		Layout.fillWidth: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(5)
		text: mainItem.title
		font: Typography.h4
		color: DefaultStyle.main2_600
	}

	Control.Control {
		objectName: "actionsGroupCard"
		Layout.fillWidth: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(9)
		Layout.preferredHeight: implicitHeight
		padding: 0
		background: Rectangle {
			color: DefaultStyle.grey_100
			radius: Utils.getSizeWithScreenRatio(15)
		}
		// Made at once: its rows read their own delegate's id.
		contentItem: ColumnLayout { // qmllint disable deferred-property-id
			spacing: 0
			Repeater {
				model: mainItem.entries
				delegate: ColumnLayout {
					id: entryItem
					required property var modelData
					required property int index
					property bool hovered: false
					objectName: "actionRow" + index
					Layout.fillWidth: true
					spacing: 0
					Item {
						id: rowBody
						readonly property bool keyboardFocus: FocusHelper.keyboardFocus
						objectName: "actionRowBody"
						activeFocusOnTab: entryItem.modelData.visible
						Accessible.role: Accessible.Button
						Accessible.name: entryItem.modelData.text
						// A screen reader's Press, which Qt lists for the role and runs this function for.
						function accessiblePressAction() {
							entryItem.modelData.action()
						}
						Keys.onReturnPressed: entryItem.modelData.action()
						Keys.onEnterPressed: entryItem.modelData.action()
						Keys.onSpacePressed: entryItem.modelData.action()
						Layout.fillWidth: true
						Layout.preferredHeight: entryItem.modelData.visible ? Utils.getSizeWithScreenRatio(56) : 0
						visible: entryItem.modelData.visible
						RowLayout {
							anchors.fill: parent
							anchors.leftMargin: Utils.getSizeWithScreenRatio(17)
							anchors.rightMargin: Utils.getSizeWithScreenRatio(10)
							spacing: Utils.getSizeWithScreenRatio(8)
							EffectImage {
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
								imageSource: entryItem.modelData.icon
								colorizationColor: entryItem.modelData.color
								fillMode: Image.PreserveAspectFit
							}
							Text {
								objectName: "actionRowText"
								Layout.fillWidth: true
								Layout.alignment: Qt.AlignVCenter
								text: entryItem.modelData.text
								color: entryItem.modelData.color
								font: entryItem.hovered ? Typography.p1b : Typography.p1
							}
							EffectImage {
								objectName: "actionRowArrow"
								visible: entryItem.modelData.showRightArrow
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
								Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
								imageSource: AppIcons.rightArrow
								colorizationColor: entryItem.modelData.color
								fillMode: Image.PreserveAspectFit
							}
						}
						Rectangle {
							anchors.fill: parent
							color: "transparent"
							radius: Utils.getSizeWithScreenRatio(15)
							border.color: DefaultStyle.main2_900
							border.width: Utils.getSizeWithScreenRatio(3)
							visible: rowBody.keyboardFocus
						}
						MouseArea {
							objectName: "actionRowArea"
							anchors.fill: parent
							hoverEnabled: true
							cursorShape: Qt.PointingHandCursor
							onEntered: entryItem.hovered = true
							onExited: entryItem.hovered = false
							onClicked: entryItem.modelData.action()
						}
					}
					Rectangle {
						objectName: "actionRowSeparator"
						visible: entryItem.index < mainItem.entries.length - 1
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
						// 30 shorter than the row through its margins: a width read from the row would feed
						// back into the row's own width and loop when the panel is resized.
						Layout.fillWidth: true
						Layout.leftMargin: Utils.getSizeWithScreenRatio(17)
						Layout.rightMargin: Utils.getSizeWithScreenRatio(13)
						color: DefaultStyle.main2_200
					}
				}
			}
		}
	}
}
