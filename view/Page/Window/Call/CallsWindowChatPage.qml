import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope

// The conversation page of the calls window's side panel: the call's conversation, whose own
// header goes into the panel's header in place of a title, and grows it with itself.
Control.Control {
	id: mainItem

	property var window
	property var panel
	readonly property alias chatView: chatView
	readonly property Item _headerContent: chatView.callHeaderContent ?? null

	objectName: "chatPanel"
	width: panel ? panel.contentLoader.width : 0
	implicitHeight: chatView.height

	function _followHeader() {
		if (panel && _headerContent)
			panel.headerStack.height = _headerContent.height
	}

	Component.onCompleted: {
		if (panel && _headerContent) {
			panel.customHeaderButtons = [_headerContent]
			_followHeader()
		}
		chatView.forceActiveFocus()
	}
	// The next page's header takes its own height again.
	Component.onDestruction: {
		if (panel)
			panel.headerStack.height = Qt.binding(() => panel.headerStack.implicitHeight)
	}

	Connections {
		target: mainItem._headerContent
		function onHeightChanged() {
			mainItem._followHeader()
		}
	}

	SelectedChatView {
		id: chatView
		objectName: "chatView"
		width: mainItem.width
		height: mainItem.panel ? mainItem.panel.contentItemHeight : 0
		call: mainItem.window ? mainItem.window.call : null
		chat: mainItem.window ? mainItem.window.chat : null
		Keys.onEscapePressed: event => mainItem.panel.hideOnEscape(event)
	}
}
