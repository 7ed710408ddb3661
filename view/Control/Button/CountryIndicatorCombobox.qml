pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import CustomControls 1.0
import "../Tool/Helper/utils.js" as Utils

// The calling-code picker: the chosen country's flag and "+code"; open, every
// country the dial plans know with its flag, name and code.
Control.ComboBox {
	id: mainItem

	property string defaultCallingCode
	property bool enableBackgroundColors: false
	property bool keyboardFocus: FocusHelper.keyboardFocus
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	property var indicatorColor: DefaultStyle.main2_600
	// The host's state for the coloured mode: its error message and its number field.
	property string hostErrorMessage
	property bool hostFieldFocused: false
	readonly property var currentEntry: model.count > 0 ? model.getAt(currentIndex) : undefined
	property string text: currentEntry ? currentEntry.countryCallingCode : ""

	// Flag, "+" and digits read left to right in every language.
	LayoutMirroring.enabled: false
	LayoutMirroring.childrenInherit: true
	model: PhoneNumberProxy {
		id: phoneNumberProxy
	}
	currentIndex: phoneNumberProxy.count === 0 ? -1
	              : Math.max(0, phoneNumberProxy.findIndexByCountryCallingCode(defaultCallingCode))
	// A screen reader's Press opens or closes the list, as a click does: Qt gives a combo box none.
	Accessible.onPressAction: {
		if (!enabled)
			return
		if (popup.visible)
			popup.close()
		else
			popup.open()
	}
	onKeyboardFocusChanged: console.debug(LogCategories.ui, "keyboard focus combobox " + keyboardFocus)

	background: Rectangle {
		anchors.fill: parent
		radius: Utils.getSizeWithScreenRatio(63)
		color: mainItem.enableBackgroundColors ? DefaultStyle.grey_100 : "transparent"
		border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor
		              : !mainItem.enableBackgroundColors ? "transparent"
		              : mainItem.hostErrorMessage.length > 0 ? DefaultStyle.danger_500_main
		              : mainItem.activeFocus || mainItem.hostFieldFocused ? DefaultStyle.main1_500_main
		              : DefaultStyle.grey_200
		border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
	}
	contentItem: RowLayout {
		spacing: 0
		Text {
			visible: text.length > 0
			text: mainItem.currentEntry ? mainItem.currentEntry.flag : ""
			font.family: DefaultStyle.flagFont
			font.pixelSize: Utils.getSizeWithScreenRatio(21)
			wrapMode: Text.NoWrap
		}
		Text {
			Layout.fillWidth: true
			text: mainItem.currentEntry ? "+" + mainItem.currentEntry.countryCallingCode : ""
			color: DefaultStyle.main2_600
			font: Typography.p1
			elide: Text.ElideRight
			wrapMode: Text.NoWrap
		}
	}
	indicator: EffectImage {
		z: 1
		anchors.right: parent.right
		anchors.rightMargin: Utils.getSizeWithScreenRatio(15)
		anchors.verticalCenter: parent.verticalCenter
		width: Utils.getSizeWithScreenRatio(15)
		height: Utils.getSizeWithScreenRatio(15)
		imageSource: AppIcons.downArrow
		colorizationColor: mainItem.indicatorColor
	}
	component CountryList: ListView {
		id: listView
		clip: true
		spacing: Utils.getSizeWithScreenRatio(10)
		maximumFlickVelocity: 1500
		keyNavigationEnabled: true
		keyNavigationWraps: true
		model: PhoneNumberProxy {}
		currentIndex: mainItem.highlightedIndex >= 0 ? mainItem.highlightedIndex : 0
		Control.ScrollIndicator.vertical: Control.ScrollIndicator {}
		// Written out: Qt 6.4 makes no implicit component for a property of an inline component's root.
		delegate: Component {
			Item {
				id: row
				required property int index
				required property var modelData
				readonly property var entry: modelData
				width: listView.width
				height: rowLayout.implicitHeight
				// A country as a screen reader reads and chooses it, as the pointer does.
				Accessible.role: Accessible.MenuItem
				Accessible.name: entry ? entry.country + " +" + entry.countryCallingCode : ""
				Accessible.onPressAction: {
					mainItem.currentIndex = row.index
					mainItem.popup.close()
				}
				// The current row's mark, drawn by the row (no ListView highlight in a Bound file, see ComboBox).
				Rectangle {
					visible: row.ListView.isCurrentItem
					anchors.fill: parent
					color: DefaultStyle.main2_300
				}
				RowLayout {
					id: rowLayout
					anchors.fill: parent
					anchors.leftMargin: Utils.getSizeWithScreenRatio(20)
					spacing: Utils.getSizeWithScreenRatio(5)
					Text {
						visible: text.length > 0
						text: row.entry ? row.entry.flag : ""
						font.family: DefaultStyle.flagFont
						font.pixelSize: Utils.getSizeWithScreenRatio(28)
						wrapMode: Text.NoWrap
					}
					Text {
						text: row.entry ? row.entry.country : ""
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						elide: Text.ElideRight
						wrapMode: Text.NoWrap
						Layout.maximumWidth: Utils.getSizeWithScreenRatio(170)
					}
					Rectangle {
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(1)
						Layout.preferredHeight: mainItem.height / 2
						color: DefaultStyle.main2_500_main
					}
					Text {
						text: row.entry ? "+" + row.entry.countryCallingCode : ""
						color: DefaultStyle.main2_500_main
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						elide: Text.ElideRight
						wrapMode: Text.NoWrap
					}
					Item {
						Layout.fillWidth: true
					}
				}
				MouseArea {
					id: rowArea
					anchors.fill: parent
					hoverEnabled: true
					onClicked: {
						mainItem.currentIndex = row.index
						mainItem.popup.close()
					}
					Rectangle {
						anchors.fill: parent
						visible: rowArea.containsMouse
						radius: Utils.getSizeWithScreenRatio(15)
						color: DefaultStyle.main2_500_main
						opacity: 0.1
					}
				}
			}
		}
	}

	component CountryListFrame: Item {
		Rectangle {
			id: popupBg
			anchors.fill: parent
			radius: Utils.getSizeWithScreenRatio(15)
			color: DefaultStyle.grey_100
		}
		MultiEffect {
			anchors.fill: popupBg
			source: popupBg
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: 0.1
		}
	}

	popup: Control.Popup {
		y: mainItem.height - 1
		width: Utils.getSizeWithScreenRatio(311)
		height: Utils.getSizeWithScreenRatio(250)
		onOpened: {
			const list = contentItem as ListView
			list.positionViewAtIndex(list.currentIndex, ListView.Center)
		}
		background: CountryListFrame {}
		contentItem: CountryList {}
	}
}
