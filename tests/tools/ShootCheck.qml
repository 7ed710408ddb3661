import QtQuick

Rectangle {
	implicitWidth: 120
	implicitHeight: 80
	color: "#0A67FF"
}
