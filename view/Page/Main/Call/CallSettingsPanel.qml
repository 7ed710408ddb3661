import QtQuick
import QtQuick.Controls.Basic as Control

// Stand-in for the side panel's frame until its own view lands: the public properties, and the
// loader they name so that the pages it is given are made.
Control.Page {
	id: mainItem
	property alias headerStack: headerStack
	property alias contentLoader: contentLoader
	property alias customHeaderButtons: customButtons.children
	property int contentItemHeight: height
	property bool closeButtonVisible: true
	property var firstContentFocusableItem
	property string headerTitleText
	property string headerSubtitleText
	property string headerValidateButtonText
	signal returnRequested
	signal validateRequested

	Item {
		id: headerStack
		property int currentIndex: 0
		Item {
			id: customButtons
		}
	}
	Loader {
		id: contentLoader
		width: mainItem.availableWidth
	}
}
