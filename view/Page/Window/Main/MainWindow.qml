import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// The application's first and lasting window: the intro splash, then a page
// stack of the sign-in page and the main page, rebuilt at every core start.
// The back end calls its navigation functions by name.
AbstractWindow {
	id: mainWindow

	signal callCreated()

	property var accountProxy
	property bool authenticationPopupOpened: false
	property bool splashDismissed: false
	readonly property var stackView: mainStackViewLoader.item

	title: applicationName
	color: DefaultStyle.surface
	minimumWidth: Utils.getSizeWithScreenRatio(1020)
	minimumHeight: Utils.getSizeWithScreenRatio(700)
	flags: Qt.Window
	geometryKey: "mainWindow"

	// The stack view is loaded, and qmllint knows a Loader's item only as a QObject: its type check
	// is off on the lines that use the stack's members.
	function _currentPageName() {
		const stack = mainStackViewLoader.item
		return stack && stack.currentItem ? stack.currentItem.objectName : "" // qmllint disable type
	}

	function openMainPage(connectionSucceed) {
		const stack = mainStackViewLoader.item
		if (!stack)
			return
		if (_currentPageName() !== "mainPage") {
			const found = stack.find(item => item.objectName === "mainPage")
			if (found)
				stack.pop(found, Control.StackView.Immediate)
			else
				stack.replace(stack.mainPage, {}, Control.StackView.Immediate)
		}
		if (connectionSucceed === true)
			//: "Connection succeed"
			showInformationPopup(qsTr("information_popup_connexion_succeed_title"),
			                     //: "You are logged in %1 mode"
			                     qsTr("information_popup_connexion_succeed_message").arg(
			                         //: "interoperable"
			                         qsTr("interoperable")), true)
	}

	function _onMainPage(name, args) {
		if (!mainStackViewLoader.item)
			return
		openMainPage()
		const page = mainStackViewLoader.item.currentItem // qmllint disable type
		if (page && page.objectName === "mainPage")
			page[name].apply(page, args)
	}
	function displayContactPage(contactAddress) { _onMainPage("displayContactPage", [contactAddress]) }
	function displayCreateContactPage(name, contactAddress) { _onMainPage("createContact", [name, contactAddress]) }
	function displayChatPage(contactAddress) { _onMainPage("displayChatPage", [contactAddress]) }
	function openChat(chat) { _onMainPage("openChat", [chat]) }
	function scheduleMeeting(subject, addresses) { _onMainPage("scheduleMeeting", [subject, addresses]) }

	function transferCallSucceed() {
		openMainPage()
		//: "Call forwarded"
		showInformationPopup(qsTr("call_transfer_successful_toast_title"),
		                     //: "Your correspondent has been transferred to the selected contact"
		                     qsTr("call_transfer_successful_toast_message"), true)
	}

	function initStackViewItem() {
		if (!accountProxy || !accountProxy.isInitialized)
			return
		if (accountProxy.haveAccount)
			openMainPage()
		else if (mainStackViewLoader.item)
			mainStackViewLoader.item.replace(mainStackViewLoader.item.sipLoginPage, {}, Control.StackView.Immediate)
	}

	// The splash holds the keyboard while it shows and hands it to nobody: once it is gone,
	// the sign-in page on top takes it for its first field.
	function focusSignInPage() {
		const stack = mainStackViewLoader.item
		if (splashDismissed && _currentPageName() === "sipLoginPage")
			stack.currentItem.takeFocus() // qmllint disable type
	}
	onSplashDismissedChanged: focusSignInPage()

	function goToLogin() {
		const stack = mainStackViewLoader.item
		if (!stack || _currentPageName() === "sipLoginPage")
			return
		if (accountProxy && accountProxy.haveAccount && _currentPageName() === "mainPage")
			stack.push(stack.sipLoginPage)
		else
			stack.replace(stack.sipLoginPage)
	}

	function leaveSipLogin() {
		const stack = mainStackViewLoader.item
		if (!stack)
			return
		if (stack.depth > 1) // qmllint disable type
			stack.pop()
		else if (accountProxy && accountProxy.haveAccount)
			openMainPage()
	}

	function reauthenticateAccount(identity, domain, callback) {
		if (authenticationPopupOpened || _currentPageName() === "sipLoginPage")
			return
		console.debug(LogCategories.ui, "Showing authentication dialog")
		const component = _component("Control/Popup/Dialog/AuthenticationDialog.qml")
		if (!component)
			return
		const dialog = component.createObject(mainWindow, {
			"identity": identity,
			"domain": domain,
			"callback": callback
		})
		if (!dialog)
			return
		// "opened" of a popup is also its property: the flag is set once it is open.
		dialog.closed.connect(() => {
			mainWindow.authenticationPopupOpened = false
			try {
				dialog.destroy()
			} catch (gone) {}
		})
		dialog.open()
		authenticationPopupOpened = true
	}

	Connections {
		target: SettingsCpp
		function onAssistantGoDirectlyToThirdPartySipAccountLoginChanged() { mainWindow.initStackViewItem() }
		function onIsSavedChanged(saved) {
			if (saved)
				//: "Saved"
				UtilsCpp.showInformationPopup(qsTr("information_popup_success_title"),
				                              //: "Changes have been saved"
				                              qsTr("information_popup_changes_saved"), true, mainWindow)
		}
	}
	Connections {
		target: LoginPageCpp
		function onRegistrationStateChanged() {
			if (LoginPageCpp.registrationState === VantropeEnums.RegistrationState.Ok) {
				mainWindow.openMainPage(true)
				if (mainStackViewLoader.item)
					mainStackViewLoader.item.proposeH264CodecsDownload() // qmllint disable type
			}
		}
	}

	Loader {
		id: accountProxyLoader
		active: AppCpp.coreStarted
		sourceComponent: AccountProxy {
			id: proxy
			onInitializedChanged: {
				if (isInitialized) {
					mainWindow.accountProxy = proxy
					mainWindow.initStackViewItem()
				}
			}
			Component.onCompleted: if (isInitialized) initializedChanged()
			Component.onDestruction: if (mainWindow.accountProxy === proxy) mainWindow.accountProxy = null
		}
	}

	// A file of its own, made in the background behind the splash: the window's first frame
	// waits for none of its pages.
	Loader {
		id: mainStackViewLoader
		objectName: "mainStackViewLoader"
		anchors.fill: parent
		active: AppCpp.coreStarted
		asynchronous: true
		source: "MainStackView.qml"
		onLoaded: mainWindow.initStackViewItem()
	}

	Loader {
		objectName: "splashLoader"
		anchors.fill: parent
		active: !mainWindow.splashDismissed
		sourceComponent: IntroSplash {
			onDismissed: mainWindow.splashDismissed = true
		}
	}

	Loader {
		objectName: "ssoLoader"
		anchors.fill: parent
		active: AppCpp.coreGlobalState === 4
		source: "SsoWaitingPage.qml"
	}
}
