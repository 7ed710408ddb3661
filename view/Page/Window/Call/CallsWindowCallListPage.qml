import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils

// The call-list page of the calls window's side panel: every current call, and a menu in the
// panel's header that merges them into one conference.
ColumnLayout {
	id: mainItem

	property var window
	property var panel
	property var callsModel
	// The merge button of the panel's header, made with the page and gone with it.
	property Item _mergeButton: null

	objectName: "callListPanel"
	width: panel ? panel.contentLoader.width : 0
	spacing: 0
	Keys.onEscapePressed: event => panel.hideOnEscape(event)

	Component.onCompleted: {
		if (!panel)
			return
		_mergeButton = mergeButtonComponent.createObject(panel)
		panel.customHeaderButtons = [_mergeButton]
	}
	Component.onDestruction: if (_mergeButton) _mergeButton.destroy()

	Component {
		id: mergeButtonComponent
		PopupButton {
			id: mergeButton
			objectName: "mergeCallsButton"
			//: "Call list options"
			popUpTitle: qsTr("call_list_options_accessible_name")
			visible: !!mainItem.callsModel && mainItem.callsModel.count >= 2 && !mainItem.callsModel.haveNonAdminMeeting
			popup.contentItem: IconLabelButton {
				objectName: "mergeCallsEntry"
				icon.source: AppIcons.arrowsMerge
				icon.width: Utils.getSizeWithScreenRatio(32)
				icon.height: Utils.getSizeWithScreenRatio(32)
				textSize: Utils.getSizeWithScreenRatio(14)
				//: "Merge all calls"
				text: qsTr("Merger tous les appels")
				onClicked: {
					mainItem.callsModel.lMergeAll()
					mergeButton.popup.close()
				}
			}
		}
	}

	RoundedPane {
		id: pane
		Layout.fillWidth: true
		Layout.maximumHeight: mainItem.panel ? mainItem.panel.height : 0
		Layout.topMargin: Utils.getSizeWithScreenRatio(15)
		Layout.bottomMargin: Utils.getSizeWithScreenRatio(16)
		Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(16)
		leftPadding: Utils.getSizeWithScreenRatio(16)
		rightPadding: Utils.getSizeWithScreenRatio(6)
		topPadding: Utils.getSizeWithScreenRatio(15)
		bottomPadding: Utils.getSizeWithScreenRatio(16)
		visible: (pane.contentItem as CallListView).contentHeight > 0
		contentItem: CallListView {
			objectName: "callListView"
		}
	}
	Item {
		Layout.fillHeight: true
	}
}
