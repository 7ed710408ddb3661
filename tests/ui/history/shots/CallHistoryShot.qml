import QtQuick
import Vantrope
import OrviaTest

// The calls page over a history of every outcome; `chosen` the row shown in
// the details (-1: the pad open instead).
CallPage {
	id: page
	width: 1100
	height: 700
	property int chosen: -1
	readonly property var list: page._historyPanel ? page._historyPanel.listView : null
	readonly property bool _loaded: !!list && !list.loading && list.count >= 6
	readonly property bool shotReady: _loaded && (chosen < 0 ? numericPadPopup.opened
	                                                       : !!selectedRowHistoryGui && list.currentIndex === chosen
	                                                         && !!rightPanelStackView.currentItem
	                                                         && rightPanelStackView.currentItem.objectName === "contactDetail")
	on_LoadedChanged: {
		if (!_loaded)
			return
		if (chosen < 0)
			openDialPad()
		else
			list.currentIndex = chosen
	}
	Component.onCompleted: {
		TestAccounts.add("sip:alice@127.0.0.1")
		TestCallLogs.clear()
		const now = Math.floor(Date.now() / 1000)
		const S = VantropeEnums.CallStatus
		TestCallLogs.add("\"Front desk\" <sip:201@example.org>", now - 300, true, S.Success, 65)
		TestCallLogs.add("sip:bob@example.org", now - 3600, false, S.Missed, 0)
		TestCallLogs.add("\"Bob\" <sip:bob@example.org>", now - 86400, true, S.Declined, 0)
		TestCallLogs.add("\"Carol Lindqvist-Ambrose\" <sip:carol.lindqvist@example.org>", now - 2 * 86400, false, S.Success, 3600)
		TestCallLogs.add("sip:bob@example.org", now - 40 * 86400, false, S.Aborted, 0)
		TestCallLogs.add("sip:+33123456789@example.org", now - 400 * 86400, false, S.AcceptedElsewhere, 12)
		TestCallLogs.reload()
	}
}
