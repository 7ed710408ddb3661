import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../Tool/Helper/utils.js" as Utils

// The date field of a form: the chosen day as text in a combo-box frame, and
// a month calendar in a panel below it that closes once a day is chosen.
ComboBox {
	id: mainItem

	readonly property var selectedDate: calendar ? calendar.selectedDate : undefined
	// Told by the panel: an id inside the deferred popup would defeat the deferral.
	property Calendar calendar: null
	readonly property Item contentText: contentItem

	onSelectedDateChanged: popup.close()

	contentItem: Text {
		anchors.fill: parent
		anchors.leftMargin: Utils.getSizeWithScreenRatio(15)
		verticalAlignment: Text.AlignVCenter
		font.pixelSize: Utils.getSizeWithScreenRatio(14)
		font.bold: true
		text: mainItem.selectedDate ? UtilsCpp.formatDate(mainItem.selectedDate, false, true, "ddd d, MMMM") : ""
	}
	popup: Control.Popup {
		y: mainItem.height
		width: Utils.getSizeWithScreenRatio(321)
		height: Utils.getSizeWithScreenRatio(270)
		closePolicy: Control.Popup.NoAutoClose
		topPadding: Utils.getSizeWithScreenRatio(25)
		bottomPadding: Utils.getSizeWithScreenRatio(24)
		leftPadding: Utils.getSizeWithScreenRatio(21)
		rightPadding: Utils.getSizeWithScreenRatio(19)
		onOpened: if (mainItem.calendar) mainItem.calendar.forceActiveFocus()
		background: CalendarBackground {}
		contentItem: CalendarPanel {}
	}

	component CalendarPanel: Calendar {
		id: calendar
		Binding {
			target: mainItem
			property: "calendar"
			value: calendar
		}
	}

	component CalendarBackground: Item {
		Rectangle {
			id: calendarBg
			anchors.fill: parent
			// The surface: white in the light appearance, and the calendar's light day numbers stay
			// readable in the dark one.
			color: DefaultStyle.surface
			radius: Utils.getSizeWithScreenRatio(16)
			border.color: DefaultStyle.main1_500_main
			border.width: mainItem.calendar && mainItem.calendar.activeFocus ? 1 : 0
		}
		MultiEffect {
			anchors.fill: calendarBg
			source: calendarBg
			shadowEnabled: true
			shadowBlur: 0.1
			shadowOpacity: 0.1
		}
	}
}
