import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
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
	property alias dialField: dialField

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
		ColumnLayout {
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(10)
			Text {
				text: qsTr("Call an extension or outside number")
				color: DefaultStyle.main2_700
				font.pixelSize: 14
				font.weight: Typography.p1.weight
			}
			Control.TextField {
				id: dialField
				objectName: "dialField"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(48)
				focus: true
				font.pixelSize: Utils.getSizeWithScreenRatio(18)
				color: DefaultStyle.main2_900
				placeholderText: qsTr("Extension, number or SIP address")
				placeholderTextColor: DefaultStyle.main2_600
				horizontalAlignment: TextInput.AlignLeft
				LayoutMirroring.enabled: false
				inputMethodHints: Qt.ImhPreferLatin | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
				Accessible.name: placeholderText
				background: Rectangle {
					radius: height / 2
					color: DefaultStyle.grey_100
					border.color: DefaultStyle.main1_500_main
					border.width: dialField.activeFocus ? 2 : 0
				}
				onAccepted: mainItem.placeCall()
				onActiveFocusChanged: if (activeFocus) UtilsCpp.forceInputLeftToRight(dialField)
				Component.onCompleted: UtilsCpp.forceInputLeftToRight(dialField)
				Keys.onPressed: event => {
					if (event.key === Qt.Key_Direction_R)
						event.accepted = true
				}
			}
			Text {
				objectName: "dialError"
				Layout.fillWidth: true
				visible: mainItem.dialError.length > 0
				text: mainItem.dialError
				color: DefaultStyle.danger_500_main
				font.pixelSize: 14
				wrapMode: Text.Wrap
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(12)
				Control.Button {
					id: callButton
					objectName: "dialCallButton"
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
					enabled: dialField.text.length > 0
					text: mainItem.displayCurrentCalls ? qsTr("Transfer") : qsTr("Call")
					Accessible.name: text
					background: Rectangle {
						radius: height / 2
						color: callButton.enabled ? DefaultStyle.main1_500_main : DefaultStyle.main1_200
					}
					contentItem: Text {
						text: callButton.text
						color: DefaultStyle.grey_0
						horizontalAlignment: Text.AlignHCenter
						verticalAlignment: Text.AlignVCenter
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
					}
					onClicked: mainItem.placeCall()
				}
				Control.Button {
					id: contactsButton
					objectName: "dialContactsButton"
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
					leftPadding: 12
					rightPadding: 12
					text: qsTr("Contacts")
					Accessible.name: text
					background: Rectangle {
						color: "transparent"
						radius: height / 2
						border.width: 1
						border.color: DefaultStyle.main2_300
					}
					contentItem: Text {
						text: contactsButton.text
						color: DefaultStyle.main2_700
						horizontalAlignment: Text.AlignHCenter
						verticalAlignment: Text.AlignVCenter
						font.pixelSize: 14
					}
					onClicked: {
						mainItem.searchBarVisible = !mainItem.searchBarVisible
						mainItem.contactListVisible = !mainItem.contactListVisible
					}
				}
				Item {
					Layout.fillWidth: true
				}
			}
		}
	]
}
