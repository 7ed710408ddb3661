import QtQuick as Quick

// The default scrolling area: clipped, vertical, as wide as its parent, its
// range the extent of its content.
Quick.Flickable {
	width: parent ? parent.width : 0
	contentWidth: contentItem.childrenRect.width
	contentHeight: contentItem.childrenRect.height
	clip: true
	flickableDirection: Quick.Flickable.VerticalFlick
}
