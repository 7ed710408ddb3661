import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope

// The diagnostics layout as the help page shows it: pushed above the about view,
// so its return button shows.
Rectangle {
	width: 1600
	height: 900
	color: DefaultStyle.grey_100
	Control.StackView {
		id: stack
		anchors.fill: parent
		anchors.leftMargin: 410
		anchors.topMargin: 10
		initialItem: Item {}
		Component.onCompleted: stack.push(Qt.resolvedUrl("qrc:/qt/qml/Vantrope/view/Page/Layout/Settings/DebugSettingsLayout.qml"),
		                                  { titleText: qsTranslate("HelpPage", "Orvia diagnostics"), container: stack },
		                                  Control.StackView.Immediate)
	}
}
