import QtQuick
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// The frame of a labelled input: label, mandatory mark, information popup and
// indication above the field, and an error line below it that clears itself.
// The error line always keeps its room, so a message never moves what follows.
FocusScope {
	id: mainItem

	property string label
	property string labelIndication
	property string tooltip
	property bool mandatory: false
	property int errorTextTopMargin: 0
	property bool enableErrorText: false
	property bool errorTextVisible: errorText.isVisible
	property alias contentItem: contentItem.data
	property alias errorTextItem: errorText
	property alias errorMessage: errorText.text

	function clearErrorText() {
		errorText.clear()
	}

	// Bring the frame into the first ancestor that has a content item, when
	// that ancestor scrolls vertically.
	function scrollIntoView() {
		let current = mainItem
		let ancestor = current.parent
		while (ancestor) {
			if (ancestor.contentItem !== undefined) {
				if (ancestor.contentItem !== null && ancestor.contentY !== undefined) {
					const top = mainItem.mapToItem(ancestor.contentItem, 0, 0).y
					if (ancestor.contentY > top)
						ancestor.contentY = top
					else if (ancestor.contentY + ancestor.height < top + mainItem.height)
						ancestor.contentY = top + mainItem.height - ancestor.height
				}
				return
			}
			current = ancestor
			ancestor = current.parent
		}
	}

	implicitHeight: layout.implicitHeight
	onErrorMessageChanged: if (errorMessage.length > 0) scrollIntoView()

	ColumnLayout {
		id: layout
		anchors.left: parent.left
		anchors.right: parent.right
		spacing: Utils.getSizeWithScreenRatio(5)

		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(8)
			Text {
				visible: mainItem.label.length > 0
				text: mainItem.label + (mainItem.mandatory ? "*" : "")
				textFormat: Text.RichText
				verticalAlignment: Text.AlignVCenter
				wrapMode: Text.Wrap
				maximumLineCount: 1
				elide: Text.ElideRight
				font.pixelSize: Typography.p2.pixelSize
				font.weight: Typography.p2.weight
				color: contentItem.activeFocus ? DefaultStyle.main1_500_main : DefaultStyle.main2_600
			}
			Item {
				Layout.fillWidth: true
			}
			// Made only for a field that has something to tell: the button and its popup are most of
			// what a field costs, and most fields have none.
			Loader {
				active: mainItem.tooltip.length > 0
				visible: active
				// Also as its own size: a row item shown later is not always resized by the layout.
				width: Utils.getSizeWithScreenRatio(24)
				height: Utils.getSizeWithScreenRatio(24)
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				sourceComponent: PopupButton {
					style: ButtonStyle.noBackground
					icon.source: AppIcons.info
					popUpTitle: mainItem.label
					popup.contentItem: Text {
						text: mainItem.tooltip
					}
				}
			}
			Text {
				visible: mainItem.labelIndication.length > 0
				Layout.preferredWidth: visible ? implicitWidth : 0
				font.pixelSize: Utils.getSizeWithScreenRatio(12)
				font.weight: Utils.getSizeWithScreenRatio(300)
				text: mainItem.labelIndication
			}
		}
		Item {
			Layout.fillWidth: true
			Layout.preferredHeight: childrenRect.height
			// Holds the frame's focus: giving the frame the focus gives it to its field.
			FocusScope {
				id: contentItem
				focus: true
				anchors.left: parent.left
				anchors.right: parent.right
				height: childrenRect.height
			}
			TemporaryText {
				id: errorText
				anchors.top: contentItem.bottom
				anchors.topMargin: mainItem.errorTextTopMargin
				color: DefaultStyle.danger_500_main
			}
		}
	}
}
