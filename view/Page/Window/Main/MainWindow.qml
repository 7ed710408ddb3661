import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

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

	function _currentPageName() {
		const stack = mainStackViewLoader.item
		return stack && stack.currentItem ? stack.currentItem.objectName : ""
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
				stack.replace(mainPage, {}, Control.StackView.Immediate)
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
		const page = mainStackViewLoader.item.currentItem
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
			mainStackViewLoader.item.replace(sipLoginPage, {}, Control.StackView.Immediate)
	}

	function goToLogin() {
		const stack = mainStackViewLoader.item
		if (!stack || _currentPageName() === "sipLoginPage")
			return
		if (accountProxy && accountProxy.haveAccount && _currentPageName() === "mainPage")
			stack.push(sipLoginPage)
		else
			stack.replace(sipLoginPage)
	}

	function leaveSipLogin() {
		const stack = mainStackViewLoader.item
		if (!stack)
			return
		if (stack.depth > 1)
			stack.pop()
		else if (accountProxy && accountProxy.haveAccount)
			openMainPage()
	}

	function reauthenticateAccount(identity, domain, callback) {
		if (authenticationPopupOpened || _currentPageName() === "sipLoginPage")
			return
		console.debug("Showing authentication dialog")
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
					mainStackViewLoader.item.proposeH264CodecsDownload()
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

	Loader {
		id: mainStackViewLoader
		objectName: "mainStackViewLoader"
		anchors.fill: parent
		active: AppCpp.coreStarted
		sourceComponent: mainStackViewComp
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
		sourceComponent: ssoPage
	}

	Component {
		id: mainStackViewComp
		Control.StackView {
			id: mainWindowStackView
			objectName: "mainWindowStackView"
			// The downloadable video codecs come with the codec lists; until then nothing is proposed.
			property var downloadableVideoPayloadTypeProxy: null
			function proposeH264CodecsDownload() {
				codecDownloader.model = downloadableVideoPayloadTypeProxy
			}
			Repeater {
				id: codecDownloader
				model: null
				delegate: Item {
					required property var modelData
					Component.onCompleted: {
						if (modelData.core.mimeType === "H264")
							Utils.openCodecOnlineInstallerDialog(mainWindow, modelData.core)
					}
				}
			}
		}
	}

	Component {
		id: sipLoginPage
		SIPLoginPage {
			objectName: "sipLoginPage"
			showBackButton: (mainWindow.accountProxy && mainWindow.accountProxy.haveAccount)
			                || (mainWindow.stackView ? mainWindow.stackView.depth : 0) > 1
			onGoBack: mainWindow.leaveSipLogin()
		}
	}

	Component {
		id: mainPage
		Item {
			objectName: "mainPage"
			property alias mainLayout: mainLayout
			function displayContactPage(address) { mainLayout.displayContactPage(address) }
			function displayChatPage(address) { mainLayout.displayChatPage(address) }
			function openChat(chat) { mainLayout.openChat(chat) }
			function createContact(name, address) { mainLayout.createContact(name, address) }
			function scheduleMeeting(subject, addresses) { mainLayout.scheduleMeeting(subject, addresses) }

			MainLayout {
				id: mainLayout
				objectName: "mainLayout"
				anchors.fill: parent
				anchors.bottomMargin: orviaFooter.height
				onAddAccountRequest: mainWindow.goToLogin()
				onAccountRemoved: mainWindow.initStackViewItem()
				Connections {
					target: mainWindow
					function onCallCreated() { mainLayout.callCreated() }
				}
			}
			Rectangle {
				id: orviaFooter
				objectName: "orviaFooter"
				anchors.left: parent.left
				anchors.right: parent.right
				anchors.bottom: parent.bottom
				height: 46
				color: DefaultStyle.surface
				SmallButton {
					objectName: "themeToggle"
					anchors.left: parent.left
					anchors.leftMargin: 16
					anchors.verticalCenter: parent.verticalCenter
					text: DefaultStyle.dark ? qsTr("Light theme") : qsTr("Dark theme")
					textSize: 13
					style: ButtonStyle.noBackground
					onClicked: DefaultStyle.themeMode = DefaultStyle.dark ? "light" : "dark"
				}
				OrviaConnectionChip {
					objectName: "connectionChip"
					anchors.right: parent.right
					anchors.rightMargin: Utils.getSizeWithScreenRatio(16)
					anchors.verticalCenter: parent.verticalCenter
					visible: mainWindow.accountProxy !== null && mainWindow.accountProxy !== undefined
					         && mainWindow.accountProxy.haveAccount === true
					registered: !!mainWindow.accountProxy && !!mainWindow.accountProxy.defaultAccount
					            && !!mainWindow.accountProxy.defaultAccount.core
					            && mainWindow.accountProxy.defaultAccount.core.registrationState
					               === VantropeEnums.RegistrationState.Ok
				}
			}
		}
	}

	Component {
		id: ssoPage
		Rectangle {
			color: DefaultStyle.surface
			// Clicks on the page itself fall through to what lies beneath.
			Image {
				id: logoImage
				anchors.centerIn: parent
				width: Utils.getSizeWithScreenRatio(395)
				height: Utils.getSizeWithScreenRatio(395)
				sourceSize.width: Utils.getSizeWithScreenRatio(395)
				sourceSize.height: Utils.getSizeWithScreenRatio(395)
				source: AppIcons.splashscreenLogo
			}
			ColumnLayout {
				anchors.top: logoImage.bottom
				anchors.topMargin: Utils.getSizeWithScreenRatio(24)
				anchors.horizontalCenter: parent.horizontalCenter
				Text {
					Layout.alignment: Qt.AlignHCenter
					horizontalAlignment: Text.AlignHCenter
					//: "Trying to connect to single sign on on web page ..."
					text: qsTr("oidc_connection_waiting_message")
					font: Typography.h2
				}
				Text {
					Layout.alignment: Qt.AlignHCenter
					horizontalAlignment: Text.AlignHCenter
					text: UtilsCpp.formatDuration(AppCpp.remainingTimeBeforeOidcTimeout)
					font: Typography.h3m
				}
				Button {
					objectName: "ssoCancelButton"
					Layout.alignment: Qt.AlignHCenter
					//: "Cancel"
					text: qsTr("cancel")
					onClicked: AppCpp.lForceOidcTimeout()
				}
			}
		}
	}
}
