import QtQuick
import Vantrope

// The new-call form as the calls window's side panel holds it, after a refused entry.
Rectangle {
	width: 400
	height: 700
	color: DefaultStyle.surface
	readonly property bool shotReady: form.dialError.length > 0
	NewCallForm {
		id: form
		anchors.fill: parent
		anchors.margins: 20
		searchBarColor: DefaultStyle.surface
		searchBarBorderColor: DefaultStyle.grey_200
		startGroupButtonVisible: false
		Component.onCompleted: {
			dialField.text = "front desk"
			placeCall()
		}
	}
}
