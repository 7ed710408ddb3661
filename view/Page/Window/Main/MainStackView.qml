pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The main window's page stack with its two pages, the sign-in page and the
// main page, in a file of its own so the window is compiled without them. The
// pages reach the window through its id, mainWindow.
Control.StackView {
	id: mainWindowStackView
	objectName: "mainWindowStackView"
	// The video codecs still to download: what a successful sign-in proposes, but for a codec
	// without a digest to check its archive against, whose download could only fail.
	property var downloadableVideoPayloadTypeProxy: PayloadTypeProxy {
		filterType: PayloadTypeProxy.Video | PayloadTypeProxy.Downloadable
	}
	function proposeH264CodecsDownload() {
		codecDownloader.model = downloadableVideoPayloadTypeProxy
	}
	Repeater {
		id: codecDownloader
		objectName: "codecDownloader"
		model: null
		delegate: Item {
			required property var modelData
			Component.onCompleted: {
				if (modelData.core.mimeType === "H264" && modelData.core.canDownload)
					Utils.openCodecOnlineInstallerDialog(mainWindow, modelData.core)
			}
		}
	}

	// Both read when first shown: a new user's first start compiles none of the main page, and a
	// start with an account none of the sign-in page.
	readonly property url sipLoginPage: Qt.resolvedUrl("StackSipLoginPage.qml")
	readonly property url mainPage: Qt.resolvedUrl("MainPage.qml")

	onCurrentItemChanged: mainWindow.focusSignInPage()
}
