pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import CustomControls 1.0
import "../../../Control/Tool/Helper/utils.js" as Utils

// Who reacted to a message and with what: a tab for all reactions and one per
// emoji. The user's own row takes the reaction back.
MessageInfosLayout {
	id: mainItem

	spacing: Utils.getSizeWithScreenRatio(25)
	//: "Reactions"
	title: qsTr("message_details_reactions_title")
	tabbarModel: chatMessageGui ? chatMessageGui.core.reactionsSingletonAsStrings : []
	listModel: EmojiProxy {
		// The reaction value type is registered at run time only.
		reactions: mainItem.chatMessageGui ? mainItem.chatMessageGui.core.reactions : [] // qmllint disable type
		filter: {
			const index = mainItem.tabbar.currentIndex
			if (index < 1 || !mainItem.chatMessageGui) return ""
			const entry = mainItem.chatMessageGui.core.reactionsSingleton[index - 1]
			return entry && entry.body ? entry.body : ""
		}
	}
	listView.delegate: Item {
		id: row
		required property var modelData
		required property int index
		readonly property var contactObj: modelData ? UtilsCpp.findFriendByAddress(modelData.address) : null
		readonly property var nameObj: modelData ? UtilsCpp.getDisplayName(modelData.address) : null
		readonly property var isMeObj: modelData ? UtilsCpp.isMe(modelData.address) : null
		readonly property bool isMe: !!isMeObj && isMeObj.value === true
		readonly property bool keyboardFocus: FocusHelper.keyboardFocus
		objectName: "reactionRow" + index
		width: mainItem.listView.width
		height: rowLayout.implicitHeight
		// One's own reaction is taken back from the keyboard too.
		activeFocusOnTab: isMe
		Accessible.role: isMe ? Accessible.Button : Accessible.ListItem
		Accessible.name: (nameObj && nameObj.value ? nameObj.value : "") + " " + (modelData ? modelData.body : "")
		Keys.onReturnPressed: if (isMe) mainItem.chatMessageGui.core.lRemoveReaction()
		Keys.onEnterPressed: if (isMe) mainItem.chatMessageGui.core.lRemoveReaction()
		Keys.onSpacePressed: if (isMe) mainItem.chatMessageGui.core.lRemoveReaction()
		// A screen reader's Press on one's own row, which Qt lists for the role and runs this for.
		function accessiblePressAction() {
			if (isMe)
				mainItem.chatMessageGui.core.lRemoveReaction()
		}

		Rectangle {
			anchors.fill: parent
			color: "transparent"
			radius: Utils.getSizeWithScreenRatio(8)
			border.color: DefaultStyle.main2_900
			border.width: Utils.getSizeWithScreenRatio(3)
			visible: row.keyboardFocus
		}

		MouseArea {
			objectName: "reactionRowArea"
			anchors.fill: parent
			hoverEnabled: true
			enabled: row.isMe
			cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
			onClicked: mainItem.chatMessageGui.core.lRemoveReaction()
		}
		RowLayout {
			id: rowLayout
			anchors.fill: parent
			spacing: Utils.getSizeWithScreenRatio(16)
			Avatar {
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				contact: row.contactObj && row.contactObj.value ? row.contactObj.value : null
				_address: row.modelData ? row.modelData.address : ""
			}
			ColumnLayout {
				Text {
					objectName: "reactionName"
					Layout.fillWidth: true
					text: row.nameObj && row.nameObj.value ? row.nameObj.value : ""
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				Text {
					objectName: "reactionDeleteHint"
					visible: row.isMe
					//: "Click to delete"
					text: qsTr("click_to_delete_reaction_info")
					color: DefaultStyle.main2_400
					font.pixelSize: Typography.p3.pixelSize
					font.weight: Typography.p3.weight
				}
			}
			Item {
				Layout.fillWidth: true
			}
			Text {
				objectName: "reactionEmoji"
				text: row.modelData ? UtilsCpp.encodeEmojiToQmlRichFormat(row.modelData.body) : ""
				// Escaped by the encoding: the sender's markup shows as text.
				textFormat: Text.RichText
				font.pixelSize: Typography.h3.pixelSize
				font.weight: Typography.p3.weight
			}
		}
	}
}
