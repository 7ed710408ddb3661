import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Writes the account's custom status message, never longer than the account
// allows; Save hands it to the account.
Column {
	id: mainItem

	property var accountGui

	signal isSet

	readonly property int _maximum: accountGui && accountGui.core ? accountGui.core.maxPresenceNoteSize : 0

	// The account's note as the box can hold it: a stored note past the limit is shown cut, not dropped.
	onAccountGuiChanged: statusMessage.follow()

	// Read when the account announces a change, before any binding on the note has followed it.
	function accountNote() {
		return accountGui && accountGui.core ? accountGui.core.presenceNote : ""
	}
	function fitted(note) {
		return _maximum > 0 && note.length > _maximum ? note.substring(0, _maximum) : note
	}

	anchors.centerIn: parent
	spacing: Utils.getSizeWithScreenRatio(20)

	Text {
		font: Typography.p2
		color: DefaultStyle.main2_600
		horizontalAlignment: Text.AlignHCenter
		//: "Set a custom status message"
		text: qsTr("contact_presence_button_set_custom_status_title")
	}

	Rectangle {
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(150)
		color: "transparent"
		border.width: Utils.getSizeWithScreenRatio(1)
		border.color: DefaultStyle.main1_500_main
		radius: Utils.getSizeWithScreenRatio(8)

		ColumnLayout {
			anchors.fill: parent
			anchors.margins: Utils.getSizeWithScreenRatio(10)
			TextEdit {
				id: statusMessage
				objectName: "statusMessage"
				property string previoustext: ""
				// The note the box last took from the account: while the box still shows it,
				// nothing typed is lost by following the account.
				property string syncedNote: ""
				wrapMode: TextEdit.Wrap
				font: Typography.p1
				color: DefaultStyle.main2_500_main
				Layout.fillWidth: true
				Layout.fillHeight: true
				// Follows the account's note, unless the user has changed the box since.
				function follow() {
					if (text !== syncedNote)
						return
					syncedNote = mainItem.fitted(mainItem.accountNote())
					text = syncedNote
				}
				Component.onCompleted: follow()
				onTextChanged: {
					if (text.length > mainItem._maximum) {
						text = previoustext
						cursorPosition = text.length
					} else {
						previoustext = text
					}
				}
				Connections {
					target: mainItem.accountGui ? mainItem.accountGui.core : null
					function onPresenceChanged() { statusMessage.follow() }
				}
			}
			Item {
				Layout.fillHeight: true
			}
			Text {
				objectName: "counter"
				Layout.fillWidth: true
				horizontalAlignment: Text.AlignRight
				font: Typography.p1
				color: DefaultStyle.main2_400
				text: statusMessage.text.length + " / " + mainItem._maximum
			}
		}
	}

	Row {
		anchors.right: parent.right
		spacing: Utils.getSizeWithScreenRatio(10)
		SmallButton {
			objectName: "saveButton"
			style: ButtonStyle.secondary
			enabled: statusMessage.text.length > 0
			//: "Save"
			text: qsTr("contact_presence_button_save_custom_status")
			onClicked: {
				statusMessage.syncedNote = statusMessage.text
				mainItem.accountGui.core.presenceNote = statusMessage.text
				mainItem.isSet()
			}
		}
	}
}
