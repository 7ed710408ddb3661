import QtQuick
import Vantrope

// The recordings page over an empty recordings folder.
RecordPage {
	width: 1100
	height: 700
	readonly property bool shotReady: !listView.loading
}
