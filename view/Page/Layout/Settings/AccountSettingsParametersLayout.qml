import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// One account's connection parameters. Every row edits the account's pending
// copy, which reaches the SIP account on save; only "Stop reconnecting" acts at once.
AbstractSettingsLayout {
	id: mainItem

	property alias account: mainItem.model

	width: parent?.width
	contentModel: [{
		//: "Settings"
		"title": qsTr("settings_title"),
		"subTitle": "",
		"contentComponent": generalParametersComponent
	}, {
		//: "Account settings"
		"title": qsTr("settings_account_title"),
		"subTitle": "",
		"contentComponent": advancedParametersComponent
	}]

	onSave: mainItem.account.core.save()
	onUndo: mainItem.account.core.undo()

	Connections {
		target: mainItem.account ? mainItem.account.core : null
		function onIsSavedChanged() {
			const saved = mainItem.account.core.isSaved
			console.info(LogCategories.account, "saved changed", saved)
			if (saved)
				//: "Success"
				UtilsCpp.showInformationPopup(qsTr("information_popup_success_title"),
				                              //: "Changes saved"
				                              qsTr("contact_editor_saved_changes_toast"), true,
				                              UtilsCpp.getMainWindow())
		}
		function onSetValueFailed(error) {
			if (error.length > 0)
				//: "Error"
				UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"), error, false,
				                              UtilsCpp.getMainWindow())
		}
	}

	// A text row of the account; it follows the account's value unless told not to.
	component ParameterField: DecoratedTextField {
		property bool followsAccount: true
		readonly property var stored: mainItem.account ? mainItem.account.core[propertyName] : undefined
		Layout.fillWidth: true
		propertyOwnerGui: mainItem.account
		toValidate: true
		onStoredChanged: {
			// The expiry's 0 means none set: the field stays empty.
			const shown = stored === undefined || stored === null || stored === 0 ? "" : String(stored)
			if (followsAccount && text !== shown)
				text = shown
		}
	}
	component ParameterSwitch: SwitchSetting {
		readonly property bool stored: mainItem.account ? !!mainItem.account.core[propertyName] : false
		Layout.fillWidth: true
		propertyOwnerGui: mainItem.account
		onStoredChanged: if (checked !== stored) checked = stored
	}

	Component {
		id: generalParametersComponent
		ColumnLayout {
			id: column
			spacing: Utils.getSizeWithScreenRatio(20)
			SmallButton {
				objectName: "stopReconnectingButton"
				visible: !!mainItem.account && mainItem.account.core.registerEnabled
				         && mainItem.account.core.registrationState !== VantropeEnums.RegistrationState.Ok
				style: ButtonStyle.main
				text: "Stop reconnecting"
				onClicked: mainItem.account.core.lSetRegisterEnabled(false)
			}
			ParameterField {
				id: mwiServerAddressField
				objectName: "mwiServerAddressField"
				propertyName: "mwiServerAddress"
				//: "Voicemail server URI"
				title: qsTr("account_settings_mwi_uri_title")
				//: "Address of the MWI server that sends SIP notifications to display new voicemail indicators"
				tooltip: qsTr("mwi_server_address_tooltip")
				isValid: function (text) { return text.length === 0 || !text.endsWith(".") }
			}
			ParameterField {
				id: voicemailAddressField
				objectName: "voicemailAddressField"
				propertyName: "voicemailAddress"
				//: "Voicemail URI"
				title: qsTr("account_settings_voicemail_uri_title")
				//: "SIP address dialed when clicking the voicemail button"
				tooltip: qsTr("voicemail_address_tooltip")
			}
		}
	}

	Component {
		id: advancedParametersComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			ParameterField {
				id: registrarUriField
				objectName: "registrarUriField"
				propertyName: "registrarUri"
				//: "Registrar URI"
				title: qsTr("account_settings_registrar_uri_title")
			}
			ParameterField {
				id: outboundProxyUriField
				objectName: "outboundProxyUriField"
				propertyName: "outboundProxyUri"
				//: "Outbound SIP Proxy URI"
				title: qsTr("account_settings_sip_proxy_url_title")
				//: "If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it."
				tooltip: qsTr("login_proxy_server_url_tooltip")
			}
			ParameterField {
				id: stunServerField
				objectName: "stunServerField"
				propertyName: "stunServer"
				//: "STUN server address"
				title: qsTr("account_settings_stun_server_url_title")
			}
			ParameterSwitch {
				id: iceSwitch
				objectName: "iceSwitch"
				propertyName: "iceEnabled"
				//: "Enable ICE"
				titleText: qsTr("account_settings_enable_ice_title")
			}
			ParameterSwitch {
				id: avpfSwitch
				objectName: "avpfSwitch"
				propertyName: "avpfEnabled"
				//: "AVPF"
				titleText: qsTr("account_settings_avpf_title")
			}
			ParameterSwitch {
				id: bundleModeSwitch
				objectName: "bundleModeSwitch"
				propertyName: "bundleModeEnabled"
				//: "Bundle mode"
				titleText: qsTr("account_settings_bundle_mode_title")
			}
			ParameterField {
				id: expireField
				objectName: "expireField"
				propertyName: "expire"
				canBeEmpty: false
				//: "Expiration (in seconds)"
				title: qsTr("account_settings_expire_title")
				isValid: function (text) { return !isNaN(Number(text)) }
			}
			ParameterField {
				id: conferenceFactoryUriField
				objectName: "conferenceFactoryUriField"
				propertyName: "conferenceFactoryAddress"
				//: "Conference factory URI"
				title: qsTr("account_settings_conference_factory_uri_title")
			}
			ParameterField {
				id: audioVideoConfUriField
				objectName: "audioVideoConfUriField"
				propertyName: "audioVideoConferenceFactoryAddress"
				//: "Video conference factory uri"
				title: qsTr("account_settings_audio_video_conference_factory_uri_title")
			}
			ParameterField {
				id: vexaServerUrlField
				objectName: "vexaServerUrlField"
				propertyName: "vexaServerUrl"
				//: "Vexa server URL"
				title: qsTr("account_settings_vexa_server_url_title")
			}
			// Keeps what it shows when the value changes elsewhere.
			ParameterField {
				objectName: "ccmpServerUrlField"
				propertyName: "ccmpServerUrl"
				followsAccount: false
				//: "CCMP server URL"
				title: qsTr("account_settings_ccmp_server_url_title")
			}
		}
	}
}
