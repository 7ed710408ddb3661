pragma ComponentBehavior: Bound
import QtQuick
import QtQuick as Quick
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../Tool/Helper/utils.js" as Utils

// A time of day on a given date: typed as "hh:mm" or chosen among the 48 half
// hours, kept between an optional lower and upper bound.
ComboBox {
	id: mainItem

	property var selectedDateTime
	property string selectedTimeString: selectedDateTime ? Qt.formatDateTime(selectedDateTime, "hh:mm") : ""
	property int selectedHour: _hour.length > 0 ? parseInt(_hour, 10) : 0
	property int selectedMin: _min.length > 0 ? parseInt(_min, 10) : 0
	// The field is reached as the content item: an id inside the deferred content item would defeat
	// the deferral.
	readonly property TextInput contentText: contentItem as TextInput
	readonly property string _bare: contentText ? contentText.text.replace(/ /g, "") : ""
	readonly property string _hour: _bare.split(":")[0] ?? ""
	readonly property string _min: _bare.split(":")[1] ?? ""
	property var minTime
	property var maxTime

	function isSet(value) {
		return value !== undefined && value !== null
	}

	// The typed time replaces the time of the stored date. A time that does not
	// exist (25:70) is refused: the stored time stays and shows again.
	function commit() {
		if (!isSet(selectedDateTime))
			return
		const hour = _hour.length > 0 ? parseInt(_hour, 10) : 0
		const min = _min.length > 0 ? parseInt(_min, 10) : 0
		if (hour > 23 || min > 59)
			selectedDateTime = new Date(selectedDateTime.getTime())
		else
			selectedDateTime = UtilsCpp.createDateTime(selectedDateTime, hour, min)
	}

	editable: true
	indicatorRightMargin: Utils.getSizeWithScreenRatio(10)
	onSelectedDateTimeChanged: {
		selectedTimeString = ""
		// One clamp, written once: bounds that cross (a meeting begun in the day's last minute, its
		// seconds and all, after the day's last end) settle on the upper one, where a write per
		// bound set each other off until the stack ran out.
		let bounded = selectedDateTime
		if (isSet(minTime) && isSet(bounded) && UtilsCpp.timeOffset(minTime, bounded) < 0)
			bounded = minTime
		if (isSet(maxTime) && isSet(bounded) && UtilsCpp.timeOffset(maxTime, bounded) > 0)
			bounded = maxTime
		if (isSet(bounded) && UtilsCpp.timeOffset(bounded, selectedDateTime) !== 0) {
			selectedDateTime = bounded
			return
		}
		selectedTimeString = isSet(selectedDateTime) ? Qt.formatDateTime(selectedDateTime, "hh:mm") : ""
	}

	contentItem: TextInput {
		// Digits only, each place may stay blank.
		inputMask: "00:00"
		text: mainItem.selectedTimeString
		color: DefaultStyle.main2_600
		font.pixelSize: Typography.p2l.pixelSize
		font.weight: Typography.p2l.weight
		horizontalAlignment: TextInput.AlignHCenter
		verticalAlignment: TextInput.AlignVCenter
		onActiveFocusChanged: {
			if (activeFocus) {
				selectAll()
			} else {
				listView.currentIndex = -1
				mainItem.commit()
			}
		}
		Keys.onPressed: event => {
			if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
				focus = false
				mainItem.commit()
				mainItem.forceActiveFocus()
			} else if (event.key === Qt.Key_Space) {
				if (mainItem.popup.opened)
					mainItem.popup.close()
				else
					mainItem.popup.open()
				event.accepted = true
			}
		}
	}
	// The rows the lower bound leaves, counted here: the list's own content
	// height is only an estimate until its rows are made.
	readonly property int shownRows: {
		if (!isSet(minTime) || !isSet(selectedDateTime))
			return 48
		let rows = 0
		for (let index = 0; index < 48; ++index) {
			const time = UtilsCpp.createDateTime(selectedDateTime, Math.floor(index / 2), index % 2 === 0 ? 0 : 30)
			if (UtilsCpp.timeOffset(minTime, time) > 0)
				++rows
		}
		return rows
	}
	readonly property real listHeight: Math.min(Utils.getSizeWithScreenRatio(204),
	                                            shownRows * Utils.getSizeWithScreenRatio(25))
	Component.onCompleted: {
		popup.width = Utils.getSizeWithScreenRatio(73)
		popup.padding = 0
		popup.height = Qt.binding(() => mainItem.listHeight)
		popup.closePolicy = Control.Popup.CloseOnPressOutsideParent
		listView.model = 48
		listView.height = Qt.binding(() => mainItem.listHeight)
		listView.delegate = hourDelegate
	}

	Connections {
		target: mainItem.popup
		function onOpened() {
			mainItem.contentText.forceActiveFocus()
		}
	}
	Component {
		id: hourDelegate
		// The plain text item with the house font and colour: the house text's own
		// measuring would cost more than the 48 rows' layout.
		Quick.Text {
			id: hourText
			required property int index
			property int hour: Math.floor(index / 2)
			property int min: index % 2 === 0 ? 0 : 30
			property var currentDateTime: mainItem.isSet(mainItem.selectedDateTime)
			                              ? UtilsCpp.createDateTime(mainItem.selectedDateTime, hour, min) : undefined
			text: currentDateTime ? Qt.formatDateTime(currentDateTime, "hh:mm") : ""
			width: mainItem.width
			// Its own rule, not the effective visibility, which is false while the popup is closed.
			property bool shown: !mainItem.isSet(mainItem.minTime) || (currentDateTime !== undefined
			                     && UtilsCpp.timeOffset(mainItem.minTime, currentDateTime) > 0)
			height: shown ? Utils.getSizeWithScreenRatio(25) : 0
			visible: shown
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
			textFormat: Quick.Text.PlainText
			color: DefaultStyle.main2_600
			font.family: DefaultStyle.defaultFont
			font.pixelSize: Typography.p1.pixelSize
			font.weight: Typography.p1.weight
			MouseArea {
				anchors.fill: parent
				hoverEnabled: true
				cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
				onClicked: {
					listView.currentIndex = hourText.index
					mainItem.selectedDateTime = UtilsCpp.createDateTime(mainItem.selectedDateTime, hourText.hour, hourText.min)
					mainItem.popup.close()
				}
			}
		}
	}
}
