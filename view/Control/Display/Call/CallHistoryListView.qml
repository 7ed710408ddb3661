pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import SettingsCpp
import CustomControls 1.0
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The default account's call history, newest first, in pages: a row per call
// with the peer, the outcome, the date and a call-back button. The selected
// peer stays selected across reloads.
SearchedListView {
	id: mainItem

	property bool selectionResetPending: false
	property string selectionPeerAddress: ""
	property bool _animatedMove: false
	// Bumped as the proxy's rows settle, for the page to choose its entry again.
	property int _revision: 0

	signal resultsReceived()

	function rememberSelection() {
		if (selectionResetPending)
			return
		if (currentIndex >= 0 && currentIndex < callHistoryProxy.count) {
			const entry = callHistoryProxy.getAt(currentIndex)
			selectionPeerAddress = entry && entry.core ? entry.core.remoteAddress : ""
		} else {
			selectionPeerAddress = ""
		}
		selectionResetPending = true
	}
	function restoreSelection() {
		let selected = -1
		if (selectionPeerAddress.length > 0) {
			let position = 0
			while (position < callHistoryProxy.count || callHistoryProxy.haveMore) {
				if (position >= callHistoryProxy.count) {
					const before = callHistoryProxy.count
					callHistoryProxy.displayMore()
					if (callHistoryProxy.count <= before)
						break
				}
				const entry = callHistoryProxy.getAt(position)
				if (entry && entry.core && entry.core.remoteAddress === selectionPeerAddress) {
					selected = position
					break
				}
				++position
			}
		} else if (callHistoryProxy.count > 0) {
			selected = 0
		}
		currentIndex = selected
		selectionResetPending = false
		loading = false
		resultsReceived()
	}
	// Only this move is animated: flicks, wheels and jumps to the top move the view at once.
	function moveToCurrentItem() {
		if (currentIndex < 0)
			return
		_animatedMove = true
		Utils.updatePosition(mainItem, mainItem)
		_animatedMove = false
	}
	function _focusCurrent(reason) {
		if (currentItem)
			currentItem.forceActiveFocus(reason)
	}
	// A row's meeting, read through its entry's handle only when it is asked for.
	function _conferenceInfoAt(row) {
		const entry = callHistoryProxy.getAt(row)
		return entry && entry.core ? entry.core.conferenceInfo : null
	}
	function _startLoading() {
		loading = true
		rememberSelection()
	}

	// Rows that scroll out are kept for the rows that scroll in: making one costs more than binding it.
	reuseItems: true
	flickDeceleration: 10000

	model: CallHistoryProxy {
		id: callHistoryProxy
		filterText: mainItem.searchText
		initialDisplayItems: Math.max(20, Math.round(2 * mainItem.height / Utils.getSizeWithScreenRatio(56)))
		displayItemsStep: 3 * initialDisplayItems / 2
		onFilterTextChanged: maxDisplayItems = initialDisplayItems
		onListAboutToBeReset: mainItem._startLoading()
		onModelAboutToBeReset: mainItem._startLoading()
		// One restore for any number of resets before the event loop comes back; a reload
		// comes as exact row changes and ends with its own report.
		onModelReset: {
			mainItem._revision++
			Qt.callLater(mainItem.restoreSelection) // qmllint disable type
		}
		onListReloaded: if (mainItem.selectionResetPending) Qt.callLater(mainItem.restoreSelection) // qmllint disable type
		onRowsRemoved: mainItem._revision++
		onLayoutChanged: mainItem._revision++
		onDataChanged: mainItem._revision++
	}

	Behavior on contentY {
		enabled: mainItem._animatedMove || moveAnimation.running
		NumberAnimation {
			id: moveAnimation
			duration: 500
			easing.type: Easing.OutExpo
			alwaysRunToEnd: true
		}
	}

	Component.onCompleted: cacheBuffer = Math.max(0, height)
	onCurrentItemChanged: moveToCurrentItem()
	on_CurrentItemYChanged: if (moveAnimation.running && _currentItemY !== 0) moveToCurrentItem()
	onActiveFocusChanged: if (activeFocus && !loading && currentIndex < 0 && count > 0) currentIndex = 0
	onCountChanged: {
		if (!loading && currentIndex < 0 && count > 0)
			currentIndex = 0
		if (atYBeginning)
			positionViewAtBeginning()
	}
	onAtYEndChanged: if (atYEnd && count > 0) callHistoryProxy.displayMore()

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Escape) {
			console.debug(LogCategories.callHistory, "[CallHistoryListView] Back")
			if (searchBar)
				searchBar.forceActiveFocus(Qt.BacktabFocusReason)
			event.accepted = true
		} else if (event.key === Qt.Key_Up) {
			if (currentIndex === 0) {
				if (searchBar)
					searchBar.forceActiveFocus(Qt.BacktabFocusReason)
				lastFocusByNavigationKeyboard = false
			} else if (currentIndex > 0) {
				currentIndex = currentIndex - 1
				lastFocusByNavigationKeyboard = true
				_focusCurrent(Qt.BacktabFocusReason)
			}
			event.accepted = true
		} else if (event.key === Qt.Key_Down) {
			if (count > 0) {
				currentIndex = currentIndex < 0 ? 0 : Math.min(currentIndex + 1, count - 1)
				lastFocusByNavigationKeyboard = true
				_focusCurrent(Qt.TabFocusReason)
			}
			event.accepted = true
		}
	}

	Connections {
		target: typeof deleteHistoryPopup !== "undefined" ? deleteHistoryPopup : null // qmllint disable unqualified
		ignoreUnknownSignals: true
		function onAccepted() {
			callHistoryProxy.removeAllEntries()
		}
	}

	// A row reads its entry's values as roles, not through the entry's handle: the script engine keeps
	// every handle a row has read while its entry lives, and walks them all at each collection.
	delegate: FocusScope {
		id: historyItem
		required property int index
		required property string displayName
		required property string remoteAddress
		required property bool isOutgoing
		required property bool isConference
		required property date date
		required property int status
		readonly property CallHistoryStatusLook look: CallHistoryStatusLook {
			status: historyItem.status
			isOutgoing: historyItem.isOutgoing
		}
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(56)
		visible: !mainItem.loading

		// The row as a screen reader knows it: the focused area, named, and pressed as clicked.
		MouseArea {
			id: backgroundMouseArea
			objectName: "historyRowArea"
			property bool keyboardFocus: FocusHelper.keyboardFocus || (activeFocus && mainItem.lastFocusByNavigationKeyboard)
			function select() {
				mainItem.currentIndex = historyItem.index
				mainItem.forceActiveFocus()
				mainItem.lastFocusByNavigationKeyboard = false
			}
			anchors.fill: parent
			hoverEnabled: true
			focus: true
			Accessible.role: Accessible.ListItem
			//: "%1 - %2 - %3 - right arrow for call-back button"
			Accessible.name: qsTr("call_history_entry_accessible_name").arg(historyItem.look.text)
			                 .arg(historyAvatar.displayNameVal).arg(dateText.text)
			Accessible.onPressAction: select()
			onContainsMouseChanged: {
				if (containsMouse)
					mainItem.lastMouseContainsIndex = historyItem.index
				else if (mainItem.lastMouseContainsIndex === historyItem.index)
					mainItem.lastMouseContainsIndex = -1
			}
			onPressed: select()
			Keys.onPressed: event => {
				if (event.key === Qt.Key_Right)
					callButton.forceActiveFocus(Qt.TabFocusReason)
			}

			Rectangle {
				anchors.fill: parent
				opacity: 0.7
				radius: Utils.getSizeWithScreenRatio(8)
				color: mainItem.currentIndex === historyItem.index ? DefaultStyle.main2_200 : DefaultStyle.main2_100
				visible: mainItem.lastMouseContainsIndex === historyItem.index || mainItem.currentIndex === historyItem.index
				border.color: backgroundMouseArea.keyboardFocus ? DefaultStyle.main2_900 : "transparent"
				border.width: backgroundMouseArea.keyboardFocus ? Utils.getSizeWithScreenRatio(3) : 0
			}
		}

		RowLayout {
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(10)
			spacing: Utils.getSizeWithScreenRatio(10)

			Avatar {
				id: historyAvatar
				property var contactObj: historyItem.remoteAddress ? UtilsCpp.findFriendByAddress(historyItem.remoteAddress) : null
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				contact: contactObj && contactObj.value ? contactObj.value : null
				displayNameVal: historyItem.displayName
				// The row names the entry itself and shows no contact-wide security: two look-ups
				// in the SIP thread fewer for every row that scrolls in.
				displayNameObj: null
				friendSecurityLevelObj: null
				isConference: historyItem.isConference
				secured: securityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
				shadowEnabled: false
				asynchronous: false
			}
			ColumnLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(5)
				Item { Layout.fillHeight: true }
				Text {
					objectName: "historyName"
					Layout.fillWidth: true
					maximumLineCount: 1
					text: mainItem.nameWithNumber(historyItem.displayName, historyItem.remoteAddress)
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(6)
					EffectImage {
						id: statusIcon
						objectName: "statusIcon"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(12)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(12)
						imageSource: historyItem.look.icon
						colorizationColor: historyItem.look.color
						transform: Rotation {
							angle: historyItem.look.rotation
							origin.x: statusIcon.width / 2
							origin.y: statusIcon.height / 2
						}
					}
					Text {
						id: dateText
						objectName: "historyDate"
						text: UtilsCpp.formatDate(historyItem.date)
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(300)
					}
				}
				Item { Layout.fillHeight: true }
			}
			BigButton {
				id: callButton
				objectName: "historyCallButton"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.phone
				focus: false
				activeFocusOnTab: false
				asynchronous: false
				visible: !(historyItem.isConference && SettingsCpp.disableMeetingsFeature)
				//: "Call %1"
				Accessible.name: qsTr("call_name_accessible_button").arg(historyAvatar.displayNameVal)
				onActiveFocusChanged: {
					if (!activeFocus) {
						console.debug(LogCategories.callHistory, "[CallHistoryListView] Unfocus button")
						focus = false
						backgroundMouseArea.focus = true
					}
				}
				Keys.onPressed: event => {
					if (event.key === Qt.Key_Left) {
						backgroundMouseArea.forceActiveFocus(Qt.BacktabFocusReason)
						mainItem.lastFocusByNavigationKeyboard = true
					}
				}
				// A meeting opens its waiting room; one no longer kept is called at its address.
				onClicked: {
					const meeting = historyItem.isConference ? mainItem._conferenceInfoAt(historyItem.index) : null
					if (meeting)
						UtilsCpp.setupConference(meeting)
					else if (historyItem.remoteAddress)
						UtilsCpp.createCall(historyItem.remoteAddress)
				}
			}
		}
	}
}
