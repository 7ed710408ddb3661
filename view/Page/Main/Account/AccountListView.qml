pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Every account, the default one highlighted: a click makes an account the
// default, its avatar takes a new picture, its settings button asks to edit it.
ColumnLayout {
	id: mainItem

	required property var getPreviousItem
	required property var getNextItem
	readonly property var childrenWidth: Utils.getSizeWithScreenRatio(517)
	property var popupId
	property alias accountProxy: accountProxy
	property alias addAccountButton: addAccountButton

	signal addAccountRequest()
	signal editAccount(AccountGui account)

	// The entries in order, the add-account button last: Up and Down go to the
	// previous or next one that can take the focus, wrapping around.
	function focusNeighbour(position, direction) {
		const items = []
		for (let i = 0; i < entries.count; ++i)
			items.push(entries.itemAt(i))
		items.push(addAccountButton)
		const count = items.length
		for (let step = 1; step < count; ++step) {
			const item = items[(((position + direction * step) % count) + count) % count]
			if (item && item.visible && item.enabled && item.activeFocusOnTab) {
				item.forceActiveFocus(Qt.TabFocusReason)
				return item
			}
		}
		return null
	}

	// The hosting popup's paddings give the margins around the list.
	spacing: Utils.getSizeWithScreenRatio(16)

	AccountProxy {
		id: accountProxy
	}

	// A positioner: the rows come and go with every rebuilt account list.
	Column {
		objectName: "accountEntries"
		spacing: 5
		Repeater {
			id: entries
			model: accountProxy
			delegate: AccountEntry {
				id: entry
				required property var modelData
				required property int index
				account: modelData
				width: mainItem.childrenWidth
				isSelected: !!modelData && !!modelData.core && !!accountProxy.defaultAccount
				            && modelData.core === accountProxy.defaultAccount.core
				Keys.onUpPressed: mainItem.focusNeighbour(index, -1)
				Keys.onDownPressed: mainItem.focusNeighbour(index, 1)
				onClicked: if (modelData && modelData.core) modelData.core.lSetDefaultAccount()
				onAvatarClicked: {
					pictureLoader.active = true
					if (pictureLoader.item)
						// A Loader's item is known to qmllint only as a QObject.
						pictureLoader.item.open() // qmllint disable type
				}
				onEdit: mainItem.editAccount(modelData)

				Loader {
					id: pictureLoader
					active: false
					source: "AccountPictureDialog.qml"
					onLoaded: item.account = Qt.binding(() => entry.modelData)
				}
			}
		}
	}

	HorizontalBar {
		objectName: "addAccountSeparator"
		Layout.fillWidth: true
		visible: addAccountButton.visible
		color: DefaultStyle.main2_300
	}

	IconLabelButton {
		id: addAccountButton
		objectName: "addAccountButton"
		Layout.fillWidth: true
		visible: SettingsCpp.maxAccount === 0 || SettingsCpp.maxAccount > accountProxy.count
		icon.source: AppIcons.plusCircle
		icon.width: Utils.getSizeWithScreenRatio(32)
		icon.height: Utils.getSizeWithScreenRatio(32)
		//: "Add an account"
		text: qsTr("add_an_account")
		Keys.onUpPressed: mainItem.focusNeighbour(entries.count, -1)
		Keys.onDownPressed: mainItem.focusNeighbour(entries.count, 1)
		onClicked: mainItem.addAccountRequest()
	}
}
