import QtQuick
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The voicemail button with what waits in its corner: the count, or a bell
// when the server says messages wait without counting them.
Rectangle {
	id: mainItem

	property int voicemailCount: 0
	property bool showMwi: false
	property real scaleFactor: 1.0

	signal clicked

	function scaled(size) {
		return Utils.getSizeWithScreenRatio(size * scaleFactor)
	}

	color: "transparent"
	width: scaled(42)
	height: scaled(36)

	IconButton {
		objectName: "voicemailButton"
		anchors.bottom: parent.bottom
		anchors.left: parent.left
		style: ButtonStyle.noBackground
		icon.source: AppIcons.voicemail
		width: mainItem.scaled(33)
		height: width
		icon.width: width
		icon.height: width
		//: "Voicemail"
		Accessible.name: qsTr("voicemail_accessible_name")
		onClicked: mainItem.clicked()
	}
	Text {
		objectName: "voicemailCount"
		anchors.top: parent.top
		anchors.right: parent.right
		width: mainItem.scaled(14)
		height: width
		horizontalAlignment: Text.AlignHCenter
		font.weight: Typography.p2.weight
		font.pixelSize: Math.round(Typography.p2.pixelSize * mainItem.scaleFactor)
		color: DefaultStyle.danger_500_main
		maximumLineCount: 1
		// "99+" is wider than its box: it overflows, centred, rather than being cut away.
		wrapMode: Text.NoWrap
		elide: Text.ElideNone
		text: mainItem.voicemailCount >= 100 ? "99+" : String(mainItem.voicemailCount)
		visible: mainItem.showMwi && mainItem.voicemailCount > 0
	}
	Rectangle {
		objectName: "bellDisc"
		anchors.top: parent.top
		anchors.right: parent.right
		color: DefaultStyle.danger_500_main
		width: mainItem.scaled(14)
		height: width
		radius: width / 2
		visible: mainItem.showMwi && mainItem.voicemailCount === 0
		EffectImage {
			anchors.fill: parent
			anchors.margins: mainItem.scaled(1.5)
			imageSource: AppIcons.bell
			colorizationColor: DefaultStyle.grey_0
		}
	}
}
