import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils

// Whom to write to: an extension, a number or a SIP address typed in, checked and
// normalised, then handed to the host, which opens the conversation. The contact
// search stays hidden until asked for.
CreationFormLayout {
	id: mainItem

	property string destinationError: ""

	signal chatDestinationRequested(string destination)

	function normalizeInput(raw) {
		return Utils.normalizeSipDestination(raw)
	}
	// Typing leaves an earlier error in place: only the next attempt clears it.
	function startChat() {
		destinationError = ""
		const destination = normalizeInput(entry.field.text)
		if (destination.length === 0) {
			destinationError = "Enter a valid extension, number or SIP address."
			return
		}
		console.info(LogCategories.chat, "[Orvia] Start chat with [" + destination + "]")
		chatDestinationRequested(destination)
	}

	//: "New group"
	startGroupButtonText: qsTr("chat_start_group_chat_title")
	searchBarVisible: false
	contactListVisible: false
	// The field, not the contact search, holds the form's focus.
	searchBar.focus: false

	topContent: DestinationEntry {
		id: entry
		Layout.fillWidth: true
		title: "Message an extension"
		placeholderText: "Extension or SIP address"
		errorText: mainItem.destinationError
		actionText: "Start chat"
		browseText: "Contacts"
		field.objectName: "destinationField"
		errorLine.objectName: "destinationError"
		actionButton.objectName: "startChatButton"
		browseButton.objectName: "browseButton"
		onActionRequested: mainItem.startChat()
		onBrowseRequested: {
			mainItem.searchBarVisible = !mainItem.searchBarVisible
			mainItem.contactListVisible = !mainItem.contactListVisible
		}
	}
}
