import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The frame of the calls window's side panel: a card with a header and a
// scrolling area into which its user loads one content at a time.
Control.Page {
	id: mainItem

	property string headerTitleText
	property string headerSubtitleText
	property string headerValidateButtonText
	property bool closeButtonVisible: true
	property var firstContentFocusableItem: undefined
	property int contentItemHeight: scrollview.height
	// Set while the content takes the area's height as its own and scrolls inside itself: no room is
	// kept for the frame's scroll bar then. That bar shows for the moment the header grows before such
	// content follows it, and the width it took would resize the content, and so the header, again.
	property bool contentFillsView: false
	property alias headerStack: headerStack
	property alias contentLoader: contentLoader
	property alias customHeaderButtons: customButtonLayout.children

	signal returnRequested
	signal validateRequested

	// Left out of what a screen reader walks, its contents read in its place: Qt reads a page as a
	// tab (and sets that role again when a reader connects), which nothing presses. Its title reads
	// as the header's text.
	Accessible.ignored: true
	clip: true
	topPadding: Utils.getSizeWithScreenRatio(20)
	bottomPadding: Utils.getSizeWithScreenRatio(20)
	leftPadding: Utils.getSizeWithScreenRatio(17)
	rightPadding: Utils.getSizeWithScreenRatio(5)

	background: Rectangle {
		width: mainItem.width
		height: mainItem.height
		color: DefaultStyle.grey_100
		radius: Utils.getSizeWithScreenRatio(15)
	}

	header: Control.Control {
		id: pageHeader
		width: mainItem.width
		leftPadding: Utils.getSizeWithScreenRatio(10)
		rightPadding: Utils.getSizeWithScreenRatio(10)
		implicitHeight: Math.max(headerStack.height, Utils.getSizeWithScreenRatio(67))

		// Made at once: it holds ids that the rest of the file reads.
		background: Rectangle { // qmllint disable deferred-property-id
			width: pageHeader.width
			height: pageHeader.height
			color: DefaultStyle.surface
			radius: Utils.getSizeWithScreenRatio(15)
			// Squares the lower corners, so only the top ones are round.
			Rectangle {
				y: pageHeader.height / 2
				width: parent.width
				height: pageHeader.height / 2
				color: DefaultStyle.surface
			}
			RoundButton {
				id: closeButton
				objectName: "closeButton"
				anchors.right: parent.right
				anchors.rightMargin: Utils.getSizeWithScreenRatio(5)
				anchors.verticalCenter: parent.verticalCenter
				visible: mainItem.closeButtonVisible
				style: ButtonStyle.noBackground
				icon.source: AppIcons.closeX
				//: "Close %1 panel"
				Accessible.name: qsTr("close_name_panel_accessible_button").arg(mainItem.headerTitleText)
				// Without a target, Tab follows the focus chain.
				KeyNavigation.tab: mainItem.firstContentFocusableItem ?? null
				onClicked: mainItem.visible = false
			}
		}

		// Made at once: it holds ids that the rest of the file reads.
		contentItem: Item { // qmllint disable deferred-property-id
			StackLayout {
				id: headerStack
				objectName: "headerStack"
				width: parent.width
				anchors.verticalCenter: parent.verticalCenter
				currentIndex: 0

				RowLayout {
					objectName: "titleLayout"
					Layout.alignment: Qt.AlignVCenter
					spacing: Utils.getSizeWithScreenRatio(10)
					Text {
						objectName: "headerTitle"
						Layout.fillWidth: true
						Layout.fillHeight: true
						text: mainItem.headerTitleText
						maximumLineCount: 1
						wrapMode: Text.NoWrap
						elide: Text.ElideRight
						verticalAlignment: Text.AlignVCenter
						color: DefaultStyle.main1_500_main
						font.pixelSize: Typography.h4.pixelSize
						font.weight: Typography.h4.weight
					}
					RowLayout {
						id: customButtonLayout
						objectName: "customButtonLayout"
						// Keeps the close button's place even while it is hidden.
						Layout.rightMargin: closeButton.width
					}
				}
				RowLayout {
					objectName: "returnLayout"
					Layout.alignment: Qt.AlignVCenter
					spacing: Utils.getSizeWithScreenRatio(10)
					Button {
						objectName: "returnButton"
						style: ButtonStyle.noBackgroundOrange
						icon.source: AppIcons.leftArrow
						icon.width: Utils.getSizeWithScreenRatio(24)
						icon.height: Utils.getSizeWithScreenRatio(24)
						onClicked: mainItem.returnRequested()
					}
					ColumnLayout {
						spacing: 0
						Text {
							Layout.alignment: Qt.AlignVCenter
							text: mainItem.headerTitleText
							verticalAlignment: Text.AlignVCenter
							color: DefaultStyle.main1_500_main
							font.pixelSize: Typography.h4.pixelSize
							font.weight: Typography.h4.weight
						}
						Text {
							objectName: "headerSubtitle"
							Layout.alignment: Qt.AlignVCenter
							text: mainItem.headerSubtitleText
							verticalAlignment: Text.AlignVCenter
							color: DefaultStyle.main2_500_main
							font.pixelSize: Utils.getSizeWithScreenRatio(12)
							font.weight: Utils.getSizeWithScreenRatio(300)
						}
					}
					Item {
						Layout.fillWidth: true
						Layout.fillHeight: true
					}
					SmallButton {
						objectName: "validateButton"
						style: ButtonStyle.main
						text: mainItem.headerValidateButtonText
						onClicked: mainItem.validateRequested()
					}
				}
			}
		}
	}

	// Made at once: it holds ids that the rest of the file reads.
	contentItem: Control.ScrollView { // qmllint disable deferred-property-id
		id: scrollview
		objectName: "scrollview"
		// The page gives it the room left below the header.
		contentWidth: availableWidth
		contentHeight: contentControl.height
		Control.ScrollBar.horizontal.policy: Control.ScrollBar.AlwaysOff
		Control.ScrollBar.vertical: ScrollBar {
			id: scrollbar
			objectName: "scrollbar"
			parent: scrollview
			x: scrollview.width - width
			y: 0
			height: scrollview.height
			active: true
			interactive: true
			visible: contentControl.height > scrollview.height
			policy: visible ? Control.ScrollBar.AlwaysOn : Control.ScrollBar.AlwaysOff
		}

		Control.Control {
			id: contentControl
			objectName: "contentControl"
			width: scrollview.width
			padding: 0
			rightPadding: !mainItem.contentFillsView && scrollbar.visible ? scrollbar.width + Utils.getSizeWithScreenRatio(10) : 0
			implicitHeight: contentLoader.height
			Loader {
				id: contentLoader
				objectName: "contentLoader"
				width: contentControl.width - contentControl.rightPadding
			}
		}
	}
}
