pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import CustomControls 1.0
import AccessibilityHelperCpp
import "../Tool/Helper/utils.js" as Utils

// The styled drop-down choice: the current entry (image, flag, text) in a pill
// with a down arrow; open, every entry as a row of a rounded, shadowed panel.
Control.ComboBox {
	id: mainItem

	// The parts with ids are inline components, and the open list is reached through the popup: an
	// id inside a deferred property would defeat the deferral.
	readonly property ListView listView: popup ? popup.contentItem as ListView : null
	property string constantImageSource
	property real pixelSize: Typography.p1.pixelSize
	property real weight: Typography.p1.weight
	property real leftMargin: Utils.getSizeWithScreenRatio(10)
	property bool oneLine: false
	property bool shadowEnabled: activeFocus || hovered
	property string flagRole
	property var indicatorColor: DefaultStyle.main2_600
	property int indicatorRightMargin: Utils.getSizeWithScreenRatio(20)
	property bool keyboardFocus: FocusHelper.keyboardFocus
	property color textColor: DefaultStyle.main2_600
	property color disabledTextColor: DefaultStyle.grey_400
	property color borderColor: DefaultStyle.grey_200
	property color disabledBorderColor: DefaultStyle.grey_400
	property color activeFocusedBorderColor: DefaultStyle.main1_500_main
	property color keyboardFocusedBorderColor: DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)
	property color color: DefaultStyle.grey_100
	property color disabledColor: DefaultStyle.grey_200
	property string accessibleLabel
	// What the closed box shows of the current entry.
	property string _shownText
	property string _shownFlag
	property url _shownImage: constantImageSource

	function generateAccessibleName() {
		return currentText.length > 0
		       //: "%1 current value %2"
		       ? qsTr("combobox_with_value_accessible_name").arg(accessibleLabel).arg(currentText)
		       : accessibleLabel
	}

	function memberOf(entry, name) {
		return entry !== null && typeof entry === "object" ? entry[name] : undefined
	}

	function updateSelectedItem() {
		if (!model || currentIndex < 0)
			return
		let entry = model[currentIndex]
		if (entry === undefined && typeof model.getAt === "function")
			entry = model.getAt(currentIndex)
		if (entry === undefined || entry === null)
			return
		const ownText = memberOf(entry, "text")
		_shownText = String(textRole ? memberOf(entry, textRole) ?? ""
		                             : ownText !== undefined && ownText !== null && ownText !== "" ? ownText : entry)
		if (flagRole)
			_shownFlag = memberOf(entry, flagRole) ?? ""
		const image = memberOf(entry, "img")
		_shownImage = constantImageSource.length > 0 ? constantImageSource : image ? image : ""
	}

	leftPadding: Utils.getSizeWithScreenRatio(10)
	rightPadding: (indicator ? indicator.width : 0) + indicatorRightMargin
	Accessible.name: generateAccessibleName()
	Component.onCompleted: updateSelectedItem()
	onCurrentIndexChanged: updateSelectedItem()
	// Once the new model has settled; a timer of its own dies with the combo, where a
	// deferred call would still run on a combo destroyed in the meantime.
	onModelChanged: modelSettled.restart()
	Timer {
		id: modelSettled
		interval: 0
		onTriggered: mainItem.updateSelectedItem()
	}
	onConstantImageSourceChanged: if (constantImageSource.length > 0) _shownImage = constantImageSource
	// The own content item keeps screen readers from reading the value themselves.
	onCurrentTextChanged: {
		Accessible.name = generateAccessibleName()
		// What the user picks is spoken; a page that opens or refills a list says nothing.
		if (activeFocus || popup.visible)
			AccessibilityHelperCpp.announceMessage(currentText, mainItem)
	}
	// A screen reader's Press opens or closes the list, as a click does: Qt gives a combo box none.
	Accessible.onPressAction: {
		if (!enabled)
			return
		if (popup.visible)
			popup.close()
		else
			popup.open()
	}
	Keys.onPressed: event => {
		if ((event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return)
		    && !(contentItem && contentItem.activeFocus)) {
			popup.open()
			event.accepted = true
		}
	}

	component PillBackground: Item {
		Rectangle {
			id: buttonBackground
			anchors.fill: parent
			radius: Math.round(mainItem.height / 2)
			color: mainItem.enabled ? mainItem.color : mainItem.disabledColor
			border.color: !mainItem.enabled ? mainItem.disabledBorderColor
			              : mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor
			              : mainItem.activeFocus || mainItem.popup.opened ? mainItem.activeFocusedBorderColor
			              : mainItem.borderColor
			border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
		}
		MultiEffect {
			anchors.fill: buttonBackground
			source: buttonBackground
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.5
			shadowOpacity: mainItem.shadowEnabled ? 0.1 : 0
			enabled: mainItem.shadowEnabled
			visible: mainItem.shadowEnabled
		}
	}
	background: PillBackground {}

	component SelectedEntry: RowLayout {
		spacing: Utils.getSizeWithScreenRatio(5)
		EffectImage {
			id: selectedItemImg
			visible: String(imageSource).length > 0
			Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(24) : 0
			Layout.preferredHeight: visible ? Utils.getSizeWithScreenRatio(24) : 0
			Layout.leftMargin: mainItem.leftMargin
			imageSource: mainItem._shownImage
			colorizationColor: mainItem.enabled ? mainItem.textColor : mainItem.disabledTextColor
		}
		Text {
			id: selectedItemFlag
			Layout.preferredWidth: implicitWidth
			Layout.leftMargin: selectedItemImg.visible ? 0 : Utils.getSizeWithScreenRatio(5)
			Layout.alignment: Qt.AlignCenter
			color: selectedItemImg.colorizationColor
			font.family: DefaultStyle.flagFont
			font.pixelSize: mainItem.pixelSize
			font.weight: mainItem.weight
			wrapMode: Text.NoWrap
			text: mainItem._shownFlag
		}
		Text {
			id: selectedItemText
			Layout.fillWidth: true
			Layout.leftMargin: selectedItemImg.visible ? 0 : Utils.getSizeWithScreenRatio(5)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
			Layout.alignment: Qt.AlignCenter
			color: selectedItemImg.colorizationColor
			elide: Text.ElideRight
			maximumLineCount: mainItem.oneLine ? 1 : 2
			wrapMode: Text.WrapAnywhere
			font.family: DefaultStyle.defaultFont
			font.pixelSize: mainItem.pixelSize
			font.weight: mainItem.weight
			text: mainItem._shownText
		}
	}
	contentItem: SelectedEntry {}
	indicator: EffectImage {
		z: 1
		anchors.right: parent.right
		anchors.rightMargin: mainItem.indicatorRightMargin
		anchors.verticalCenter: parent.verticalCenter
		width: Utils.getSizeWithScreenRatio(15)
		height: Utils.getSizeWithScreenRatio(15)
		imageSource: AppIcons.downArrow
		colorizationColor: mainItem.indicatorColor
		rotation: mainItem.popup.opened ? 180 : 0
		Behavior on rotation {
			NumberAnimation {
				duration: 200
				easing.type: Easing.InOutQuad
			}
		}
	}
	component PanelBackground: Item {
		implicitWidth: mainItem.width
		implicitHeight: Utils.getSizeWithScreenRatio(30)
		Rectangle {
			id: cboxBg
			anchors.fill: parent
			color: DefaultStyle.surface
			radius: Utils.getSizeWithScreenRatio(15)
		}
		MultiEffect {
			anchors.fill: cboxBg
			source: cboxBg
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: 0.1
		}
	}

	component EntryList: ListView {
		id: listView
		clip: true
		implicitHeight: contentHeight
		height: mainItem.popup.height
		model: visible ? mainItem.model : []
		currentIndex: mainItem.highlightedIndex >= 0 ? mainItem.highlightedIndex : 0
		Control.ScrollIndicator.vertical: Control.ScrollIndicator {}
		Keys.onPressed: event => {
			if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
				event.accepted = true
				mainItem.currentIndex = listView.currentIndex
				mainItem.popup.close()
			}
		}
		// Written out: Qt 6.4 makes no implicit component for a property of an inline component's root.
		delegate: Component {
			Item {
				id: row
				required property int index
				required property var modelData
				readonly property var entry: modelData
				// A script array (or a count): its entries may carry "text" and "img". The program's
				// lists have a count and give their rows as they are.
				readonly property bool fromModelData: !mainItem.model || mainItem.model.count === undefined
				property string valueText: {
					if (fromModelData) {
						if (mainItem.textRole)
							return String(mainItem.memberOf(entry, mainItem.textRole) ?? "")
						const own = mainItem.memberOf(entry, "text")
						return String(own !== undefined && own !== null && own !== "" ? own : entry)
					}
					if (entry !== undefined && entry !== null)
						return String(mainItem.textRole ? mainItem.memberOf(entry, mainItem.textRole) ?? "" : entry)
					return ""
				}
				width: mainItem.width
				height: mainItem.height
				Accessible.name: valueText
				Accessible.role: Accessible.MenuItem
				// Chosen as under the pointer.
				Accessible.onPressAction: {
					mainItem.currentIndex = row.index
					mainItem.popup.close()
				}
				RowLayout {
					anchors.fill: parent
					EffectImage {
						id: delegateImg
						imageSource: row.fromModelData ? mainItem.memberOf(row.entry, "img") ?? "" : ""
						visible: String(imageSource).length > 0
						Layout.preferredWidth: visible ? Utils.getSizeWithScreenRatio(20) : 0
						Layout.fillHeight: true
						Layout.leftMargin: Utils.getSizeWithScreenRatio(10)
						imageWidth: Utils.getSizeWithScreenRatio(20)
					}
					Text {
						id: flagItem
						visible: mainItem.flagRole.length > 0
						Layout.preferredWidth: implicitWidth
						Layout.leftMargin: delegateImg.visible ? 0 : Utils.getSizeWithScreenRatio(5)
						Layout.alignment: Qt.AlignCenter
						font.family: DefaultStyle.flagFont
						font.pixelSize: mainItem.pixelSize
						font.weight: mainItem.weight
						wrapMode: Text.NoWrap
						text: mainItem.flagRole.length > 0 ? mainItem.memberOf(row.entry, mainItem.flagRole) ?? "" : ""
					}
					Text {
						Layout.fillWidth: true
						Layout.leftMargin: delegateImg.visible ? 0
						                   : flagItem.visible ? Utils.getSizeWithScreenRatio(5)
						                   : Utils.getSizeWithScreenRatio(25)
						Layout.rightMargin: Utils.getSizeWithScreenRatio(20)
						Layout.alignment: Qt.AlignCenter
						text: row.valueText
						elide: Text.ElideRight
						maximumLineCount: 1
						wrapMode: Text.WrapAnywhere
						font.family: DefaultStyle.defaultFont
						font.pixelSize: Utils.getSizeWithScreenRatio(15)
						font.weight: Font.Normal
					}
				}
				// The current row's mark, drawn by the row under its content: Qt 6.4 cannot make a
				// ListView highlight declared in a Bound file ("Component is not ready").
				Rectangle {
					z: -1
					visible: row.ListView.isCurrentItem
					width: listView.width
					height: parent.height
					color: DefaultStyle.main2_200
					radius: Utils.getSizeWithScreenRatio(15)
				}
				MouseArea {
					id: mouseArea
					anchors.fill: parent
					hoverEnabled: true
					onClicked: {
						mainItem.currentIndex = row.index
						mainItem.popup.close()
					}
					Rectangle {
						anchors.fill: parent
						visible: mouseArea.containsMouse
						color: DefaultStyle.main2_500_main
						opacity: 0.1
						radius: Utils.getSizeWithScreenRatio(15)
					}
				}
			}
		}
	}

	popup: Control.Popup {
		y: mainItem.height - 1
		width: mainItem.width
		implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
		                         typeof mainWindow !== "undefined" && mainWindow ? mainWindow.height : Infinity)
		padding: Utils.getSizeWithScreenRatio(1)
		onOpened: {
			const list = contentItem as ListView
			list.positionViewAtIndex(list.currentIndex, ListView.Center)
			list.forceActiveFocus()
		}
		background: PanelBackground {}
		contentItem: EntryList {}
	}
}
