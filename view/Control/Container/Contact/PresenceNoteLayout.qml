import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// The custom message a contact publishes with its presence, in a titled card
// its user sizes and shows.
Rectangle {
	id: mainItem

	property FriendGui friendGui: null

	color: DefaultStyle.surface
	radius: Utils.getSizeWithScreenRatio(20)
	border.color: DefaultStyle.main2_200
	border.width: Utils.getSizeWithScreenRatio(2)

	ColumnLayout {
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(16)
		anchors.verticalCenter: parent.verticalCenter
		spacing: Utils.getSizeWithScreenRatio(8)

		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(6)
			EffectImage {
				imageSource: AppIcons.presenceNote
				fillMode: Image.PreserveAspectFit
				colorizationColor: DefaultStyle.main2_600
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(17)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(17)
			}
			Text {
				font: Typography.p2
				color: DefaultStyle.main2_600
				//: "Custom message"
				text: qsTr("contact_presence_note_title")
			}
		}
		Text {
			objectName: "noteText"
			Layout.fillWidth: true
			font: Typography.p3
			color: DefaultStyle.main2_600
			wrapMode: Text.Wrap
			text: mainItem.friendGui && mainItem.friendGui.core ? mainItem.friendGui.core.presenceNote : ""
		}
	}
}
