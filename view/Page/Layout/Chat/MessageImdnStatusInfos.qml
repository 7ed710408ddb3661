pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// How far a message went for each participant: read, received, sent or failed,
// one tab per state, each participant with the time it got there.
MessageInfosLayout {
	id: mainItem

	spacing: Utils.getSizeWithScreenRatio(25)
	//: "Message status"
	title: qsTr("message_details_status_title")
	tabbarModel: chatMessageGui ? chatMessageGui.core.imdnStatusListAsString : []
	listModel: ImdnStatusProxy {
		// The status value type is registered at run time only.
		imdnStatusList: mainItem.chatMessageGui ? mainItem.chatMessageGui.core.imdnStatusList : [] // qmllint disable type
		filter: {
			const entry = mainItem.chatMessageGui
			            ? mainItem.chatMessageGui.core.imdnStatusAsSingletons[mainItem.tabbar.currentIndex] : undefined
			return entry && entry.state ? entry.state : VantropeEnums.ChatMessageState.StateIdle
		}
	}
	listView.delegate: Item {
		id: row
		required property var modelData
		required property int index
		readonly property var contactObj: modelData ? UtilsCpp.findFriendByAddress(modelData.address) : null
		readonly property FriendGui contact: contactObj && contactObj.value ? contactObj.value : null
		readonly property var nameObj: modelData ? UtilsCpp.getDisplayName(modelData.address) : null
		readonly property string updateTime: !modelData ? ""
		                                     : UtilsCpp.isCurrentDay(modelData.lastUpdatedTime)
		                                       ? UtilsCpp.toTimeString(modelData.lastUpdatedTime, "hh:mm")
		                                       : UtilsCpp.formatDate(modelData.lastUpdatedTime, true)
		objectName: "imdnRow" + index
		width: mainItem.listView.width
		height: rowLayout.implicitHeight

		RowLayout {
			id: rowLayout
			anchors.fill: parent
			spacing: Utils.getSizeWithScreenRatio(16)
			Avatar {
				Layout.alignment: Qt.AlignHCenter
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				contact: row.contact
				_address: row.modelData ? row.modelData.address : ""
			}
			ColumnLayout {
				spacing: 0
				Text {
					objectName: "imdnName"
					Layout.fillWidth: true
					text: row.nameObj && row.nameObj.value ? row.nameObj.value : ""
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				Text {
					objectName: "imdnPresence"
					visible: !!row.contact
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignLeft
					text: row.contact ? row.contact.core.presenceStatus : ""
					color: row.contact ? row.contact.core.presenceColor : "transparent"
					font.pixelSize: Typography.p3.pixelSize
					font.weight: Typography.p3.weight
				}
			}
			Item {
				Layout.fillWidth: true
			}
			Text {
				objectName: "imdnTime"
				text: row.updateTime
				font.pixelSize: Typography.p3.pixelSize
				font.weight: Typography.p3.weight
			}
		}
	}
}
