import QtQuick
import Vantrope

// The recordings page over the fixture recordings, one of them chosen.
RecordPage {
	id: page
	width: 1100
	height: 700
	readonly property bool shotReady: !listView.loading && listView.count > 0 && !!page.selectedCore
	Timer {
		interval: 50
		repeat: true
		running: !page.selectedCore
		onTriggered: if (page.listView && !page.listView.loading && page.listView.count > 1) page.listView.selectIndex(1)
	}
}
