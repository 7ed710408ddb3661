// Not Bound: Qt 6.4 cannot make a ListView header declared in a Bound file.
import QtQuick
import QtQuick.Layouts
import Vantrope
import SettingsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// One titled, collapsible section of contact search results, as tall as its
// rows: the all-contacts list stacks three in its own scrolling area.
ListView {
	id: mainItem

	property string title
	property bool showInitials: true
	property bool showDefaultAddress: true
	property bool showDisplayName: true
	property bool showActions: false
	property bool showContactMenu: true
	property string searchText
	property string highlightText: searchText
	property bool displayNameCapitalization: true
	property bool selectionEnabled: true
	property bool multiSelectionEnabled: false
	property var selectedContacts: []
	property FriendGui highlightedContact: null
	// A ConferenceInfoGui: the meeting views register that type.
	property var confInfoGui: null
	property real sectionsPixelSize: Typography.h4.pixelSize
	property real sectionsWeight: Typography.h4.weight
	property real itemsRightMargin: Utils.getSizeWithScreenRatio(39)
	property bool expanded: true
	property real headerHeight: headerItem ? headerItem.height : 0
	property int lastMouseContainsIndex: -1
	property bool _moveToIndex: false

	signal contactDeletionRequested(FriendGui contact)
	signal contactSelected(FriendGui contact)
	signal addContactToSelection(var address)
	signal removeContactFromSelection(var indexInSelection)
	signal updatePosition()

	function selectIndex(index, focusReason = Qt.OtherFocusReason) {
		if (expanded && index >= 0) {
			currentIndex = index
			// A row outside the scrolling area is not made, but the current one always is.
			const item = itemAtIndex(index) ?? (currentIndex === index ? currentItem : null)
			if (item) {
				highlightedContact = item.searchResultItem
				// A disabled list (the editor is open) must not take the focus from the form.
				if (enabled)
					item.forceActiveFocus(focusReason)
				updatePosition()
				_moveToIndex = false
			} else {
				_moveToIndex = visible
			}
		} else {
			currentIndex = -1
			highlightedContact = null
			if (headerItem && enabled)
				headerItem.forceActiveFocus(focusReason)
			_moveToIndex = false
		}
	}

	clip: true
	highlightFollowsCurrentItem: false
	cacheBuffer: 400
	// Rows scrolled out serve the rows scrolled in.
	reuseItems: true
	implicitHeight: contentHeight
	spacing: expanded ? Utils.getSizeWithScreenRatio(4) : 0
	keyNavigationEnabled: false
	Accessible.role: Accessible.List
	Accessible.name: title

	onYChanged: updatePosition()
	onContactSelected: updatePosition()
	onExpandedChanged: if (!expanded) updatePosition()
	onVisibleChanged: if (visible && !expanded) expanded = true

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Up && !(headerItem && headerItem.activeFocus)) {
			if (currentIndex >= 0) {
				selectIndex(currentIndex - 1, Qt.BacktabFocusReason)
				event.accepted = true
			}
		} else if (event.key === Qt.Key_Down && expanded) {
			if (currentIndex < count - 1) {
				selectIndex(currentIndex + 1, Qt.TabFocusReason)
				event.accepted = true
			}
		}
	}

	Component.onCompleted: {
		if (confInfoGui) {
			const chosen = selectedContacts.slice()
			for (let i = 0; i < confInfoGui.core.participants.length; ++i)
				chosen.push(confInfoGui.core.getParticipantAddressAt(i))
			selectedContacts = chosen
		}
	}

	Timer {
		id: delaySelection
		interval: 100
		running: mainItem._moveToIndex
		onTriggered: {
			mainItem._moveToIndex = false
			if (mainItem.count > mainItem.currentIndex)
				mainItem.selectIndex(mainItem.currentIndex)
			else
				mainItem._moveToIndex = true
		}
	}

	Connections {
		target: SettingsCpp
		function onLdapConfigChanged() {
			if (SettingsCpp.syncLdapContacts)
				magicSearchProxy.forceUpdate() // qmllint disable unqualified
		}
		function onCardDAVAddressBookSynchronized() {
			console.info("card dav synchro update")
			magicSearchProxy.forceUpdate() // qmllint disable unqualified
		}
	}

	header: FocusScope {
		id: headerScope
		width: mainItem.width
		height: headerColumn.implicitHeight
		ColumnLayout {
			id: headerColumn
			width: parent.width
			spacing: 0
			Item {
				Layout.fillWidth: true
				Layout.preferredHeight: mainItem.count > 0 ? headerTitleLayout.implicitHeight : 0
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(4)
				RowLayout {
					id: headerTitleLayout
					anchors.fill: parent
					spacing: 0
					visible: mainItem.count > 0
					Text {
						objectName: "sectionTitle"
						text: mainItem.title
						font.pixelSize: mainItem.sectionsPixelSize
						font.weight: mainItem.sectionsWeight
					}
					Item {
						Layout.fillWidth: true
					}
					RoundButton {
						id: headerExpandButton
						objectName: "headerExpandButton"
						Layout.rightMargin: mainItem.itemsRightMargin
						style: ButtonStyle.noBackground
						icon.source: mainItem.expanded ? AppIcons.upArrow : AppIcons.downArrow
						focus: true
						color: activeFocus ? DefaultStyle.main2_200 : "transparent"
						Accessible.name: mainItem.expanded
						                 //: "Shrink %1"
						                 ? qsTr("shrink_accessible_name").arg(mainItem.title)
						                 //: "Expand %1"
						                 : qsTr("expand_accessible_name").arg(mainItem.title)
						onClicked: mainItem.expanded = !mainItem.expanded
					}
				}
			}
		}
	}

	delegate: ContactListItem {
		id: contactItem
		required property bool isStored
		required property int index
		// The row's contact ("$modelData" under its identifier name) and the initial of the row above,
		// both of which follow a row given another contact in place, its item kept.
		required property var modelData
		required previousInitial
		readonly property FriendGui rowContact: modelData
		width: mainItem.width
		focus: true
		visible: mainItem.expanded
		searchResultItem: rowContact
		showInitials: mainItem.showInitials && isStored
		showContactMenu: mainItem.showContactMenu && !!rowContact && !!rowContact.core && rowContact.core.isStored
		showDefaultAddress: mainItem.showDefaultAddress
		showDisplayName: mainItem.showDisplayName
		showActions: mainItem.showActions
		highlightText: mainItem.highlightText
		displayNameCapitalization: mainItem.displayNameCapitalization
		selectionEnabled: mainItem.selectionEnabled
		multiSelectionEnabled: mainItem.multiSelectionEnabled
		selectedContacts: mainItem.selectedContacts
		itemsRightMargin: mainItem.itemsRightMargin
		isSelected: mainItem.highlightedContact !== null && rowContact !== null
		            && mainItem.highlightedContact.core === rowContact.core
		isLastHovered: mainItem.lastMouseContainsIndex === index

		// A row made for another contact earlier asks for no menu.
		ListView.onReused: {
			contactItem.menuWanted = false
			contactItem.menuHovered = false
		}
		onRowContactChanged: {
			contactItem.menuWanted = false
			contactItem.menuHovered = false
		}
		onIsSelectedChanged: if (isSelected) mainItem.currentIndex = index
		onContactDeletionRequested: contact => mainItem.contactDeletionRequested(contact)
		onClicked: mouse => {
			if (mouse && mouse.button === Qt.RightButton)
				return
			forceActiveFocus()
			mainItem.highlightedContact = rowContact
			if (mainItem.multiSelectionEnabled) {
				const at = mainItem.selectedContacts.indexOf(rowContact.core.defaultAddress)
				if (at === -1)
					mainItem.addContactToSelection(rowContact.core.defaultAddress)
				else
					mainItem.removeContactFromSelection(at)
			}
			mainItem.contactSelected(rowContact)
		}
		onContainsMouseChanged: containsMouse => {
			if (containsMouse)
				mainItem.lastMouseContainsIndex = index
			else if (mainItem.lastMouseContainsIndex === index)
				mainItem.lastMouseContainsIndex = -1
		}
	}
}
