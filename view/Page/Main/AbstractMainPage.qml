import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../Control/Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The overview pages' frame: a resizable list panel on the left and, on the
// right, either an invitation to create a first item or the page's detail views.
FocusScope {
	id: mainItem

	property string noItemButtonText
	property string newItemIconSource
	property string emptyListText
	property string emptyListDescription
	property bool showDefaultItem: true
	property color rightPanelColor: DefaultStyle.grey_100
	property int rightPanelStackTopMargin: 0
	property int rightPanelStackBottomMargin: 0
	property alias leftPanelContent: leftPanel.children
	property alias rightPanelStackView: rightPanelStackView
	property alias rightPanel: rightPanel

	signal noItemButtonPressed()

	Control.SplitView {
		id: splitView
		objectName: "mainPageSplitView"
		anchors.fill: parent
		anchors.topMargin: Utils.getSizeWithScreenRatio(10)
		orientation: Qt.Horizontal

		handle: Rectangle {
			implicitWidth: Utils.getSizeWithScreenRatio(6)
			color: handleHover.hovered ? DefaultStyle.main2_200 : DefaultStyle.grey_200
			HoverHandler {
				id: handleHover
			}
		}

		ColumnLayout {
			id: leftPanel
			objectName: "leftPanel"
			spacing: 0
			Control.SplitView.fillHeight: true
			Control.SplitView.preferredWidth: Utils.getSizeWithScreenRatio(404)
			Control.SplitView.minimumWidth: 300
			Control.SplitView.maximumWidth: Utils.getSizeWithScreenRatio(500)
		}

		Rectangle {
			id: rightPanel
			objectName: "rightPanel"
			clip: true
			color: mainItem.rightPanelColor
			Control.SplitView.fillWidth: true
			Control.SplitView.fillHeight: true

			StackLayout {
				anchors.fill: parent
				currentIndex: mainItem.showDefaultItem ? 0 : 1

				Item {
					objectName: "placeholder"
					ColumnLayout {
						id: placeholderColumn
						objectName: "placeholderColumn"
						anchors.centerIn: parent
						width: Math.min(parent.width - 48, 430)
						spacing: 20
						Image {
							// No source size: the provider serves the PNG whole, and every view then shares one copy.
							Layout.alignment: Qt.AlignHCenter
							Layout.preferredWidth: 72
							Layout.preferredHeight: 72
							fillMode: Image.PreserveAspectFit
							source: "image://internal/orvia_logo.png"
						}
						Text {
							objectName: "placeholderTitle"
							Layout.fillWidth: true
							horizontalAlignment: Text.AlignHCenter
							wrapMode: Text.WordWrap
							text: mainItem.emptyListText
							font.pixelSize: 24
							font.weight: Font.DemiBold
							color: DefaultStyle.main2_900
						}
						Text {
							objectName: "placeholderDescription"
							Layout.fillWidth: true
							horizontalAlignment: Text.AlignHCenter
							wrapMode: Text.WordWrap
							visible: text.length > 0
							text: mainItem.emptyListDescription
							font.pixelSize: 15
							color: DefaultStyle.main2_600
						}
						BigButton {
							objectName: "noItemButton"
							Layout.alignment: Qt.AlignHCenter
							icon.source: mainItem.newItemIconSource
							style: ButtonStyle.main
							text: mainItem.noItemButtonText
							spacing: 8
							onClicked: mainItem.noItemButtonPressed()
						}
					}
				}

				Control.StackView {
					id: rightPanelStackView
					objectName: "rightPanelStackView"
					Layout.fillWidth: true
					Layout.fillHeight: true
					Layout.topMargin: mainItem.rightPanelStackTopMargin
					Layout.bottomMargin: mainItem.rightPanelStackBottomMargin
				}
			}
		}
	}
}
