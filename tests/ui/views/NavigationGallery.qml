import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import OrviaTest

// The navigation bar with badges, the tab bar in its states, a right-hand
// panel with a scroll bar, and sections; then the same bars mirrored for
// right-to-left with German's longer labels.
Rectangle {
	id: gallery
	implicitWidth: 1100
	implicitHeight: 720
	color: DefaultStyle.grey_100

	readonly property var account: {
		const made = TestAccounts.create("sip:gallery@127.0.0.1")
		TestAccounts.report(made, 3, 120)
		return made
	}
	function navigationEntries(labels) {
		const icons = [AppIcons.phone, AppIcons.envelope, AppIcons.envelope, AppIcons.phone, AppIcons.phone]
		return labels.map((label, index) => ({ label: label, icon: icons[index], selectedIcon: icons[index] }))
	}

	RowLayout {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 24

		VerticalTabBar {
			id: englishBar
			Layout.fillHeight: true
			Layout.preferredWidth: 82
			defaultAccount: gallery.account
			Component.onCompleted: {
				model = gallery.navigationEntries(["Calls", "Contacts", "Conversations", "Meetings", "A shortcut with a long name"])
				initButtons()
				currentIndex = 1
			}
		}
		ColumnLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: 24
			TabBar {
				Layout.fillWidth: true
				model: ["Phone number", "<b>Email</b> address", "Third"]
				currentIndex: 0
			}
			TabBar {
				Layout.preferredWidth: 420
				spacing: 10
				pixelSize: Typography.h4.pixelSize
				textWeight: Typography.h4.weight
				capitalization: Font.MixedCase
				model: ["👍 2", "❤️ 1", "all reactions as written"]
				currentIndex: 1
			}
			MainRightPanel {
				Layout.fillWidth: true
				Layout.fillHeight: true
				headerContentItem: RowLayout {
					Text { text: "Contact details"; font: Typography.h3; Layout.fillWidth: true }
				}
				content: ListView {
					id: rows
					clip: true
					model: 40
					spacing: 4
					delegate: Text { text: "Row " + index; font: Typography.p1 }
					Control.ScrollBar.vertical: ScrollBar { policy: Control.ScrollBar.AlwaysOn }
				}
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: 24
				Section {
					Layout.preferredWidth: 300
					content: [
						Text { text: "Section title"; font: Typography.h4 },
						Text { text: "Its body, a few words long"; font: Typography.p1 }
					]
				}
				Section {
					Layout.preferredWidth: 200
				}
			}
		}
		// Right to left, German labels.
		RowLayout {
			Layout.fillHeight: true
			Layout.preferredWidth: 360
			LayoutMirroring.enabled: true
			LayoutMirroring.childrenInherit: true
			spacing: 12
			VerticalTabBar {
				Layout.fillHeight: true
				Layout.preferredWidth: 82
				defaultAccount: gallery.account
				Component.onCompleted: {
					model = gallery.navigationEntries(["Anrufe", "Kontakte", "Unterhaltungen", "Besprechungen", "Verknüpfung"])
					initButtons()
					currentIndex = 2
				}
			}
			TabBar {
				Layout.alignment: Qt.AlignTop
				Layout.preferredWidth: 260
				pixelSize: Typography.h4.pixelSize
				model: ["Telefonnummer", "E-Mail-Adresse"]
			}
		}
	}
}
