import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// One LDAP server: its connection, what and how it is searched. Save rebuilds
// the server from these values in the SIP core; an existing one can be deleted.
AbstractSettingsLayout {
	id: mainItem

	property alias ldapGui: mainItem.model
	property bool isNew: false

	width: parent?.width
	topbarOptionalComponent: topBar
	contentModel: [{
		//: "LDAP servers"
		"title": qsTr("settings_contacts_ldap_title"),
		//: "Add your LDAP servers to be able to search in the magic search bar."
		"subTitle": qsTr("settings_contacts_ldap_subtitle"),
		"contentComponent": ldapParametersComponent
	}]

	onSave: {
		const window = UtilsCpp.getMainWindow()
		if (mainItem.ldapGui.core.isValid()) {
			mainItem.ldapGui.core.save()
			//: "Success"
			UtilsCpp.showInformationPopup(qsTr("information_popup_success_title"),
			                              //: "LDAP server has been saved"
			                              qsTr("settings_contacts_ldap_success_toast"), true, window)
		} else {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
			                              //: "An error occurred, the LDAP configuration was not saved!"
			                              qsTr("settings_contacts_ldap_error_toast"), false, window)
		}
	}

	Component {
		id: topBar
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			Button {
				objectName: "deleteButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(38)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(38)
				visible: !mainItem.isNew
				style: ButtonStyle.noBackground
				icon.source: AppIcons.trashCan
				icon.width: Utils.getSizeWithScreenRatio(30)
				icon.height: Utils.getSizeWithScreenRatio(30)
				//: "Delete LDAP server"
				Accessible.name: qsTr("delete_ldap_server_accessible_name")
				onClicked: {
					const core = mainItem.ldapGui.core
					const container = mainItem.container
					UtilsCpp.getMainWindow().showConfirmationLambdaPopup("",
						//: "Delete LDAP server ?"
						qsTr("settings_contacts_ldap_delete_confirmation_message"), "",
						function (confirmed) {
							if (!confirmed)
								return
							core.remove()
							container.pop()
						})
				}
			}
		}
	}

	Component {
		id: ldapParametersComponent
		Item {
			implicitHeight: form.implicitHeight + form.y
			// A new server's core comes from the SIP thread a moment after its handle.
			Loader {
				id: form
				x: Utils.getSizeWithScreenRatio(64)
				y: Utils.getSizeWithScreenRatio(20)
				width: parent.width - x - Utils.getSizeWithScreenRatio(44)
				active: !!mainItem.ldapGui && !!mainItem.ldapGui.core
				sourceComponent: ldapFormComponent
			}
		}
	}

	Component {
		id: ldapFormComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			RegularExpressionValidator {
				id: digits
				regularExpression: /[0-9]+/
			}

			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				objectName: "serverUrlField"
				propertyName: "serverUrl"
				//: "Server URL (can not be empty)"
				title: qsTr("settings_contacts_ldap_server_url_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				objectName: "bindDnField"
				propertyName: "bindDn"
				//: "Bind DN"
				title: qsTr("settings_contacts_ldap_bind_dn_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				objectName: "passwordField"
				propertyName: "password"
				hidden: true
				//: "Password"
				title: qsTr("settings_contacts_ldap_password_title")
			}
			SwitchSetting {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				objectName: "tlsSwitch"
				propertyName: "tls"
				//: "Use TLS"
				titleText: qsTr("settings_contacts_ldap_use_tls_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				objectName: "baseObjectField"
				propertyName: "baseObject"
				//: "Research base (can not be empty)"
				title: qsTr("settings_contacts_ldap_search_base_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				objectName: "filterField"
				propertyName: "filter"
				//: "Filter"
				title: qsTr("settings_contacts_ldap_search_filter_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				validator: digits
				objectName: "limitField"
				propertyName: "limit"
				//: "Max results"
				title: qsTr("settings_contacts_ldap_max_results_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				validator: digits
				objectName: "delayField"
				propertyName: "delay"
				//: "Delay between two queries (in milliseconds)"
				title: qsTr("settings_contacts_ldap_request_delay_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				validator: digits
				objectName: "timeoutField"
				propertyName: "timeout"
				//: "Timeout (in seconds)"
				title: qsTr("settings_contacts_ldap_request_timeout_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				validator: digits
				objectName: "minCharactersField"
				propertyName: "minCharacters"
				//: "Minimum number of characters for the query"
				title: qsTr("settings_contacts_ldap_min_characters_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				objectName: "nameAttributeField"
				propertyName: "nameAttribute"
				//: "Name attributes"
				title: qsTr("settings_contacts_ldap_name_attributes_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				objectName: "sipAttributeField"
				propertyName: "sipAttribute"
				//: "SIP attributes"
				title: qsTr("settings_contacts_ldap_sip_attributes_title")
			}
			DecoratedTextField {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				toValidate: true
				objectName: "sipDomainField"
				propertyName: "sipDomain"
				//: "SIP domain"
				title: qsTr("settings_contacts_ldap_sip_domain_title")
			}
			SwitchSetting {
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.ldapGui
				objectName: "debugSwitch"
				propertyName: "debug"
				//: "Debug"
				titleText: qsTr("settings_contacts_ldap_debug_title")
			}
		}
	}
}
