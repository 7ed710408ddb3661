import QtQuick
import Vantrope
import OrviaTest

// The calls page of an account without history.
CallPage {
	id: page
	width: 1100
	height: 700
	readonly property var list: page._historyPanel ? page._historyPanel.listView : null
	readonly property bool shotReady: !!list && !list.loading && list.count === 0
	Component.onCompleted: {
		TestAccounts.add("sip:alice@127.0.0.1")
		TestCallLogs.clear()
		TestCallLogs.reload()
	}
}
