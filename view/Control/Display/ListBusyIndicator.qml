import QtQuick
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// A list's busy indicator, in the list's content above its rows: square, in the main colour, and
// flat while hidden so that it takes no room from the rows.
BusyIndicator {
	// The indicator's width and height.
	property real size: Utils.getSizeWithScreenRatio(60)

	height: visible ? size : 0
	width: size
	indicatorWidth: size
	indicatorHeight: size
	indicatorColor: DefaultStyle.main1_500_main
}
