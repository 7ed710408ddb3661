import QtQuick
import QtQml.Models
import Vantrope

// The calls window's panel on its layout and screen-sharing pages, and video tiles in their states:
// bare, muted and speaking, paused, and a grid of plain tiles.
Rectangle {
	implicitWidth: 2 * 393 + 3 * 20 + 660
	implicitHeight: 760
	color: DefaultStyle.callBackground

	component FakeCall: QtObject {
		property QtObject core: QtObject {
			property int conferenceVideoLayout: VantropeEnums.ConferenceLayout.Grid
			property bool paused: false
		}
	}
	component Frame: CallSettingsPanel {
		y: 20
		width: 393
		height: 720
	}

	Frame {
		x: 20
		headerTitleText: "Change layout"
		contentLoader.sourceComponent: ChangeLayoutForm {
			width: 360
			height: 200
			call: FakeCall {}
		}
	}
	Frame {
		x: 20 + 413
		headerTitleText: "Share your screen"
		contentLoader.sourceComponent: ScreencastSettings {
			width: 360
		}
	}
	Column {
		x: 2 * 413 + 20
		y: 20
		spacing: 20
		Row {
			spacing: 20
			Sticker {
				width: 300
				height: 180
			}
			Sticker {
				width: 300
				height: 180
				mutedStatus: true
				displayBorder: true
			}
		}
		Row {
			spacing: 20
			Sticker {
				width: 300
				height: 180
				remoteIsPaused: true
			}
			Sticker {
				width: 300
				height: 180
				displayName: "Ann Example"
			}
		}
		Mosaic {
			id: mosaic
			width: 620
			height: 300
			margins: 0
			delegateModel: DelegateModel {
				model: 6
				delegate: Sticker {
					width: mosaic.cellWidth - 10
					height: mosaic.cellHeight - 10
				}
			}
		}
	}
}
