import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope

// The meetings family as the settings page's right panel shows it; the shots'
// core leaves the meetings family off, so the layout stands alone here, at the
// width the page gives its right panel.
Rectangle {
	width: 1600
	height: 900
	color: DefaultStyle.grey_100
	Control.StackView {
		id: stack
		anchors.fill: parent
		anchors.leftMargin: 410
		anchors.topMargin: 10
		Component.onCompleted: stack.push(Qt.resolvedUrl("qrc:/qt/qml/Vantrope/view/Page/Layout/Settings/MeetingsSettingsLayout.qml"),
		                                  { titleText: qsTranslate("SettingsPage", "settings_meetings_title"), container: stack },
		                                  Control.StackView.Immediate)
	}
}
