import QtQuick
import QtQuick.Window

// A transparent top-level window for desktop notifications, as large as its
// first child unless a user sizes it. Showing and hiding are the window's own.
Window {
	id: mainItem

	property bool requestActivate: false
	default property alias _content: content.data
	property bool _isOpen: false

	signal isOpened
	signal isClosed
	signal dataChanged

	function open() {
		_isOpen = true
		isOpened()
	}

	color: "transparent"
	objectName: "__internalWindow"
	opacity: 1.0
	transientParent: null
	width: _content.length > 0 && _content[0].width !== undefined ? _content[0].width : 0
	height: _content.length > 0 && _content[0].height !== undefined ? _content[0].height : 0

	Item {
		id: content
		property var $parent: mainItem
		anchors.fill: parent
		focus: false
		onChildrenChanged: mainItem.dataChanged()
	}
}
