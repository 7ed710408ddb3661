import QtQuick
import Vantrope
import OrviaTest

// The main window after sign-in, without the intro: one account of the running
// core, the main layout on its first tab.
MainWindow {
	id: sample
	width: 1280
	height: 800
	geometryKey: ""
	splashDismissed: true
	Component.onCompleted: {
		TestAccounts.add("sip:alice@127.0.0.1")
		AppCpp.coreStarted = true
	}
	// What the screenshot tool waits for before it looks for images still loading.
	readonly property bool shotReady: !!sample.stackView && !sample.stackView.busy && !!sample.stackView.currentItem
	                                  && sample.stackView.currentItem.objectName === "mainPage"
	// The page stack loads in the background: the main page opens once it and the account are both there.
	function openWhenReady() {
		if (sample.stackView && sample.accountProxy && sample.accountProxy.haveAccount)
			sample.openMainPage()
	}
	onStackViewChanged: openWhenReady()
	Connections {
		target: sample.accountProxy || null
		ignoreUnknownSignals: true
		function onHaveAccountChanged() {
			sample.openWhenReady()
		}
	}
}
