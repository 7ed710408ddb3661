pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The selected contact's details: header with actions and Edit, then its
// addresses and numbers, company and job, shared files, trust and actions.
Item {
	id: mainItem

	required property var page
	readonly property FriendGui contact: page.selectedContact
	readonly property string contactName: contact && contact.core ? contact.core.fullName : ""

	function focusEditButton() {
		contactDetail.button.forceActiveFocus(Qt.TabFocusReason)
	}

	objectName: "contactDetail"
	width: parent ? parent.width : 0
	height: parent ? parent.height : 0

	component Action: LabelButton {
		button.icon.width: Utils.getSizeWithScreenRatio(24)
		button.icon.height: Utils.getSizeWithScreenRatio(24)
	}
	component ActionsButtons: RowLayout {
		spacing: Utils.getSizeWithScreenRatio(58)
		Action {
			objectName: "callAction"
			button.icon.source: AppIcons.phone
			//: "Call"
			label: qsTr("contact_call_action")
			button.onClicked: mainWindow.startCallWithContact(mainItem.contact, false, mainItem.page)
		}
		Action {
			objectName: "messageAction"
			visible: !SettingsCpp.disableChatFeature
			button.icon.source: AppIcons.chatTeardropText
			//: "Message"
			label: qsTr("contact_message_action")
			button.onClicked: mainWindow.sendMessageToContact(mainItem.contact)
		}
		Action {
			objectName: "videoCallAction"
			visible: SettingsCpp.videoEnabled
			button.icon.source: AppIcons.videoCamera
			//: "Video call"
			label: qsTr("contact_video_call_action")
			button.onClicked: mainWindow.startCallWithContact(mainItem.contact, true, mainItem.page)
		}
	}

	ContactLayout {
		id: contactDetail
		anchors.fill: parent
		contact: mainItem.contact
		button.objectName: "editButton"
		//: "Edit"
		button.text: qsTr("contact_details_edit")
		button.icon.source: AppIcons.pencil
		button.style: ButtonStyle.tertiary
		button.color: DefaultStyle.main1_100
		button.visible: mainItem.contact !== null && mainItem.contact.core.isStored && !mainItem.contact.core.readOnly
		button.onClicked: mainItem.page.editContact(mainItem.contact)

		bannerContent: [
			ColumnLayout {
				Layout.fillWidth: true
				spacing: 0
				Text {
					objectName: "contactName"
					Layout.fillWidth: true
					maximumLineCount: 1
					wrapMode: Text.NoWrap
					// Names may come from a directory: escaped before it is rich text.
					textFormat: Text.StyledText
					text: UtilsCpp.encodeEmojiToQmlRichFormat(mainItem.contactName)
					font.pixelSize: Typography.h2.pixelSize
					font.weight: Typography.h2.weight
					font.capitalization: Font.Capitalize
				}
				Text {
					objectName: "presenceStatus"
					Layout.fillWidth: true
					visible: mainItem.contact !== null
					horizontalAlignment: Text.AlignLeft
					text: mainItem.contact ? mainItem.contact.core.presenceStatus : ""
					color: mainItem.contact ? mainItem.contact.core.presenceColor : "transparent"
					font.pixelSize: Utils.getSizeWithScreenRatio(14)
				}
			},
			ActionsButtons {
				objectName: "bannerActions"
				visible: !contactDetail.useVerticalLayout
			}
		]
		secondLineContent: ActionsButtons {
			objectName: "secondLineActions"
		}
		content: Flickable {
			id: contactDetailFlickable
			objectName: "contactDetailFlickable"
			contentWidth: width
			contentHeight: detailColumn.implicitHeight

			Connections {
				target: FocusNavigator
				function onFocusChanged(item, keyboardFocus) {
					if (keyboardFocus && Utils.isDescendant(item, contactDetailFlickable))
						Utils.ensureVisibleY(item, contactDetailFlickable)
				}
			}

			ColumnLayout {
				id: detailColumn
				anchors.left: parent.left
				anchors.right: parent.right
				spacing: Utils.getSizeWithScreenRatio(32)

				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(15)
					ContactDetailLayout {
						id: infoLayout
						objectName: "infoLayout"
						Layout.fillWidth: true
						//: "Contact details"
						label: qsTr("contact_details_numbers_and_addresses_title")
						content: ListView {
							id: addrList
							objectName: "addrList"
							width: parent ? parent.width : 0
							height: contentHeight
							implicitHeight: contentHeight
							clip: true
							spacing: Utils.getSizeWithScreenRatio(9)
							model: VariantList {
								model: mainItem.contact && mainItem.contact.core
								       ? UtilsCpp.append(mainItem.contact.core.addresses, mainItem.contact.core.phoneNumbers)
								       : []
							}
							delegate: Item {
								id: addressRow
								required property var modelData
								required property int index
								width: addrList.width
								height: Utils.getSizeWithScreenRatio(46)
								RowLayout {
									anchors.fill: parent
									ColumnLayout {
										Layout.fillWidth: true
										spacing: 0
										Text {
											Layout.fillWidth: true
											text: addressRow.modelData.label
											font: Typography.p2
										}
										Text {
											objectName: "addressText"
											Layout.fillWidth: true
											text: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(addressRow.modelData.address)
											                                   : addressRow.modelData.address
											font: Typography.p1
										}
									}
									Item {
										Layout.fillWidth: true
									}
									RoundButton {
										objectName: "addressCallButton"
										style: ButtonStyle.noBackground
										icon.source: AppIcons.phone
										//: "Call address %1"
										Accessible.name: qsTr("call_adress_accessible_name").arg(addressRow.modelData.address)
										onClicked: UtilsCpp.createCall(addressRow.modelData.address)
									}
								}
								Rectangle {
									anchors.bottom: parent.bottom
									anchors.left: parent.left
									anchors.right: parent.right
									anchors.leftMargin: Utils.getSizeWithScreenRatio(3)
									anchors.rightMargin: Utils.getSizeWithScreenRatio(3)
									height: Utils.getSizeWithScreenRatio(1)
									color: DefaultStyle.main2_200
									visible: addressRow.index < addrList.count - 1
								}
							}
						}
					}
					RoundedPane {
						objectName: "companyPane"
						Layout.fillWidth: true
						topPadding: Utils.getSizeWithScreenRatio(17)
						bottomPadding: Utils.getSizeWithScreenRatio(17)
						leftPadding: Utils.getSizeWithScreenRatio(20)
						rightPadding: Utils.getSizeWithScreenRatio(20)
						visible: companyText.text.length > 0 || jobText.text.length > 0
						// Made at once: its rows name the texts whose length shows the pane.
						contentItem: ColumnLayout { // qmllint disable deferred-property-id
							RowLayout {
								visible: companyText.text.length > 0
								Text {
									//: "Company :"
									text: qsTr("contact_details_company_name")
									font: Typography.p2
								}
								Text {
									id: companyText
									objectName: "companyText"
									Layout.fillWidth: true
									text: mainItem.contact ? mainItem.contact.core.organization : ""
									font: Typography.p1
								}
							}
							RowLayout {
								visible: jobText.text.length > 0
								Text {
									//: "Job :"
									text: qsTr("contact_details_job_title")
									font: Typography.p2
								}
								Text {
									id: jobText
									objectName: "jobText"
									Layout.fillWidth: true
									text: mainItem.contact ? mainItem.contact.core.job : ""
									font: Typography.p1
								}
							}
						}
					}
				}
				ContactDetailLayout {
					objectName: "mediaLayout"
					Layout.fillWidth: true
					visible: !SettingsCpp.disableChatFeature
					//: "Medias & documents"
					label: qsTr("contact_details_medias_and_documents_title")
					content: ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(10)
						component FilesEntry: Button {
							id: entry
							property string iconSource
							property int filter
							Layout.fillWidth: true
							style: ButtonStyle.noBackground
							Accessible.name: text
							contentItem: RowLayout {
								EffectImage {
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
									imageSource: entry.iconSource
									colorizationColor: DefaultStyle.main2_600
								}
								Text {
									text: entry.text
									font: Typography.p1
								}
								Item {
									Layout.fillWidth: true
								}
								EffectImage {
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
									imageSource: AppIcons.rightArrow
									colorizationColor: DefaultStyle.main2_600
								}
							}
							onClicked: mainItem.page.showSharedFiles(entry.filter)
						}
						FilesEntry {
							objectName: "mediasEntry"
							iconSource: AppIcons.shareNetwork
							filter: ChatMessageFileProxy.FilterContentType.Medias
							//: "Show shared media"
							text: qsTr("contact_details_medias_subtitle")
						}
						Rectangle {
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
							color: DefaultStyle.main2_200
						}
						FilesEntry {
							objectName: "documentsEntry"
							iconSource: AppIcons.pdf
							filter: ChatMessageFileProxy.FilterContentType.Documents
							//: "Show shared documents"
							text: qsTr("contact_details_documents_subtitle")
						}
					}
				}
				ContactTrustSection {
					Layout.fillWidth: true
					page: mainItem.page
				}
				ContactActionsSection {
					Layout.fillWidth: true
					page: mainItem.page
				}
				Item {
					Layout.fillHeight: true
				}
			}
		}
	}
}
