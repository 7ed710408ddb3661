pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import QtQuick.Dialogs
import QtCore
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The form that creates or edits a contact. Edits go straight into the
// contact; save and undo commit or drop them, and a saved contact closes it.
MainRightPanel {
	id: mainItem

	property FriendGui contact: null
	//: "Edit contact"
	property string title: qsTr("contact_editor_title")
	//: "Save"
	property string saveButtonText: qsTr("save")

	signal closeEdition(var redirectAddress)

	function close() {
		if (contact.core.isSaved) {
			closeEdition("")
			return
		}
		// The main window's function, which qmllint cannot see on a QQuickWindow.
		//: "Changes will be discarded. Do you wish to continue?"
		UtilsCpp.getMainWindow().showConfirmationLambdaPopup("", qsTr("contact_editor_dialog_cancel_change_message"), "", function (confirmed) { // qmllint disable type
			if (confirmed) {
				mainItem.contact.core.undo()
				mainItem.closeEdition("")
			}
		})
	}
	function _checkAndSave() {
		const core = contact.core
		if (core.givenName.length === 0 && core.organization.length === 0) {
			//: "Please enter a first name or a company name"
			givenName.errorMessage = qsTr("contact_editor_mandatory_first_name_or_company_not_filled")
			return
		}
		if (addressesList.count === 0 && phoneNumberList.count === 0) {
			//: "Please enter a SIP address or phone number"
			addressesErrorText.setText(qsTr("contact_editor_mandatory_address_or_number_not_filled"))
			return
		}
		core.save()
	}

	Connections {
		enabled: mainItem.contact !== null
		target: mainItem.contact ? mainItem.contact.core : null
		// The new-address field empties once the contact has taken the address.
		function onAddressChanged() {
			if (newAddressTextField.pending.length > 0) {
				newAddressTextField.pending = ""
				newAddressTextField.clear()
			}
		}
		function onIsSavedChanged() {
			if (mainItem.contact.core.isSaved)
				mainItem.closeEdition(mainItem.contact.core.defaultFullAddress)
		}
	}

	headerContentItem: RowLayout {
		Text {
			objectName: "editionTitle"
			text: mainItem.title
			font.pixelSize: Utils.getSizeWithScreenRatio(20)
			font.weight: Typography.h4.weight
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			objectName: "closeEditionButton"
			style: ButtonStyle.noBackground
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
			icon.source: AppIcons.closeX
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			//: "Close %1"
			Accessible.name: qsTr("close_accessible_name").arg(mainItem.title)
			onClicked: mainItem.close()
		}
	}

	content: ContactLayout {
		id: contactLayoutItem
		contact: mainItem.contact
		button.objectName: "saveButton"
		button.text: mainItem.saveButtonText
		button.onClicked: {
			button.forceActiveFocus()
			saveDelay.restart()
		}
		button.Keys.onUpPressed: phoneNumberInputTextField.forceActiveFocus(Qt.BacktabFocusReason)

		Timer {
			id: saveDelay
			interval: 200
			onTriggered: mainItem._checkAndSave()
		}

		component PictureButton: IconLabelButton {
			Layout.preferredWidth: implicitWidth
			textSize: Typography.h4.pixelSize
			textWeight: Typography.h4.weight
			textColor: DefaultStyle.main2_700
			hoveredTextColor: DefaultStyle.main2_800
			pressedTextColor: DefaultStyle.main2_900
		}
		bannerContent: [
			PictureButton {
				id: addPictureButton
				objectName: "addPictureButton"
				visible: !mainItem.contact || mainItem.contact.core.pictureUri.length === 0
				icon.source: AppIcons.camera
				//: "Add an image"
				text: qsTr("contact_editor_add_image_label")
				KeyNavigation.down: givenNameEdit
				onClicked: fileDialog.open()
			},
			RowLayout {
				Layout.alignment: Qt.AlignHCenter
				spacing: Utils.getSizeWithScreenRatio(32)
				visible: !!mainItem.contact && mainItem.contact.core.pictureUri.length > 0
				PictureButton {
					id: editButton
					objectName: "editPictureButton"
					icon.source: AppIcons.pencil
					//: "Edit"
					text: qsTr("contact_details_edit")
					//: "Edit contact image"
					Accessible.name: qsTr("edit_contact_image_accessible_name")
					KeyNavigation.right: removeButton
					KeyNavigation.down: givenNameEdit
					onClicked: fileDialog.open()
				}
				FileDialog {
					id: fileDialog
					objectName: "pictureFileDialog"
					currentFolder: StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0] ?? ""
					onAccepted: {
						const uri = UtilsCpp.createAvatar(selectedFile)
						if (uri.length > 0)
							mainItem.contact.core.pictureUri = uri
					}
				}
				PictureButton {
					id: removeButton
					objectName: "removePictureButton"
					icon.source: AppIcons.trashCan
					//: "Delete"
					text: qsTr("contact_details_delete")
					//: "Delete contact image"
					Accessible.name: qsTr("delete_contact_image_accessible_name")
					KeyNavigation.left: editButton
					KeyNavigation.down: givenNameEdit
					onClicked: mainItem.contact.core.pictureUri = ""
				}
			},
			Item {
				Layout.fillWidth: true
			}
		]

		content: Flickable {
			id: editionLayout
			objectName: "editionLayout"
			contentWidth: Math.min(width, Utils.getSizeWithScreenRatio(421))
			contentHeight: formColumn.implicitHeight
			contentY: 0

			signal ensureVisibleRequested(Item item)

			function ensureVisible(r) {
				if (contentY >= r.y)
					contentY = r.y
				else if (contentY + height <= r.y + r.height)
					contentY = r.y + r.height - height
			}
			// Scrolls to the first new-entry item that moves after an entry was added, once.
			function connectOnce(sig, slot) {
				const once = function () {
					slot.apply(null, arguments)
					sig.disconnect(once)
				}
				sig.connect(once)
			}
			function _armScroll() {
				connectOnce(ensureVisibleRequested, item => ensureVisible(item))
			}

			Control.ScrollBar.vertical: ScrollBar {
				anchors.right: parent.right
				visible: editionLayout.contentHeight > editionLayout.height
			}
			MouseArea {
				width: editionLayout.contentWidth
				height: editionLayout.contentHeight
				onClicked: editionLayout.forceActiveFocus()
			}

			// A form item holds its field in a plain scope: the field takes its width itself.
			component Field: TextField {
				width: parent ? parent.width : 0
				Layout.fillWidth: true
				backgroundColor: DefaultStyle.surface
			}
			component EntryRow: FormItemLayout {
				id: entryRow
				required property var modelData
				required property int index
				property alias field: rowField
				property string initialText
				property alias removeButton: rowRemove
				property string fieldAccessibleName
				property string removeAccessibleName
				signal finished(string text)
				signal removeRequested()
				Layout.fillWidth: true
				label: modelData.label
				contentItem: RowLayout {
					width: parent ? parent.width : 0
					spacing: Utils.getSizeWithScreenRatio(10)
					Field {
						id: rowField
						focus: true
						initialText: entryRow.initialText
						Layout.preferredHeight: height
						Accessible.name: entryRow.fieldAccessibleName
						KeyNavigation.right: rowRemove
						onEditingFinished: if (text.length > 0) entryRow.finished(text)
					}
					Button {
						id: rowRemove
						style: ButtonStyle.noBackground
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
						Layout.alignment: Qt.AlignVCenter
						icon.source: AppIcons.closeX
						icon.width: Utils.getSizeWithScreenRatio(24)
						icon.height: Utils.getSizeWithScreenRatio(24)
						Accessible.name: entryRow.removeAccessibleName
						KeyNavigation.left: rowField
						onClicked: entryRow.removeRequested()
					}
				}
			}

			ColumnLayout {
				id: formColumn
				width: editionLayout.contentWidth
				spacing: Utils.getSizeWithScreenRatio(20)

				FormItemLayout {
					id: givenName
					objectName: "givenName"
					Layout.fillWidth: true
					enableErrorText: true
					//: "First name"
					label: qsTr("contact_editor_first_name")
					contentItem: Field {
						id: givenNameEdit
						objectName: "givenNameEdit"
						// Once: the contact's later changes must not rewrite what is being typed.
						Component.onCompleted: {
							initialText = mainItem.contact ? mainItem.contact.core.givenName : ""
							resetText()
						}
						backgroundBorderColor: givenName.errorTextVisible ? DefaultStyle.danger_500_main : DefaultStyle.grey_200
						Accessible.name: givenName.label
						KeyNavigation.up: editButton.visible ? editButton : addPictureButton
						KeyNavigation.down: nameTextField
						onTextEdited: mainItem.contact.core.givenName = text
					}
				}
				FormItemLayout {
					id: familyName
					Layout.fillWidth: true
					//: "Last name"
					label: qsTr("contact_editor_last_name")
					contentItem: Field {
						id: nameTextField
						objectName: "familyNameEdit"
						// Once: the contact's later changes must not rewrite what is being typed.
						Component.onCompleted: {
							initialText = mainItem.contact ? mainItem.contact.core.familyName : ""
							resetText()
						}
						Accessible.name: familyName.label
						KeyNavigation.up: givenNameEdit
						KeyNavigation.down: companyTextField
						onTextEdited: mainItem.contact.core.familyName = text
					}
				}
				FormItemLayout {
					id: company
					Layout.fillWidth: true
					//: "Company"
					label: qsTr("contact_editor_company")
					contentItem: Field {
						id: companyTextField
						objectName: "companyEdit"
						// Once: the contact's later changes must not rewrite what is being typed.
						Component.onCompleted: {
							initialText = mainItem.contact ? mainItem.contact.core.organization : ""
							resetText()
						}
						Accessible.name: company.label
						KeyNavigation.up: nameTextField
						KeyNavigation.down: jobTextField
						onTextEdited: mainItem.contact.core.organization = text
					}
				}
				FormItemLayout {
					id: job
					Layout.fillWidth: true
					//: "Job"
					label: qsTr("contact_editor_job_title")
					contentItem: Field {
						id: jobTextField
						objectName: "jobEdit"
						// Once: the contact's later changes must not rewrite what is being typed.
						Component.onCompleted: {
							initialText = mainItem.contact ? mainItem.contact.core.job : ""
							resetText()
						}
						Accessible.name: job.label
						KeyNavigation.up: companyTextField
						Keys.onDownPressed: event => {
							(addressesList.count > 0 ? addressesList.itemAt(0) : newAddressTextField).forceActiveFocus(Qt.TabFocusReason)
							event.accepted = true
						}
						onTextEdited: mainItem.contact.core.job = text
					}
				}
				Repeater {
					id: addressesList
					model: VariantList {
						model: mainItem.contact ? mainItem.contact.core.addresses : []
					}
					delegate: EntryRow {
						id: addressRow
						objectName: "addressRow"
						initialText: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(modelData.address) : modelData.address
						//: "SIP address number %1"
						fieldAccessibleName: qsTr("sip_address_number_accessible_name").arg(index + 1)
						//: "Remove SIP address %1"
						removeAccessibleName: qsTr("remove_sip_address_accessible_name").arg(field.text)
						//: "SIP address"
						onFinished: text => mainItem.contact.core.setAddressAt(index, qsTr("sip_address"), text)
						onRemoveRequested: mainItem.contact.core.removeAddress(index)
						Keys.onUpPressed: event => {
							(index > 0 ? addressesList.itemAt(index - 1) : jobTextField).forceActiveFocus(Qt.BacktabFocusReason)
							event.accepted = true
						}
						Keys.onDownPressed: event => {
							(index < addressesList.count - 1 ? addressesList.itemAt(index + 1) : newAddressTextField)
							.forceActiveFocus(Qt.TabFocusReason)
							event.accepted = true
						}
					}
				}
				FormItemLayout {
					id: newAddressSipTextField
					Layout.fillWidth: true
					label: qsTr("sip_address")
					onYChanged: editionLayout.ensureVisibleRequested(newAddressSipTextField)
					contentItem: Field {
						id: newAddressTextField
						property string pending
						objectName: "newAddressTextField"
						onTextEdited: pending = ""
						//: "New SIP address"
						Accessible.name: qsTr("new_sip_address_accessible_name")
						Keys.onUpPressed: event => {
							(addressesList.count > 0 ? addressesList.itemAt(addressesList.count - 1) : jobTextField)
							.forceActiveFocus(Qt.BacktabFocusReason)
							event.accepted = true
						}
						Keys.onDownPressed: event => {
							(phoneNumberList.count > 0 ? phoneNumberList.itemAt(0) : phoneNumberInputTextField)
							.forceActiveFocus(Qt.TabFocusReason)
							event.accepted = true
						}
						// The text stays until the contact has taken it: an address it refuses is not lost.
						onEditingFinished: {
							if (text.length > 0 && text !== pending) {
								pending = text
								mainItem.contact.core.appendAddress(text)
							}
							editionLayout._armScroll()
						}
					}
				}
				Repeater {
					id: phoneNumberList
					model: VariantList {
						model: mainItem.contact ? mainItem.contact.core.phoneNumbers : []
					}
					delegate: EntryRow {
						objectName: "phoneRow"
						initialText: modelData.address
						//: "Phone number number %1"
						fieldAccessibleName: qsTr("phone_number_number_accessible_name").arg(index + 1)
						//: "Remove phone number %1"
						removeAccessibleName: qsTr("remove_phone_number_accessible_name").arg(field.text)
						//: "Phone"
						onFinished: text => mainItem.contact.core.setPhoneNumberAt(index, qsTr("phone"), text)
						onRemoveRequested: mainItem.contact.core.removePhoneNumber(index)
						Keys.onUpPressed: event => {
							(index > 0 ? phoneNumberList.itemAt(index - 1) : newAddressTextField).forceActiveFocus(Qt.BacktabFocusReason)
							event.accepted = true
						}
						Keys.onDownPressed: event => {
							(index < phoneNumberList.count - 1 ? phoneNumberList.itemAt(index + 1) : phoneNumberInputTextField)
							.forceActiveFocus(Qt.TabFocusReason)
							event.accepted = true
						}
					}
				}
				FormItemLayout {
					id: phoneNumberInput
					Layout.fillWidth: true
					label: qsTr("phone")
					onYChanged: editionLayout.ensureVisibleRequested(phoneNumberInput)
					contentItem: Field {
						id: phoneNumberInputTextField
						objectName: "newPhoneTextField"
						//: "New phone number"
						Accessible.name: qsTr("new_phone_number_accessible_name")
						Keys.onUpPressed: event => {
							(phoneNumberList.count > 0 ? phoneNumberList.itemAt(phoneNumberList.count - 1) : newAddressTextField)
							.forceActiveFocus(Qt.BacktabFocusReason)
							event.accepted = true
						}
						Keys.onDownPressed: event => {
							(contactLayoutItem.button.enabled ? contactLayoutItem.button : givenNameEdit).forceActiveFocus(Qt.TabFocusReason)
							event.accepted = true
						}
						onEditingFinished: {
							if (text.length > 0)
								mainItem.contact.core.appendPhoneNumber(phoneNumberInput.label, text)
							clear()
							editionLayout._armScroll()
						}
					}
				}
				TemporaryText {
					id: addressesErrorText
					objectName: "addressesErrorText"
					Layout.fillWidth: true
					wrapMode: Text.WordWrap
					elide: Text.ElideRight
					onTextChanged: () => {
						if (addressesErrorText.text.length > 0)
							editionLayout.ensureVisible(addressesErrorText)
					}
				}
				Item {
					Layout.fillHeight: true
				}
			}
		}
	}
}
