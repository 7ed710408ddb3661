import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../../../Control/Tool/Helper/utils.js" as Utils
import "../../../../Style/buttonStyle.js" as ButtonStyle

// The conversation view's search row, under the header's first row: it hands the typed text to
// the timeline and asks it for the next or the previous match. Hidden, it ends the search.
GridLayout {
	id: searchBarLayout

	// The conversation view (untyped: naming its type would make the two files depend on each
	// other, which the engine refuses).
	required property var view
	required property ChatMessagesListView messages

	objectName: "searchBarLayout"
	visible: false
	rows: 1
	columns: view.call ? 1 : children.length
	columnSpacing: Utils.getSizeWithScreenRatio(50)

	function step(forward) {
		if (messages.filterText !== chatMessagesSearchBar.text)
			messages.filterText = chatMessagesSearchBar.text
		else
			messages.findIndexWithFilter(forward)
	}
	onVisibleChanged: {
		if (visible) {
			chatMessagesSearchBar.forceActiveFocus()
		} else {
			chatMessagesSearchBar.clearText()
			messages.filterText = ""
		}
	}
	Connections {
		target: searchBarLayout.view
		function onChatChanged() { searchBarLayout.visible = false }
	}
	Keys.onPressed: event => {
		event.accepted = false
		if (event.key === Qt.Key_Escape) {
			visible = false
			event.accepted = true
		} else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
			step(!(event.modifiers & Qt.ShiftModifier))
			event.accepted = true
		}
	}

	SearchBar {
		id: chatMessagesSearchBar
		objectName: "chatMessagesSearchBar"
		Layout.fillWidth: true
		Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
		delaySearch: false
		validateOnReturn: false
	}
	RowLayout {
		spacing: Utils.getSizeWithScreenRatio(10)
		RoundButton {
			objectName: "searchUpButton"
			style: ButtonStyle.noBackground
			icon.source: AppIcons.upArrow
			//: "Previous result"
			Accessible.name: qsTranslate("SelectedChatView", "chat_view_search_previous_accessible_name")
			onClicked: searchBarLayout.step(false)
		}
		RoundButton {
			objectName: "searchDownButton"
			style: ButtonStyle.noBackground
			icon.source: AppIcons.downArrow
			//: "Next result"
			Accessible.name: qsTranslate("SelectedChatView", "chat_view_search_next_accessible_name")
			onClicked: searchBarLayout.step(true)
		}
	}
	RoundButton {
		objectName: "searchCloseButton"
		Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
		visible: !searchBarLayout.view.call
		style: ButtonStyle.noBackground
		icon.source: AppIcons.closeX
		//: "Close the search"
		Accessible.name: qsTranslate("SelectedChatView", "chat_view_search_close_accessible_name")
		onClicked: {
			searchBarLayout.messages.filterText = ""
			searchBarLayout.visible = false
		}
	}
}
