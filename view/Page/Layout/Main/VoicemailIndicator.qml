import QtQuick
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Stand-in for the contact views' voicemail button: the voicemail icon and the
// number of waiting messages.
RoundButton {
	id: mainItem

	property bool showMwi: false
	property int voicemailCount: 0

	style: ButtonStyle.noBackground
	icon.source: AppIcons.voicemail
	icon.width: Utils.getSizeWithScreenRatio(24)
	icon.height: Utils.getSizeWithScreenRatio(24)
	Accessible.name: qsTr("Voicemail")

	UnreadNotification {
		objectName: "voicemailBadge"
		anchors.top: parent.top
		anchors.right: parent.right
		visible: mainItem.showMwi || mainItem.voicemailCount > 0
		unread: mainItem.voicemailCount
	}
}
