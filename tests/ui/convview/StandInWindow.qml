import QtQuick

// Stands for the window that shows the view: its calls, confirmations and popups are recorded.
Window {
	property var calls: []
	property var confirmations: []
	property var popups: []
	function showInformationPopup(title, description, isSuccess) {
		popups.push({ title: title, description: description, success: isSuccess })
	}
	function showConfirmationLambdaPopup(title, text, details, callback) {
		confirmations.push({ title: title, text: text, details: details, callback: callback })
	}
	function startCallWithContact(contact, videoEnabled, parentItem) {
		calls.push({ contact: contact, video: videoEnabled, parentItem: parentItem })
	}
	function reset() {
		calls = []
		confirmations = []
		popups = []
	}
}
