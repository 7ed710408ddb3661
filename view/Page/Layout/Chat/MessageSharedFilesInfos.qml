pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils

// The files shared in a conversation: its media as square tiles, four to a row,
// or its documents one to a row. The grid turns busy until the files are gathered.
MessageInfosLayout {
	id: mainItem

	property ChatGui chatGui: null
	property int filter: 0
	property bool showAsSquare: false

	spacing: Utils.getSizeWithScreenRatio(25)
	tabbar.visible: false

	GridView {
		id: gridView
		objectName: "sharedFilesGrid"
		property bool loading: true
		readonly property bool documents: mainItem.filter === ChatMessageFileProxy.FilterContentType.Documents
		Layout.fillWidth: true
		Layout.fillHeight: true
		Layout.preferredHeight: contentHeight
		clip: true
		cellWidth: documents ? width : Math.round(width / 4)
		cellHeight: documents ? Utils.getSizeWithScreenRatio(69) : Math.round(width / 4)
		model: ChatMessageFileProxy {
			chat: mainItem.chatGui
			filterType: mainItem.filter
			onModelAboutToBeReset: gridView.loading = true
			onModelReset: gridView.loading = false
		}
		delegate: FileView {
			required property var modelData
			contentGui: modelData
			showAsSquare: mainItem.showAsSquare
			width: gridView.cellWidth - Utils.getSizeWithScreenRatio(2)
			height: gridView.cellHeight - Utils.getSizeWithScreenRatio(2)
		}
		BusyIndicator {
			objectName: "sharedFilesBusy"
			// On the grid itself, not its content, which is empty while there is nothing to show.
			parent: gridView
			anchors.centerIn: parent
			visible: gridView.loading
		}
		Text {
			objectName: "sharedFilesEmpty"
			parent: gridView
			anchors.centerIn: parent
			visible: !gridView.loading && gridView.count === 0
			text: mainItem.filter === ChatMessageFileProxy.FilterContentType.Medias
			      //: "No media"
			      ? qsTr("no_shared_medias")
			      //: "No document"
			      : qsTr("no_shared_documents")
			font: Typography.p2l
		}
	}
	Item {
		Layout.fillHeight: true
	}
}
