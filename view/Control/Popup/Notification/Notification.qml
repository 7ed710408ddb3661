import QtQuick
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// The base of the notification windows: the data of one notification, a
// rounded background with a soft shadow, and a way to ask the owner to delete
// the window. The shadow is made asynchronously; a plain background of the
// same look stands in until it is ready.
DesktopPopup {
	id: mainItem

	property var notificationData: ({})
	property real overriddenWidth: Utils.getSizeWithScreenRatio(300)
	property real overriddenHeight: Utils.getSizeWithScreenRatio(120)
	property double radius: 0
	property color backgroundColor: DefaultStyle.surface
	property double backgroundOpacity: 1

	signal deleteNotification(var notification)

	function deleteNotificationSlot() {
		deleteNotification(mainItem)
	}

	function _close(cb) {
		if (cb)
			cb()
		deleteNotificationSlot()
	}

	width: overriddenWidth
	height: overriddenHeight

	Rectangle {
		objectName: "notificationPlainBackground"
		anchors.fill: parent
		visible: backgroundLoader.status !== Loader.Ready
		color: mainItem.backgroundColor
		radius: mainItem.radius
		opacity: mainItem.backgroundOpacity
	}
	Loader {
		id: backgroundLoader
		objectName: "notificationBackgroundLoader"
		asynchronous: true
		sourceComponent: Item {
			width: mainItem.overriddenWidth
			height: mainItem.overriddenHeight
			Rectangle {
				id: background
				anchors.fill: parent
				visible: backgroundLoader.status !== Loader.Ready
				color: mainItem.backgroundColor
				radius: mainItem.radius
				opacity: mainItem.backgroundOpacity
			}
			MultiEffect {
				anchors.fill: background
				source: background
				shadowEnabled: true
				shadowColor: DefaultStyle.grey_1000
				shadowOpacity: 0.1
				shadowBlur: 0.1
			}
		}
	}
}
