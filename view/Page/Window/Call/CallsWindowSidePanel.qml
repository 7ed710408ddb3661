import QtQuick
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils

// The calls window's side panel: one page at a time, made when shown and destroyed when hidden or
// replaced; each page change titles the panel and unchecks the toggles of the pages not shown.
CallSettingsPanel {
	id: mainItem

	// The calls window and its control bar.
	property var window
	property var controlBar
	readonly property alias numericPadContainer: numericPadContainer
	readonly property string pageName: contentLoader.item ? contentLoader.item.objectName : ""
	// The pages as high as the panel's area, each with its own scrolling list or none.
	readonly property var _pagesFillingView: ["callTransferPanel", "newCallPanel", "dialerPanel", "chatPanel",
	                                          "participantListPanel"]

	visible: false
	// The frame's own width, which its layout gives it: the style's implicit width, taken from the
	// content's, follows the paddings, and their change on the conversation page made it a loop.
	implicitWidth: width
	contentFillsView: _pagesFillingView.includes(pageName)
	headerValidateButtonText: qsTr("add") //: "Add"
	leftPadding: pageName === "chatPanel" ? 0 : Utils.getSizeWithScreenRatio(17)
	rightPadding: pageName === "chatPanel" ? 0 : Utils.getSizeWithScreenRatio(5)
	KeyNavigation.tab: {
		const next = nextItemInFocusChain(true)
		return next && Utils.isDescendant(next, mainItem) ? next : controlBar ? controlBar.videoCameraButton : null
	}

	// Set while a page makes way for another: the toggles follow the page that comes.
	property bool _replacing: false

	function replace(page, properties) {
		for (const item of Array.from(customHeaderButtons))
			item.parent = null
		_replacing = true
		contentLoader.sourceComponent = undefined
		_replacing = false
		contentLoader.sourceComponent = page
		if (properties && contentLoader.item)
			for (const key in properties)
				contentLoader.item[key] = properties[key]
	}

	function pageTitle(name) {
		switch (name) {
		case "callTransferPanel":
			//: "Transfer %1 to…"
			return qsTr("call_transfer_current_call_title").arg(window && window.call ? window.call.core.remoteName : "")
		case "newCallPanel":
			return qsTr("call_action_start_new_call") //: "New call"
		case "dialerPanel":
			return qsTr("call_action_show_dialer") //: "Dialer"
		case "callListPanel":
			return qsTr("call_action_go_to_calls_list") //: "Call list"
		case "changeLayoutPanel":
			return qsTr("call_action_change_layout") //: "Change layout"
		case "settingsPanel":
			return qsTr("call_action_go_to_settings") //: "Settings"
		case "screencastPanel":
			return qsTr("conference_action_screen_sharing") //: "Share your screen"
		case "encryptionPanel":
			return qsTr("call_encryption_title") //: "Encryption"
		case "statsPanel":
			return qsTr("call_stats_title") //: "Statistics"
		}
		return ""
	}

	// What closes the panel from inside a page: Escape, which a page hands here from the item where
	// the key is to stop (every page but the new-call, encryption and statistics pages), and a change
	// of the window's conference (below).
	function hideOnEscape(event) {
		visible = false
		event.accepted = true
	}
	// The pages that a conference coming closes; the participants page closes when it goes.
	readonly property var _pagesClosedByConference: ["callTransferPanel", "changeLayoutPanel", "screencastPanel"]

	onVisibleChanged: if (!visible) contentLoader.sourceComponent = undefined

	Connections {
		target: mainItem.window
		function onConferenceChanged() {
			const name = mainItem.pageName
			if (mainItem.window.conference ? mainItem._pagesClosedByConference.includes(name)
			                               : name === "participantListPanel")
				mainItem.visible = false
		}
	}

	Connections {
		target: mainItem.contentLoader
		function onItemChanged() {
			const page = mainItem.contentLoader.item
			if (!page && mainItem._replacing)
				return
			// Read here: the bound name may not have followed the new page yet.
			const name = page ? page.objectName : ""
			if (page && name !== "participantListPanel")
				mainItem.headerTitleText = mainItem.pageTitle(name)
			if (!page || name !== "participantListPanel")
				mainItem.headerStack.currentIndex = 0
			if (mainItem.controlBar)
				for (const toggle of mainItem.controlBar.panelToggles)
					if (toggle.page !== name)
						toggle.button.checked = false
			const first = page ? Utils.getFirstFocusableItemInItem(page) : undefined
			mainItem.firstContentFocusableItem = first ?? (mainItem.window ? mainItem.window.firstButtonInBottomTab : null)
			if (page) {
				const last = Utils.getLastFocusableItemInItem(page)
				if (last && mainItem.window)
					last.KeyNavigation.tab = mainItem.window.firstButtonInBottomTab
			}
		}
	}

	// The numeric pads of the transfer and new-call pages show along the panel's bottom edge.
	Item {
		id: numericPadContainer
		objectName: "numericPadContainer"
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.bottom: parent.bottom
		height: childrenRect.height
	}
}
