import QtQuick
import QtQuick.Layouts
import Vantrope
import OrviaTest
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The avatar in its forms, a contact's presence note, the presence chooser and
// the custom status editor, voicemail marks and account cards (never
// registered here: their chips read "Disabled" or are hidden).
Rectangle {
	id: gallery
	implicitWidth: 1180
	implicitHeight: 760
	color: DefaultStyle.grey_100

	readonly property var alice: TestAccounts.create("\"Alice Martin\" <sip:alice.gallery@127.0.0.1>")
	readonly property var bob: {
		const made = TestAccounts.create("sip:bob.gallery@127.0.0.1")
		TestAccounts.report(made, 3, 4)
		made.core.showMwi = true
		made.core.voicemailCount = 2
		return made
	}
	readonly property var carol: {
		const made = TestAccounts.create("\"Carol Smith-Fernandez de la Vega\" <sip:carol.with.a.long.user.name@example.org>")
		TestAccounts.report(made, 150, 0)
		return made
	}

	FriendGui {
		id: noted
		Component.onCompleted: core.presenceNote = "In meetings all afternoon, write rather than call."
	}

	ColumnLayout {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 20

		RowLayout {
			spacing: 20
			Avatar { Layout.preferredWidth: 45; Layout.preferredHeight: 45; account: gallery.alice }
			Avatar { Layout.preferredWidth: 100; Layout.preferredHeight: 100; account: gallery.alice }
			Avatar { Layout.preferredWidth: 100; Layout.preferredHeight: 100; isConference: true; displayNameVal: "Weekly" }
			Avatar { Layout.preferredWidth: 100; Layout.preferredHeight: 100; displayNameVal: "+44 20 7946 0000" }
			Avatar { Layout.preferredWidth: 100; Layout.preferredHeight: 100; displayNameVal: "Dana Ek"; secured: true }
			Avatar { Layout.preferredWidth: 100; Layout.preferredHeight: 100; displayNameVal: "Eve"; securityBreach: true }
			Avatar { Layout.preferredWidth: 100; Layout.preferredHeight: 100; _address: "sip:frank@127.0.0.1"; shadowEnabled: false }
			Avatar { Layout.preferredWidth: 120; Layout.preferredHeight: 120; _address: "sip:picture@127.0.0.1"; computedAvatarUri: "qrc:/data/image/login_image.svg" }
		}

		RowLayout {
			spacing: 20
			Layout.alignment: Qt.AlignTop
			PresenceNoteLayout {
				Layout.preferredWidth: 412
				Layout.preferredHeight: 85
				Layout.alignment: Qt.AlignTop
				friendGui: noted
			}
			Rectangle {
				Layout.preferredWidth: 280
				Layout.preferredHeight: chooser.implicitHeight + 40
				Layout.alignment: Qt.AlignTop
				color: DefaultStyle.surface
				radius: 16
				Presence {
					id: chooser
					anchors.fill: parent
					anchors.margins: 20
					accountGui: gallery.alice
				}
			}
			Rectangle {
				Layout.preferredWidth: 280
				Layout.preferredHeight: 260
				Layout.alignment: Qt.AlignTop
				color: DefaultStyle.surface
				radius: 16
				PresenceSetCustomStatus {
					anchors.centerIn: undefined
					anchors.fill: parent
					anchors.margins: 20
					accountGui: gallery.alice
				}
			}
			ColumnLayout {
				Layout.alignment: Qt.AlignTop
				spacing: 10
				Voicemail {}
				Voicemail { showMwi: true }
				Voicemail { showMwi: true; voicemailCount: 7 }
				Voicemail { showMwi: true; voicemailCount: 120; scaleFactor: 0.7 }
			}
		}

		Contact { Layout.preferredWidth: 517; account: gallery.alice; style: ButtonStyle.whiteSelected }
		Contact { Layout.preferredWidth: 517; account: gallery.bob; style: ButtonStyle.whiteSelected; isSelected: true }
		Contact { Layout.preferredWidth: 517; account: gallery.carol; style: ButtonStyle.whiteSelected }
		Item { Layout.fillHeight: true }
	}
}
