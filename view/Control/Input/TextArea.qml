import QtQuick
import Vantrope
import UtilsCpp
import "../Tool/Helper/utils.js" as Utils

// The multi-line editor: even margins, a placeholder, hover tracking, a layer
// for a background of the user's own, and an optional rich-text view of the
// text in which web and SIP addresses are links.
TextEdit {
	id: mainItem

	property string placeholderText
	property real placeholderPixelSize: Typography.p1.pixelSize
	property real placeholderWeight: Typography.p1.weight
	property color placeholderTextColor: color
	property alias background: background.data
	property bool hoverEnabled: true
	property bool hovered: hoverEnabled && mouseArea.containsMouse
	property bool displayAsRichText: false
	property var encodeTextObj: UtilsCpp.encodeTextToQmlRichFormat(text)
	property string richFormatText: encodeTextObj && encodeTextObj.value ? encodeTextObj.value : ""
	property color textAreaColor

	topPadding: Utils.getSizeWithScreenRatio(5)
	bottomPadding: Utils.getSizeWithScreenRatio(5)
	leftPadding: Utils.getSizeWithScreenRatio(5)
	rightPadding: Utils.getSizeWithScreenRatio(5)
	activeFocusOnTab: true
	KeyNavigation.priority: KeyNavigation.BeforeItem
	Component.onCompleted: {
		textAreaColor = color
		if (displayAsRichText)
			color = "transparent"
	}

	MouseArea {
		id: mouseArea
		anchors.fill: parent
		enabled: mainItem.hoverEnabled
		hoverEnabled: mainItem.hoverEnabled
		acceptedButtons: Qt.NoButton
		cursorShape: mainItem.hovered ? Qt.IBeamCursor : Qt.ArrowCursor
	}
	Item {
		id: background
		anchors.fill: parent
		z: -1
	}
	Text {
		x: mainItem.leftPadding
		anchors.verticalCenter: parent.verticalCenter
		text: mainItem.placeholderText
		color: mainItem.placeholderTextColor
		font.pixelSize: Math.trunc(mainItem.placeholderPixelSize)
		font.weight: Math.trunc(mainItem.placeholderWeight)
		wrapMode: Text.NoWrap
		visible: mainItem.text.length === 0 && !mainItem.activeFocus
	}
	Text {
		id: formattedText
		anchors.fill: parent
		visible: mainItem.displayAsRichText && mainItem.richFormatText.length > 0
		text: mainItem.richFormatText
		textFormat: Text.RichText
		wrapMode: mainItem.wrapMode
		elide: Text.ElideRight
		font: mainItem.font
		color: mainItem.textAreaColor
		activeFocusOnTab: false
		onHoveredLinkChanged: mainItem.hovered = mainItem.displayAsRichText && hoveredLink.length > 0
		onLinkActivated: link => {
			if (link.startsWith("sip"))
				UtilsCpp.createCall(link)
			else
				Qt.openUrlExternally(link)
		}
	}
}
