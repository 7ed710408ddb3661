import QtQuick
import Vantrope
import "../../../Style/buttonStyle.js" as ButtonStyle

// One row of the account list: the account's card. A click on its background
// (outside its own buttons) chooses the account.
Contact {
	id: mainItem

	signal clicked()

	style: ButtonStyle.whiteSelected
	hoverEnabled: true
	activeFocusOnTab: true
	focusPolicy: Qt.StrongFocus
	Keys.onReturnPressed: clicked()
	Keys.onEnterPressed: clicked()
	Keys.onSpacePressed: clicked()
	onBackgroundClicked: clicked()
}
