pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The calls tab: the call history on the left with a dial pad under it, the
// chosen correspondent's calls on the right, and a round button that opens the pad.
AbstractMainPage {
	id: mainItem

	property var selectedRowHistoryGui
	readonly property var dialSearchBar: _historyPanel ? _historyPanel.dialSearchBar : null
	property alias numericPadPopup: numericPadPopupItem
	// The left stack's page, read by its object name: Qt 6.4 casts no item to an inline component's type.
	readonly property var _historyPanel: listStackView.currentItem && listStackView.currentItem.objectName === "historyListItem"
	                                     ? listStackView.currentItem : null
	// The first details wait for the frame that shows the list's rows: built in the same frame,
	// they would keep the list off the screen for as long as they take.
	property bool _listDrawn: false
	property bool _rowsInFrame: false

	signal listViewUpdated()
	signal goToCallForwardSettings()
	signal createCallFromSearchBarRequested()
	signal createContactRequested(string name, string address)
	signal openNumPadRequest()

	function orviaNormalizeDial(raw) {
		return Utils.normalizeSipDestination(raw)
	}
	function placeDialedCall(raw) {
		let input = raw
		if (input === undefined && dialSearchBar)
			input = dialSearchBar.inputText
		const destination = orviaNormalizeDial(input)
		if (destination.length === 0) {
			//: "Error"
			UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
			                              qsTr("Enter a valid extension, number or SIP address."), false)
			return
		}
		numericPadPopupItem.close()
		UtilsCpp.createCall(destination)
	}
	function openDialPad() {
		goToCallHistory()
		// After the stack has settled on the history panel.
		Qt.callLater(() => { // qmllint disable type
			if (!mainItem.dialSearchBar)
				return
			mainItem.dialSearchBar.clearText()
			numericPadPopupItem.open()
		})
	}
	function goToNewCall() {
		openDialPad()
	}
	function goToCallHistory() {
		if (listStackView.currentItem && listStackView.currentItem.objectName !== "historyListItem")
			listStackView.replace(historyListItem, Control.StackView.Immediate)
	}
	function _showSelection() {
		if (selectedRowHistoryGui)
			rightPanelStackView.replace(contactDetailComp, Control.StackView.Immediate)
		else
			rightPanelStackView.replace(emptySelection, Control.StackView.Immediate)
	}
	function forceActiveFocus(reason) {
		if (_historyPanel && _historyPanel.newCallButton)
			_historyPanel.newCallButton.forceActiveFocus(reason)
	}

	noItemButtonText: "New call"
	emptyListText: "Ready for your next call"
	emptyListDescription: "Call an extension or phone number, or select a recent call on the left."
	newItemIconSource: AppIcons.newCall
	showDefaultItem: !!_historyPanel && !!_historyPanel.listView && _historyPanel.listView.count === 0
	onNoItemButtonPressed: goToNewCall()
	onVisibleChanged: if (!visible) goToCallHistory()
	onCreateCallFromSearchBarRequested: placeDialedCall()
	onSelectedRowHistoryGuiChanged: if (_listDrawn) _showSelection()
	// A selection made while the page was built has already filled the stack.
	Component.onCompleted: if (rightPanelStackView.depth === 0) rightPanelStackView.push(emptySelection, Control.StackView.Immediate)

	Connections {
		target: !mainItem._listDrawn && mainItem.selectedRowHistoryGui ? mainItem.Window.window : null
		// Before the frame goes to the renderer, so the frame swapped next holds the rows.
		function onAfterAnimating() {
			mainItem._rowsInFrame = true
		}
		function onFrameSwapped() {
			if (!mainItem._rowsInFrame)
				return
			mainItem._listDrawn = true
			mainItem._showSelection()
		}
	}

	Button {
		id: orviaDialFab
		objectName: "orviaDialFab"
		parent: mainItem
		z: 1000
		anchors.right: parent.right
		anchors.bottom: parent.bottom
		anchors.rightMargin: 24
		anchors.bottomMargin: 24
		width: 56
		height: 56
		radius: 28
		style: ButtonStyle.phoneGreen
		icon.source: AppIcons.dialer
		icon.width: 26
		icon.height: 26
		activeFocusOnTab: true
		Accessible.name: "Open dialer"
		onClicked: mainItem.openDialPad()
	}

	Dialog {
		id: deleteHistoryPopup
		objectName: "deleteHistoryPopup"
		width: Utils.getSizeWithScreenRatio(637)
		//: "Delete call history ?"
		title: qsTr("history_dialog_delete_all_call_logs_title")
		//: "Call history will be permanently deleted."
		text: qsTr("history_dialog_delete_all_call_logs_message")
	}
	Dialog {
		id: deleteForUserPopup
		objectName: "deleteForUserPopup"
		width: Utils.getSizeWithScreenRatio(637)
		//: "Delete call history ?"
		title: qsTr("history_dialog_delete_call_logs_title")
		//: "Call history with this user will be permanently deleted."
		text: qsTr("history_dialog_delete_call_logs_message")
	}

	leftPanelContent: Item {
		Layout.fillWidth: true
		Layout.fillHeight: true

		Control.StackView {
			id: listStackView
			objectName: "listStackView"
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(45)
			clip: true
			focus: true
			initialItem: historyListItem
			onActiveFocusChanged: if (activeFocus && currentItem) currentItem.forceActiveFocus()
		}
		Item {
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.bottom: parent.bottom
			height: Utils.getSizeWithScreenRatio(402)
			NumericPadPopup {
				id: numericPadPopupItem
				objectName: "numericPadPopup"
				width: parent.width
				height: parent.height
				visible: false
				onLaunchCall: mainItem.createCallFromSearchBarRequested()
			}
		}
	}

	Component {
		id: historyListItem
		HistoryListPanel {}
	}

	component HistoryListPanel: FocusScope {
		id: historyPanel
		objectName: "historyListItem"
		property alias listView: historyListView
		property alias dialSearchBar: searchBar
		property alias newCallButton: newCallButton

		function _select() {
			const index = historyListView.currentIndex
			const entry = index >= 0 ? historyListView.model.getAt(index) : null
			// A row the view has announced may not be readable from the proxy yet: once more, later.
			if (index >= 0 && !entry) {
				Qt.callLater(historyPanel._select) // qmllint disable type
				return
			}
			// The same entry again (a page loaded, a row moved) leaves the details as they are: assigned
			// anew, they would read the correspondent's whole history again.
			if (entry !== mainItem.selectedRowHistoryGui)
				mainItem.selectedRowHistoryGui = entry
		}

		// While a search or a load is under way the placeholder gives way to the list.
		Binding {
			target: mainItem
			property: "showDefaultItem"
			value: false
			when: searchBar.text.length > 0 || historyListView.loading
		}
		Connections {
			target: mainItem
			function onListViewUpdated() {
				historyListView.model.reload()
			}
		}

		ColumnLayout {
			anchors.fill: parent
			spacing: 0

			RowLayout {
				id: titleCallLayout
				Layout.fillWidth: true
				Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
				spacing: Utils.getSizeWithScreenRatio(16)
				Text {
					Layout.fillWidth: true
					maximumLineCount: 1
					elide: Text.ElideRight
					//: "Calls"
					text: qsTr("call_history_call_list_title")
					color: DefaultStyle.main2_700
					font.pixelSize: Typography.h2.pixelSize
					font.weight: Typography.h2.weight
				}
				PopupButton {
					id: removeHistory
					objectName: "historyOptionsButton"
					focus: true
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					popupY: height
					//: "Call history options"
					popUpTitle: qsTr("call_history_list_options_accessible_name")
					KeyNavigation.right: newCallButton
					KeyNavigation.down: listStackView
					popup.contentItem: HistoryOptionsMenu {
						menuButton: removeHistory
					}
				}
				Button {
					id: newCallButton
					objectName: "newCallButton"
					focus: true
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(116)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
					style: ButtonStyle.main
					icon.source: AppIcons.newCall
					icon.width: Utils.getSizeWithScreenRatio(20)
					icon.height: Utils.getSizeWithScreenRatio(20)
					text: "New call"
					textSize: 13
					//: "Create new call"
					Accessible.name: qsTr("create_new_call_accessible_name")
					KeyNavigation.left: removeHistory
					KeyNavigation.down: listStackView
					onClicked: {
						console.debug(LogCategories.call, "[CallPage]User: create new call — opening numeric pad")
						mainItem.openDialPad()
					}
				}
			}
			SearchBar {
				id: searchBar
				objectName: "historySearchBar"
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(18)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
				focus: true
				//: "Find call"
				placeholderText: qsTr("call_search_in_history")
				numericPadPopup: numericPadPopupItem
				magnifierVisible: !numericPadPopupItem.visible
				visible: historyListView.count > 0 || text.length > 0 || numericPadPopupItem.visible
				KeyNavigation.up: newCallButton
				KeyNavigation.down: historyListView
				onValidated: text => mainItem.placeDialedCall(text)
			}
			Button {
				id: forwardBanner
				objectName: "callForwardBanner"
				readonly property string forwardAddress: SettingsCpp.callForwardToAddress
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(40)
				Layout.topMargin: Utils.getSizeWithScreenRatio(18)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
				visible: forwardAddress.length > 0 && !SettingsCpp.disableCallForward
				radius: Utils.getSizeWithScreenRatio(25)
				color: "transparent"
				hoveredColor: "transparent"
				pressedColor: "transparent"
				borderColor: DefaultStyle.warning_500_main
				borderWidth: Utils.getSizeWithScreenRatio(2)
				textColor: DefaultStyle.warning_500_main
				hoveredTextColor: DefaultStyle.warning_500_main
				pressedTextColor: DefaultStyle.warning_500_main
				contentImageColor: DefaultStyle.warning_500_main
				textSize: Typography.p1.pixelSize
				textWeight: Typography.p1.weight
				icon.source: AppIcons.callForward
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				//: "Forward calls to: "
				text: qsTr("call_forward_to_address_info")
				      //: "Voicemail"
				      + (forwardAddress === "voicemail" ? qsTr("call_forward_to_address_info_voicemail") : forwardAddress)
				onClicked: mainItem.goToCallForwardSettings()
			}
			Item {
				Layout.fillWidth: true
				Layout.fillHeight: true

				ColumnLayout {
					id: listLayout
					anchors.fill: parent
					anchors.rightMargin: Utils.getSizeWithScreenRatio(39)
					spacing: 0
					Text {
						objectName: "historyEmptyText"
						Layout.fillWidth: true
						Layout.topMargin: Utils.getSizeWithScreenRatio(137)
						horizontalAlignment: Text.AlignHCenter
						maximumLineCount: 2
						wrapMode: Text.WordWrap
						visible: historyListView.count === 0 && !historyListView.loading
						//: "No result found…"
						text: searchBar.text.length > 0 ? qsTr("list_filter_no_result_found")
						                                //: "No call in history"
						                                : qsTr("history_list_empty_history")
						font.pixelSize: Typography.h4.pixelSize
						font.weight: Typography.h4.weight
					}
					CallHistoryListView {
						id: historyListView
						objectName: "historyListView"
						Layout.fillWidth: true
						Layout.fillHeight: true
						Layout.topMargin: Utils.getSizeWithScreenRatio(38)
						searchBar: searchBar
						Control.ScrollBar.vertical: scrollbar
						onCurrentIndexChanged: if (!loading) historyPanel._select()
						onCountChanged: if (!loading) historyPanel._select()
						onResultsReceived: historyPanel._select()
						// The proxy's rows can settle after the index and the count did.
						on_RevisionChanged: if (!loading) historyPanel._select()
					}
				}
				ScrollBar {
					id: scrollbar
					objectName: "historyScrollBar"
					anchors.top: parent.top
					anchors.bottom: parent.bottom
					anchors.right: parent.right
					anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
					visible: historyListView.contentHeight > parent.height
					active: visible
					policy: Control.ScrollBar.AsNeeded
				}
			}
		}
	}

	Component {
		id: emptySelection
		Item {
			objectName: "emptySelection"
		}
	}

	Component {
		id: contactDetailComp
		FocusScope {
			id: detailPanel
			objectName: "contactDetail"
			readonly property var entry: mainItem.selectedRowHistoryGui ? mainItem.selectedRowHistoryGui.core : null
			property alias contactDetail: contactDetail
			property alias detailOptions: detailOptions
			property alias detailListView: detailListView

			CallHistoryLayout {
				id: contactDetail
				property var contactObj: UtilsCpp.findFriendByAddress(specificAddress)
				property bool isLocalFriend: contact ? contact.core.isAppFriend : false
				anchors.fill: parent
				anchors.topMargin: Utils.getSizeWithScreenRatio(45)
				anchors.bottomMargin: Utils.getSizeWithScreenRatio(45)
				visible: mainItem.selectedRowHistoryGui !== null && mainItem.selectedRowHistoryGui !== undefined
				callHistoryGui: mainItem.selectedRowHistoryGui
				specificAddress: detailPanel.entry ? detailPanel.entry.remoteAddress : ""
				contact: contactObj && contactObj.value ? contactObj.value : null
				onConferenceChatDisplayRequested: rightPanelStackView.push(historyChatComp, { "callHistory": mainItem.selectedRowHistoryGui })

				buttonContent: PopupButton {
					id: detailOptions
					objectName: "detailOptions"
					anchors.right: parent.right
					anchors.verticalCenter: parent.verticalCenter
					//: "Call history options"
					popUpTitle: qsTr("call_history_options_accessible_name")
					popup.contentItem: DetailOptionsMenu {
						menuButton: detailOptions
						layout: contactDetail
						isLocalFriend: contactDetail.isLocalFriend
					}
				}

				detailContent: Item {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
					Layout.fillHeight: true
					Layout.alignment: Qt.AlignHCenter
					RoundedPane {
						id: detailControl
						objectName: "detailCallCard"
						width: parent.width
						height: Math.min(parent.height, detailListView.contentHeight) + topPadding + bottomPadding
						visible: detailListView.count > 0
						background: Rectangle {
							anchors.fill: parent
							color: DefaultStyle.surface
							radius: Utils.getSizeWithScreenRatio(15)
						}
						Control.ScrollView {
							id: historyScrollView
							anchors.fill: parent
							anchors.margins: detailControl.padding
							Control.ScrollBar.vertical: ScrollBar {
								id: historyScrollBar
								anchors.top: historyScrollView.top
								anchors.bottom: historyScrollView.bottom
								anchors.right: historyScrollView.right
								visible: historyScrollView.contentHeight > historyScrollView.height
							}
							CallHistoryListView {
								id: detailListView
								objectName: "detailListView"
								spacing: Utils.getSizeWithScreenRatio(14)
								clip: true
								busyIndicatorSize: Utils.getSizeWithScreenRatio(40)
								searchText: detailPanel.entry ? detailPanel.entry.remoteAddress : ""
								delegate: DetailCallRow {
									width: detailListView.width
									visible: !detailListView.loading
								}
							}
						}
					}
				}
				Item {
					Layout.fillHeight: true
				}
			}
			Connections {
				target: deleteForUserPopup
				function onAccepted() {
					detailListView.model.removeEntriesWithFilter(detailListView.searchText)
					mainItem.listViewUpdated()
				}
			}
		}
	}

	// The list panel's menu: one entry, deleting the whole history once confirmed.
	component HistoryOptionsMenu: FocusScope {
		id: historyMenu
		required property PopupButton menuButton
		implicitWidth: deleteAllColumn.implicitWidth
		implicitHeight: deleteAllColumn.implicitHeight
		ColumnLayout {
			id: deleteAllColumn
			anchors.fill: parent
			IconLabelButton {
				objectName: "deleteAllHistoryButton"
				Layout.fillWidth: true
				focus: true
				//: "Delete history"
				text: qsTr("menu_delete_history")
				icon.source: AppIcons.trashCan
				style: ButtonStyle.hoveredBackgroundRed
				onClicked: {
					historyMenu.menuButton.close()
					deleteHistoryPopup.open()
				}
			}
		}
	}

	// The details' menu: the contact, the address, the correspondent's history.
	component DetailOptionsMenu: FocusScope {
		id: detailMenu
		required property PopupButton menuButton
		required property CallHistoryLayout layout
		required property bool isLocalFriend
		implicitWidth: detailsButtons.implicitWidth
		implicitHeight: detailsButtons.implicitHeight
		Keys.onPressed: event => {
			if (event.key === Qt.Key_Left || event.key === Qt.Key_Escape) {
				detailMenu.menuButton.close()
				event.accepted = true
			}
		}
		ColumnLayout {
			id: detailsButtons
			anchors.fill: parent
			DetailMenuEntry {
				id: addContactButton
				objectName: "addContactButton"
				focus: true
				//: "Show contact"
				text: detailMenu.isLocalFriend ? qsTr("menu_see_existing_contact")
				                               //: "Add to contacts"
				                               : qsTr("menu_add_address_to_contacts")
				icon.source: detailMenu.isLocalFriend ? AppIcons.adressBook : AppIcons.plusCircle
				KeyNavigation.up: deleteHistoryButton
				KeyNavigation.down: copySIPAddressButton
				onClicked: {
					detailMenu.menuButton.close()
					if (detailMenu.isLocalFriend)
						mainWindow.displayContactPage(detailMenu.layout.contactAddress) // qmllint disable unqualified
					else
						mainItem.createContactRequested(detailMenu.layout.contactName, detailMenu.layout.contactAddress)
				}
			}
			DetailMenuEntry {
				id: copySIPAddressButton
				objectName: "copySIPAddressButton"
				//: "Copy SIP address"
				text: qsTr("menu_copy_sip_address")
				icon.source: AppIcons.copy
				KeyNavigation.up: addContactButton
				KeyNavigation.down: deleteHistoryButton
				onClicked: {
					detailMenu.menuButton.close()
					// As stored, whatever hides SIP addresses in the views.
					const address = mainItem.selectedRowHistoryGui ? mainItem.selectedRowHistoryGui.core.remoteAddress : ""
					if (address.length > 0 && UtilsCpp.copyToClipboard(address))
						//: "SIP address copied"
						UtilsCpp.showInformationPopup(qsTr("sip_address_copied_to_clipboard_toast"),
						                              //: "The address has been copied to the clipboard"
						                              qsTr("sip_address_copied_to_clipboard_message"), true)
					else
						//: "Error"
						UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"),
						                              //: "Error copying address"
						                              qsTr("sip_address_copy_to_clipboard_error"), false)
				}
			}
			Rectangle {
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(2)
				color: DefaultStyle.main2_400
			}
			DetailMenuEntry {
				id: deleteHistoryButton
				objectName: "deleteHistoryButton"
				//: "Delete history"
				text: qsTr("menu_delete_history")
				icon.source: AppIcons.trashCan
				style: ButtonStyle.hoveredBackgroundRed
				KeyNavigation.up: copySIPAddressButton
				KeyNavigation.down: addContactButton
				onClicked: {
					detailMenu.menuButton.close()
					deleteForUserPopup.open()
				}
			}
		}
	}

	component DetailMenuEntry: IconLabelButton {
		Layout.fillWidth: true
		icon.width: Utils.getSizeWithScreenRatio(32)
		icon.height: Utils.getSizeWithScreenRatio(32)
		activeFocusOnTab: true
	}

	// The call's values come as the list's roles, as in the history's rows.
	component DetailCallRow: Item {
		id: callRow
		required property bool isOutgoing
		required property date date
		required property int status
		required property int duration
		readonly property CallHistoryStatusLook look: CallHistoryStatusLook {
			status: callRow.status
			isOutgoing: callRow.isOutgoing
		}
		height: Utils.getSizeWithScreenRatio(56)
		RowLayout {
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(20)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(20)
			ColumnLayout {
				Layout.alignment: Qt.AlignVCenter
				RowLayout {
					EffectImage {
						id: statusIcon
						objectName: "statusIcon"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(16)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(16)
						imageSource: callRow.look.icon
						colorizationColor: callRow.look.color
						transform: Rotation {
							angle: callRow.look.rotation
							origin.x: statusIcon.width / 2
							origin.y: statusIcon.height / 2
						}
					}
					Text {
						objectName: "callDirection"
						text: callRow.look.text
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
					}
				}
				Text {
					objectName: "callDate"
					text: UtilsCpp.formatDate(callRow.date)
					color: callRow.look.missed ? (DefaultStyle.dark ? DefaultStyle.danger_500_main : DefaultStyle.danger_700)
					                           : DefaultStyle.main2_600
					font.pixelSize: Utils.getSizeWithScreenRatio(12)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
			}
			Item {
				Layout.fillWidth: true
			}
			Text {
				objectName: "callDuration"
				text: UtilsCpp.formatElapsedTime(callRow.duration, false)
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Utils.getSizeWithScreenRatio(300)
			}
		}
	}

	Component {
		id: historyChatComp
		SelectedChatView {
			id: chatView
			objectName: "historyChatView"
			property var callHistory: null
			property var chatObj: callHistory ? UtilsCpp.getChatForCallLog(callHistory) : null
			backButtonVisible: true
			chat: chatObj && chatObj.value ? chatObj.value : null
			onBackButtonPressed: rightPanelStackView.pop()
		}
	}
}
