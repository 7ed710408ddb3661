import QtQuick
import QtTest
import Vantrope
import SettingsCpp
import OrviaTest

// The account list of the top bar: one entry per account in address order,
// the default account highlighted and chosen by a click, the add-account
// button by the configured limit, and Up and Down wrapping around.
TestCase {
	id: testCase
	name: "AccountListView"
	when: windowShown
	visible: true
	width: 600
	height: 500

	Component {
		id: listComponent
		Item {
			width: 600
			height: 500
			property alias view: view
			AccountListView {
				id: view
				getPreviousItem: index => null
				getNextItem: index => null
			}
		}
	}

	function make(count) {
		const holder = createTemporaryObject(listComponent, testCase)
		verify(holder)
		tryCompare(holder.view.accountProxy, "count", count)
		// The column places its rows, and the layout its button, when it next polishes: a click
		// before that lands on whichever row is drawn on top of the others.
		waitForRendering(holder)
		return holder.view
	}
	function entry(view, index) {
		return findChild(view, "accountEntries").children[index]
	}
	function entries(view) {
		const list = []
		const column = findChild(view, "accountEntries")
		for (let i = 0; i < column.children.length; ++i)
			if (column.children[i].account !== undefined)
				list.push(column.children[i])
		return list
	}

	function cleanup() {
		SettingsCpp.maxAccount = 0
		tryCompare(SettingsCpp, "maxAccount", 0)
		TestAccounts.removeAll()
	}

	function test_addButtonByLimit_data() {
		return [
			{ tag: "no limit, one account", max: 0, accounts: 1, shown: true },
			{ tag: "no limit, three accounts", max: 0, accounts: 3, shown: true },
			{ tag: "limit 2, one account", max: 2, accounts: 1, shown: true },
			{ tag: "limit 2, two accounts", max: 2, accounts: 2, shown: false },
			{ tag: "limit 1, one account", max: 1, accounts: 1, shown: false }
		]
	}
	function test_addButtonByLimit(data) {
		for (let i = 0; i < data.accounts; ++i)
			TestAccounts.add("sip:user" + i + "@127.0.0.1")
		SettingsCpp.maxAccount = data.max
		tryCompare(SettingsCpp, "maxAccount", data.max)
		const view = make(data.accounts)
		compare(view.addAccountButton.visible, data.shown)
		compare(findChild(view, "addAccountSeparator").visible, data.shown)
		let requests = 0
		view.addAccountRequest.connect(() => ++requests)
		if (data.shown) {
			mouseClick(view.addAccountButton)
			compare(requests, 1)
		}
	}

	// The highlight follows the default account once the list reports it.
	function test_defaultFollowsClick() {
		TestAccounts.add("sip:bob@127.0.0.1")
		TestAccounts.add("sip:alice@127.0.0.1")
		const view = make(2)
		const rows = entries(view)
		compare(rows.length, 2)
		// Ascending identity: alice first.
		verify(rows[0].account.core.identityAddress.indexOf("alice") >= 0)
		const selected = () => rows.map(row => row.isSelected)
		tryVerify(() => selected().filter(s => s).length === 1)
		const other = rows[0].isSelected ? 1 : 0
		mouseClick(rows[other])
		tryCompare(rows[other], "isSelected", true, 5000)
		compare(rows[1 - other].isSelected, false)
		compare(view.accountProxy.defaultAccount.core, rows[other].account.core)
	}

	// The picture chooser is read at the first click on an avatar, for that entry's account.
	function test_avatarOpensThePictureChooser() {
		TestAccounts.add("sip:alice@127.0.0.1")
		const view = make(1)
		const row = entries(view)[0]
		const loaders = Array.from(row.children).filter(child => child.source !== undefined && child.active !== undefined)
		compare(loaders.length, 1)
		compare(loaders[0].item, null)
		row.avatarClicked()
		const chooser = loaders[0].item
		verify(chooser)
		compare(chooser.account, row.account)
		tryCompare(chooser, "visible", true)
		chooser.close()
		tryCompare(chooser, "visible", false)
	}

	function test_keys() {
		for (const name of ["a", "b", "c"])
			TestAccounts.add("sip:" + name + "@127.0.0.1")
		const view = make(3)
		const rows = entries(view)
		rows[2].forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(view.addAccountButton.activeFocus)
		keyClick(Qt.Key_Down)
		verify(rows[0].activeFocus)
		keyClick(Qt.Key_Up)
		verify(view.addAccountButton.activeFocus)
		// Without the button, the last entry wraps to the first.
		SettingsCpp.maxAccount = 3
		tryCompare(view.addAccountButton, "visible", false)
		rows[2].forceActiveFocus(Qt.TabFocusReason)
		keyClick(Qt.Key_Down)
		verify(rows[0].activeFocus)
	}
}
