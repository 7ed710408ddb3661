import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// One row of the account list. The account card comes with the contact views;
// until then the row holds an empty place for it and takes the clicks itself.
Control.Control {
	id: mainItem

	property AccountGui account
	property bool isSelected: false
	signal clicked()
	signal avatarClicked()
	signal edit()

	implicitHeight: Utils.getSizeWithScreenRatio(56)
	activeFocusOnTab: true
	focusPolicy: Qt.StrongFocus
	Keys.onReturnPressed: clicked()
	Keys.onEnterPressed: clicked()
	Keys.onSpacePressed: clicked()

	contentItem: Item {
		objectName: "accountCardPlaceholder"
	}
	MouseArea {
		anchors.fill: parent
		onClicked: mainItem.clicked()
	}
}
