import QtQuick
import QtQuick.Window
import QtTest
import Vantrope
import SettingsCpp
import CustomControls 1.0
import OrviaTest
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The main navigation bar with a real account: badges, unavailable entries,
// arrow keys, look by state and rebuilds on feature switches.
TestCase {
	id: testCase
	name: "VerticalTabBar"
	when: windowShown
	visible: true
	width: 200
	height: 700

	function entries(count, hidden) {
		const all = [
			{ label: "Calls", icon: AppIcons.phone, selectedIcon: AppIcons.phone, accessibilityLabel: "Calls page" },
			{ label: "Contacts", icon: AppIcons.envelope, selectedIcon: AppIcons.envelope },
			{ label: "Conversations", icon: AppIcons.envelope, selectedIcon: AppIcons.envelope },
			{ label: "Meetings", icon: AppIcons.phone, selectedIcon: AppIcons.phone },
			{ label: "Shortcut", icon: AppIcons.phone, selectedIcon: AppIcons.phone, colored: true },
			{ label: "Another shortcut", icon: AppIcons.phone, selectedIcon: AppIcons.phone }
		]
		const list = all.slice(0, count)
		for (const index of hidden || [])
			list[index].visible = false
		return list
	}

	Component {
		id: barComponent
		VerticalTabBar {
			width: 82
			height: 650
		}
	}

	function make(count, hidden) {
		const bar = createTemporaryObject(barComponent, testCase)
		verify(bar)
		bar.model = entries(count, hidden)
		bar.initButtons()
		bar.updateVisibleCount()
		return bar
	}
	function button(bar, index) {
		return bar.contentChildren[index]
	}
	function badge(bar, index) {
		const item = button(bar, index)
		for (let i = 0; i < item.children.length; ++i)
			if (item.children[i].objectName === "navigationBadge")
				return item.children[i]
		return null
	}

	// Only the first (missed calls) and third (unread messages) entries count, and only above zero.
	function test_badges_data() {
		return [
			{ tag: "no account", account: false, calls: 3, messages: 2, shown: [-1, -1, -1, -1, -1] },
			{ tag: "nothing waiting", account: true, calls: 0, messages: 0, shown: [-1, 0, -1, 0, 0] },
			{ tag: "missed calls", account: true, calls: 3, messages: 0, shown: [3, 0, -1, 0, 0] },
			{ tag: "unread messages", account: true, calls: 0, messages: 7, shown: [-1, 0, 7, 0, 0] },
			{ tag: "both, capped", account: true, calls: 120, messages: 1, shown: [120, 0, 1, 0, 0] }
		]
	}
	function test_badges(data) {
		const bar = make(5)
		if (data.account) {
			const account = TestAccounts.create("sip:badges@127.0.0.1")
			TestAccounts.report(account, data.calls, data.messages)
			bar.defaultAccount = account
		}
		for (let i = 0; i < 5; ++i) {
			compare(badge(bar, i).unread, data.shown[i], "entry " + i)
			compare(badge(bar, i).visible, data.shown[i] > 0, "entry " + i)
		}
		if (data.calls > 99 && data.account)
			compare(badge(bar, 0).contentItem.text, "99+")
	}

	// Setting the account asks its core for fresh counts; what comes back updates the badges.
	function test_accountRefreshAndReports() {
		const bar = make(3)
		const account = TestAccounts.create("sip:refresh@127.0.0.1")
		const spy = createTemporaryObject(signalSpy, testCase, { target: account.core, signalName: "lRefreshNotifications" })
		bar.defaultAccount = account
		compare(spy.count, 1)
		verify(!badge(bar, 0).visible)
		TestAccounts.report(account, 2, 0)
		verify(badge(bar, 0).visible)
		compare(badge(bar, 0).contentItem.text, "2")
		TestAccounts.report(account, 0, 0)
		verify(!badge(bar, 0).visible)
		bar.defaultAccount = null
		compare(spy.count, 1)
	}
	Component { id: signalSpy; SignalSpy {} }

	// An unavailable entry takes no room and no focus stop; Down skips it.
	function test_unavailableEntry() {
		const bar = make(4, [2])
		compare(bar.visibleCount, 3)
		compare(button(bar, 2).height, 0)
		verify(!button(bar, 2).visible)
		const second = button(bar, 1)
		const fourth = button(bar, 3)
		tryVerify(() => fourth.mapToItem(bar, 0, 0).y === second.mapToItem(bar, 0, 0).y + second.height + bar.spacing
		          && second.mapToItem(bar, 0, 0).y > 36)
		second.forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(fourth.activeFocus)
		verify(fourth.keyboardFocus)
		compare(fourth.background.border.width, Utils.getSizeWithScreenRatio(3))
	}

	// With entries hidden before them, the last entries stay reachable with Down;
	// Down on the last one and Up on the first are swallowed.
	function test_arrowBounds() {
		const bar = make(6, [2, 3])
		compare(bar.visibleCount, 4)
		button(bar, 0).forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Up)
		verify(button(bar, 0).activeFocus)
		for (const next of [1, 4, 5]) {
			keyClick(Qt.Key_Down)
			verify(button(bar, next).activeFocus, "Down reaches entry " + next)
		}
		keyClick(Qt.Key_Down)
		verify(button(bar, 5).activeFocus)
		keyClick(Qt.Key_Up)
		verify(button(bar, 4).activeFocus)
		verify(button(bar, 4).keyboardFocus)
	}

	// A shown badge is the focus stop right after its button.
	function test_downReachesBadge() {
		const bar = make(3)
		const account = TestAccounts.create("sip:focus@127.0.0.1")
		TestAccounts.report(account, 4, 0)
		bar.defaultAccount = account
		button(bar, 0).forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(badge(bar, 0).activeFocus)
	}

	function test_keysReported() {
		const bar = make(3)
		const enter = createTemporaryObject(signalSpy, testCase, { target: bar, signalName: "enterPressed" })
		const space = createTemporaryObject(signalSpy, testCase, { target: bar, signalName: "spacePressed" })
		button(bar, 1).forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Return)
		keyClick(Qt.Key_Enter)
		compare(enter.count, 2)
		keyClick(Qt.Key_Space)
		compare(space.count, 1)
		// Space also presses the button, which makes it current.
		compare(bar.currentIndex, 1)
	}

	// Look by state: current, hovered, neither; a click gives focus without the keyboard frame.
	function test_lookByState() {
		const bar = make(3)
		bar.currentIndex = -1
		const first = button(bar, 0)
		const second = button(bar, 1)
		verify(!first.background.visible)
		compare(first.contentItem.children[1].font.weight, 400)
		mouseMove(second, second.width / 2, second.height / 2)
		tryVerify(() => second.hovered)
		verify(second.background.visible)
		verify(Qt.colorEqual(second.background.color, "#12FFFFFF"))
		compare(second.contentItem.children[1].font.weight, 600)
		mouseClick(second)
		compare(bar.currentIndex, 1)
		verify(second.checked)
		verify(Qt.colorEqual(second.background.color, "#24FFFFFF"))
		compare(second.contentItem.children[1].font.weight, 800)
		verify(second.background.children[0].visible)
		verify(!second.keyboardFocus)
		compare(second.background.border.width, 0)
		verify(!first.checked)
		mouseMove(testCase, testCase.width - 1, testCase.height - 1)
	}

	function test_iconsAndNames() {
		const bar = make(5)
		bar.currentIndex = 0
		compare(button(bar, 0).text, "Calls page")
		compare(button(bar, 1).text, "")
		compare(button(bar, 0).contentItem.children[0].useColor, true)
		compare(button(bar, 4).contentItem.children[0].useColor, false)
	}

	// The bar is as wide as its widest label at weight 800 plus the icon, and never shrinks.
	function test_implicitWidth() {
		const bar = make(6)
		const meter = createTemporaryQmlObject("import QtQuick; TextMetrics { text: 'Another shortcut' }", testCase)
		meter.font = button(bar, 5).contentItem.children[1].font
		meter.font.weight = 800
		fuzzyCompare(bar.implicitWidth, meter.advanceWidth + Utils.getSizeWithScreenRatio(24), 1)
		const wide = bar.implicitWidth
		bar.model = entries(2)
		bar.initButtons()
		compare(bar.implicitWidth, wide)
	}

	// Switching a feature rebuilds every button from the model of that moment.
	function test_rebuildOnFeatureSwitch_data() {
		return [ { tag: "chat", key: "disableChatFeature" }, { tag: "meetings", key: "disableMeetingsFeature" } ]
	}
	function test_rebuildOnFeatureSwitch(data) {
		const bar = make(4)
		compare(bar.count, 4)
		const model = entries(4, [2])
		bar.model = model
		compare(bar.count, 4)
		verify(button(bar, 2).visible)
		// The chat switch goes through the SIP thread and comes back.
		const before = SettingsCpp[data.key]
		SettingsCpp[data.key] = !before
		tryCompare(SettingsCpp, data.key, !before)
		SettingsCpp[data.key] = before
		tryCompare(SettingsCpp, data.key, before)
		tryVerify(() => !button(bar, 2).visible)
		tryCompare(bar, "visibleCount", 3)
	}

	function test_geometry() {
		const bar = make(3)
		waitForRendering(bar)
		compare(button(bar, 0).mapToItem(bar, 0, 0).y, Utils.getSizeWithScreenRatio(36))
		compare(bar.background.children[0].radius, Utils.getSizeWithScreenRatio(25))
	}
}
