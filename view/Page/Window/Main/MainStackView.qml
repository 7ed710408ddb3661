import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The main window's page stack with its two pages, the sign-in page and the
// main page, in a file of its own so the window is compiled without them. The
// pages reach the window through its id, mainWindow.
Control.StackView {
	id: mainWindowStackView
	objectName: "mainWindowStackView"
	// The video codecs still to download: what a successful sign-in proposes.
	property var downloadableVideoPayloadTypeProxy: PayloadTypeProxy {
		filterType: PayloadTypeProxy.Video | PayloadTypeProxy.Downloadable
	}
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

	property alias sipLoginPage: sipLoginPageComponent
	property alias mainPage: mainPageComponent

	onCurrentItemChanged: mainWindow.focusSignInPage()

	Component {
		id: sipLoginPageComponent
		SIPLoginPage {
			objectName: "sipLoginPage"
			showBackButton: (mainWindow.accountProxy && mainWindow.accountProxy.haveAccount)
			                || (mainWindow.stackView ? mainWindow.stackView.depth : 0) > 1
			onGoBack: mainWindow.leaveSipLogin()
		}
	}

	Component {
		id: mainPageComponent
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
}
