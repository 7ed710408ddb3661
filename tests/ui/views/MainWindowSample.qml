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
	Connections {
		target: sample.accountProxy || null
		ignoreUnknownSignals: true
		function onHaveAccountChanged() {
			if (sample.accountProxy.haveAccount)
				sample.openMainPage()
		}
	}
}
