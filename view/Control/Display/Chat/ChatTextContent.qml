import QtQuick
import Vantrope
import UtilsCpp

// One text of a message: the back end's rich text (its outside text escaped, links made from
// the plain text), selectable but not editable, drawn large when it is emoji only.
TextEdit {
	id: mainItem
	objectName: "chatTextContent"

	property ChatMessageContentGui contentGui: null
	property ChatGui chatGui: null
	property string searchedTextPart: ""
	readonly property bool isOnlyEmojis: contentGui !== null && UtilsCpp.isOnlyEmojis(contentGui.core.utf8Text)

	text: contentGui ? contentGui.core.richFormatText : ""
	textFormat: Text.RichText
	wrapMode: TextEdit.Wrap
	readOnly: true
	selectByMouse: true
	textMargin: 0
	clip: false
	color: DefaultStyle.main2_700
	font.pixelSize: contentGui && isOnlyEmojis ? Typography.emoji.pixelSize : Typography.p1.pixelSize
	font.weight: Typography.p1.weight
	// Whether it shows, whatever its ancestors: a frame's visibility read from this item's would stay
	// off once a hidden ancestor had turned it off.
	readonly property bool shown: contentGui !== null && contentGui.core.isText
	visible: shown
	height: shown ? contentHeight : 0
	// Qt 6.4 gives a text edit nothing screen readers can reach: the bubble's words are read as a
	// label, as the house text's are, and as they were written (a timeline makes many bubbles:
	// the rich text is not parsed a second time for it).
	Accessible.role: Accessible.StaticText
	Accessible.name: contentGui ? contentGui.core.utf8Text : ""

	// A search already under way when the view is made (or given another content) is shown too.
	function passSearch() {
		if (contentGui) contentGui.core.setSearchedTextPart(searchedTextPart)
	}
	onSearchedTextPartChanged: passSearch()
	onContentGuiChanged: if (searchedTextPart.length > 0) passSearch()
	Component.onCompleted: if (searchedTextPart.length > 0) passSearch()
	onVisibleChanged: if (!visible) UtilsCpp.restoreGlobalCursor()
	// Only an address with the scheme places a call: a host such as sip.example.org is a web link.
	onLinkActivated: link => {
		if (/^sips?:/i.test(link)) UtilsCpp.createCall(link)
		else if (link.startsWith("mention:")) UtilsCpp.openContactAtAddress(link.substring(8))
		else Qt.openUrlExternally(link)
	}
	onLinkHovered: link => {
		if (link.length > 0) UtilsCpp.setGlobalCursor(Qt.PointingHandCursor)
		else UtilsCpp.restoreGlobalCursor()
	}

	MouseArea {
		id: mouseArea
		anchors.fill: parent
		hoverEnabled: true
		propagateComposedEvents: true
		scrollGestureEnabled: false
		acceptedButtons: Qt.LeftButton
		cursorShape: mainItem.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
		onPressed: mouse => mouse.accepted = false
		onEntered: UtilsCpp.setGlobalCursor(Qt.IBeamCursor)
		onExited: UtilsCpp.restoreGlobalCursor()
	}
}
