import QtQuick
import Vantrope

// The local camera preview over an avatar, remade whenever the video item
// asks for a new renderer.
Window {
	id: mainItem

	width: 800
	height: 400
	visible: true

	Rectangle {
		anchors.centerIn: parent
		width: 200
		height: 300
		color: "gray"
		Avatar {
			anchors.centerIn: parent
			width: 100
			height: 100
			_address: "sip:camera-test@sip.orviadesk.org"
		}
		Loader {
			id: cameraLoader
			anchors.fill: parent
			active: true
			sourceComponent: cameraComponent
			Timer {
				id: resetTimer
				interval: 1
				onTriggered: {
					cameraLoader.active = false
					cameraLoader.active = true
				}
			}
		}
	}
	Component {
		id: cameraComponent
		Rectangle {
			width: cameraLoader.width
			height: cameraLoader.height
			color: "red"
			CameraGui {
				id: cameraItem
				anchors.fill: parent
				visible: isReady
				onVisibleChanged: console.log(LogCategories.media, "Ready? " + visible)
				onRequestNewRenderer: {
					console.log(LogCategories.media, "Request new renderer")
					resetTimer.restart()
				}
			}
		}
	}
}
