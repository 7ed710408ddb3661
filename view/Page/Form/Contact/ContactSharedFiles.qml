import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The media or the documents of the conversation with a contact.
MainRightPanel {
	id: mainItem

	property FriendGui contact: null
	property int filter: 0
	property string title: filter === ChatMessageFileProxy.FilterContentType.Medias
	                       //: "Shared medias"
	                       ? qsTr("contact_shared_medias_title")
	                       //: "Shared documents"
	                       : qsTr("contact_shared_documents_title")

	signal close()

	objectName: "contactSharedFiles"
	contentTopPadding: Utils.getSizeWithScreenRatio(24)

	headerContentItem: RowLayout {
		Text {
			objectName: "sharedFilesTitle"
			text: mainItem.title
			font.pixelSize: Utils.getSizeWithScreenRatio(20)
			font.weight: Typography.h4.weight
		}
		Item {
			Layout.fillWidth: true
		}
		Button {
			objectName: "closeSharedFilesButton"
			style: ButtonStyle.noBackground
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
			icon.source: AppIcons.closeX
			icon.width: Utils.getSizeWithScreenRatio(24)
			icon.height: Utils.getSizeWithScreenRatio(24)
			//: "Close %1"
			Accessible.name: qsTr("close_accessible_name").arg(mainItem.title)
			onClicked: mainItem.close()
		}
	}
	content: MessageSharedFilesInfos {
		id: files
		property var chatObj: mainItem.contact && mainItem.contact.core
		                      ? UtilsCpp.getChatForAddress(mainItem.contact.core.defaultAddress) : null
		showTitle: false
		chatGui: chatObj && chatObj.value ? chatObj.value : null
		filter: mainItem.filter
	}
}
