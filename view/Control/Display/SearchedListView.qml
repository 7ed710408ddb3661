import QtQuick
import Vantrope
import UtilsCpp
import "../Tool/Helper/utils.js" as Utils

// The base of the lists that follow a search bar, the call history and the conversations: the bar
// and its text, the busy indicator while the list reloads, the row the mouse entered last, whether
// the keyboard moved the focus, and a row's name with the number it stands for. Each list keeps its
// own keys, rows and selection.
ListView {
	id: mainItem

	property SearchBar searchBar: null
	property bool loading: false
	property string searchText: searchBar ? searchBar.text : ""
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property int lastMouseContainsIndex: -1
	property bool lastFocusByNavigationKeyboard: false
	property var _currentItemY: currentItem ? currentItem.y : undefined

	// The name, followed by the address's user name when that says something more.
	function nameWithNumber(name, address) {
		const username = UtilsCpp.getUsername(address || "")
		if (!username || username === name)
			return name || ""
		if (!name)
			return username
		return name + " (" + username + ")"
	}

	clip: true
	spacing: Utils.getSizeWithScreenRatio(10)
	currentIndex: -1
	// The list moves its current row itself.
	keyNavigationEnabled: false
	activeFocusOnTab: true

	ListBusyIndicator {
		anchors.horizontalCenter: parent.horizontalCenter
		visible: mainItem.loading
		size: mainItem.busyIndicatorSize
	}
}
