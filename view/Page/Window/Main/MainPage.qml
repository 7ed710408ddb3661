import QtQuick
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The main layout of a signed-in user, over the footer with the theme switch and
// the connection chip. Made by the window's page stack, it reaches the window
// through its id, mainWindow.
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
