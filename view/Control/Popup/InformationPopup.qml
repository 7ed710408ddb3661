import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The toast: the outcome of an action, green or red, at the bottom right of
// its window. Closes itself five seconds after it shows unless the pointer
// rests on it; the window stacks toasts and sets `y` and `index`.
Popup {
	id: mainItem

	property bool isSuccess: true
	property string title
	property string description
	property int index: 0
	// The base's hover area lies under the content: a hover-taking child (the close button) hides
	// the pointer from it, the row's handler does not.
	readonly property bool pointerOn: hovered || _rowHovered
	// Told by the content's handler: an id inside the deferred content item would defeat the deferral.
	property bool _rowHovered: false
	readonly property color _tint: isSuccess ? DefaultStyle.success_500_main : DefaultStyle.danger_500_main

	signal closePopup(int index)

	closePolicy: Control.Popup.NoAutoClose
	x: parent ? parent.x + parent.width - width : 0
	rightMargin: Utils.getSizeWithScreenRatio(20)
	bottomMargin: Utils.getSizeWithScreenRatio(20)
	padding: Utils.getSizeWithScreenRatio(20)
	underlineColor: _tint
	radius: 0
	focus: true

	onAboutToShow: autoClosePopup.restart()
	onPointerOnChanged: {
		if (pointerOn)
			autoClosePopup.stop()
		else
			autoClosePopup.restart()
	}
	onClosed: closePopup(index)

	Timer {
		id: autoClosePopup
		interval: 5000
		onTriggered: mainItem.close()
	}

	contentItem: RowLayout {
		spacing: Utils.getSizeWithScreenRatio(24)
		focus: true
		Accessible.role: Accessible.AlertMessage
		Accessible.name: "%1, %2".arg(mainItem.title).arg(mainItem.description)

		HoverHandler {
			onHoveredChanged: mainItem._rowHovered = hovered
		}

		EffectImage {
			objectName: "informationIcon"
			width: Utils.getSizeWithScreenRatio(32)
			height: Utils.getSizeWithScreenRatio(32)
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
			imageSource: mainItem.isSuccess ? AppIcons.smiley : AppIcons.smileySad
			colorizationColor: mainItem._tint
		}
		Rectangle {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(1)
			Layout.preferredHeight: parent.height
			color: DefaultStyle.main2_200
		}
		ColumnLayout {
			spacing: Utils.getSizeWithScreenRatio(2)
			RowLayout {
				spacing: 0
				Layout.fillWidth: true
				Text {
					objectName: "informationTitle"
					Layout.fillWidth: true
					text: mainItem.title
					color: mainItem._tint
					font.pixelSize: Typography.h4.pixelSize
					font.weight: Typography.h4.weight
				}
				Button {
					objectName: "informationCloseButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					Layout.alignment: Qt.AlignTop | Qt.AlignRight
					visible: mainItem.pointerOn || hovered
					style: ButtonStyle.noBackground
					icon.source: AppIcons.closeX
					icon.width: Utils.getSizeWithScreenRatio(20)
					icon.height: Utils.getSizeWithScreenRatio(20)
					padding: 0
					Accessible.name: qsTr("information_popup_close_accessible_name")
					onClicked: mainItem.close()
				}
			}
			Text {
				objectName: "informationDescription"
				Layout.alignment: Qt.AlignHCenter
				Layout.fillWidth: true
				Layout.maximumWidth: Utils.getSizeWithScreenRatio(300)
				// Plain text, as the house text is: callers put server texts, typed and linked
				// addresses into it.
				text: mainItem.description
				wrapMode: Text.Wrap
				color: DefaultStyle.main2_500_main
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Utils.getSizeWithScreenRatio(300)
			}
		}
	}
}
