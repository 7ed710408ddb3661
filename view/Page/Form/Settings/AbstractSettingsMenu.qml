pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The two-panel frame of a settings menu: the families on the left, the chosen
// family's layout on the right. It owns which family is open.
AbstractMainPage {
	id: mainItem

	property var layoutsPath
	property var titleText
	property var families
	property var defaultIndex: -1
	property bool familyPageReady: false
	property alias familiesList: familiesList

	signal goBack()
	signal goBackRequested()

	function layoutUrl(name) {
		return mainItem.layoutsPath + "/" + name + ".qml"
	}

	function _isOpenable(entry) {
		return !!entry && entry.visible !== false && !!entry.layout
	}

	function firstVisibleFamily(preferredIndex) {
		const entries = mainItem.families ?? []
		if (preferredIndex >= 0 && mainItem._isOpenable(entries[preferredIndex]))
			return preferredIndex
		for (let i = 0; i < entries.length; ++i)
			if (mainItem._isOpenable(entries[i]))
				return i
		return -1
	}

	// Always rebuilds the layout, also for the family already open.
	function openFamily(index) {
		const entries = mainItem.families ?? []
		const entry = index >= 0 ? entries[index] : undefined
		if (!mainItem._isOpenable(entry))
			return
		familiesList.selectedIndex = index
		familiesList.currentIndex = index
		mainItem._clearLayouts()
		const component = Qt.createComponent(mainItem.layoutUrl(entry.layout))
		const layout = component.createObject(rightPanelStackView, {
			"titleText": entry.title,
			"model": entry.model,
			"container": rightPanelStackView
		})
		if (!layout) {
			console.warn(LogCategories.ui, "Cannot open the settings layout", entry.layout, component.errorString())
			return
		}
		mainItem._layout = layout
		rightPanelStackView.push(layout, {}, Control.StackView.Immediate)
	}

	// The layout is made here, as the stack's child, and not by the stack: the stack deletes the
	// items it makes only at a later turn of the event loop, when a late answer (a failed devices
	// request, say) would run their handlers against a page already gone. A child goes with it.
	property Item _layout: null
	function _clearLayouts() {
		const shown = mainItem._layout
		mainItem._layout = null
		rightPanelStackView.clear(Control.StackView.Immediate)
		if (shown)
			shown.destroy()
	}

	function _reselect() {
		if (!mainItem.familyPageReady)
			return
		const index = mainItem.firstVisibleFamily(familiesList.selectedIndex)
		if (index === -1) {
			familiesList.selectedIndex = -1
			familiesList.currentIndex = -1
			mainItem._clearLayouts()
		} else if (index !== familiesList.selectedIndex) {
			mainItem.openFamily(index)
		}
	}

	showDefaultItem: false
	// Qt 6.4 describes Qt's method callLater to qmllint as a property ("type").
	onFamiliesChanged: Qt.callLater(mainItem._reselect) // qmllint disable type

	Control.StackView.onActivated: familiesList.forceActiveFocus(FocusNavigator.doesLastFocusWasKeyboard()
		? Qt.TabFocusReason : Qt.MouseFocusReason)

	leftPanelContent: ColumnLayout {
		id: leftPanel
		objectName: "settingsLeftPanel"
		property real sideMargin: Utils.getSizeWithScreenRatio(45)
		Layout.fillWidth: true
		Layout.fillHeight: true
		spacing: Utils.getSizeWithScreenRatio(5)

		Component.onCompleted: {
			mainItem.familyPageReady = true
			mainItem.openFamily(mainItem.firstVisibleFamily(mainItem.defaultIndex))
		}

		RowLayout {
			Layout.fillWidth: true
			Layout.leftMargin: leftPanel.sideMargin
			Layout.rightMargin: leftPanel.sideMargin
			spacing: Utils.getSizeWithScreenRatio(5)
			Button {
				id: backButton
				objectName: "backButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(44)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
				icon.source: AppIcons.leftArrow
				icon.width: Utils.getSizeWithScreenRatio(24)
				icon.height: Utils.getSizeWithScreenRatio(24)
				style: ButtonStyle.noBackground
				focus: true
				//: "Back to previous menu"
				Accessible.name: qsTr("back_previous_menu_accessible_name")
				onClicked: mainItem.goBackRequested()
			}
			Text {
				objectName: "menuTitle"
				text: mainItem.titleText ? mainItem.titleText : ""
				color: DefaultStyle.main2_700
				font: Typography.h3
			}
			Item {
				Layout.fillWidth: true
			}
		}

		ListView {
			id: familiesList
			objectName: "familiesList"
			property int selectedIndex: -1
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.topMargin: Utils.getSizeWithScreenRatio(20)
			Layout.leftMargin: leftPanel.sideMargin
			clip: true
			spacing: Utils.getSizeWithScreenRatio(5)
			// Qt 6.4 compiles a binding with "??" without following the property: the plain read does.
			model: mainItem.families
			activeFocusOnTab: true
			keyNavigationEnabled: false
			Accessible.role: Accessible.List
			//: "Settings page selection"
			Accessible.name: qsTr("settings_page_selection_accessible_name")

			delegate: SettingsMenuItem {
				required property var modelData
				required property int index
				titleText: modelData.title
				descriptionText: modelData.description || ""
				visible: modelData.visible !== false
				enabled: visible
				isSelected: index === familiesList.selectedIndex
				focus: index === 0
				// Tab walks the shown entries only.
				activeFocusOnTab: visible
				onSelected: mainItem.openFamily(index)
			}
		}
	}
}
