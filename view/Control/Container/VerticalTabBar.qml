pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import SettingsCpp
import CustomControls 1.0
import "../Tool/Helper/utils.js" as Utils

// The column of page buttons along the left edge of the main layout. Entries
// marked unavailable take no room; the first and third carry the default
// account's missed calls and unread messages.
Control.Container {
	id: mainItem

	property var model
	property AccountGui defaultAccount
	property int visibleCount: 0

	signal enterPressed()
	signal spacePressed()

	function initButtons() {
		actionsRepeater.model = undefined
		actionsRepeater.model = mainItem.model
	}
	function updateVisibleCount() {
		let count = 0
		for (let i = 0; i < contentChildren.length; ++i)
			if (contentChildren[i].isAvailable)
				++count
		visibleCount = count
	}
	// The next available button after `index`, or null: Down stops only when none is left.
	function nextAvailableButton(index) {
		for (let i = index + 1; i < contentChildren.length; ++i)
			if (contentChildren[i].isAvailable)
				return contentChildren[i]
		return null
	}
	function badgeCount(index) {
		const core = defaultAccount ? defaultAccount.core : null
		if (!defaultAccount)
			return -1
		if (index === 0)
			return core && core.unreadCallNotifications !== 0 ? core.unreadCallNotifications : -1
		if (index === 2)
			return core && core.unreadMessageNotifications !== 0 ? core.unreadMessageNotifications : -1
		return 0
	}

	Accessible.role: Accessible.PageTabList
	topPadding: Utils.getSizeWithScreenRatio(36)

	onDefaultAccountChanged: if (defaultAccount && defaultAccount.core) defaultAccount.core.lRefreshNotifications()

	Connections {
		target: SettingsCpp
		function onDisableMeetingsFeatureChanged() { mainItem.initButtons() }
		function onDisableChatFeatureChanged() { mainItem.initButtons() }
	}

	background: Item {
		anchors.fill: parent
		Rectangle {
			anchors.fill: parent
			color: DefaultStyle.main1_500_main
			radius: Utils.getSizeWithScreenRatio(25)
		}
		Rectangle {
			color: DefaultStyle.main1_500_main
			anchors.left: parent.left
			anchors.top: parent.top
			width: parent.width / 2
			height: parent.height / 2
		}
		Rectangle {
			color: DefaultStyle.main1_500_main
			x: 0
			y: parent.height / 2
			width: parent.width
			height: parent.height / 2
		}
	}

	// The parts with ids are inline components: an id inside a deferred property defeats the deferral.
	component NavigationList: ListView {
		id: navigationList
		model: mainItem.contentModel
		currentIndex: mainItem.currentIndex
		spacing: mainItem.spacing
		orientation: ListView.Vertical
		flickableDirection: Flickable.AutoFlickIfNeeded
		// One recount and one re-layout per turn of the event loop, however many buttons changed.
		// Qt 6.4 describes Qt's method callLater to qmllint as a property ("type").
		onCountChanged: {
			Qt.callLater(mainItem.updateVisibleCount) // qmllint disable type
			Qt.callLater(navigationList.forceLayout) // qmllint disable type
		}
		onVisibleChanged: if (visible) Qt.callLater(navigationList.forceLayout) // qmllint disable type
	}
	contentItem: NavigationList {}

	component TabContent: ColumnLayout {
		id: content
		required property Control.TabButton tab
		required property var entry
		required property bool current

		EffectImage {
			id: buttonIcon
			property real buttonSize: Utils.getSizeWithScreenRatio(24)
			imageSource: content.current ? content.entry.selectedIcon : content.entry.icon
			Layout.preferredWidth: buttonSize
			Layout.preferredHeight: buttonSize
			Layout.alignment: Qt.AlignHCenter
			fillMode: Image.PreserveAspectFit
			colorizationColor: DefaultStyle.grey_0
			useColor: !content.entry.colored
		}
		Text {
			id: buttonText
			text: content.entry.label || ""
			// The tab's own name is what a screen reader reads.
			Accessible.ignored: true
			font.pixelSize: Utils.getSizeWithScreenRatio(11)
			font.weight: content.current ? Utils.getSizeWithScreenRatio(800)
			             : content.tab.hovered ? Utils.getSizeWithScreenRatio(600)
			             : Utils.getSizeWithScreenRatio(400)
			color: DefaultStyle.grey_0
			Layout.fillWidth: true
			Layout.preferredHeight: txtMeter.height
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			leftPadding: Utils.getSizeWithScreenRatio(3)
			rightPadding: Utils.getSizeWithScreenRatio(3)
		}

		TextMetrics {
			id: txtMeter
			text: content.entry.label || ""
			font: buttonText.font
		}
		// The bar is as wide as its widest caption at the heaviest weight, plus the icon.
		Component.onCompleted: {
			txtMeter.font.weight = Utils.getSizeWithScreenRatio(800)
			mainItem.implicitWidth = Math.max(mainItem.implicitWidth,
			                                  txtMeter.advanceWidth + buttonIcon.buttonSize)
		}
	}

	Repeater {
		id: actionsRepeater
		Control.TabButton {
			id: tabButton
			required property var modelData
			required property int index
			readonly property bool isAvailable: modelData.visible !== undefined && modelData.visible !== null
			                                    ? modelData.visible : true
			readonly property bool current: mainItem.currentIndex === index
			property bool keyboardFocus: FocusHelper.keyboardFocus

			objectName: "navigationButton" + index
			width: mainItem.width
			height: isAvailable ? implicitHeight : 0
			visible: isAvailable
			// The bar decides what is current: a click must not toggle the binding away.
			checkable: false
			checked: current
			autoExclusive: false
			topInset: Utils.getSizeWithScreenRatio(32)
			bottomInset: Utils.getSizeWithScreenRatio(32)
			hoverEnabled: true
			text: modelData.accessibilityLabel || ""
			focusPolicy: Qt.StrongFocus
			activeFocusOnTab: true

			onVisibleChanged: mainItem.updateVisibleCount()
			onClicked: mainItem.setCurrentIndex(index)
			// A screen reader's Press opens the page as a click does: Qt gives a tab none.
			Accessible.onPressAction: if (enabled) clicked()

			Keys.onPressed: event => {
				if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
					mainItem.enterPressed()
				} else if (event.key === Qt.Key_Space) {
					mainItem.spacePressed()
				} else if (event.key === Qt.Key_Down) {
					event.accepted = true
					if (mainItem.nextAvailableButton(index))
						nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
				} else if (event.key === Qt.Key_Up) {
					event.accepted = true
					if (index > 0)
						nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
				}
			}

			UnreadNotification {
				objectName: "navigationBadge"
				badgeType: tabButton.modelData.label || ""
				unread: mainItem.badgeCount(tabButton.index)
				anchors.right: parent.right
				anchors.rightMargin: Utils.getSizeWithScreenRatio(15)
				anchors.top: parent.top
			}
			MouseArea {
				anchors.fill: parent
				acceptedButtons: Qt.NoButton
				cursorShape: tabButton.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
			}

			background: Rectangle {
				anchors.fill: parent
				radius: Utils.getSizeWithScreenRatio(10)
				visible: tabButton.checked || tabButton.hovered || tabButton.keyboardFocus
				color: tabButton.checked ? "#24FFFFFF" : tabButton.hovered ? "#12FFFFFF" : "transparent"
				border.color: DefaultStyle.grey_0
				border.width: tabButton.keyboardFocus ? Utils.getSizeWithScreenRatio(3) : 0
				Rectangle {
					objectName: "selectionIndicator"
					anchors.left: parent.left
					anchors.top: parent.top
					anchors.bottom: parent.bottom
					anchors.topMargin: 14
					anchors.bottomMargin: 14
					width: 3
					radius: 1.5
					color: "#FFAB2E"
					visible: tabButton.checked
				}
			}

			contentItem: TabContent {
				tab: tabButton
				entry: tabButton.modelData
				current: tabButton.current
			}
		}
	}
}
