import QtQuick
import QtQuick.Layouts
import Vantrope
import SettingsCpp
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// Where incoming calls go while forwarding is on: the voicemail or an address
// typed by the user. The whole choice is one setting: empty for off,
// "voicemail", or the address as typed.
AbstractSettingsLayout {
	id: mainItem

	// Taken once: later changes of the stored address do not switch the page.
	property bool enableCallForward: SettingsCpp.callForwardToAddress.length > 0

	width: parent?.width
	contentModel: [{
		"title": "",
		"subTitle": "",
		"contentComponent": parametersComponent
	}]

	Component.onCompleted: enableCallForward = SettingsCpp.callForwardToAddress.length > 0

	onSave: {
		if (mainItem.enableCallForward && SettingsCpp.callForwardToAddress.length === 0) {
			//: "A number or SIP address is mandatory"
			UtilsCpp.showInformationPopup("", qsTr("settings_call_forward_address_cannot_be_empty"), false,
			                              UtilsCpp.getMainWindow())
			return
		}
		SettingsCpp.save()
	}
	onUndo: SettingsCpp.undo()

	Component {
		id: parametersComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			SwitchSetting {
				objectName: "forwardSwitch"
				Layout.fillWidth: true
				//: "Forward calls"
				titleText: qsTr("settings_call_forward_activate_title")
				//: "Forward calls to voicemail or a Number / SIP Address"
				subTitleText: qsTr("settings_call_forward_activate_subtitle")
				propertyOwner: mainItem
				propertyName: "enableCallForward"
				onToggled: {
					SettingsCpp.isSaved = false
					if (!mainItem.enableCallForward)
						SettingsCpp.callForwardToAddress = ""
				}
			}
			Text {
				visible: mainItem.enableCallForward
				//: "Forward calls to:"
				text: qsTr("settings_call_forward_destination_choose")
				font.pixelSize: Typography.p2l.pixelSize
				font.weight: Typography.p2l.weight
				color: DefaultStyle.main2_600
			}
			ComboBox {
				id: forwardDestination
				objectName: "forwardDestination"
				property bool isInitialized: false
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
				visible: mainItem.enableCallForward
				accessibleLabel: qsTr("settings_call_forward_destination_choose")
				textRole: "text"
				model: [{
					//: "Voicemail"
					"text": qsTr("settings_call_forward_to_voicemail")
				}, {
					//: "Number / SIP Address"
					"text": qsTr("settings_call_forward_to_sipaddress")
				}]
				Component.onCompleted: {
					const stored = SettingsCpp.callForwardToAddress
					currentIndex = mainItem.enableCallForward && stored !== "voicemail" && stored.length > 0 ? 1 : 0
					isInitialized = true
				}
				onCurrentIndexChanged: {
					if (!isInitialized)
						return
					if (currentIndex === 0) {
						SettingsCpp.callForwardToAddress = "voicemail"
					} else if (currentIndex === 1) {
						SettingsCpp.callForwardToAddress = ""
						sipInputField.empty()
					}
				}
				// Turning forwarding on always starts from the voicemail.
				Connections {
					target: mainItem
					function onEnableCallForwardChanged() {
						if (!forwardDestination.isInitialized || !mainItem.enableCallForward)
							return
						forwardDestination.currentIndex = 0
						SettingsCpp.callForwardToAddress = "voicemail"
					}
				}
			}
			DecoratedTextField {
				id: sipInputField
				objectName: "sipInputField"
				readonly property bool shown: mainItem.enableCallForward && forwardDestination.currentIndex === 1
				Layout.fillWidth: true
				visible: shown
				propertyOwner: SettingsCpp
				propertyName: "callForwardToAddress"
				//: "Number / SIP Address:"
				title: qsTr("settings_call_forward_sipaddress_title")
				//: An example user name
				placeHolder: qsTr("settings_call_forward_sipaddress_placeholder")
				useTitleAsPlaceHolder: false
				toValidate: true
				// Hidden, it writes nothing: a pause after typing that ends once the destination
				// changed would bring the old text back over the new choice.
				isValid: function (text) { return sipInputField.shown }
				onShownChanged: if (shown) clearErrorText()
			}
		}
	}
}
