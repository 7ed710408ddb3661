import QtQuick
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// The new-call page of the calls window's side panel: a second call to a typed address or a contact.
Control.Control {
	id: mainItem

	property var window
	property var panel

	objectName: "newCallPanel"
	width: panel ? panel.contentLoader.width : 0

	Connections {
		target: mainItem.window
		function onCallChanged() {
			mainItem.panel.visible = false
		}
	}

	implicitHeight: form.height

	NewCallForm {
		id: form
		objectName: "newCallForm"
		width: mainItem.width
		height: mainItem.panel ? mainItem.panel.contentItemHeight : 0
		startGroupButtonVisible: false
		searchBarColor: DefaultStyle.surface
		searchBarBorderColor: DefaultStyle.grey_200
		numPadPopup: numericPad
		onContactClicked: contact => mainItem.window.startCallWithContact(contact, false, mainItem.panel)
	}

	NumericPadPopup {
		id: numericPad
		objectName: "newCallNumericPad"
		parent: mainItem.panel ? mainItem.panel.numericPadContainer : mainItem
		width: parent ? parent.width : 0
		roundedBottom: true
		lastRowVisible: true
		visible: false
		Component.onCompleted: if (mainItem.panel) mainItem.panel.numericPadContainer.height = height
		onLaunchCall: {
			// What is typed now, not the search's delayed copy, through the one gate for dialled text.
			const searchBar = form.searchBar
			const typed = searchBar ? searchBar.inputText : ""
			const destination = Utils.normalizeSipDestination(typed)
			if (destination.length === 0)
				return
			mainItem.panel.visible = false
			UtilsCpp.createCall(destination)
		}
	}
}
