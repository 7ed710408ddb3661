// Not Bound: Qt 6.4 cannot make a ListView header or footer declared in a Bound file. The rows, in
// files of their own, take their roles as required properties.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Qt.labs.qmlmodels
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// One conversation's timeline, newest at the bottom: pages of older history come in at the
// top, the view opens on the oldest unread message loaded, and every action on a message
// other than deletion goes to the embedder.
ListView {
	id: mainItem

	property ChatGui chat: null
	property color backgroundColor
	property bool lastItemVisible: false
	property int lastIndexFoundWithFilter: -1
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property bool loading: false
	property bool isEncrypted: chat !== null && chat.core.isEncrypted
	property bool showEncryptedInfo: AppCpp.currentAccount !== null && AppCpp.currentAccount.core.vexaServerUrl.length > 0
	                                 && AppCpp.currentAccount.core.conferenceFactoryAddress.length > 0
	property string filterText: ""
	property bool searchForward: true
	readonly property bool _windowActive: Window.active
	// Whether the rows alone overflow the view: the notice's margin follows it, and bound to the
	// content height (which holds the notice) it would feed itself.
	property bool _rowsOverflow: false
	// Whether the rows and the notice overflow it, where the notice goes: set after the change for
	// the same reason, since placing the notice changes the content height again.
	property bool _contentOverflows: false
	property bool _slowLoading: false
	// The rows kept beyond the edges wait while a change of conversation is on its way: it binds
	// the rows it shows, and the kept ones come once the conversation has stayed on view a while
	// after its first frame. Bound in the same go, they were a third of its bubbles; the first
	// change after the view opened, while the view was still filling that margin, made them anew;
	// and bound on its next frame, they and the frame drawn for them delayed the change after it
	// when the user stepped through conversations.
	property int _viewBuffer: -1
	property bool _awaitingFirstFrame: false
	property alias _bufferDelay: bufferTimer.interval
	// Where the content was, to tell a jump from a scroll; and whether the view is placing a page
	// it was just given, whose bubbles the next change of conversation takes over.
	property real _lastContentY: 0
	property bool _placing: false
	// For the rows: the proxy they read their neighbours from and give their handles back to.
	readonly property EventLogProxy _eventLogProxy: eventLogProxy

	signal showReactionsForMessageRequested(ChatMessageGui chatMessage)
	signal showImdnStatusForMessageRequested(ChatMessageGui chatMessage)
	signal replyToMessageRequested(ChatMessageGui chatMessage)
	signal forwardMessageRequested(ChatMessageGui chatMessage)
	signal editMessageRequested(ChatMessageGui chatMessage)
	signal requestHighlight(int indexToHighlight)
	signal requestAutoPlayVoiceRecording(int indexToPlay)
	signal searchMessageByIdRequested(string id)
	signal findIndexWithFilter(bool forward)

	spacing: Utils.getSizeWithScreenRatio(4)
	currentIndex: -1
	highlightFollowsCurrentItem: true
	highlight: null
	verticalLayoutDirection: ListView.BottomToTop
	// Bubbles that scroll out are kept for the rows that scroll in: making one costs far more, in
	// time and in the memory the engine keeps, than binding it to another message.
	reuseItems: true

	function _updateRowsOverflow() {
		_rowsOverflow = contentHeight - (footerItem ? footerItem.height : 0) > height
		_contentOverflows = contentHeight > height
	}
	// Qt 6.4 describes Qt's method callLater to qmllint as a property ("type").
	onContentHeightChanged: Qt.callLater(_updateRowsOverflow) // qmllint disable type
	onHeightChanged: Qt.callLater(_updateRowsOverflow) // qmllint disable type

	// A jump (to the newest message, a search result, a quoted one) makes the bubbles of the rows
	// it lands on before it pools those it leaves, and the pool keeps every one of them for as long
	// as the view lives: they go once the view has landed, and scrolling makes again the few it needs.
	onContentYChanged: {
		if (!_placing && !loading && !moving && Math.abs(contentY - _lastContentY) > height)
			Qt.callLater(_dropPooledBubbles) // qmllint disable type
		_lastContentY = contentY
	}
	function _dropPooledBubbles() {
		reuseItems = false
		reuseItems = true
	}

	function _confirmDeletion(chatMessage) {
		messageDeletionDialog.chatMessage = chatMessage
		messageDeletionDialog.open()
	}
	function _fullyShown(row) {
		const top = Math.round(row.y - contentY)
		return top > y && top + row.height < y + height
	}
	function _markChatRead() {
		if (chat !== null && count > 0) chat.core.lMarkAsRead()
	}
	function _showFound(index) {
		currentIndex = index
		positionViewAtIndex(index, ListView.Center)
		requestHighlight(index)
	}
	function _findPopup(text) {
		//: "Find message"
		UtilsCpp.showInformationPopup(qsTr("popup_info_find_message_title"), text, false)
	}

	onLoadingChanged: _slowLoading = false
	onAtYBeginningChanged: if (atYBeginning && count > 0) eventLogProxy.displayMore()
	onAtYEndChanged: if (atYEnd) _markChatRead()
	on_WindowActiveChanged: if (_windowActive && atYEnd) _markChatRead()
	onFilterTextChanged: {
		lastIndexFoundWithFilter = -1
		if (filterText === "") return
		eventLogProxy.filterText = filterText
		eventLogProxy.findIndexCorrespondingToFilter(indexAt(contentX, contentY), true, true)
	}
	onFindIndexWithFilter: forward => {
		if (filterText === "") return
		searchForward = forward
		eventLogProxy.findIndexCorrespondingToFilter(currentIndex, searchForward, false)
	}
	onSearchMessageByIdRequested: id => eventLogProxy.findChatMessageById(id)

	// Counted from the frame that starts next, the first to show the other conversation.
	Connections {
		target: mainItem._awaitingFirstFrame ? mainItem.Window.window : null
		function onAfterAnimating() {
			mainItem._awaitingFirstFrame = false
			bufferTimer.restart()
		}
	}
	Timer {
		id: bufferTimer
		interval: 300
		onTriggered: mainItem.cacheBuffer = mainItem._viewBuffer
	}
	Connections {
		target: mainItem.chat ? mainItem.chat.core : null
		function onUnreadMessagesCountChanged() {
			if (mainItem.atYEnd && mainItem._windowActive) mainItem._markChatRead()
		}
	}

	model: EventLogProxy {
		id: eventLogProxy
		chatGui: mainItem.chat
		filterText: mainItem.filterText
		initialDisplayItems: 20
		displayItemsStep: 20
		onChatAboutToChange: {
			mainItem.loading = true
			mainItem._awaitingFirstFrame = false
			bufferTimer.stop()
			if (mainItem.count === 0 || mainItem.cacheBuffer === 0) return
			mainItem._viewBuffer = mainItem.cacheBuffer
			mainItem.cacheBuffer = 0
		}
		onModelAboutToBeReset: mainItem.loading = true
		onModelReset: mainItem.loading = false
		// The bubbles of the conversation left go back to the pool before the rows of the next one
		// come: the view applies its changes together, and the new rows would find the pool empty
		// and make bubbles of their own while the old ones wait there for the next switch.
		onRowsAboutToBeInserted: if (mainItem.loading) mainItem.forceLayout()
		onModelUpdated: {
			mainItem.loading = false
			const index = findFirstUnreadIndex()
			mainItem._placing = true
			mainItem.positionViewAtIndex(index, ListView.Beginning)
			mainItem._placing = false
			const newest = mainItem.itemAtIndex(0)
			mainItem.lastItemVisible = newest !== null && newest.isFullyVisible
			markIndexAsRead(index)
			if (mainItem._viewBuffer <= 0 || mainItem.cacheBuffer !== 0) return
			if (mainItem.Window.window) {
				mainItem._awaitingFirstFrame = true
				mainItem.Window.window.update()
			} else {
				mainItem.cacheBuffer = mainItem._viewBuffer
			}
		}
		onEventInsertedByUser: index => mainItem.positionViewAtIndex(index, ListView.Beginning)
		onIndexWithFilterFound: index => {
			if (index !== -1) {
				mainItem._showFound(index)
				mainItem.lastIndexFoundWithFilter = index
			} else if (mainItem.lastIndexFoundWithFilter !== -1) {
				mainItem._findPopup(mainItem.searchForward
				                    //: "Last result reached"
				                    ? qsTr("info_popup_last_result_message")
				                    //: "First result reached"
				                    : qsTr("info_popup_first_result_message"))
				mainItem._showFound(mainItem.lastIndexFoundWithFilter)
			} else {
				//: "No result found"
				mainItem._findPopup(qsTr("info_popup_no_result_message"))
			}
		}
		onFoundMessagById: index => {
			if (index !== -1) mainItem._showFound(index)
		}
	}

	Button {
		id: scrollToNewestButton
		objectName: "scrollToNewestButton"
		//: "Go to new messages"
		Accessible.name: qsTr("chat_view_scroll_to_newest_accessible_name")
		anchors.bottom: parent.bottom
		anchors.right: parent.right
		anchors.bottomMargin: Utils.getSizeWithScreenRatio(18)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(18)
		z: 1
		icon.source: AppIcons.downArrow
		padding: Utils.getSizeWithScreenRatio(20)
		style: ButtonStyle.main
		visible: !mainItem.lastItemVisible && !mainItem.atYEnd
		onClicked: {
			const index = eventLogProxy.findFirstUnreadIndex()
			mainItem.positionViewAtIndex(index, ListView.Contain)
			eventLogProxy.markIndexAsRead(index)
		}
		UnreadNotification {
			anchors.top: parent.top
			anchors.right: parent.right
			anchors.topMargin: Utils.getSizeWithScreenRatio(-5)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(-5)
			unread: mainItem.chat ? mainItem.chat.core.unreadMessagesCount : 0
		}
	}

	// Shown once a load has lasted long enough to be seen: for a quick switch it would only flash,
	// and the render thread would draw the window again and again to turn it, beside the GUI
	// thread's work on the rows.
	Timer {
		interval: 250
		running: mainItem.loading
		onTriggered: mainItem._slowLoading = true
	}
	BusyIndicator {
		anchors.centerIn: parent
		visible: mainItem._slowLoading
		height: visible ? mainItem.busyIndicatorSize : 0
		width: mainItem.busyIndicatorSize
		indicatorWidth: mainItem.busyIndicatorSize
		indicatorHeight: mainItem.busyIndicatorSize
		indicatorColor: DefaultStyle.main1_500_main
	}

	Dialog {
		id: messageDeletionDialog
		objectName: "messageDeletionDialog"
		property ChatMessageGui chatMessage: null
		readonly property var _message: chatMessage ? chatMessage.core : null
		width: Utils.getSizeWithScreenRatio(637)
		//: "Delete this message?"
		title: qsTr("conversation_dialog_delete_chat_message_title")
		// Placed in the dialog's own buttons row, in place of its two defaults.
		buttons: [
			MediumButton {
				id: firstButtonId
				objectName: "firstButtonId"
				//: "For me"
				text: qsTr("conversation_dialog_delete_locally_label")
				style: ButtonStyle.main
				KeyNavigation.right: secondButtonId.visible ? secondButtonId : thirdButtonId
				KeyNavigation.left: thirdButtonId
				onClicked: {
					messageDeletionDialog._message.lDelete()
					messageDeletionDialog.close()
				}
			},
			MediumButton {
				id: secondButtonId
				objectName: "secondButtonId"
				//: "For everyone"
				text: qsTr("conversation_dialog_delete_for_everyone_label")
				style: ButtonStyle.main
				visible: messageDeletionDialog._message !== null && messageDeletionDialog._message.isOutgoing
				         && messageDeletionDialog._message.isRetractable && !messageDeletionDialog._message.isRetracted
				KeyNavigation.right: thirdButtonId
				KeyNavigation.left: firstButtonId
				onClicked: {
					messageDeletionDialog._message.lRetract()
					messageDeletionDialog.close()
				}
			},
			MediumButton {
				id: thirdButtonId
				objectName: "thirdButtonId"
				//: "Cancel"
				text: qsTr("dialog_cancel")
				style: ButtonStyle.secondary
				KeyNavigation.right: firstButtonId
				KeyNavigation.left: secondButtonId.visible ? secondButtonId : firstButtonId
				onClicked: messageDeletionDialog.close()
			}
		]
	}

	headerPositioning: ListView.OverlayHeader
	header: Control.Control {
		id: composingIndicator
		readonly property string composingName: mainItem.chat ? mainItem.chat.core.composingName : ""
		readonly property bool shown: composingName !== undefined && composingName.length > 0
		width: mainItem.width
		z: mainItem.z + 2
		visible: shown
		height: shown ? implicitHeight : 0
		topPadding: Utils.getSizeWithScreenRatio(5)
		bottomPadding: Utils.getSizeWithScreenRatio(5)
		background: Rectangle {
			color: mainItem.backgroundColor
		}
		// Made at once: the row's id is the indicator's public handle on the composing name.
		contentItem: RowLayout { // qmllint disable deferred-property-id
			id: composeLayout
			property string composingName: composingIndicator.composingName
			Avatar {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
				_address: mainItem.chat ? mainItem.chat.core.composingAddress : ""
			}
			Text {
				Layout.fillWidth: true
				font: Typography.p3
				//: "%1 is writing…"
				text: qsTr("chat_message_is_writing_info").arg(composeLayout.composingName)
			}
		}
	}

	footerPositioning: _contentOverflows ? ListView.InlineFooter : ListView.PullBackFooter
	footer: Item {
		width: mainItem.width
		visible: mainItem.chat !== null && !mainItem.loading
		height: visible ? headerMessage.height + headerMessage.anchors.topMargin + headerMessage.anchors.bottomMargin
		                : Utils.getSizeWithScreenRatio(30)
		Control.Control {
			id: headerMessage
			anchors.top: parent.top
			anchors.horizontalCenter: parent.horizontalCenter
			anchors.topMargin: Utils.getSizeWithScreenRatio(mainItem._rowsOverflow ? 30 : 50)
			anchors.bottomMargin: Utils.getSizeWithScreenRatio(30)
			width: Math.min(implicitWidth, mainItem.width - 2 * Utils.getSizeWithScreenRatio(5))
			visible: mainItem.showEncryptedInfo
			padding: Utils.getSizeWithScreenRatio(10)
			background: Rectangle {
				color: "transparent"
				border.width: Utils.getSizeWithScreenRatio(2)
				border.color: DefaultStyle.main2_200
				radius: Utils.getSizeWithScreenRatio(10)
			}
			contentItem: RowLayout {
				EffectImage {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(23)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(23)
					imageSource: mainItem.isEncrypted ? AppIcons.lockSimple : AppIcons.lockSimpleOpen
					colorizationColor: mainItem.isEncrypted ? DefaultStyle.info_500_main : DefaultStyle.warning_700
				}
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(2)
					Text {
						Layout.fillWidth: true
						wrapMode: Text.Wrap
						font.pixelSize: Typography.p2.pixelSize
						font.weight: Typography.p2.weight
						color: mainItem.isEncrypted ? DefaultStyle.info_500_main : DefaultStyle.warning_700
						text: mainItem.isEncrypted
						      //: "End to end encrypted chat"
						      ? qsTr("chat_message_list_encrypted_header_title")
						      //: "This conversation is not encrypted !"
						      : qsTr("unencrypted_conversation_warning")
					}
					Text {
						Layout.fillWidth: true
						wrapMode: Text.Wrap
						font: Typography.p3
						color: DefaultStyle.grey_400
						text: mainItem.isEncrypted
						      //: "Messages in this conversation are e2e encrypted.\nOnly your correspondent can decrypt them."
						      ? qsTr("chat_message_list_encrypted_header_message")
						      //: "Messages are not end to end encrypted, \n may sure you don't share any sensitive information !"
						      : qsTr("chat_message_list_not_encrypted_header_message")
					}
				}
			}
		}
	}

	// One small file per kind of row.
	delegate: DelegateChooser {
		role: "eventType"
		DelegateChoice {
			roleValue: "chatMessage"
			ChatMessageDelegate {
				timeline: mainItem
			}
		}
		DelegateChoice {
			roleValue: "event"
			EventDelegate {
				timeline: mainItem
			}
		}
		DelegateChoice {
			roleValue: "ephemeralEvent"
			EphemeralEventDelegate {
				timeline: mainItem
			}
		}
	}
}
