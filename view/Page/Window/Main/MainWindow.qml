import QtQuick
import QtQuick.Window

Window {
	id: mainWindow
	width: 1024
	height: 720
	visible: true
	title: Qt.application.displayName
}
