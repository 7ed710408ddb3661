import QtQuick as Quick

// The default scrolling area: clipped, vertical, as wide as its parent, its
// range the extent of its content.
Quick.Flickable {
	// The far edge of the children, read from them: binding to the content
	// item's childrenRect loops in this Qt, which counts the content item's own size.
	function contentExtent(horizontal) {
		let size = 0
		const children = contentItem.children
		for (let i = 0; i < children.length; ++i) {
			const child = children[i]
			size = Math.max(size, horizontal ? child.x + child.width : child.y + child.height)
		}
		return size
	}

	width: parent ? parent.width : 0
	contentWidth: contentExtent(true)
	contentHeight: contentExtent(false)
	clip: true
	flickableDirection: Quick.Flickable.VerticalFlick
}
