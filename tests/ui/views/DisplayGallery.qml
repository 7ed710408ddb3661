import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// Text, tool tip, error line, effect images, badges, busy indicators,
// progress bars, the voice-message bar, panes, separators and the
// provider's chip and about panel.
Rectangle {
	implicitWidth: 1400
	implicitHeight: 900
	color: DefaultStyle.grey_100
	// The online chip needs a reachable network.
	Component.onCompleted: AppCpp.networkReachable = true

	RowLayout {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 30

		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 360
			spacing: 16
			Text { text: "The house text, one line"; font.pixelSize: 16 }
			Text { text: "A <b>markup</b> string shown as written"; font.pixelSize: 14 }
			Text {
				Layout.preferredWidth: 300
				text: "A longer paragraph given a width wraps onto several lines and, with a line limit, ends in an ellipsis when it runs out of room."
				font.pixelSize: 13
				maximumLineCount: 2
			}
			Text { text: "Stretched title"; font: Typography.h2; scaleLettersFactor: 1.1 }
			TemporaryText { Component.onCompleted: setText("This field can not be empty") }
			Item {
				Layout.preferredHeight: 90
				Layout.fillWidth: true
				Control.Button {
					id: anchorButton
					y: 40
					text: "Hovered"
					ToolTip {
						visible: true
						delay: 0
						text: "A tool tip, <i>plain</i>, translucent behind opaque text"
					}
				}
			}
			RowLayout {
				spacing: 12
				EffectImage { Layout.preferredWidth: 32; Layout.preferredHeight: 32; imageSource: AppIcons.phone }
				EffectImage { Layout.preferredWidth: 32; Layout.preferredHeight: 32; imageSource: AppIcons.phone; colorizationColor: DefaultStyle.main1_500_main }
				EffectImage { Layout.preferredWidth: 32; Layout.preferredHeight: 32; imageSource: AppIcons.recordFill; colorizationColor: DefaultStyle.danger_500_main }
				EffectImage { Layout.preferredWidth: 32; Layout.preferredHeight: 32; imageSource: AppIcons.envelope; colorizationColor: DefaultStyle.success_500_main; shadowEnabled: true }
				EffectImage { Layout.preferredWidth: 32; Layout.preferredHeight: 32; imageSource: "image://internal/orvia_logo.png" }
				EffectImage { Layout.preferredWidth: 32; Layout.preferredHeight: 32; imageSource: "image://internal/orvia_logo.png"; colorizationColor: DefaultStyle.main2_600 }
			}
			RowLayout {
				spacing: 16
				Repeater {
					model: [1, 9, 42, 99, 100, 250]
					Item {
						required property int modelData
						implicitWidth: 32
						implicitHeight: 32
						Rectangle { anchors.fill: parent; radius: 6; color: DefaultStyle.main1_500_main }
						UnreadNotification { unread: parent.modelData; anchors.right: parent.right; anchors.top: parent.top }
					}
				}
			}
			RowLayout {
				spacing: 20
				BusyIndicator {}
				BusyIndicator { indicatorWidth: Utils.getSizeWithScreenRatio(42) }
				BusyIndicator { indicatorHeight: Utils.getSizeWithScreenRatio(30) }
				Rectangle {
					implicitWidth: 60
					implicitHeight: 60
					radius: 8
					color: DefaultStyle.main1_500_main
					BusyIndicator { anchors.centerIn: parent; indicatorColor: DefaultStyle.grey_0; width: 30; height: 30 }
				}
			}
		}
		ColumnLayout {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 340
			spacing: 16
			ProgressBar { Layout.fillWidth: true; Layout.preferredHeight: 28; value: 0 }
			ProgressBar { Layout.fillWidth: true; Layout.preferredHeight: 28; value: 0.04 }
			ProgressBar { Layout.fillWidth: true; Layout.preferredHeight: 28; value: 2 / 3 }
			ProgressBar { Layout.fillWidth: true; Layout.preferredHeight: 28; value: 1 }
			RowLayout {
				spacing: 12
				RoundProgressBar { value: 0 }
				RoundProgressBar { value: 25 }
				RoundProgressBar { value: 12.5 }
				RoundProgressBar { value: 75 }
				RoundProgressBar { value: 100 }
			}
			MediaProgressBar { Layout.fillWidth: true; Layout.preferredHeight: 56; progressDuration: 65000 }
			MediaProgressBar {
				Layout.fillWidth: true
				Layout.preferredHeight: 56
				progressDuration: 65000
				Component.onCompleted: value = 40
				progressPosition: 26000
			}
			MediaProgressBar {
				Layout.fillWidth: true
				Layout.preferredHeight: 56
				recording: true
				progressDuration: 7000
				progressPosition: 7000
				resetAtEnd: false
				stopAtEnd: false
				Component.onCompleted: { start(); value = 70 }
				onRefreshPositionRequested: stop()
			}
			RoundedPane {
				Layout.fillWidth: true
				contentItem: ColumnLayout {
					Text { text: "A rounded pane"; font: Typography.h4 }
					HorizontalBar {}
					Text { text: "Content under a separator"; font: Typography.p1 }
				}
			}
			GradientRectangle {
				Layout.fillWidth: true
				Layout.preferredHeight: 60
				radius: 15
				borderWidth: 2
				color: DefaultStyle.surface
				Text { anchors.centerIn: parent; text: "Gradient frame"; font: Typography.p1 }
			}
			Item {
				Layout.fillWidth: true
				Layout.preferredHeight: 100
				Flickable {
					height: 100
					contentY: 40
					Column {
						Repeater { model: 8; Text { text: "Scrolled line " + index; font: Typography.p1 } }
					}
				}
			}
			RowLayout {
				spacing: 12
				OrviaConnectionChip { registered: false }
				OrviaConnectionChip { id: online; registered: true }
			}
		}
		RoundedPane {
			Layout.alignment: Qt.AlignTop
			Layout.preferredWidth: 600
			padding: 28
			contentItem: OrviaAboutContent {}
		}
	}
}
