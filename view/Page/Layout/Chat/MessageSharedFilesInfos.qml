import QtQuick
import Vantrope

// Stand-in until the conversation information panels come: their shared-files view.
Item {
	property ChatGui chatGui: null
	property int filter: 0
	property bool showTitle: true
	property bool showAsSquare: false
	property string title
	signal goBackRequested()
}
