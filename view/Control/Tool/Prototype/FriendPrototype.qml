pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope

// Creates a contact, lists the search results and edits, saves, reverts or
// removes each of them.
Window {
	id: mainItem

	width: 1000
	height: 800
	visible: true

	ColumnLayout {
		anchors.fill: parent
		RowLayout {
			FriendGui {
				id: contact
			}
			TextField {
				placeholderText: "Name"
				initialText: contact.core.givenName
				onTextChanged: contact.core.givenName = text
			}
			// The contact's address is the one that stands for it.
			TextField {
				placeholderText: "Address"
				initialText: contact.core.defaultFullAddress
				onTextChanged: contact.core.defaultFullAddress = text
			}
			Button {
				text: "Create"
				onClicked: contact.core.save()
			}
			Text {
				text: "IsSaved:" + contact.core.isSaved
			}
		}
		ListView {
			id: friends
			Layout.fillWidth: true
			Layout.fillHeight: true
			model: MagicSearchProxy {
				id: search
				filterText: ""
				onCountChanged: console.log(LogCategories.friend, "count changed", count)
			}
			delegate: RowLayout {
				id: row
				required property var modelData
				readonly property var contactCore: modelData.core
				width: friends.width
				height: 50
				Text {
					text: row.contactCore.presenceStatus
					color: row.contactCore.presenceColor
				}
				Button {
					text: "X"
					onClicked: row.contactCore.remove()
				}
				Text {
					text: row.contactCore.defaultFullAddress
				}
				TextField {
					initialText: row.contactCore.defaultFullAddress
					onTextChanged: {
						if (text !== row.contactCore.defaultFullAddress) {
							row.contactCore.defaultFullAddress = text
							resetText()
						}
					}
				}
				Text {
					text: "IsSaved:" + row.contactCore.isSaved
				}
				Button {
					text: "Revert"
					onClicked: row.contactCore.undo()
				}
				Button {
					text: "Save"
					onClicked: row.contactCore.save()
				}
			}
		}
		Button {
			text: "Get"
			Layout.rightMargin: 20
			onClicked: search.filterText = "*"
		}
	}
}
