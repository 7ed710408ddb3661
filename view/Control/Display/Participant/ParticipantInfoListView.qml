pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// The participants of a conversation, the local user among them; a click gives a row's user name.
ListView {
	id: mainItem

	property ChatGui chatGui: null
	property bool displayNameCapitalization: true
	property int delegateHoverRectangleRadius: 0

	signal participantClicked(string username)

	clip: true
	currentIndex: -1
	spacing: Utils.getSizeWithScreenRatio(5)
	height: contentHeight

	model: ParticipantInfoProxy {
		id: participantModel
		chat: mainItem.chatGui
	}

	delegate: Item {
		id: participantDelegate

		required property ParticipantGui modelData
		readonly property ParticipantCore participant: modelData ? modelData.core : null

		objectName: "participantInfoRow"
		height: Utils.getSizeWithScreenRatio(56)
		width: mainItem.width

		RowLayout {
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(18)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(18)
			spacing: Utils.getSizeWithScreenRatio(10)
			Avatar {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				_address: participantDelegate.participant ? participantDelegate.participant.sipAddress : ""
				shadowEnabled: false
			}
			Text {
				objectName: "participantName"
				Layout.fillWidth: true
				text: participantDelegate.participant ? participantDelegate.participant.displayName : ""
				maximumLineCount: 1
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				font.capitalization: mainItem.displayNameCapitalization ? Font.Capitalize : Font.MixedCase
			}
			Item {
				Layout.fillWidth: true
			}
		}
		MouseArea {
			id: rowArea
			objectName: "participantInfoArea"
			anchors.fill: parent
			hoverEnabled: true
			cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
			onClicked: mainItem.participantClicked(participantDelegate.participant
			                                       ? participantDelegate.participant.username : "")
			Rectangle {
				objectName: "hoverHighlight"
				anchors.fill: parent
				visible: rowArea.containsMouse
				color: DefaultStyle.main2_200
				opacity: 0.5
				radius: mainItem.delegateHoverRectangleRadius
			}
		}
	}
}
