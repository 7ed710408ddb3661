pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp

// The accounts of the core with their display name and registration state;
// a click swaps the account's picture and prints the account.
ListView {
	id: mainItem

	function printObject(o) {
		if (!o)
			return "Empty"
		let text = ""
		for (const name in o)
			text += name + ": " + o[name] + "\n"
		return text
	}
	function registrationText(state) {
		switch (state) {
		case VantropeEnums.RegistrationState.Ok:
			return "Online"
		case VantropeEnums.RegistrationState.Failed:
			return "Error"
		case VantropeEnums.RegistrationState.Progress:
		case VantropeEnums.RegistrationState.Refreshing:
			return "Connecting"
		default:
			return "Offline"
		}
	}

	model: AccountProxy {}
	delegate: Rectangle {
		id: row
		required property var modelData
		readonly property var account: modelData.core

		width: mainItem.width
		height: 50

		RowLayout {
			anchors.fill: parent
			Rectangle {
				Layout.preferredWidth: 50
				Layout.preferredHeight: 50
				Image {
					id: avatar
					anchors.fill: parent
					source: row.account.pictureUri
				}
			}
			Text {
				property var displayName: UtilsCpp.getDisplayName(row.account.identityAddress)
				text: displayName ? displayName.value : ""
				onTextChanged: console.log(LogCategories.account, "[ProtoAccounts] Async account displayName: "
				                           + row.account.identityAddress + " => " + text)
			}
			Text {
				text: mainItem.registrationText(row.account.registrationState)
			}
		}
		MouseArea {
			property int clickCount: 0
			anchors.fill: parent
			onClicked: {
				++clickCount
				row.account.pictureUri = clickCount % 2 === 0 ? AppIcons.loginImage : AppIcons.eyeShow
				console.log(LogCategories.account, mainItem.printObject(row.account))
				console.debug(LogCategories.account, "[ProtoAccounts] Account Select: " + row.account.contactAddress + " / "
				              + row.account.identityAddress + " / " + row.account.pictureUri + " / "
				              + row.account.registrationState)
			}
		}
	}
}
