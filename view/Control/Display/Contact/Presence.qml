pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The presence of one account chosen by the user, the way back to automatic
// presence, and the custom status message.
ColumnLayout {
	id: mainItem

	property var accountGui

	signal setCustomStatusClicked
	signal isSet

	readonly property string _note: accountGui && accountGui.core ? accountGui.core.presenceNote : ""

	spacing: Utils.getSizeWithScreenRatio(8)

	Repeater {
		// Qt 6.4's qmllint reads VantropeEnums.Presence as this module's type Presence, not as the enum.
		model: [VantropeEnums.Presence.Online, VantropeEnums.Presence.Away, VantropeEnums.Presence.Busy, // qmllint disable type
			VantropeEnums.Presence.DoNotDisturb, VantropeEnums.Presence.Offline]
		PresenceStatusItem {
			required property var modelData
			accountGui: mainItem.accountGui
			presence: modelData
			onClick: mainItem.isSet()
		}
	}

	RowLayout {
		objectName: "resetRow"
		spacing: 0
		visible: mainItem.accountGui && mainItem.accountGui.core
		         ? mainItem.accountGui.core.explicitPresence !== VantropeEnums.Presence.Undefined : false
		Layout.fillWidth: true
		Layout.topMargin: Utils.getSizeWithScreenRatio(3)
		Layout.bottomMargin: Utils.getSizeWithScreenRatio(3)
		Layout.alignment: Qt.AlignLeft
		Control.Label {
			font: Typography.p1
			color: DefaultStyle.main2_600
			//: "Reset status"
			text: qsTr("contact_presence_reset_status")
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			objectName: "resetButton"
			style: ButtonStyle.noBackground
			icon.source: AppIcons.reloadArrow
			icon.width: Utils.getSizeWithScreenRatio(17)
			icon.height: Utils.getSizeWithScreenRatio(17)
			Accessible.name: qsTr("contact_presence_reset_status")
			onClicked: mainItem.accountGui.core.resetToAutomaticPresence()
		}
	}

	HorizontalBar {
		Layout.topMargin: Utils.getSizeWithScreenRatio(8)
	}

	ColumnLayout {
		spacing: Utils.getSizeWithScreenRatio(19)
		Layout.fillWidth: true
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(10)
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(3)
			Layout.alignment: Qt.AlignLeft
			Text {
				objectName: "customStatusText"
				font: Typography.p1
				color: DefaultStyle.main2_600
				wrapMode: Text.WordWrap
				// Narrower only where the popup lacks the room: Set never runs past its edge.
				Layout.fillWidth: true
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(mainItem._note.length === 0 ? 175 : 230)
				Layout.maximumWidth: Layout.preferredWidth
				//: "Custom status"
				text: mainItem._note.length > 0 ? mainItem._note : qsTr("contact_presence_custom_status")
			}
			Item {
				Layout.fillWidth: true
			}
			SmallButton {
				objectName: "setButton"
				style: ButtonStyle.secondary
				visible: mainItem._note.length === 0
				//: "Set"
				text: qsTr("contact_presence_button_set_custom_status")
				onClicked: mainItem.setCustomStatusClicked()
			}
		}
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(10)
			visible: mainItem._note.length > 0
			Layout.fillWidth: true
			Item {
				Layout.fillWidth: true
			}
			SmallButton {
				objectName: "editButton"
				style: ButtonStyle.secondary
				//: "Edit"
				text: qsTr("contact_presence_button_edit_custom_status")
				onClicked: mainItem.setCustomStatusClicked()
			}
			SmallButton {
				objectName: "deleteButton"
				style: ButtonStyle.secondary
				visible: mainItem._note.length > 0
				//: "Delete"
				text: qsTr("contact_presence_button_delete_custom_status")
				onClicked: mainItem.accountGui.core.presenceNote = ""
			}
		}
	}

	Item {
		Layout.fillHeight: true
	}
}
