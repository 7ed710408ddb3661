import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils

// The transfer page of the calls window's side panel: blind transfer to a typed address or a
// contact, attended transfer to another current call, each after a question.
Control.Control {
	id: mainItem

	property var window
	property var panel

	objectName: "callTransferPanel"
	width: panel ? panel.contentLoader.width : 0

	function confirm(sourceName, destinationName, onConfirmed) {
		//: "Confirm transfer"
		window.showConfirmationLambdaPopup(qsTr("call_transfer_confirm_dialog_tittle"),
		                                   //: "You are going to transfer %1 to %2."
		                                   qsTr("call_transfer_confirm_dialog_message").arg(sourceName).arg(destinationName),
		                                   "", answer => {
			if (answer)
				onConfirmed()
		})
	}

	implicitHeight: form.height

	NewCallForm {
		id: form
		objectName: "transferForm"
		width: mainItem.width
		height: mainItem.panel ? mainItem.panel.contentItemHeight : 0
		startGroupButtonVisible: false
		displayCurrentCalls: true
		searchBarColor: DefaultStyle.surface
		searchBarBorderColor: DefaultStyle.grey_200
		searchBarRightMaring: 0
		numPadPopup: numericPad
		Keys.onEscapePressed: event => mainItem.panel.hideOnEscape(event)
		onTransferDestinationRequested: destination => {
			// The call asked for, even if the window's call changes while the question is open.
			const source = mainItem.window.call
			if (!source)
				return
			const panel = mainItem.panel
			mainItem.confirm(source.core.remoteName, destination, () => {
				if (source && source.core) {
					source.core.lTransferCall(destination)
					panel.visible = false
				}
			})
		}
		onContactClicked: contact => {
			if (!contact)
				return
			const window = mainItem.window
			const call = window.call
			mainItem.confirm(call ? call.core.remoteName : "", contact.core.fullName,
			                 () => window.transferCallToContact(call, contact, form))
		}
		onTransferCallToAnotherRequested: dest => {
			console.log(LogCategories.call, "transfer to", dest)
			const call = mainItem.window.call
			if (!call || !dest)
				return
			mainItem.confirm(call.core.remoteName, dest.core.remoteName,
			                 () => call.core.lTransferCallToAnother(dest.core.remoteAddress))
		}
	}

	NumericPadPopup {
		id: numericPad
		objectName: "transferNumericPad"
		parent: mainItem.panel ? mainItem.panel.numericPadContainer : mainItem
		width: parent ? parent.width : 0
		roundedBottom: true
		lastRowVisible: false
		visible: false
		Component.onCompleted: if (mainItem.panel) mainItem.panel.numericPadContainer.height = height
	}
}
