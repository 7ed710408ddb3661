import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import SettingsCpp
import "../../Tool/Helper/utils.js" as Utils

// The searchable contact list: favourites, contacts and suggestions of one
// search, in one scrolling area, with one highlighted contact across them.
Flickable {
	id: mainItem

	property string searchBarText
	property string searchText
	property bool searchOnEmpty: true
	property bool pauseSearch: false
	property bool loading: false
	property var sourceFlags: VantropeEnums.MagicSearchSource.All
	property bool showFavorites: true
	property bool hideSuggestions: false
	property bool showMe: true
	property bool showInitials: true
	property bool showActions: false
	property bool showContactMenu: true
	property string highlightText: searchText
	property bool selectionEnabled: true
	property bool multiSelectionEnabled: false
	property var selectedContacts: []
	property FriendGui highlightedContact: null
	// A ConferenceInfoGui: the meeting views register that type.
	property var confInfoGui: null
	readonly property int count: favoritesList.count + contactsList.count + suggestionsList.count
	readonly property bool haveContacts: count > 0
	property real sectionsPixelSize: Typography.h4.pixelSize
	property real sectionsWeight: Typography.h4.weight
	property real sectionsSpacing: Utils.getSizeWithScreenRatio(18)
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property real itemsRightMargin: Utils.getSizeWithScreenRatio(39)
	property MagicSearchProxy mainModel: magicSearchProxy

	// The sections show the results of the text typed now: no pause or search is still running.
	readonly property bool upToDate: !loading && (pauseSearch || (!delayContactResearchTimer.running
	                                                              && (searchBarText.length === 0
	                                                                  || searchText === searchBarText)))
	readonly property bool _realSearch: searchText.length > 0 && searchText !== "*"
	// The rows take a new text at the next turn of the event loop: they are laid out again while the
	// search runs, not before it is asked. Queued as the text changes, so before any answer to it.
	property string _rowsHighlightText
	readonly property int _pageSize: Math.max(20, Math.round(2 * height / Utils.getSizeWithScreenRatio(63)))

	signal contactSelected(FriendGui contact)
	signal contactDeletionRequested(FriendGui contact)
	signal contactAddedToSelection(string address)
	signal contactRemovedFromSelection(string address)

	function selectContact(address) {
		const index = contactsProxy.loadUntil(address)
		if (index !== -1)
			contactsList.selectIndex(index)
		return index
	}
	function addContactToSelection(address) {
		if (!multiSelectionEnabled || selectedContacts.indexOf(address) !== -1)
			return
		selectedContacts = selectedContacts.concat([address])
		contactAddedToSelection(address)
	}
	function removeContactFromSelection(indexInSelection) {
		if (indexInSelection < 0 || indexInSelection >= selectedContacts.length)
			return
		const chosen = selectedContacts.slice()
		const removed = chosen.splice(indexInSelection, 1)[0]
		selectedContacts = chosen
		contactRemovedFromSelection(removed)
	}
	function removeSelectedContactByAddress(address) {
		const at = selectedContacts.indexOf(address)
		if (at !== -1)
			removeContactFromSelection(at)
	}
	function getFirstContact() {
		const sections = [showFavorites ? favoritesList : null, contactsList, hideSuggestions ? null : suggestionsList]
		for (const section of sections)
			if (section && section.count > 0 && section.model.getAt)
				return section.model.getAt(0) ?? null
		return null
	}
	function resetSelections() {
		highlightedContact = null
		favoritesList.currentIndex = -1
		contactsList.currentIndex = -1
		suggestionsList.currentIndex = -1
	}
	// Ends the pause after typing at once.
	function searchNow() {
		if (!delayContactResearchTimer.running)
			return
		delayContactResearchTimer.stop()
		updateSearchText()
	}
	function updateSearchText() {
		if (!pauseSearch && (searchOnEmpty || searchBarText.length > 0))
			searchText = searchBarText.length === 0 ? "*" : searchBarText
	}
	// Cyclic: Down goes favourites, contacts, suggestions; Up the other way.
	function findNextList(item, count, direction) {
		if (count === 3)
			return null
		const order = [favoritesList, contactsList, suggestionsList]
		const next = order[(order.indexOf(item) + direction + 3) % 3]
		if (next.model.count > 0)
			return next
		return findNextList(next, count + 1, direction)
	}
	function _showHighlightText() {
		_rowsHighlightText = highlightText
	}
	function updatePosition(list) {
		Utils.updatePosition(mainItem, list)
	}

	contentHeight: contentsLayout.height
	rightMargin: itemsRightMargin
	flickableDirection: Flickable.VerticalFlick
	Behavior on contentY {
		NumberAnimation {
			duration: 500
			easing.type: Easing.OutExpo
		}
	}

	onSearchBarTextChanged: delayContactResearchTimer.restart()
	onPauseSearchChanged: delayContactResearchTimer.restart()
	onSearchTextChanged: loading = true
	// Qt 6.4 describes Qt's method callLater to qmllint as a property ("type").
	onHighlightTextChanged: Qt.callLater(_showHighlightText) // qmllint disable type
	onHighlightedContactChanged: {
		favoritesList.highlightedContact = highlightedContact
		contactsList.highlightedContact = highlightedContact
		suggestionsList.highlightedContact = highlightedContact
	}
	onAtYEndChanged: {
		if (!atYEnd)
			return
		if (favoritesProxy.haveMore && favoritesList.expanded && showFavorites)
			favoritesProxy.displayMore()
		else if (contactsProxy.haveMore && contactsList.expanded)
			contactsProxy.displayMore()
		else
			suggestionsProxy.displayMore()
	}
	Component.onCompleted: {
		_rowsHighlightText = highlightText
		if (confInfoGui) {
			const chosen = selectedContacts.slice()
			for (let i = 0; i < confInfoGui.core.participants.length; ++i)
				chosen.push(confInfoGui.core.getParticipantAddressAt(i))
			selectedContacts = chosen
		}
	}

	Keys.onPressed: event => {
		if (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
			return
		const source = suggestionsList.activeFocus ? suggestionsList
		             : contactsList.activeFocus ? contactsList
		             : favoritesList.activeFocus ? favoritesList
		             : suggestionsList
		const direction = event.key === Qt.Key_Down ? 1 : -1
		const next = findNextList(source, 0, direction)
		if (!next)
			return
		if (direction > 0)
			next.selectIndex(-1, Qt.BacktabFocusReason)
		else
			next.selectIndex(next.count - 1, Qt.TabFocusReason)
		event.accepted = true
	}

	Timer {
		id: delayContactResearchTimer
		interval: 300
		onTriggered: mainItem.updateSearchText()
	}

	Connections {
		target: SettingsCpp
		function onLdapConfigChanged() {
			if (SettingsCpp.syncLdapContacts)
				magicSearchProxy.forceUpdate()
		}
	}

	MagicSearchProxy {
		id: magicSearchProxy
		searchText: mainItem.searchText
		aggregationFlag: VantropeEnums.MagicSearchAggregation.Friend
		sourceFlags: mainItem.sourceFlags
		onInitialized: {
			if (mainItem.searchOnEmpty || searchText.length > 0) {
				mainItem.loading = true
				forceUpdate()
			}
		}
		onSearchRequested: mainItem.resetSelections()
		onResultsProcessed: {
			// A later answer of the same search (the directories') joins the list where the user is.
			if (mainItem.loading)
				mainItem.contentY = 0
			mainItem.loading = false
		}
	}
	MagicSearchProxy {
		id: favoritesProxy
		parentProxy: mainItem.mainModel
		filterType: MagicSearchProxy.FilteringTypes.Favorites
		Component.onCompleted: showMe = mainItem.showMe
	}
	MagicSearchProxy {
		id: contactsProxy
		parentProxy: mainItem.mainModel
		filterType: MagicSearchProxy.FilteringTypes.App
		            | (mainItem._realSearch || SettingsCpp.syncLdapContacts
		               ? MagicSearchProxy.FilteringTypes.Ldap | MagicSearchProxy.FilteringTypes.CardDAV : 0)
		initialDisplayItems: mainItem._pageSize
		displayItemsStep: 3 * initialDisplayItems / 2
		onLocalFriendCreated: index => contactsList.selectIndex(index)
	}
	MagicSearchProxy {
		id: suggestionsProxy
		parentProxy: mainItem.mainModel
		filterType: mainItem.hideSuggestions ? MagicSearchProxy.FilteringTypes.None : MagicSearchProxy.FilteringTypes.Other
		initialDisplayItems: contactsProxy.haveMore && contactsList.expanded ? 0 : mainItem._pageSize
		displayItemsStep: 3 * initialDisplayItems / 2
		onInitialDisplayItemsChanged: maxDisplayItems = initialDisplayItems
		onSearchRequested: maxDisplayItems = initialDisplayItems
	}

	Control.ScrollBar.vertical: ScrollBar {
		z: 1
		topPadding: Utils.getSizeWithScreenRatio(24)
		active: true
		interactive: true
		visible: mainItem.contentHeight > mainItem.height
		policy: Control.ScrollBar.AsNeeded
	}

	ColumnLayout {
		id: contentsLayout
		width: mainItem.width
		spacing: 0

		BusyIndicator {
			objectName: "busyIndicator"
			Layout.alignment: Qt.AlignHCenter
			Layout.preferredWidth: mainItem.busyIndicatorSize
			Layout.preferredHeight: mainItem.busyIndicatorSize
			width: mainItem.busyIndicatorSize
			height: mainItem.busyIndicatorSize
			visible: mainItem.loading
		}

		component Section: ContactListView {
			id: section
			Layout.fillWidth: true
			Layout.preferredHeight: implicitHeight
			// By rows, not by content height: a hidden section's rows have no height, so that would never change.
			visible: count > 0
			interactive: false
			// As tall as its rows, so its own view would make them all: rows are made only where the
			// scrolling area shows them.
			displayMarginBeginning: -Math.max(0, Math.min(height, mainItem.contentY - y))
			displayMarginEnd: -Math.max(0, Math.min(height, y + height - mainItem.contentY - mainItem.height))
			// And at once, as they come into view: a row made in the background past the area would still
			// be on its way when a new search empties the section, and the view would then cancel a row
			// that no longer exists.
			cacheBuffer: 0
			showActions: mainItem.showActions
			showContactMenu: mainItem.showContactMenu
			selectionEnabled: mainItem.selectionEnabled
			multiSelectionEnabled: mainItem.multiSelectionEnabled
			selectedContacts: mainItem.selectedContacts
			itemsRightMargin: mainItem.itemsRightMargin
			onHighlightedContactChanged: mainItem.highlightedContact = highlightedContact
			onContactSelected: contact => mainItem.contactSelected(contact)
			onContactDeletionRequested: contact => mainItem.contactDeletionRequested(contact)
			onAddContactToSelection: address => mainItem.addContactToSelection(address)
			onRemoveContactFromSelection: index => mainItem.removeContactFromSelection(index)
			onUpdatePosition: mainItem.updatePosition(section)
			highlightText: mainItem._rowsHighlightText
		}

		Section {
			id: favoritesList
			objectName: "favoritesList"
			//: "Favorites"
			title: qsTr("car_favorites_contacts_title")
			model: mainItem.showFavorites && (mainItem.searchBarText === "" || mainItem.searchBarText === "*")
			       ? favoritesProxy : []
			showInitials: mainItem.showInitials
			showDefaultAddress: false
			sectionsPixelSize: mainItem.sectionsPixelSize
			sectionsWeight: mainItem.sectionsWeight
		}
		Section {
			id: contactsList
			objectName: "contactsList"
			Layout.topMargin: favoritesList.height > 0 ? Utils.getSizeWithScreenRatio(4) : 0
			//: "Contacts"
			title: qsTr("generic_address_picker_contacts_list_title")
			model: contactsProxy
			showInitials: mainItem.showInitials
			showDefaultAddress: false
		}
		Section {
			id: suggestionsList
			objectName: "suggestionsList"
			Layout.topMargin: contactsList.height + favoritesList.height > 0 ? Utils.getSizeWithScreenRatio(4) : 0
			//: "Suggestions"
			title: qsTr("generic_address_picker_suggestions_list_title")
			model: suggestionsProxy
			showInitials: false
			showDefaultAddress: true
			showDisplayName: false
		}
	}
}
