import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import OrviaTest

// An account's general family as the account settings show it, with a display name.
Rectangle {
	width: 1600
	height: 900
	color: DefaultStyle.grey_100
	Control.StackView {
		id: stack
		anchors.fill: parent
		anchors.leftMargin: 410
		anchors.topMargin: 10
		Component.onCompleted: stack.push(Qt.resolvedUrl("qrc:/qt/qml/Vantrope/view/Page/Layout/Settings/AccountSettingsGeneralLayout.qml"),
		                                  { titleText: qsTranslate("AccountSettingsPage", "settings_general_title"), container: stack,
		                                    model: TestAccounts.create("\"Alice Martin\" <sip:alice.shot@127.0.0.1>") },
		                                  Control.StackView.Immediate)
	}
}
