import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import QtQuick.Templates as T
import QtQuick.Window
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Frame of the account-assistant pages: brand pane, about button and dialog,
// a title row and a centre area that the pages fill. Its margins follow the
// size of the window it is shown in.
Rectangle {
	id: mainItem

	property alias titleContent: titleLayout.data
	property alias centerContent: centerLayout.data
	readonly property bool wide: width >= 760
	// The width the pages' rows have beside the brand pane.
	readonly property real contentRoom: wide ? width - brandPane.Layout.preferredWidth : width
	// The main window, or whichever window hosts the page.
	readonly property var hostWindow: Window.window
	readonly property Item windowOverlay: T.Overlay.overlay

	// B at the design size, 0 at the window's minimum, never below the floor.
	function scaledMargin(base, floor, designSize, minimumSize, size) {
		if (designSize === minimumSize)
			return Utils.getSizeWithScreenRatio(base)
		return Math.max(Utils.getSizeWithScreenRatio(floor),
		                Utils.getSizeWithScreenRatio(base - (base / (designSize - minimumSize)) * (designSize - size)))
	}
	function heightMargin(base, floor) {
		return hostWindow ? scaledMargin(base, floor, DefaultStyle.defaultHeight, hostWindow.minimumHeight, hostWindow.height)
		                  : Utils.getSizeWithScreenRatio(base)
	}
	function widthMargin(base, floor) {
		return hostWindow ? scaledMargin(base, floor, DefaultStyle.defaultWidth, hostWindow.minimumWidth, hostWindow.width)
		                  : Utils.getSizeWithScreenRatio(base)
	}

	color: DefaultStyle.background

	RowLayout {
		anchors.fill: parent
		spacing: 0

		Rectangle {
			id: brandPane
			objectName: "brandPane"
			visible: mainItem.wide
			Layout.preferredWidth: Math.round(mainItem.width * 0.4)
			Layout.fillHeight: true
			color: DefaultStyle.brandBackground
			ColumnLayout {
				anchors.centerIn: parent
				spacing: 12
				Image {
					// No source size: the provider serves the PNG whole, and every view then shares one copy.
					Layout.alignment: Qt.AlignHCenter
					Layout.preferredWidth: 96
					Layout.preferredHeight: 96
					source: "image://internal/orvia_logo.png"
					fillMode: Image.PreserveAspectFit
				}
				Text {
					Layout.alignment: Qt.AlignHCenter
					text: applicationName
					color: DefaultStyle.brandName
					font: Typography.brandName
				}
				Rectangle {
					Layout.alignment: Qt.AlignHCenter
					Layout.preferredWidth: 64
					Layout.preferredHeight: 4
					radius: 2
					color: DefaultStyle.brandAccent
				}
				Text {
					Layout.alignment: Qt.AlignHCenter
					text: "Calls and messages for your team"
					color: DefaultStyle.brandAccent
					font: Typography.p1
				}
			}
		}

		ColumnLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			// The pages' fixed-size rows must not push the about button out of a narrow window.
			Layout.minimumWidth: 0
			spacing: 0

			RowLayout {
				objectName: "compactHeader"
				visible: !mainItem.wide
				Layout.fillWidth: true
				Layout.topMargin: 20
				spacing: 12
				Image {
					// No source size: the provider serves the PNG whole, and every view then shares one copy.
					Layout.leftMargin: 24
					Layout.preferredWidth: 64
					Layout.preferredHeight: 64
					source: "image://internal/orvia_logo.png"
					fillMode: Image.PreserveAspectFit
				}
				Text {
					text: applicationName
					color: DefaultStyle.main2_900
					font: Typography.headerName
				}
				Item {
					Layout.fillWidth: true
				}
			}

			RowLayout {
				id: aboutRow
				objectName: "aboutRow"
				Layout.fillWidth: true
				Layout.topMargin: mainItem.heightMargin(25, 5)
				Layout.rightMargin: mainItem.widthMargin(42, 5)
				spacing: 0
				Item {
					Layout.fillWidth: true
				}
				BigButton {
					id: aboutButton
					objectName: "aboutButton"
					Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
					icon.source: AppIcons.info
					//: "About %1"
					text: qsTr("help_about_title").arg(applicationName)
					textSize: Typography.p1.pixelSize
					textWeight: Typography.p1.weight
					textColor: DefaultStyle.main2_500_main
					style: ButtonStyle.noBackground
					onClicked: aboutPopup.open()
				}
			}

			RowLayout {
				id: titleLayout
				objectName: "titleLayout"
				Layout.fillWidth: true
				Layout.topMargin: mainItem.heightMargin(40, 10)
				spacing: 0
			}

			Item {
				id: centerLayout
				objectName: "centerLayout"
				Layout.fillWidth: true
				Layout.fillHeight: true
				Layout.alignment: Qt.AlignBottom
				Layout.topMargin: mainItem.heightMargin(70, 15)
			}
		}
	}

	Dialog {
		id: aboutPopup
		objectName: "aboutPopup"
		// Centred on, and measured against, the whole window.
		parent: mainItem.windowOverlay ? mainItem.windowOverlay : mainItem
		width: parent ? Math.min(760, parent.width - 40) : 760
		title: qsTr("About Orvia")
		content: Control.ScrollView {
			id: aboutScroll
			objectName: "aboutScroll"
			clip: true
			implicitWidth: aboutPopup.width - aboutPopup.leftPadding - aboutPopup.rightPadding
			implicitHeight: aboutPopup.parent ? Math.max(160, Math.min(500, aboutPopup.parent.height - 240)) : 500
			Layout.preferredWidth: implicitWidth
			Layout.preferredHeight: implicitHeight
			contentWidth: availableWidth
			contentHeight: aboutContent.implicitHeight
			OrviaAboutContent {
				id: aboutContent
				width: aboutScroll.availableWidth
			}
		}
		buttons: [
			MediumButton {
				objectName: "aboutCloseButton"
				style: ButtonStyle.main
				text: qsTr("Close")
				onClicked: aboutPopup.close()
			}
		]
	}
}
