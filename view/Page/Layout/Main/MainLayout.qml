import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The main screen: the navigation bar, the top bar, and a stack whose bottom
// is the page of the chosen tab and over which the contextual pages open.
// Only the current tab's page exists.
Item {
	id: mainItem

	property var contextualMenuOpenedComponent: undefined
	property bool focusPageOnNextLoad: false
	property alias accountProxy: accountProxy
	property alias tabbar: tabbar
	property alias topRow: topRow
	property alias mainStackView: mainStackView
	property var mainStackLayout: null
	readonly property var currentPage: mainStackLayout && mainStackLayout.currentIndex >= 0
	                                   ? mainStackLayout.children[mainStackLayout.currentIndex].item : null
	property var shortcutEntries: []
	// The conversation last asked for (a notification, a contact): the chats page opens it.
	property var selectedChatGui: null

	signal addAccountRequest()
	signal openNewCallRequest()
	signal callCreated()
	signal openCallHistory()
	signal displayContactRequested(string contactAddress)
	signal displayChatRequested(string contactAddress)
	signal openChatRequested(var chat)
	signal createContactRequested(string name, string address)
	signal scheduleMeetingRequested(string subject, var addresses)
	signal accountRemoved()

	function goToNewCall() {
		_setTab(0)
		openNewCallRequest()
	}
	function goToCallHistory() {
		_setTab(0)
		openCallHistory()
	}
	function displayContactPage(contactAddress) {
		_setTab(1)
		displayContactRequested(contactAddress)
	}
	function displayChatPage(contactAddress) {
		_setTab(2)
		displayChatRequested(contactAddress)
	}
	function openChat(chat) {
		selectedChatGui = chat
		_setTab(2)
		openChatRequested(chat)
	}
	function createContact(name, address) {
		_setTab(1)
		createContactRequested(name, address)
	}
	function scheduleMeeting(subject, addresses) {
		_setTab(3)
		scheduleMeetingRequested(subject, addresses)
	}

	function _dropContextualPage() {
		const page = contextualMenuOpenedComponent
		mainStackView.pop(null, Control.StackView.Immediate)
		contextualMenuOpenedComponent = undefined
		if (page)
			page.destroy()
	}

	// Another page replacing an open one goes through the same unsaved-settings question as closing.
	function openContextualMenuComponent(component) {
		topRow.settingsMenuButton.close()
		const push = () => {
			if (!contextualMenuOpenedComponent) {
				mainStackView.push(component)
				contextualMenuOpenedComponent = component
			}
		}
		if (contextualMenuOpenedComponent && contextualMenuOpenedComponent !== component)
			closeContextualMenuComponent(push)
		else
			push()
	}

	function closeContextualMenuComponent(then) {
		const close = () => {
			mainItem._dropContextualPage()
			if (then)
				then()
		}
		if (!SettingsCpp.isSaved) {
			//: "Unsaved changes"
			UtilsCpp.getMainWindow().showConfirmationLambdaPopup(qsTr("contact_editor_popup_abort_confirmation_title"),
				//: "You have unsaved changes. If you leave this page, your changes will be lost. Do you want to save your changes before continuing?"
				qsTr("contact_editor_popup_abort_confirmation_message"), "", function (confirmed) {
					if (confirmed)
						SettingsCpp.save()
					else
						SettingsCpp.undo()
					close()
				},
				//: "Do not save"
				qsTr("contact_editor_dialog_abort_confirmation_do_not_save"),
				//: "Save"
				qsTr("contact_editor_dialog_abort_confirmation_save"))
			return
		}
		close()
	}

	function openAccountSettings(account) {
		openContextualMenuComponent(accountSettingsPageComponent.createObject(null, { "account": account }))
	}

	// A contextual page's way back.
	function _goBack() {
		closeContextualMenuComponent()
		_refocus()
	}
	function _refocus() {
		if (FocusNavigator.doesLastFocusWasKeyboard()) {
			const next = mainItem.nextItemInFocusChain(true)
			if (next)
				next.forceActiveFocus(Qt.TabFocusReason)
		}
	}

	// An entry that exists and is shown; hidden entries keep their index but cannot be chosen.
	function _isAvailable(index) {
		const entries = tabbar.model
		return index >= 0 && !!entries && index < entries.length && entries[index].visible !== false
	}

	property bool _tabsReady: false
	function _setTab(index) {
		_tabsReady = true
		tabbar.currentIndex = index
		if (mainStackLayout)
			mainStackLayout._follow()
	}
	function _restoreTab() {
		// A navigation request that came first wins over the stored tab.
		if (_tabsReady)
			return
		tabbar.currentIndex = SettingsCpp.getLastActiveTabIndex()
		tabbar.updateVisibleCount()
		if (!_isAvailable(tabbar.currentIndex))
			tabbar.currentIndex = 0
		_tabsReady = true
		if (mainStackLayout)
			mainStackLayout._follow()
	}

	function _resetMissedCalls() {
		if (tabbar.currentIndex === 0 && accountProxy.defaultAccount && accountProxy.defaultAccount.core)
			accountProxy.defaultAccount.core.lResetMissedCalls()
	}

	// The bar takes its index once it has settled with its buttons. Not through Qt.callLater: its
	// queue may wait for the next call anyone makes, and the tab would then change under the
	// user's first click, taking the page and its popups away.
	Timer {
		id: restoreTabTimer
		interval: 0
		onTriggered: mainItem._restoreTab()
	}
	AccountProxy {
		id: accountProxy
		onDefaultAccountChanged: mainItem._resetMissedCalls()
	}
	CallProxy {
		id: callsModel
		sourceModel: AppCpp.calls
	}

	Item {
		anchors.fill: parent

		Control.Popup {
			id: currentCallNotif
			objectName: "currentCallNotif"
			readonly property var currentCall: callsModel.currentCall ? callsModel.currentCall : null
			readonly property string remoteName: currentCall ? currentCall.core.remoteName : ""
			readonly property bool shown: !!currentCall && currentCall.core.state !== VantropeEnums.CallState.Idle
			                              && currentCall.core.state !== VantropeEnums.CallState.IncomingReceived
			                              && currentCall.core.state !== VantropeEnums.CallState.PushIncomingReceived
			visible: shown
			closePolicy: Control.Popup.NoAutoClose
			padding: 0
			x: (mainItem.width - implicitWidth) / 2
			y: implicitContentHeight / 2
			background: Item {}
			// Made at the first call shown, then kept.
			contentItem: Loader {
				active: currentCallNotif.shown || item !== null
				sourceComponent: MediumButton {
					objectName: "currentCallButton"
					style: ButtonStyle.toast
					text: !currentCallNotif.currentCall ? qsTr("Call in progress")
					      : currentCallNotif.currentCall.core.conference
					        ? qsTr("Meeting in progress: %1").arg(currentCallNotif.currentCall.core.conference.core.subject)
					        : qsTr("Call in progress: %1").arg(currentCallNotif.remoteName)
					// Asked for by the user: brought to the front whatever the background setting says.
					onClicked: UtilsCpp.smartShowWindow(UtilsCpp.getOrCreateCallsWindow(currentCallNotif.currentCall))
				}
			}
		}

		RowLayout {
			anchors.fill: parent
			anchors.topMargin: Utils.getSizeWithScreenRatio(25)
			spacing: 0

			VerticalTabBar {
				id: tabbar
				objectName: "tabbar"
				Layout.fillHeight: true
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(82)
				defaultAccount: accountProxy.defaultAccount
				currentIndex: 0
				model: [{
						//: "Calls"
						"icon": AppIcons.phone, "selectedIcon": AppIcons.phoneSelected, "label": qsTr("bottom_navigation_calls_label"),
						//: "Open calls pages"
						"accessibilityLabel": qsTr("open_calls_page_accessible_name")
					}, {
						//: "Contacts"
						"icon": AppIcons.adressBook, "selectedIcon": AppIcons.adressBookSelected, "label": qsTr("bottom_navigation_contacts_label"),
						//: "Open contacts page"
						"accessibilityLabel": qsTr("open_contacts_page_accessible_name")
					}, {
						"icon": AppIcons.chatTeardropText, "selectedIcon": AppIcons.chatTeardropTextSelected, "label": qsTr("Chats"),
						//: "Open conversations page"
						"accessibilityLabel": qsTr("open_conversations_page_accessible_name"),
						"visible": !SettingsCpp.disableChatFeature
					}, {
						//: "Meetings"
						"icon": AppIcons.videoconference, "selectedIcon": AppIcons.videoconferenceSelected, "label": qsTr("bottom_navigation_meetings_label"),
						//: "Open meetings page"
						"accessibilityLabel": qsTr("open_contact_page_accessible_name"),
						"visible": !SettingsCpp.disableMeetingsFeature
					// Qt 6.4's qmllint types an array literal as a QVariantList, without the array's methods.
					}].concat(mainItem.shortcutEntries) // qmllint disable type

				Binding {
					target: tabbar
					property: "currentIndex"
					when: mainItem.contextualMenuOpenedComponent !== undefined
					value: -1
				}
				onCurrentIndexChanged: {
					if (!mainItem._isAvailable(currentIndex))
						return
					if (currentIndex === 0)
						mainItem._resetMissedCalls()
					if (mainItem.contextualMenuOpenedComponent)
						mainItem.closeContextualMenuComponent()
				}
				// Fewer entries than the index: back to the first. Counted on the list, not on the
				// buttons, which the bar rebuilds one by one.
				readonly property int entryCount: model ? model.length : 0
				onEntryCountChanged: if (currentIndex >= entryCount) currentIndex = 0
				Keys.onPressed: event => {
					if (event.key === Qt.Key_Right && mainStackView.currentItem) {
						mainStackView.currentItem.forceActiveFocus(Qt.TabFocusReason)
						event.accepted = true
					}
				}
				onEnterPressed: mainItem.focusPageOnNextLoad = true
				onSpacePressed: mainItem.focusPageOnNextLoad = true
				Component.onCompleted: {
					if (SettingsCpp.shortcutCount > 0)
						// Qt 6.4's qmllint knows a QVariantList property, an array here, without the array's methods.
						mainItem.shortcutEntries = SettingsCpp.shortcuts.map(shortcut => ({ // qmllint disable type
							"icon": shortcut.icon, "selectedIcon": shortcut.icon, "label": shortcut.name,
							"colored": true, "link": shortcut.link
						}))
					initButtons()
					restoreTabTimer.start()
				}
			}

			ColumnLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: 0

				MainTopBar {
					id: topRow
					layout: mainItem
					Layout.fillWidth: true
				}

				Control.StackView {
					id: mainStackView
					objectName: "mainStackView"
					Layout.fillWidth: true
					Layout.fillHeight: true
					Layout.topMargin: Utils.getSizeWithScreenRatio(24)
					initialItem: mainStackLayoutComponent
					Transition {
						id: noTransition
						PropertyAnimation { property: "opacity"; from: 1; to: 1; duration: 0 }
					}
					pushEnter: noTransition
					pushExit: noTransition
					popEnter: noTransition
					popExit: noTransition
				}
			}
		}
	}

	// A page of the stack, made from its file when its tab is chosen: the layout names no page
	// type, so a start compiles the page it shows and none of the others. Relays reach a page
	// only while it is loaded.
	component PageLoader: Loader {
		required property var layout
		property int pageIndex
		property string pageName
		required property url file
		objectName: pageName + "PageLoader"
		active: !!layout.mainStackLayout && layout.mainStackLayout.shownIndex === pageIndex
		// Kept while the loader is inactive, and used each time it becomes active again.
		Component.onCompleted: setSource(file, { "objectName": pageName + "Page" })
		onLoaded: {
			if (layout.focusPageOnNextLoad)
				item.forceActiveFocus(Qt.TabFocusReason)
			layout.focusPageOnNextLoad = false
		}
	}

	Component {
		id: mainStackLayoutComponent
		StackLayout {
			id: mainStackLayout
			objectName: "mainStackLayout"
			currentIndex: -1
			// The page shown, -1 until the tab is known. Qt 6.4 makes the first child current as
			// soon as children come, whatever -1 says: the loaders follow this index, so no page is
			// made before its tab is chosen.
			property int shownIndex: -1
			property int _currentIndex: tabbar.currentIndex

			function _follow() {
				if (!mainItem._tabsReady || children.length === 0 || _currentIndex < 0)
					return
				if (_currentIndex >= children.length) {
					const entry = tabbar.model[_currentIndex]
					if (entry && entry.link && entry.link.length > 0) {
						Qt.openUrlExternally(entry.link)
						return
					}
				}
				currentIndex = _currentIndex
				shownIndex = _currentIndex
				SettingsCpp.setLastActiveTabIndex(_currentIndex)
			}
			on_CurrentIndexChanged: _follow()
			Component.onCompleted: {
				mainItem.mainStackLayout = mainStackLayout
				_follow()
			}
			onActiveFocusChanged: {
				if (activeFocus && currentIndex >= 0 && children[currentIndex])
					children[currentIndex].forceActiveFocus()
			}

			PageLoader {
				id: callPageLoader
				layout: mainItem
				pageIndex: 0
				pageName: "call"
				file: Qt.resolvedUrl("../../Main/Call/CallPage.qml")
				// A loaded page is known to qmllint only as a QObject: the relays test each member they
				// use, and its type check is off on their lines.
				onLoaded: if (item.numericPadPopup !== undefined) topRow.magicSearchBar.numericPadPopup = item.numericPadPopup // qmllint disable type
				Connections {
					target: mainItem
					enabled: !!callPageLoader.item
					function onOpenNewCallRequest() { if (callPageLoader.item.goToNewCall) callPageLoader.item.goToNewCall() } // qmllint disable type
					function onCallCreated() { if (callPageLoader.item.goToCallHistory) callPageLoader.item.goToCallHistory() } // qmllint disable type
					function onOpenCallHistory() { if (callPageLoader.item.goToCallHistory) callPageLoader.item.goToCallHistory() } // qmllint disable type
				}
				Connections {
					target: callPageLoader.item
					ignoreUnknownSignals: true
					function onCreateContactRequested(name, address) { mainItem.createContact(name, address) }
					function onGoToCallForwardSettings() {
						mainItem.openContextualMenuComponent(settingsPageComponent.createObject(null, { "defaultIndex": 1 }))
					}
				}
			}
			PageLoader {
				id: contactPageLoader
				layout: mainItem
				pageIndex: 1
				pageName: "contact"
				file: Qt.resolvedUrl("../../Main/Contact/ContactPage.qml")
				Connections {
					target: mainItem
					enabled: !!contactPageLoader.item
					function onCreateContactRequested(name, address) {
						if (contactPageLoader.item.createContact) contactPageLoader.item.createContact(name, address) // qmllint disable type
					}
					function onDisplayContactRequested(contactAddress) {
						if (contactPageLoader.item.initialFriendToDisplay !== undefined) // qmllint disable type
							contactPageLoader.item.initialFriendToDisplay = contactAddress
					}
				}
			}
			PageLoader {
				id: chatPageLoader
				layout: mainItem
				pageIndex: 2
				pageName: "chat"
				file: Qt.resolvedUrl("../../Main/Chat/ChatPage.qml")
				Connections {
					target: mainItem
					enabled: !!chatPageLoader.item
					function onDisplayChatRequested(contactAddress) {
						console.info(LogCategories.chat, "display chat requested, open with address", contactAddress)
						if (chatPageLoader.item.remoteAddress === undefined) // qmllint disable type
							return
						chatPageLoader.item.remoteAddress = ""
						chatPageLoader.item.remoteAddress = contactAddress
					}
					function onOpenChatRequested(chat) {
						console.info(LogCategories.chat, "open chat requested, open", chat && chat.core ? chat.core.title : "")
						if (chatPageLoader.item.openChatRequested) chatPageLoader.item.openChatRequested(chat)
					}
				}
				Connections {
					target: chatPageLoader.item
					ignoreUnknownSignals: true
					function onSelectedChatGuiChanged() {
						topRow.magicSearchBar.clearText()
						topRow.magicSearchBar.focus = false
					}
				}
			}
			PageLoader {
				id: meetingPageLoader
				layout: mainItem
				pageIndex: 3
				pageName: "meeting"
				file: Qt.resolvedUrl("../../Main/Meeting/MeetingPage.qml")
				Connections {
					target: mainItem
					enabled: !!meetingPageLoader.item
					function onScheduleMeetingRequested(subject, addresses) {
						if (meetingPageLoader.item.createPreFilledMeeting) // qmllint disable type
							meetingPageLoader.item.createPreFilledMeeting(subject, addresses)
					}
				}
			}
		}
	}

	// The contextual pages, compiled when first opened.
	LazyComponent {
		id: accountSettingsPageComponent
		source: Qt.resolvedUrl("../../Form/Settings/AccountSettingsPage.qml")
		properties: ({ "objectName": "accountSettingsPage" })
		onMade: page => {
			page.goBack.connect(mainItem._goBack)
			page.accountRemoved.connect(() => {
				mainItem.closeContextualMenuComponent()
				mainItem.accountRemoved()
			})
		}
	}
	LazyComponent {
		id: settingsPageComponent
		source: Qt.resolvedUrl("../../Form/Settings/SettingsPage.qml")
		properties: ({ "objectName": "settingsPage" })
		onMade: page => page.goBack.connect(mainItem._goBack)
	}
	LazyComponent {
		id: recordingsPageComponent
		source: Qt.resolvedUrl("../../Main/Record/RecordPage.qml")
		properties: ({ "objectName": "recordingsPage" })
	}
	LazyComponent {
		id: helpPageComponent
		source: Qt.resolvedUrl("../../Main/Help/HelpPage.qml")
		properties: ({ "objectName": "helpPage" })
		onMade: page => page.goBack.connect(mainItem._goBack)
	}
	property alias settingsPageComponent: settingsPageComponent
	property alias recordingsPageComponent: recordingsPageComponent
	property alias helpPageComponent: helpPageComponent
}
