import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// The red disc counting what waits; hidden at zero, capped at "99+".
Control.Control {
	id: mainItem

	property int unread: 0
	property string badgeType: qsTr("unread")

	width: Utils.getSizeWithScreenRatio(14)
	height: Utils.getSizeWithScreenRatio(14)
	visible: unread > 0
	focus: true
	focusPolicy: Qt.TabFocus
	activeFocusOnTab: true
	Accessible.name: qsTr("unread_notification_accessible_name").arg(badgeType).arg(unread)

	component BadgeFrame: Item {
		anchors.fill: parent
		Rectangle {
			id: background
			anchors.fill: parent
			radius: width / 2
			color: DefaultStyle.danger_500_main
			border.color: DefaultStyle.main2_900
			border.width: mainItem.activeFocus ? Utils.getSizeWithScreenRatio(2) : 0
		}
		MultiEffect {
			anchors.fill: background
			source: background
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 1
			shadowOpacity: 0.15
			z: mainItem.z - 1
		}
	}

	background: BadgeFrame {}
	contentItem: Text {
		anchors.fill: parent
		verticalAlignment: Text.AlignVCenter
		horizontalAlignment: Text.AlignHCenter
		color: DefaultStyle.grey_0
		// Shrinks "99+" into the disc rather than cutting it.
		fontSizeMode: Text.Fit
		minimumPixelSize: Utils.getSizeWithScreenRatio(5)
		wrapMode: Text.NoWrap
		elide: Text.ElideNone
		font.pixelSize: Utils.getSizeWithScreenRatio(10)
		text: mainItem.unread > 99 ? "99+" : String(mainItem.unread)
		// The badge's own name says what the count is.
		Accessible.ignored: true
	}
}
