import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A small ring whose arc grows clockwise from 12 o'clock, with the percentage inside.
ProgressBar {
	id: mainItem

	property string text: value + "%"

	to: 100
	value: 0
	implicitWidth: 35
	implicitHeight: 35

	background: Item {}
	component RoundTrack: Item {
		Shape {
			id: shape
			property real progressionRadius: Math.round(Math.min(shape.width / 2, shape.height / 2)
			                                            - Utils.getSizeWithScreenRatio(3) / 2)
			anchors.fill: parent
			anchors.margins: Utils.getSizeWithScreenRatio(2)
			layer.enabled: true
			layer.samples: 4
			layer.smooth: true
			vendorExtensionsEnabled: false

			ShapePath {
				strokeColor: DefaultStyle.main1_100
				fillColor: "transparent"
				strokeWidth: Utils.getSizeWithScreenRatio(3)
				capStyle: ShapePath.RoundCap
				PathAngleArc {
					radiusX: shape.progressionRadius
					radiusY: shape.progressionRadius
					centerX: Math.round(shape.width / 2)
					centerY: Math.round(shape.height / 2)
					startAngle: -90
					sweepAngle: 360
				}
			}
			ShapePath {
				strokeColor: DefaultStyle.main1_500_main
				fillColor: "transparent"
				strokeWidth: Utils.getSizeWithScreenRatio(3)
				capStyle: ShapePath.RoundCap
				PathAngleArc {
					radiusX: shape.progressionRadius
					radiusY: shape.progressionRadius
					centerX: Math.round(shape.width / 2)
					centerY: Math.round(shape.height / 2)
					startAngle: -90
					sweepAngle: (360 / mainItem.to) * mainItem.value
				}
			}
		}
		Text {
			anchors.centerIn: parent
			text: mainItem.text
			// One line: the house text's wrapping would break "100%" between its digits.
			wrapMode: Text.NoWrap
			color: DefaultStyle.main1_500_main
			font.pixelSize: Typography.p4.pixelSize
			font.weight: Typography.p2.weight
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
		}
	}

	contentItem: RoundTrack {}
}
