import QtQuick
import Vantrope

// The sign-in page as the window's page stack shows it, in a file of its own: a start with an
// account compiles none of it. It reaches the window through its id, mainWindow.
SIPLoginPage {
	objectName: "sipLoginPage"
	showBackButton: (mainWindow.accountProxy && mainWindow.accountProxy.haveAccount)
	                || (mainWindow.stackView ? mainWindow.stackView.depth : 0) > 1
	onGoBack: mainWindow.leaveSipLogin()
}
