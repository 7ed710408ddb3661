import QtQuick
import Vantrope

// The recordings page playing the newest fixture recording, sought to its first third.
RecordPage {
	id: page
	width: 1100
	height: 700
	readonly property bool shotReady: page.isPlaying && page.playerPosition > 61000
	onIsPlayingChanged: if (isPlaying) player.core.lSeek(60000)
	Timer {
		interval: 50
		repeat: true
		running: !page.isPlaying
		onTriggered: {
			if (!page.listView || page.listView.loading || page.listView.count === 0)
				return
			if (!page.selectedCore)
				page.listView.selectIndex(0)
			else if (page.selectedCore.duration > 0)
				page.togglePlayback()
		}
	}
}
