import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// Direct dial for the calls window: a field for an extension, a number or a
// SIP address, called (or, for a transfer, reported) on Enter or the button.
// The contact search stays hidden until asked for.
CreationFormLayout {
	id: mainItem

	property bool displayCurrentCalls: false
	property string dialError: ""
	property alias dialField: entry.field

	signal transferCallToAnotherRequested(CallGui dest)
	signal transferDestinationRequested(string destination)

	function normalizeInput(raw) {
		return Utils.normalizeSipDestination(raw)
	}
	function placeCall() {
		dialError = ""
		const destination = normalizeInput(dialField.text)
		if (destination.length === 0) {
			dialError = qsTr("Enter a valid extension, number or SIP address.")
			return
		}
		if (displayCurrentCalls)
			transferDestinationRequested(destination)
		else
			UtilsCpp.createCall(destination)
	}

	//: "Group call"
	startGroupButtonText: qsTr("call_start_group_call_title")
	startGroupButtonVisible: !SettingsCpp.disableMeetingsFeature
	searchBarVisible: false
	contactListVisible: false
	// The field, not the contact search, holds the form's focus.
	searchBar.focus: false
	topLayoutVisible: true

	topContent: [
		Text {
			objectName: "ongoingCallsTitle"
			//: "Ongoing call"
			text: qsTr("call_transfer_active_calls_label")
			visible: callList.count > 0
			font.pixelSize: Typography.h4.pixelSize
			font.weight: Typography.h4.weight
		},
		Flickable {
			id: callListFlickable
			Layout.fillWidth: true
			Layout.preferredHeight: Math.min(callListPane.height, mainItem.height / 2)
			visible: callList.count > 0
			contentWidth: width
			contentHeight: callListPane.height
			RoundedPane {
				id: callListPane
				width: callListFlickable.width
				height: callList.contentHeight + topPadding + bottomPadding
				CallListView {
					id: callList
					objectName: "transferCallList"
					anchors.fill: parent
					anchors.margins: callListPane.padding
					isTransferList: true
					onTransferCallToAnotherRequested: dest => mainItem.transferCallToAnotherRequested(dest)
				}
			}
		},
		DestinationEntry {
			id: entry
			Layout.fillWidth: true
			title: qsTr("Call an extension or outside number")
			placeholderText: qsTr("Extension, number or SIP address")
			errorText: mainItem.dialError
			actionText: mainItem.displayCurrentCalls ? qsTr("Transfer") : qsTr("Call")
			browseText: qsTr("Contacts")
			field.objectName: "dialField"
			errorLine.objectName: "dialError"
			actionButton.objectName: "dialCallButton"
			browseButton.objectName: "dialContactsButton"
			onActionRequested: mainItem.placeCall()
			onBrowseRequested: {
				mainItem.searchBarVisible = !mainItem.searchBarVisible
				mainItem.contactListVisible = !mainItem.contactListVisible
			}
		}
	]
}
