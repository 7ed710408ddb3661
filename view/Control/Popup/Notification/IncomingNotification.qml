import QtQuick
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// What the windows of an incoming call and of an incoming message share: a translucent card of the
// call surface's colour with round corners, 400 wide and as tall as the popup that holds its content.
Notification {
	// The popup of the window's content: the popup cannot grow past its window, so the window takes
	// the popup's own height.
	property Popup contentPopup: null

	radius: Utils.getSizeWithScreenRatio(10)
	backgroundColor: DefaultStyle.callSurface
	backgroundOpacity: 0.8
	overriddenWidth: Utils.getSizeWithScreenRatio(400)
	overriddenHeight: contentPopup ? contentPopup.implicitHeight : 0
}
