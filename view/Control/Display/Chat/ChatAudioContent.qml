import QtQuick
import Vantrope
import UtilsCpp

// A voice message: the media bar over the whole view, driving a sound player made on demand, or
// in the recorder mode a recorder that records a new one until stopped.
// The bar keeps no clock: each of its ticks asks the player for its position.
Item {
	id: mainItem

	property ChatMessageContentGui chatMessageContentGui: null
	property bool recording: false
	property var chatMessageObj
	property ChatMessageGui chatMessage: chatMessageObj && chatMessageObj.value ? chatMessageObj.value : null
	// The player while its loader holds one (typed loosely: the loader's item is an object).
	readonly property var _player: soudPlayerLoader.item
	property bool isPlaying: _player !== null && _player !== undefined
	                         && _player.core.playbackState === VantropeEnums.PlaybackState.PlayingState

	signal voiceRecordingMessageCreationRequested(var recorderGui)
	signal stopRecording()
	signal endOfFileReached()

	function requestPlaying() {
		if (mainItem._player) mainItem._player.play(true)
	}

	onIsPlayingChanged: isPlaying ? mediaProgressBar.resume() : mediaProgressBar.stop()

	Loader {
		id: soudPlayerLoader
		property int duration: mainItem.chatMessageContentGui ? mainItem.chatMessageContentGui.core.fileDuration
		                       : mainItem._player ? mainItem._player.core.duration : 0
		property int position: mainItem._player ? mainItem._player.core.position : 0
		active: mainItem.chatMessageContentGui !== null && mainItem.chatMessageContentGui.core.isVoiceRecording
		sourceComponent: SoundPlayerGui {
			id: soundPlayerGui
			source: mainItem.chatMessageContentGui ? mainItem.chatMessageContentGui.core.filePath : ""

			// The player's own model is made in the SIP thread after this handle, and requests
			// made before it exists do nothing: a play asked for earlier waits for it.
			property bool ready: false
			property var pendingPlay: null

			function play(restartIfPlaying) {
				if (!ready) pendingPlay = restartIfPlaying === true
				else if (mainItem.isPlaying && !restartIfPlaying) core.lPause()
				else if (restartIfPlaying) core.lRestart()
				else core.lPlay()
			}

			// Opened once per path, so that it can be sought before it plays: a second open of
			// the same file would stop a play asked for in between.
			property string opened: ""
			function openSource() {
				if (!ready || source.length === 0 || source === opened) return
				opened = source
				core.lOpen()
				mediaProgressBar.value = 0
				mediaProgressBar.refresh()
			}
			function becomeReady() {
				ready = true
				opened = ""
				openSource()
				if (pendingPlay !== null) {
					const restart = pendingPlay
					pendingPlay = null
					play(restart)
				}
			}
			onSourceChanged: openSource()
			onPositionChanged: {
				mediaProgressBar.progressPosition = soudPlayerLoader.position
				mediaProgressBar.value = 100 * mediaProgressBar.progressPosition / soudPlayerLoader.duration
			}
			onErrorChanged: error => UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"), error, false)
			onEofReached: mainItem.endOfFileReached()
		}
	}

	Loader {
		id: recorderLoader
		readonly property var _recorder: item
		property int duration: _recorder ? _recorder.core.duration : 0
		property var recorderState: _recorder ? _recorder.core.state : undefined
		active: mainItem.recording && mainItem.chatMessageContentGui === null
		sourceComponent: RecorderGui {
			id: recorderGui
			onReady: core.lStart()
			onStateChanged: state => {
				if (state === VantropeEnums.RecorderState.Running) {
					mediaProgressBar.start()
				} else if (state === VantropeEnums.RecorderState.Closed) {
					mediaProgressBar.stop()
					mainItem.voiceRecordingMessageCreationRequested(recorderGui)
				}
			}
		}
	}

	onStopRecording: if (recorderLoader._recorder) recorderLoader._recorder.core.lStop()

	Connections {
		target: mainItem._player ? mainItem._player.core : null
		function onModelRebuilt() {
			mainItem._player.becomeReady()
		}
	}

	MediaProgressBar {
		id: mediaProgressBar
		anchors.fill: parent
		progressDuration: soudPlayerLoader.active ? soudPlayerLoader.duration : recorderLoader.duration
		progressPosition: 0
		value: 0
		recording: recorderLoader.recorderState === VantropeEnums.RecorderState.Running

		function refresh() {
			if (mainItem._player) mainItem._player.core.lRefreshPosition()
			else if (recorderLoader._recorder) recorderLoader._recorder.core.lRefresh()
		}

		onPlayStopButtonToggled: {
			if (mainItem._player) mainItem._player.play()
			else if (recorderLoader._recorder) recorderLoader._recorder.core.lStop()
		}
		onEndReached: if (mainItem._player) mainItem._player.core.lStop()
		onRefreshPositionRequested: refresh()
		onSeekRequested: ms => {
			if (soudPlayerLoader.active && mainItem._player) mainItem._player.core.lSeek(ms)
		}
	}
}
