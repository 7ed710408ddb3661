import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The meetings page's list panel: title and new-meeting button, scroll-to-today and search,
// the empty-list text and the meeting list, whose selection becomes the page's.
FocusScope {
	id: mainItem
	objectName: "listLayout"

	required property var page
	property alias newConfButton: newConfButton
	property alias conferenceList: conferenceList
	property alias searchBar: searchBar
	readonly property bool _hasRows: conferenceList.count > 0
	readonly property bool _searching: searchBar.text.length > 0

	enabled: !(page.rightPanelStackView.currentItem && page.rightPanelStackView.currentItem.objectName === "editConf")

	Control.StackView.onActivated: page.selectedConference = conferenceList.selectedConference
	Control.StackView.onDeactivated: page.selectedConference = null

	Binding {
		target: mainItem.page
		property: "listHasNoItem"
		value: conferenceList.listIsEmpty
	}
	Binding {
		target: mainItem.page
		property: "showDefaultItem"
		when: mainItem._searching || conferenceList.loading
		value: false
		restoreMode: Binding.RestoreBindingOrValue
	}

	ColumnLayout {
		anchors.fill: parent
		spacing: 0

		RowLayout {
			Layout.fillWidth: true
			Layout.rightMargin: Utils.getSizeWithScreenRatio(39)
			spacing: Utils.getSizeWithScreenRatio(16)
			Text {
				Layout.fillWidth: true
				//: "Meetings"
				text: qsTr("meetings_list_title")
				maximumLineCount: 1
				color: DefaultStyle.main2_700
				font.pixelSize: Typography.h2.pixelSize
				font.weight: Typography.h2.weight
			}
			Button {
				id: newConfButton
				objectName: "newConfButton"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.plusCircle
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(28)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(28)
				icon.width: Utils.getSizeWithScreenRatio(28)
				icon.height: Utils.getSizeWithScreenRatio(28)
				padding: 0
				focus: true
				//: "New meeting"
				Accessible.name: qsTr("new_meeting_acccessibility_label")
				KeyNavigation.down: scrollToCurrentDateButton
				onClicked: mainItem.page.editConference()
			}
		}

		RowLayout {
			Layout.fillWidth: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(18)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(38)
			spacing: Utils.getSizeWithScreenRatio(11)
			visible: mainItem._hasRows || mainItem._searching
			KeyNavigation.up: newConfButton
			KeyNavigation.down: searchBar
			Button {
				id: scrollToCurrentDateButton
				objectName: "scrollToCurrentDateButton"
				readonly property bool shown: mainItem._hasRows || mainItem._searching
				Layout.preferredWidth: shown ? Utils.getSizeWithScreenRatio(32) : 0
				Layout.preferredHeight: shown ? Utils.getSizeWithScreenRatio(32) : 0
				style: ButtonStyle.noBackground
				icon.source: AppIcons.calendar
				padding: 0
				visible: shown
				//: "Go to today"
				Accessible.name: qsTr("meetings_list_today_accessible_name")
				KeyNavigation.up: newConfButton
				KeyNavigation.down: searchBar
				onClicked: conferenceList.scrollToCurrentDate()
			}
			SearchBar {
				id: searchBar
				objectName: "meetingSearchBar"
				Layout.fillWidth: true
				visible: scrollToCurrentDateButton.shown
				//: "Find meeting"
				placeholderText: qsTr("meetings_search_hint")
				KeyNavigation.up: scrollToCurrentDateButton
				KeyNavigation.down: conferenceList
			}
		}

		Text {
			objectName: "meetingEmptyText"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(137)
			horizontalAlignment: Text.AlignHCenter
			visible: !mainItem._hasRows && !conferenceList.loading
			text: mainItem._searching
			      //: "No result…"
			      ? qsTr("list_filter_no_result_found")
			      //: "No meeting"
			      : qsTr("meetings_empty_list")
			font.pixelSize: Typography.h4.pixelSize
			font.weight: Typography.h4.weight
		}

		MeetingListView {
			id: conferenceList
			objectName: "conferenceList"
			// Without a search, a lone row is today's placeholder when no meeting is dated today.
			readonly property bool listIsEmpty: count === 0 || (count === 1 && !haveCurrentDate)
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(14)
			visible: mainItem._hasRows || conferenceList.loading
			focus: true
			searchBarText: searchBar.text
			onSelectedConferenceChanged: mainItem.page.selectedConference = selectedConference
			onMeetingDeletionRequested: (confInfo, canCancel) => {
				const dialog = mainItem.page.cancelAndDeleteConfDialog
				dialog.confInfoToDelete = confInfo
				dialog.cancel = canCancel
				dialog.open()
			}
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Escape) {
					searchBar.forceActiveFocus()
					event.accepted = true
				} else if (event.key === Qt.Key_Right) {
					const panel = mainItem.page.rightPanelStackView.currentItem
					if (panel) {
						panel.forceActiveFocus()
						event.accepted = true
					}
				}
			}
		}
	}
}
