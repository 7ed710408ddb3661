pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The configured servers of one directory kind, a row each with its edit
// button (and enable switch), and the button that adds one. The servers and
// their pending edits live in the rows' core objects, not here.
RowLayout {
	id: mainItem

	property string addText
	property string editText
	property string accessibleEditButtonText
	property string accessibleUseButtonText
	property var newItemGui
	property string settingsLayout
	property var proxyModel
	property var owner
	property string titleProperty
	property bool supportsEnableDisable
	property bool showAddButton

	signal save()
	signal undo()

	function openEditor(gui, title, isNew) {
		mainItem.owner.container.push(mainItem.settingsLayout, {
			"titleText": title,
			"model": gui,
			"container": mainItem.owner.container,
			"isNew": isNew
		})
	}

	// Qt 6.4 loses a later change of this list's height in the settings frame's nested layouts:
	// a minimum on the frame's section grid makes the section lay itself out again.
	function _growSection() {
		for (let item = mainItem.parent; item; item = item.parent) {
			if (item.objectName === "sectionGrid") {
				item.Layout.minimumHeight = mainItem.implicitHeight
				return
			}
		}
	}

	spacing: Utils.getSizeWithScreenRatio(5)
	// Qt 6.4 describes Qt's method callLater to qmllint as a property ("type").
	onImplicitHeightChanged: Qt.callLater(mainItem._growSection) // qmllint disable type

	ColumnLayout {
		Layout.fillWidth: true
		Layout.fillHeight: true
		spacing: Utils.getSizeWithScreenRatio(16)

		Repeater {
			id: servers
			objectName: "servers"
			model: mainItem.proxyModel
			// Back on top of the stack (an editor popped): the list is read again. A new list
			// reads itself: a second read on opening would replace the rows, and with them a
			// toggle or a save made on the first ones.
			onVisibleChanged: if (visible) mainItem.proxyModel.updateView()

			delegate: RowLayout {
				id: row
				required property var modelData
				readonly property var core: modelData ? modelData.core : null
				readonly property string title: core ? core[mainItem.titleProperty] ?? "" : ""

				objectName: "serverRow"
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(74)
				Layout.alignment: Qt.AlignLeft
				spacing: Utils.getSizeWithScreenRatio(20)

				Text {
					objectName: "serverTitle"
					Layout.fillWidth: true
					Layout.alignment: Qt.AlignVCenter
					text: row.title
					font: Typography.p2l
					color: DefaultStyle.main2_600
					wrapMode: Text.WordWrap
				}
				Item {
					Layout.fillWidth: true
				}
				Button {
					objectName: "editButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					style: ButtonStyle.noBackground
					icon.source: AppIcons.pencil
					icon.width: Utils.getSizeWithScreenRatio(24)
					icon.height: Utils.getSizeWithScreenRatio(24)
					Accessible.name: mainItem.accessibleEditButtonText.arg(row.title)
					onClicked: mainItem.openEditor(row.modelData, mainItem.editText, false)
				}
				Switch {
					id: switchButton
					objectName: "switchButton"
					Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
					visible: mainItem.supportsEnableDisable
					checked: mainItem.supportsEnableDisable && !!row.core && row.core.enabled
					Accessible.name: mainItem.accessibleUseButtonText.arg(row.title)
					onToggled: binding.when = true
				}
				// Off until the user toggles: the core's own value is not written back to it.
				Binding {
					id: binding
					target: row.core
					property: "enabled"
					value: switchButton.checked
					when: false
				}
				// One notice per server whose save completed while this page is shown; the
				// editor reports its own saves.
				Connections {
					target: mainItem.supportsEnableDisable && mainItem.visible ? row.core : null
					ignoreUnknownSignals: true
					function onSavedChanged() {
						if (row.core.saved)
							//: "Success"
							UtilsCpp.showInformationPopup(qsTr("information_popup_success_title"),
							                              //: "Changes have been saved"
							                              qsTr("information_popup_changes_saved"), true,
							                              UtilsCpp.getMainWindow())
					}
				}
				Connections {
					target: mainItem
					function onSave() {
						if (row.core)
							row.core.save()
					}
					// A CardDAV address book has nothing to undo.
					function onUndo() {
						if (row.core && typeof row.core.undo === "function")
							row.core.undo()
					}
				}
			}
		}
		RowLayout {
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(5)
			Item {
				Layout.fillWidth: true
			}
			MediumButton {
				objectName: "addButton"
				Layout.alignment: Qt.AlignRight
				//: "Add"
				text: qsTr("add")
				style: ButtonStyle.main
				visible: mainItem.showAddButton
				Accessible.name: mainItem.addText
				onClicked: mainItem.openEditor(mainItem.newItemGui, mainItem.addText, true)
			}
		}
	}
}
