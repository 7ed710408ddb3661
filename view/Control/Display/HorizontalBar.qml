import QtQuick
import QtQuick.Layouts
import Vantrope

// A one-pixel separator line spanning its layout.
Rectangle {
	height: 1
	Layout.fillWidth: true
	color: DefaultStyle.main2_500_main
}
