import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The call recordings: the list on the left, the chosen one played on the
// right (sound, and picture for a video recording), exported or deleted.
AbstractMainPage {
	id: mainItem

	property RecordingGui selectedRecording: recordList.selectedRecording
	property var selectedCore: selectedRecording ? selectedRecording.core : null
	property bool isPlaying: soundPlayer.core.playbackState === VantropeEnums.PlaybackState.PlayingState
	property int playerDuration: selectedCore && selectedCore.duration > 0 ? selectedCore.duration : soundPlayer.core.duration
	property int playerPosition: 0
	readonly property RecordListView listView: recordList
	readonly property SoundPlayerGui player: soundPlayer

	showDefaultItem: false
	// White in the light theme, the dark surface in the dark one.
	rightPanelColor: DefaultStyle.surface

	function stopPlayback() {
		positionTimer.stop()
		soundPlayer.core.lStop(true)
		playerPosition = 0
	}
	function togglePlayback() {
		if (!selectedCore)
			return
		if (isPlaying)
			soundPlayer.core.lPause()
		else
			soundPlayer.core.lPlay()
	}
	function showError(text) {
		//: "Error"
		UtilsCpp.showInformationPopup(qsTr("information_popup_error_title"), text, false)
	}

	onVisibleChanged: if (!visible) stopPlayback()
	Component.onDestruction: stopPlayback()
	onSelectedCoreChanged: {
		stopPlayback()
		if (selectedCore) {
			soundPlayer.source = selectedCore.filePath
			if (rightPanelStackView.depth === 0)
				rightPanelStackView.replace(playerComponent, Control.StackView.Immediate)
		} else {
			soundPlayer.source = ""
			rightPanelStackView.clear()
		}
	}

	SoundPlayerGui {
		id: soundPlayer
		onSourceChanged: if (source !== "") core.lOpen()
		onPositionChanged: mainItem.playerPosition = core.position
		onEofReached: {
			positionTimer.stop()
			mainItem.playerPosition = 0
		}
		onErrorChanged: error => mainItem.showError(error)
	}
	Connections {
		target: soundPlayer.core
		function onPlaybackStateChanged() {
			if (mainItem.isPlaying)
				positionTimer.start()
			else
				positionTimer.stop()
		}
	}
	Timer {
		id: positionTimer
		interval: 200
		repeat: true
		onTriggered: soundPlayer.core.lRefreshPosition()
	}
	Loader {
		id: exportDialog
		objectName: "recordExportDialog"
		active: false
		source: "RecordExportDialog.qml"
		function start(path) {
			active = true
			// A Loader's item is known to qmllint only as a QObject.
			item.sourcePath = path // qmllint disable type
			item.open() // qmllint disable type
		}
		Connections {
			target: exportDialog.item
			ignoreUnknownSignals: true
			function onChosen(path) {
				if (!mainItem.selectedCore)
					return
				if (!mainItem.selectedCore.exportTo(path))
					//: "The recording could not be exported."
					mainItem.showError(qsTr("record_export_error"))
			}
		}
	}

	leftPanelContent: ColumnLayout {
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(45)
		spacing: 0
		Text {
			Layout.fillWidth: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			//: "Records"
			text: qsTr("record_list_title")
			color: DefaultStyle.main2_700
			font: Typography.h2
		}
		SearchBar {
			id: searchBar
			objectName: "recordSearchBar"
			Layout.topMargin: Utils.getSizeWithScreenRatio(18)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			Layout.fillWidth: true
			//: "Search a record"
			placeholderText: qsTr("record_list_search_hint")
			visible: recordList.count !== 0 || text.length !== 0
			KeyNavigation.down: recordList
		}
		ColumnLayout {
			objectName: "recordEmptyState"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			spacing: 0
			visible: recordList.count === 0 && !recordList.loading
			Image {
				Layout.alignment: Qt.AlignHCenter
				Layout.topMargin: Utils.getSizeWithScreenRatio(46)
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(359)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(314)
				source: AppIcons.noRecordImage
				fillMode: Image.PreserveAspectFit
			}
			Text {
				Layout.alignment: Qt.AlignHCenter
				Layout.topMargin: Utils.getSizeWithScreenRatio(39)
				color: DefaultStyle.main2_700
				font: Typography.h4
				//: "No result…"
				text: searchBar.text.length !== 0 ? qsTr("list_filter_no_result_found")
				//: "No record"
				: qsTr("record_list_empty")
			}
			Item {
				Layout.fillHeight: true
			}
		}
		RecordListView {
			id: recordList
			objectName: "recordList"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(38) - Utils.getSizeWithScreenRatio(24)
			visible: count !== 0 || loading
			searchBarText: searchBar.text
			playingFilePath: mainItem.selectedCore ? mainItem.selectedCore.filePath : ""
			playing: mainItem.isPlaying
			onPlayRequested: mainItem.togglePlayback()
			Keys.onEscapePressed: event => {
				searchBar.forceActiveFocus()
				event.accepted = true
			}
		}
	}

	Component {
		id: playerComponent
		ColumnLayout {
			objectName: "recordPlayerView"
			spacing: 0
			RowLayout {
				Layout.fillWidth: true
				Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
				Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
				Layout.topMargin: Utils.getSizeWithScreenRatio(10)
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
				spacing: Utils.getSizeWithScreenRatio(8)
				Button {
					objectName: "recordBackButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.leftArrow
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					//: "Back to previous menu"
					Accessible.name: qsTr("back_previous_menu_accessible_name")
					onClicked: recordList.resetSelections()
				}
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(2)
					Text {
						objectName: "recordPlayerName"
						Layout.fillWidth: true
						elide: Text.ElideRight
						maximumLineCount: 1
						text: mainItem.selectedCore ? mainItem.selectedCore.displayName : ""
						color: DefaultStyle.main2_700
						font: Typography.p2
					}
					Text {
						Layout.fillWidth: true
						elide: Text.ElideRight
						maximumLineCount: 1
						text: mainItem.selectedCore
						      ? UtilsCpp.toDateString(mainItem.selectedCore.dateTime, "d MMMM") + " · "
						        + UtilsCpp.toDateHourString(mainItem.selectedCore.dateTime)
						      : ""
						color: DefaultStyle.main2_500_main
						font: Typography.p1
					}
				}
				Button {
					objectName: "recordExportButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.download
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					//: "Export the record"
					Accessible.name: qsTr("record_export_accessible_name")
					onClicked: {
						if (!mainItem.selectedCore)
							return
						exportDialog.start(mainItem.selectedCore.filePath)
					}
				}
				Button {
					objectName: "recordDeleteButton"
					style: ButtonStyle.noBackground
					icon.source: AppIcons.trashCan
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					//: "Delete the record"
					Accessible.name: qsTr("record_delete_accessible_name")
					onClicked: {
						if (!mainItem.selectedCore)
							return
						//: "Do you really want to delete this record?"
						UtilsCpp.getMainWindow().showConfirmationLambdaPopup("", qsTr("record_delete_confirmation_message"), "",
						                                                     function (confirmed) {
							if (!confirmed || !mainItem.selectedCore)
								return
							mainItem.stopPlayback()
							const recording = mainItem.selectedCore
							recordList.resetSelections()
							if (!recording.removeFile())
								//: "The record could not be deleted."
								mainItem.showError(qsTr("record_delete_error"))
						})
					}
				}
			}
			Rectangle {
				Layout.fillWidth: true
				Layout.fillHeight: true
				color: DefaultStyle.grey_1000
				EffectImage {
					anchors.centerIn: parent
					width: Utils.getSizeWithScreenRatio(48)
					height: Utils.getSizeWithScreenRatio(48)
					imageSource: AppIcons.musicNotes
					colorizationColor: DefaultStyle.grey_0
					visible: !mainItem.selectedCore || !mainItem.selectedCore.isVideo
				}
				Loader {
					id: videoLoader
					property bool reset: false
					property string sourcePath: mainItem.selectedCore ? mainItem.selectedCore.filePath : ""
					property bool playing: mainItem.isPlaying
					anchors.fill: parent
					anchors.bottomMargin: transportBar.height
					active: !!mainItem.selectedCore && mainItem.selectedCore.isVideo && !reset
					onSourcePathChanged: resetTimer.restart()
					onPlayingChanged: if (playing) resetTimer.restart()
					sourceComponent: CameraGui {
						id: camera
						qmlName: "recordPlayer"
						player: soundPlayer
						onRequestNewRenderer: if (mainItem.isPlaying && !camera.isReady) resetTimer.restart()
					}
					Timer {
						id: resetTimer
						interval: 1
						triggeredOnStart: true
						repeat: false
						onTriggered: videoLoader.reset = !videoLoader.reset
					}
				}
				RowLayout {
					id: transportBar
					anchors.left: parent.left
					anchors.right: parent.right
					anchors.bottom: parent.bottom
					anchors.margins: Utils.getSizeWithScreenRatio(20)
					spacing: Utils.getSizeWithScreenRatio(16)
					EffectImage {
						objectName: "recordPlayButton"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
						imageSource: mainItem.isPlaying ? AppIcons.pauseFill : AppIcons.playFill
						colorizationColor: DefaultStyle.grey_0
						MouseArea {
							anchors.fill: parent
							cursorShape: Qt.PointingHandCursor
							onClicked: mainItem.togglePlayback()
						}
					}
					Item {
						id: progressArea
						objectName: "recordProgressArea"
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(16)
						Rectangle {
							id: progressTrack
							anchors.left: parent.left
							anchors.right: parent.right
							anchors.verticalCenter: parent.verticalCenter
							height: Utils.getSizeWithScreenRatio(3)
							radius: height / 2
							color: DefaultStyle.grey_0
							opacity: 0.4
						}
						Rectangle {
							objectName: "recordProgressFill"
							anchors.left: progressTrack.left
							anchors.verticalCenter: progressTrack.verticalCenter
							height: progressTrack.height
							radius: progressTrack.radius
							color: DefaultStyle.main1_500_main
							width: mainItem.playerDuration > 0
							       ? progressTrack.width * Math.min(1, mainItem.playerPosition / mainItem.playerDuration) : 0
						}
						MouseArea {
							anchors.fill: parent
							cursorShape: Qt.PointingHandCursor
							onClicked: mouse => {
								if (mainItem.playerDuration <= 0)
									return
								const target = Math.round(mouse.x * mainItem.playerDuration / width)
								soundPlayer.core.lSeek(target)
								mainItem.playerPosition = target
							}
						}
					}
					Text {
						objectName: "recordTimeText"
						color: DefaultStyle.grey_0
						font: Typography.p1
						text: UtilsCpp.formatDuration(mainItem.playerPosition > 0 ? mainItem.playerPosition : mainItem.playerDuration)
					}
				}
			}
		}
	}
}
