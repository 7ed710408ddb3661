import QtQuick
import QtQuick.Controls as Control
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Style/buttonStyle.js" as ButtonStyle
import "../Tool/Helper/utils.js" as Utils

// The pill-shaped player bar of a voice message. It keeps no clock: its owner
// holds the player or recorder, answers the refresh requests and feeds the
// position back; the bar detects the end from its value.
ProgressBar {
	id: mainItem

	property bool stopAtEnd: true
	property bool resetAtEnd: true
	property int progressDuration: 0
	property int progressPosition: 0
	property bool blockValueAtEnd: true
	property bool recording: false
	readonly property bool running: animationTest.running

	signal playStopButtonToggled()
	signal endReached()
	signal refreshPositionRequested()
	signal seekRequested(int timeMs)

	function start() {
		value = 0
		animationTest.start()
	}
	function resume() {
		if (value >= 100)
			value = 0
		animationTest.start()
	}
	function stop() {
		animationTest.stop()
	}

	padding: 0
	clip: true
	to: 101
	value: progressPosition * to / progressDuration

	onValueChanged: {
		// Not a number (no duration yet) is no end either.
		if (!(value > 100))
			return
		if (stopAtEnd)
			stop()
		if (resetAtEnd) {
			value = 0
			progressPosition = 0
		} else if (blockValueAtEnd) {
			value = 100
			progressPosition = progressDuration
		}
		endReached()
	}

	Timer {
		id: animationTest
		interval: 5
		repeat: true
		running: false
		triggeredOnStart: false
		onTriggered: mainItem.refreshPositionRequested()
	}

	component TrackFrame: Item {
		anchors.fill: parent
		Rectangle {
			id: backgroundArea
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(70)
			gradient: Gradient {
				orientation: Gradient.Horizontal
				GradientStop { position: 0.0; color: DefaultStyle.main1_300 }
				GradientStop { position: 1.0; color: DefaultStyle.main1_500_main }
			}
		}
		Rectangle {
			id: mask
			anchors.fill: parent
			visible: false
			radius: backgroundArea.radius
		}
		Item {
			id: progressRectangle
			anchors.fill: parent
			visible: false
			Rectangle {
				objectName: "progressOverlay"
				color: DefaultStyle.grey_0
				width: mainItem.barWidth
				height: backgroundArea.height
				opacity: 0.5
			}
		}
		ShaderEffect {
			anchors.fill: progressRectangle
			property variant source: ShaderEffectSource { sourceItem: progressRectangle }
			property variant maskSource: ShaderEffectSource { sourceItem: mask }
			fragmentShader: "qrc:/data/shaders/opacityMask.frag.qsb"
		}
		MouseArea {
			anchors.fill: parent
			acceptedButtons: Qt.LeftButton
			onClicked: mouse => {
				const position = Math.trunc(mouse.x * mainItem.progressDuration / width)
				mainItem.seekRequested(Number.isFinite(position) ? position : 0)
			}
		}
	}

	background: TrackFrame {}

	contentItem: Item {
		RoundButton {
			objectName: "playButton"
			z: parent.z + 1
			anchors.left: parent.left
			anchors.leftMargin: Utils.getSizeWithScreenRatio(9)
			anchors.verticalCenter: parent.verticalCenter
			icon.width: Utils.getSizeWithScreenRatio(14)
			icon.height: Utils.getSizeWithScreenRatio(14)
			style: ButtonStyle.player
			icon.source: animationTest.running ? (mainItem.recording ? AppIcons.stopFill : AppIcons.pauseFill)
			                                   : AppIcons.playFill
			onClicked: mainItem.playStopButtonToggled()
		}
		Control.Control {
			objectName: "timePill"
			anchors.right: parent.right
			anchors.rightMargin: Utils.getSizeWithScreenRatio(9)
			anchors.verticalCenter: parent.verticalCenter
			leftPadding: Utils.getSizeWithScreenRatio(18)
			rightPadding: Utils.getSizeWithScreenRatio(18)
			topPadding: Utils.getSizeWithScreenRatio(5)
			bottomPadding: Utils.getSizeWithScreenRatio(5)
			background: Rectangle {
				anchors.fill: parent
				color: DefaultStyle.grey_0
				radius: Utils.getSizeWithScreenRatio(50)
			}
			contentItem: RowLayout {
				spacing: mainItem.recording ? Utils.getSizeWithScreenRatio(5) : 0
				EffectImage {
					objectName: "recordMark"
					visible: mainItem.recording
					imageSource: AppIcons.recordFill
					colorizationColor: DefaultStyle.danger_500_main
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(14)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
				}
				Text {
					objectName: "durationText"
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
					// The pill is white in both appearances: the dark appearance's text colour would vanish on it.
					color: DefaultStyle.dark ? DefaultStyle.surface : DefaultStyle.main2_600
					text: UtilsCpp.formatElapsedTime(Math.trunc((mainItem.progressPosition > 0
					                                             ? mainItem.progressPosition
					                                             : mainItem.progressDuration) / 1000))
				}
			}
		}
	}
}
