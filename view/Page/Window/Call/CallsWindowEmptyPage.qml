import QtQuick
import QtQuick.Controls.Basic as Control

// The page shown in place of a side-panel page still to come, with that page's closing rules.
Control.Control {
	id: mainItem

	property var panel
	property var conference
	// The page goes when a meeting comes, or when the meeting goes.
	property bool hideWhenConferenceComes: false
	property bool hideWhenConferenceGoes: false

	width: panel ? panel.contentLoader.width : 0
	Keys.onEscapePressed: event => {
		panel.visible = false
		event.accepted = true
	}
	onConferenceChanged: {
		if ((hideWhenConferenceComes && conference) || (hideWhenConferenceGoes && !conference))
			panel.visible = false
	}
}
