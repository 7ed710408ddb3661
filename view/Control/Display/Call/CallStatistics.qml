pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// The media figures of one call, as the call keeps them: audio always, video
// while the call carries video either way.
ColumnLayout {
	id: mainItem

	property var call

	objectName: "statsPanel"
	spacing: Utils.getSizeWithScreenRatio(20)

	component StatsPane: RoundedPane {
		id: pane
		property string title
		property var lines: []
		Layout.fillWidth: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
		leftPadding: Utils.getSizeWithScreenRatio(16)
		rightPadding: Utils.getSizeWithScreenRatio(16)
		topPadding: Utils.getSizeWithScreenRatio(13)
		bottomPadding: Utils.getSizeWithScreenRatio(13)
		contentItem: ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(12)
			Text {
				Layout.alignment: Qt.AlignHCenter
				text: pane.title
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Typography.p2.weight
			}
			ColumnLayout {
				Layout.alignment: Qt.AlignHCenter
				spacing: Utils.getSizeWithScreenRatio(8)
				Repeater {
					model: pane.lines
					Text {
						required property string modelData
						Layout.alignment: Qt.AlignHCenter
						Layout.maximumWidth: pane.availableWidth
						objectName: "statsLine"
						text: modelData
						horizontalAlignment: Text.AlignHCenter
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(500)
					}
				}
			}
		}
	}

	StatsPane {
		objectName: "audioPane"
		Layout.topMargin: Utils.getSizeWithScreenRatio(13)
		//: "Audio"
		title: qsTr("call_stats_audio_title")
		readonly property var stats: mainItem.call ? mainItem.call.core.audioStats : null
		lines: stats ? [stats.codec, stats.bandwidth, stats.lossRate, stats.jitterBufferSize] : ["", "", "", ""]
	}
	StatsPane {
		objectName: "videoPane"
		visible: !!mainItem.call && (mainItem.call.core.localVideoEnabled || mainItem.call.core.remoteVideoEnabled)
		//: "Video"
		title: qsTr("call_stats_video_title")
		readonly property var stats: mainItem.call ? mainItem.call.core.videoStats : null
		lines: stats ? [stats.codec, stats.bandwidth, stats.lossRate, stats.resolution, stats.fps]
		             : ["", "", "", "", ""]
	}
	Item {
		Layout.fillHeight: true
	}
}
