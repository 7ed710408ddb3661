import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../Style/buttonStyle.js" as ButtonStyle

// The provider's about panel and the way to the diagnostics, which open in
// this page's own stack. The page never closes itself.
FocusScope {
	id: mainItem

	property alias helpStack: helpStack
	signal goBack()

	Control.StackView {
		id: helpStack
		objectName: "helpStack"
		anchors.fill: parent
		initialItem: aboutPage
	}

	Component {
		id: aboutPage
		ColumnLayout {
			spacing: 20
			RowLayout {
				Layout.fillWidth: true
				Layout.leftMargin: 32
				Layout.rightMargin: 32
				Layout.topMargin: 16
				spacing: 12
				RoundButton {
					objectName: "helpBackButton"
					icon.source: AppIcons.leftArrow
					style: ButtonStyle.noBackground
					Accessible.name: qsTr("Back")
					onClicked: mainItem.goBack()
				}
				Text {
					Layout.fillWidth: true
					text: qsTr("About Orvia")
					font: Typography.h2
					color: DefaultStyle.main2_900
				}
			}
			Control.ScrollView {
				id: aboutScroll
				objectName: "aboutScroll"
				Layout.fillWidth: true
				Layout.fillHeight: true
				clip: true
				contentWidth: availableWidth
				contentHeight: aboutColumn.implicitHeight + 32
				ColumnLayout {
					id: aboutColumn
					objectName: "aboutColumn"
					spacing: 20
					width: Math.min(760, Math.max(0, aboutScroll.availableWidth - 64))
					x: (aboutScroll.availableWidth - width) / 2
					RoundedPane {
						Layout.fillWidth: true
						padding: 28
						contentItem: OrviaAboutContent {}
					}
					HelpIconLabelButton {
						objectName: "diagnosticsEntry"
						Layout.fillWidth: true
						Layout.leftMargin: 12
						Layout.rightMargin: 12
						title: qsTr("Diagnostics")
						subTitle: qsTr("View local logs or contact Orvia for help.")
						iconSource: AppIcons.debug
						arrowImageVisible: true
						onClicked: helpStack.push("qrc:/qt/qml/Vantrope/view/Page/Layout/Settings/DebugSettingsLayout.qml", {
							"titleText": qsTr("Orvia diagnostics"),
							"container": helpStack
						})
					}
				}
			}
		}
	}
}
