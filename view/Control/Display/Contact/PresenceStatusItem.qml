import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// One presence of the chooser: its icon in its own colours and its name in its
// colour; a click asks the account for it as the user's own choice.
IconLabelButton {
	id: mainItem

	property var accountGui
	property var presence

	signal click

	readonly property color _presenceColor: UtilsCpp.getPresenceColor(presence)
	readonly property color _backgroundColor: UtilsCpp.getPresenceBackgroundColor(presence)

	Layout.fillWidth: true
	height: Utils.getSizeWithScreenRatio(22)
	implicitHeight: Utils.getSizeWithScreenRatio(22)
	radius: Utils.getSizeWithScreenRatio(5)
	padding: 0
	shadowEnabled: false
	text: UtilsCpp.getPresenceStatus(presence)
	textSize: Typography.p1.pixelSize
	textWeight: Typography.p1.weight
	textColor: _presenceColor
	hoveredTextColor: _presenceColor
	pressedTextColor: _presenceColor
	icon.source: UtilsCpp.getPresenceIcon(presence)
	icon.width: Utils.getSizeWithScreenRatio(11)
	icon.height: Utils.getSizeWithScreenRatio(11)
	contentImageColor: undefined
	hoveredImageColor: undefined
	pressedImageColor: undefined
	color: "#00000000"
	hoveredColor: _backgroundColor
	pressedColor: _backgroundColor

	onClicked: {
		mainItem.accountGui.core.presence = mainItem.presence
		mainItem.click()
	}
}
