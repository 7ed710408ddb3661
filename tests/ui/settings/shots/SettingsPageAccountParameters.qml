import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import OrviaTest

// An account's parameters family as the account settings show it, with a few values set.
Rectangle {
	width: 1600
	height: 900
	color: DefaultStyle.grey_100
	Control.StackView {
		id: stack
		anchors.fill: parent
		anchors.leftMargin: 410
		anchors.topMargin: 10
		Component.onCompleted: {
			const account = TestAccounts.create("\"Alice Martin\" <sip:alice.shot@127.0.0.1>")
			account.core.voicemailAddress = "sip:voicemail@127.0.0.1"
			account.core.stunServer = "stun.example.org"
			account.core.expire = 3600
			stack.push(Qt.resolvedUrl("qrc:/qt/qml/Vantrope/view/Page/Layout/Settings/AccountSettingsParametersLayout.qml"),
			           { titleText: qsTranslate("AccountSettingsPage", "settings_account_title"), container: stack, model: account }, Control.StackView.Immediate)
		}
	}
}
