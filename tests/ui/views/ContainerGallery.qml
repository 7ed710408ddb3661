import QtQuick
import QtQuick.Layouts
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The carousel, form field frames, detail sections and an open menu.
Rectangle {
	implicitWidth: 1000
	implicitHeight: 700
	color: DefaultStyle.background

	RowLayout {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 30

		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.fillHeight: false
			Layout.preferredWidth: 320
			spacing: 20
			Carousel {
				id: carousel
				itemsCount: 3
				itemsList: [
					Text { text: "First slide"; font: Typography.h2 },
					Text { text: "Second slide"; font: Typography.h2 },
					Text { text: "Third slide"; font: Typography.h2 }
				]
			}
			FormItemLayout {
				Layout.fillWidth: true
				label: "Display name"
				mandatory: true
				tooltip: "The name your contacts see"
				labelIndication: "Required"
				contentItem: Rectangle {
					width: parent.width
					height: 49
					radius: 8
					color: DefaultStyle.grey_100
					border.color: DefaultStyle.grey_200
				}
				Component.onCompleted: errorMessage = "can not be empty"
			}
			FormItemLayout {
				Layout.fillWidth: true
				label: "Without error"
				contentItem: Rectangle {
					width: parent.width
					height: 49
					radius: 8
					color: DefaultStyle.grey_100
					border.color: DefaultStyle.grey_200
				}
			}
			RowLayout {
				spacing: 12
				Text { text: "A menu:" }
				PopupButton {
					id: menu
					popUpTitle: "options"
					popup.contentItem: ColumnLayout {
						IconLabelButton { text: "Call"; icon.source: AppIcons.phone; Layout.fillWidth: true }
						IconLabelButton { text: "Information"; icon.source: AppIcons.info; Layout.fillWidth: true }
						IconLabelButton { text: "Hang up"; icon.source: AppIcons.endCall; style: ButtonStyle.hoveredBackgroundRed; Layout.fillWidth: true }
					}
					// Once the gallery is in its window.
					Timer { running: true; interval: 0; onTriggered: menu.open() }
				}
			}
		}
		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.fillHeight: false
			Layout.fillWidth: true
			spacing: 20
			DetailLayout {
				Layout.fillWidth: true
				label: "Details"
				icon: AppIcons.info
				content: ColumnLayout {
					Text { text: "sip:alice@example.org" }
					Text { text: "+33 1 23 45 67 89" }
				}
			}
			DetailLayout {
				id: folded
				Layout.fillWidth: true
				label: "Folded section"
				content: Text { text: "hidden" }
				Component.onCompleted: children[0].children[3].checked = false
			}
		}
	}
}
