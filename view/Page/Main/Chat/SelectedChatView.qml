import QtQuick
import Vantrope

// Stand-in until the chat pages come: the public members of the conversation view.
Item {
	property ChatGui chat: null
	property CallGui call: null
	property bool backButtonVisible: false
	property bool messagesLoading: false
	property Item callHeaderContent: null

	signal backButtonPressed()
}
