import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import CustomControls 1.0
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The main layout's top row: search with suggestions, status items, the
// account button with the account list and the application options menu.
RowLayout {
	id: topRow

	required property var layout
	property alias magicSearchBar: magicSearchBar
	property alias avatarButton: avatarButton
	property alias settingsMenuButton: settingsMenuButton
	property alias voicemail: voicemail

	Layout.preferredHeight: Utils.getSizeWithScreenRatio(50)
	Layout.leftMargin: Utils.getSizeWithScreenRatio(45)
	Layout.rightMargin: Utils.getSizeWithScreenRatio(41)
	spacing: Utils.getSizeWithScreenRatio(25)

	Connections {
		target: topRow.layout
		function onCallCreated() {
			magicSearchBar.focus = false
			magicSearchBar.clearText()
		}
	}

	// Contacts and other results of the bar's text, each with its call buttons.
	component SuggestionList: AllContactListView {
		objectName: "suggestionList"
		width: listPopup.width - listPopup.leftPadding - listPopup.rightPadding
		height: Math.min(contentHeight, listPopup.maxHeight)
		searchBarText: magicSearchBar.text
		searchOnEmpty: false
		showFavorites: false
		showInitials: false
		showContactMenu: false
		showActions: true
		// A suggestion is called from its buttons: the row itself is not selected.
		selectionEnabled: false
		itemsRightMargin: Utils.getSizeWithScreenRatio(5)
		sectionsPixelSize: Typography.p2.pixelSize
		sectionsWeight: Typography.p2.weight
		sectionsSpacing: Utils.getSizeWithScreenRatio(5)
		activeFocusOnTab: true
		Accessible.name: qsTr("searchbar_suggestions_accessible_name")
	}

	component ResultsFrame: Item {
		Rectangle {
			id: popupBg
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(16)
			color: DefaultStyle.surface
			border.color: DefaultStyle.main1_500_main
			border.width: listPopup.list && listPopup.list.activeFocus ? 2 : 0
		}
		MultiEffect {
			source: popupBg
			anchors.fill: popupBg
			shadowEnabled: true
			shadowBlur: 0.1
			shadowColor: DefaultStyle.grey_1000
			shadowOpacity: 0.1
		}
	}

	SearchBar {
		id: magicSearchBar
		objectName: "magicSearchBar"
		Layout.fillWidth: true
		dialInput: /^[+*#0-9\u06F0-\u06F9\u0660-\u0669]/.test(inputText)
		//: "Find contact, call %1"
		placeholderText: qsTr("searchbar_placeholder_text").arg(SettingsCpp.disableChatFeature ? "…"
		                 //: "or send message …"
		                 : qsTr("searchbar_placeholder_text_chat_feature_enabled"))
		focusedBorderColor: DefaultStyle.main1_500_main
		numericPadButton.visible: text.length === 0
		numericPadButton.checkable: false
		handleNumericPadPopupButtonsPressed: false
		KeyNavigation.down: listPopup.list
		KeyNavigation.up: listPopup.list

		onOpenNumericPadRequested: topRow.layout.goToNewCall()
		// The suggestions are made at the first key typed, then kept: the list is there when the
		// text it searches for follows, once typing pauses.
		onInputTextChanged: {
			if (listPopup.list)
				return
			// Owned by the bar; placed by the popup, which takes in only a content item that has no
			// visual parent yet.
			const made = suggestionListComponent.createObject(magicSearchBar)
			made.parent = null
			listPopup.list = made
		}
		// Enter came before the suggestions of the text typed: it calls once they are there, and
		// not a suggestion of what was typed before.
		property bool callPending: false
		onTextChanged: {
			callPending = false
			if (text.length > 0)
				listPopup.open()
			else
				listPopup.close()
		}
		function callFirstSuggestion() {
			const list = listPopup.list
			if (!list)
				return
			if (!list.upToDate) {
				callPending = true
				list.searchNow()
				return
			}
			callPending = false
			const first = list.getFirstContact()
			if (first) {
				console.info("Enter pressed from magic search bar, calling", first.core.defaultAddress)
				mainWindow.startCallWithContact(first, false, topRow)
			}
		}
		// The text field takes Return and Enter itself and reports them here.
		onValidated: callFirstSuggestion()
		Keys.onPressed: event => {
			event.accepted = false
			if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
				callFirstSuggestion()
		}

		Connections {
			target: listPopup.list
			function onUpToDateChanged() {
				if (magicSearchBar.callPending && listPopup.list.upToDate)
					magicSearchBar.callFirstSuggestion()
			}
		}

		Control.Popup {
			id: listPopup
			objectName: "suggestionsPopup"
			property real maxHeight: Utils.getSizeWithScreenRatio(400)
			// Handed to the content item: the search bar reaches the list through this property, and
			// Qt 6.4 cannot cast to an inline component's type.
			property SuggestionList list: null
			width: magicSearchBar.width
			height: Math.min(list ? list.contentHeight : 0, maxHeight) + topPadding + bottomPadding
			x: 0
			y: magicSearchBar.height
			topPadding: Utils.getSizeWithScreenRatio(20)
			bottomPadding: Utils.getSizeWithScreenRatio(list && list.haveContacts ? 20 : 10)
			rightPadding: Utils.getSizeWithScreenRatio(8)
			leftPadding: Utils.getSizeWithScreenRatio(20)
			visible: magicSearchBar.text.length > 0
			background: ResultsFrame {}
			contentItem: list
		}
		Component {
			id: suggestionListComponent
			SuggestionList {}
		}
	}

	RowLayout {
		spacing: Utils.getSizeWithScreenRatio(10)

		EffectImage {
			id: autoAnswerStatus
			objectName: "autoAnswerStatus"
			visible: SettingsCpp.autoAnswerActive
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
			imageSource: AppIcons.autoAnswer
			colorizationColor: DefaultStyle.main1_500_main
			Accessible.role: Accessible.StaticText
			//: "Automatic call answering is enabled"
			Accessible.name: qsTr("main_auto_answer_enabled_accessible_name")
			HoverHandler {
				id: autoAnswerHover
			}
			ToolTip {
				visible: autoAnswerHover.hovered
				text: qsTr("main_auto_answer_enabled_accessible_name")
			}
		}

		PopupButton {
			id: deactivateDndButton
			objectName: "deactivateDndButton"
			visible: SettingsCpp.dnd
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
			popup.padding: Utils.getSizeWithScreenRatio(14)
			//: "Do not disturb"
			popUpTitle: qsTr("do_not_disturb_accessible_name")
			contentItem: EffectImage {
				imageSource: AppIcons.bellDnd
				width: Utils.getSizeWithScreenRatio(32)
				height: Utils.getSizeWithScreenRatio(32)
				fillMode: Image.PreserveAspectFit
				colorizationColor: DefaultStyle.main1_500_main
			}
			popup.contentItem: ColumnLayout {
				IconLabelButton {
					Layout.fillWidth: true
					focus: visible
					icon.source: AppIcons.bellDnd
					icon.width: Utils.getSizeWithScreenRatio(32)
					icon.height: Utils.getSizeWithScreenRatio(32)
					//: "Disable do not disturb"
					text: qsTr("contact_presence_status_disable_do_not_disturb")
					onClicked: {
						deactivateDndButton.close()
						SettingsCpp.dnd = false
					}
				}
			}
		}

		Voicemail {
			id: voicemail
			objectName: "voicemail"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(42)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(36)

			function updateCumulatedMwi() {
				let count = 0
				let waiting = false
				let supported = false
				const proxy = topRow.layout.accountProxy
				for (let i = 0; i < proxy.count; ++i) {
					// An account on its way out may already have no handle.
					const account = proxy.getAt(i)
					if (!account || !account.core)
						continue
					const core = account.core
					count += core.voicemailCount
					waiting = waiting || core.showMwi
					supported = supported || core.voicemailAddress.length > 0
				}
				showMwi = waiting
				voicemailCount = count
				visible = waiting || supported
			}

			// Also on a new count and on accounts coming and going, so the badge never goes stale.
			Repeater {
				model: topRow.layout.accountProxy
				onItemAdded: voicemail.updateCumulatedMwi()
				// Qt 6.4 describes Qt's method callLater to qmllint as a property ("type").
				onItemRemoved: Qt.callLater(voicemail.updateCumulatedMwi) // qmllint disable type
				delegate: Item {
					required property var modelData
					Connections {
						target: modelData ? modelData.core : null
						ignoreUnknownSignals: true
						function onShowMwiChanged() { voicemail.updateCumulatedMwi() }
						function onVoicemailAddressChanged() { voicemail.updateCumulatedMwi() }
						function onVoicemailCountChanged() { voicemail.updateCumulatedMwi() }
					}
				}
			}
			Component.onCompleted: updateCumulatedMwi()
			onClicked: {
				const proxy = topRow.layout.accountProxy
				if (proxy.count > 1)
					avatarButton.open()
				else if (proxy.defaultAccount && proxy.defaultAccount.core
				         && proxy.defaultAccount.core.voicemailAddress.length > 0)
					UtilsCpp.createCall(proxy.defaultAccount.core.voicemailAddress)
				else
					//: "Error"
					UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
					                              //: "The voicemail URI is not defined."
					                              qsTr("no_voicemail_uri_error_message"), false)
			}
		}

		PopupButton {
			id: avatarButton
			objectName: "avatarButton"
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(54)
			Layout.preferredHeight: width
			popup.topPadding: Utils.getSizeWithScreenRatio(23)
			popup.bottomPadding: Utils.getSizeWithScreenRatio(23)
			popup.leftPadding: Utils.getSizeWithScreenRatio(24)
			popup.rightPadding: Utils.getSizeWithScreenRatio(24)
			//: "account list"
			popUpTitle: qsTr("account_list_accessible_name")
			contentItem: Item {
				Avatar {
					objectName: "avatar"
					anchors.fill: parent
					account: topRow.layout && topRow.layout.accountProxy ? topRow.layout.accountProxy.defaultAccount : null
				}
				Rectangle {
					anchors.fill: parent
					visible: avatarButton.keyboardFocus
					color: "transparent"
					border.color: DefaultStyle.main2_900
					border.width: Utils.getSizeWithScreenRatio(3)
					radius: width / 2
				}
			}
			// Made, and compiled, when first opened: nothing of it is needed to show the window.
			popup.contentItem: Loader {
				id: accountListLoader
				active: avatarButton.popup.visible || item !== null
				Component.onCompleted: setSource(Qt.resolvedUrl("../../Main/Account/AccountListView.qml"), {
					"popupId": avatarButton,
					"getPreviousItem": avatarButton.getPreviousItem,
					"getNextItem": avatarButton.getNextItem
				})
				Connections {
					target: accountListLoader.item
					ignoreUnknownSignals: true
					function onAddAccountRequest() {
						avatarButton.close()
						topRow.layout.addAccountRequest()
					}
					function onEditAccount(account) {
						avatarButton.close()
						topRow.layout.openAccountSettings(account)
					}
				}
			}
		}

		PopupButton {
			id: settingsMenuButton
			objectName: "settingsMenuButton"
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			popup.width: Utils.getSizeWithScreenRatio(271)
			popup.padding: Utils.getSizeWithScreenRatio(14)
			//: "Application options"
			popUpTitle: qsTr("application_options_accessible_name")
			// Made when first opened, as the account list.
			popup.contentItem: Loader {
				active: settingsMenuButton.popup.visible || item !== null
				sourceComponent: FocusScope {
					implicitWidth: settingsButtons.implicitWidth
					implicitHeight: settingsButtons.implicitHeight
					Accessible.role: Accessible.PopupMenu
					Accessible.name: settingsMenuButton.popUpTitle
					Keys.onPressed: event => {
						if (event.key === Qt.Key_Left || event.key === Qt.Key_Escape) {
							settingsMenuButton.close()
							event.accepted = true
						}
					}

					ColumnLayout {
						id: settingsButtons
						anchors.fill: parent
						spacing: Utils.getSizeWithScreenRatio(16)

						component MenuEntry: IconLabelButton {
							property int position
							Layout.fillWidth: true
							icon.width: Utils.getSizeWithScreenRatio(32)
							icon.height: Utils.getSizeWithScreenRatio(32)
						}

						// Up and Down from an entry go to the previous or next one shown, wrapping around.
						function focusedPosition() {
							for (let i = 0; i < children.length; ++i)
								if (children[i].activeFocus && children[i].position !== undefined)
									return children[i].position
							return -1
						}
						Keys.onUpPressed: event => {
							const item = settingsMenuButton.getPreviousItem(focusedPosition())
							if (item)
								item.forceActiveFocus(Qt.BacktabFocusReason)
						}
						Keys.onDownPressed: event => {
							const item = settingsMenuButton.getNextItem(focusedPosition())
							if (item)
								item.forceActiveFocus(Qt.TabFocusReason)
						}

						MenuEntry {
							objectName: "accountButton"
							position: 0
							visible: !SettingsCpp.hideAccountSettings
							//: "My account"
							text: qsTr("drawer_menu_manage_account")
							icon.source: AppIcons.manageProfile
							onClicked: {
								const proxy = topRow.layout.accountProxy
								topRow.layout.openAccountSettings(proxy.defaultAccount && proxy.defaultAccount.core
								                                  ? proxy.defaultAccount : proxy.firstAccount())
							}
						}
						MenuEntry {
							objectName: "dndButton"
							position: 1
							text: SettingsCpp.dnd ? qsTr("contact_presence_status_disable_do_not_disturb")
							                      //: "Enable do not disturb"
							                      : qsTr("contact_presence_status_enable_do_not_disturb")
							icon.source: AppIcons.bellDnd
							onClicked: {
								settingsMenuButton.close()
								SettingsCpp.dnd = !SettingsCpp.dnd
							}
						}
						MenuEntry {
							objectName: "settingsButton"
							position: 2
							visible: !SettingsCpp.hideSettings
							//: "Settings"
							text: qsTr("settings_title")
							icon.source: AppIcons.settings
							onClicked: topRow.layout.openContextualMenuComponent(
							               topRow.layout.settingsPageComponent.createObject(null))
						}
						MenuEntry {
							objectName: "recordsButton"
							position: 3
							visible: !SettingsCpp.disableCallRecordings
							//: "Records"
							text: qsTr("recordings_title")
							icon.source: AppIcons.recordFill
							onClicked: {
								settingsMenuButton.close()
								topRow.layout.openContextualMenuComponent(
								    topRow.layout.recordingsPageComponent.createObject(null))
							}
						}
						MenuEntry {
							objectName: "helpButton"
							position: 4
							//: "Help"
							text: qsTr("help_title")
							icon.source: AppIcons.question
							onClicked: topRow.layout.openContextualMenuComponent(
							               topRow.layout.helpPageComponent.createObject(null))
						}
						MenuEntry {
							objectName: "quitButton"
							position: 5
							//: "Quit the app"
							text: qsTr("help_quit_title")
							icon.source: AppIcons.power
							onClicked: {
								settingsMenuButton.close()
								//: "Quit %1 ?"
								UtilsCpp.getMainWindow().showConfirmationLambdaPopup("",
									qsTr("quit_app_question").arg(applicationName), "", function (confirmed) {
										if (confirmed) {
											console.info("Exiting App from Top Menu")
											Qt.quit()
										}
									})
							}
						}
						Rectangle {
							Layout.fillWidth: true
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
							visible: addAccountButton.visible
							color: DefaultStyle.main2_400
						}
						MenuEntry {
							id: addAccountButton
							objectName: "addAccountButton"
							position: 7
							visible: SettingsCpp.maxAccount === 0 || SettingsCpp.maxAccount > topRow.layout.accountProxy.count
							//: "Add an account"
							text: qsTr("drawer_menu_add_account")
							icon.source: AppIcons.plusCircle
							onClicked: {
								settingsMenuButton.close()
								topRow.layout.addAccountRequest()
							}
						}
					}
				}
			}
		}
	}
}
