import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// One CardDAV address book: its name, server and credentials, and whether new
// contacts go to it. Save stores it and synchronises it with its server; the
// save button waits for the outcome.
AbstractSettingsLayout {
	id: mainItem

	property alias carddavGui: mainItem.model
	property bool isNew: false

	width: parent?.width
	topbarOptionalComponent: topBar
	contentModel: [{
		//: "CardDAV address book"
		"title": qsTr("settings_contacts_carddav_title"),
		//: "Add a CardDAV address book to sync your Orvia contacts with a third-party address book."
		"subTitle": qsTr("settings_contacts_carddav_subtitle"),
		"contentComponent": cardDavParametersComponent
	}]

	// From syncStarted to the synchronisation's outcome.
	property bool _syncing: false
	// Gone back: a synchronisation still running ends without a word from this page.
	property bool _leaving: false

	saveButton.enabled: !mainItem._syncing
	Control.StackView.onDeactivating: mainItem._leaving = true
	// Made here: the button's content item is deferred, and this one is looked up by its page.
	Component.onCompleted: mainItem.saveButton.contentItem = saveButtonComponent.createObject(mainItem.saveButton)

	Component {
		id: saveButtonComponent
		StackLayout {
			id: saveButtonContent
			objectName: "saveButtonContent"
			currentIndex: mainItem._syncing ? 1 : 0
			Text {
				//: "Save"
				text: qsTr("save")
				horizontalAlignment: Text.AlignHCenter
				verticalAlignment: Text.AlignVCenter
				font.pixelSize: Typography.b2.pixelSize
				font.weight: Typography.b2.weight
				color: DefaultStyle.grey_0
			}
			BusyIndicator {
				Layout.alignment: Qt.AlignCenter
				implicitWidth: saveButtonContent.height
				implicitHeight: saveButtonContent.height
				indicatorColor: DefaultStyle.grey_0
				indicatorWidth: Utils.getSizeWithScreenRatio(25)
			}
		}
	}

	onSave: {
		if (mainItem.carddavGui.core.isValid()) {
			mainItem.carddavGui.core.save()
		} else {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
			                              //: "Check that all information has been entered."
			                              qsTr("settings_contacts_carddav_popup_invalid_error"), false,
			                              UtilsCpp.getMainWindow())
		}
	}

	Connections {
		target: mainItem.carddavGui && !mainItem._leaving ? mainItem.carddavGui.core : null
		function onSyncStarted() {
			mainItem._syncing = true
		}
		function onSaved(success, message) {
			if (success)
				//: "Success"
				UtilsCpp.showInformationPopup(qsTr("information_popup_synchronization_success_title"),
				                              //: "The CardDAV address book is synchronized."
				                              qsTr("settings_contacts_carddav_synchronization_success_message"),
				                              true, UtilsCpp.getMainWindow())
			else
				//: "Error"
				UtilsCpp.showInformationPopup(qsTr("settings_contacts_carddav_popup_synchronization_error_title"),
				                              //: "Synchronization error : %1"
				                              qsTr("settings_contacts_carddav_popup_synchronization_error_message")
				                              .arg(message), false, UtilsCpp.getMainWindow())
			mainItem._syncing = false
		}
	}

	Component {
		id: topBar
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			BigButton {
				objectName: "deleteButton"
				visible: !mainItem.isNew
				style: ButtonStyle.noBackground
				icon.source: AppIcons.trashCan
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				onClicked: {
					const core = mainItem.carddavGui.core
					const container = mainItem.container
					UtilsCpp.getMainWindow().showConfirmationLambdaPopup("",
						//: "Delete CardDAV address book?"
						qsTr("settings_contacts_delete_carddav_server_title"), "",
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
		id: cardDavParametersComponent
		Item {
			implicitHeight: form.implicitHeight + form.y
			Loader {
				id: form
				x: Utils.getSizeWithScreenRatio(64)
				y: Utils.getSizeWithScreenRatio(20)
				width: parent.width - x - Utils.getSizeWithScreenRatio(44)
				active: !!mainItem.carddavGui && !!mainItem.carddavGui.core
				sourceComponent: carddavFormComponent
			}
		}
	}

	Component {
		id: carddavFormComponent
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(20)
			DecoratedTextField {
				objectName: "displayNameField"
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.carddavGui
				propertyName: "displayName"
				toValidate: true
				canBeEmpty: false
				//: "Display name"
				title: qsTr("sip_address_display_name")
			}
			DecoratedTextField {
				objectName: "uriField"
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.carddavGui
				propertyName: "uri"
				toValidate: true
				canBeEmpty: false
				//: "Server URL"
				title: qsTr("settings_contacts_carddav_server_url_title")
			}
			DecoratedTextField {
				objectName: "usernameField"
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.carddavGui
				propertyName: "username"
				toValidate: true
				//: "Username"
				title: qsTr("username")
			}
			DecoratedTextField {
				objectName: "passwordField"
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.carddavGui
				propertyName: "password"
				toValidate: true
				hidden: true
				//: "Password"
				title: qsTr("password")
			}
			DecoratedTextField {
				objectName: "realmField"
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.carddavGui
				propertyName: "realm"
				toValidate: true
				//: "Authentication realm"
				title: qsTr("settings_contacts_carddav_realm_title")
			}
			SwitchSetting {
				objectName: "storeNewFriendsSwitch"
				Layout.fillWidth: true
				propertyOwnerGui: mainItem.carddavGui
				propertyName: "storeNewFriendsInIt"
				//: "Store newly created contacts here"
				titleText: qsTr("settings_contacts_carddav_use_as_default_title")
			}
		}
	}
}
