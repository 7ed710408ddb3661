import QtQuick
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// What the timeline's notice rows share: the row's width, the space under the newest one, and
// whether that one is fully shown. Each kind of notice sets its height from what it holds.
Item {
	id: noticeDelegate

	required property var modelData
	required property int index
	// The timeline that makes the row. Untyped: naming its type would make the two files depend
	// on each other, which the engine refuses.
	required property var timeline
	// Read for the newest row alone: in the others it would follow every scrolled pixel.
	readonly property bool isFullyVisible: index === 0 && timeline._fullyShown(noticeDelegate)
	// The newest notice keeps clear of the bottom edge.
	readonly property real showTopMargin: index === 0 ? Utils.getSizeWithScreenRatio(30) : 0

	width: timeline.width
	opacity: timeline.loading ? 0 : 1
	onIsFullyVisibleChanged: if (index === 0) timeline.lastItemVisible = isFullyVisible
	ListView.onReused: if (index === 0) timeline.lastItemVisible = isFullyVisible
	ListView.onPooled: timeline._eventLogProxy.releaseHandles(modelData)
}
