import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// One row of the recordings list: kind, peer, date, duration and play button.
FocusScope {
	id: mainItem

	required property int index
	property RecordingGui itemGui: null
	readonly property RecordingCore recordingCore: itemGui ? itemGui.core : null
	property bool isSelected: false
	property bool isPlaying: false
	property bool hoverEnabled: true

	signal rowClicked()
	signal playClicked()

	height: Utils.getSizeWithScreenRatio(63)

	Item {
		anchors.fill: parent
		anchors.rightMargin: Utils.getSizeWithScreenRatio(38)
		Rectangle {
			id: recordingDelegate
			objectName: "recordingRow"
			anchors.fill: parent
			anchors.rightMargin: Utils.getSizeWithScreenRatio(5)
			radius: Utils.getSizeWithScreenRatio(10)
			color: mainItem.isSelected ? DefaultStyle.main2_200 : DefaultStyle.surface
			RowLayout {
				anchors.fill: parent
				anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
				anchors.rightMargin: Utils.getSizeWithScreenRatio(16)
				anchors.topMargin: Utils.getSizeWithScreenRatio(10)
				anchors.bottomMargin: Utils.getSizeWithScreenRatio(10)
				spacing: Utils.getSizeWithScreenRatio(8)
				EffectImage {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					Layout.alignment: Qt.AlignTop
					imageSource: mainItem.recordingCore && mainItem.recordingCore.isVideo ? AppIcons.videoCamera : AppIcons.phone
					colorizationColor: DefaultStyle.main2_600
				}
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(2)
					Text {
						objectName: "recordingName"
						Layout.fillWidth: true
						elide: Text.ElideRight
						maximumLineCount: 1
						text: mainItem.recordingCore ? mainItem.recordingCore.displayName : ""
						color: DefaultStyle.main2_700
						font.pixelSize: Typography.p2.pixelSize
						font.weight: Typography.p2.weight
					}
					Text {
						Layout.fillWidth: true
						elide: Text.ElideRight
						maximumLineCount: 1
						text: mainItem.recordingCore
						      ? UtilsCpp.toDateString(mainItem.recordingCore.dateTime, "d MMMM") + " · "
						        + UtilsCpp.toDateHourString(mainItem.recordingCore.dateTime)
						      : ""
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
					}
				}
				ColumnLayout {
					Layout.alignment: Qt.AlignRight
					spacing: 0
					Item {
						Layout.fillWidth: true
						Layout.fillHeight: true
					}
					Text {
						Layout.alignment: Qt.AlignRight | Qt.AlignBottom
						text: mainItem.recordingCore ? mainItem.recordingCore.durationString : ""
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
					}
				}
				EffectImage {
					id: playButton
					objectName: "recordingPlayButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
					Layout.alignment: Qt.AlignVCenter
					imageSource: mainItem.isPlaying ? AppIcons.pauseFill : AppIcons.playFill
					colorizationColor: DefaultStyle.main1_500_main
					MouseArea {
						anchors.fill: parent
						hoverEnabled: mainItem.hoverEnabled
						cursorShape: Qt.PointingHandCursor
						onClicked: mainItem.playClicked()
					}
				}
			}
		}
		MultiEffect {
			anchors.fill: recordingDelegate
			source: recordingDelegate
			shadowEnabled: true
			shadowBlur: 0.7
			shadowOpacity: 0.2
		}
		MouseArea {
			anchors.fill: parent
			anchors.rightMargin: playButton.width + Utils.getSizeWithScreenRatio(16)
			hoverEnabled: mainItem.hoverEnabled
			cursorShape: Qt.PointingHandCursor
			onClicked: mainItem.rowClicked()
		}
	}
}
