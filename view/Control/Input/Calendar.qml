import QtQuick
import QtQuick as Quick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import ConstantsCpp
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// A day from today to five years ahead, one month per page. Past days are
// drawn like the others but cannot be hovered, focused or chosen.
// Not a Bound file: Qt 6.4's MonthGrid sets context properties on its cells, which a Bound context
// refuses. The delegates take their roles as required properties all the same.
ListView {
	id: mainItem

	property var selectedDate
	// The first day that can be chosen: today when the calendar is made (a calendar left open
	// past midnight keeps yesterday).
	property date today: new Date()
	// The model's count stands for its range: the bindings follow once it is set.
	property int currentMonth: calendarModel.count > 0 ? calendarModel.monthAt(currentIndex) + 1 : 0
	property int currentYear: calendarModel.count > 0 ? calendarModel.yearAt(currentIndex) : 0

	// Chooses a day, a Date at its local midnight; a past day is refused.
	function pick(day) {
		if (UtilsCpp.daysOffset(today, day) >= 0)
			selectedDate = day
	}

	orientation: Qt.Horizontal
	snapMode: ListView.SnapOneItem
	clip: true
	highlightMoveDuration: 100
	keyNavigationEnabled: false
	// Pages are made as they come into view, each holding 42 days; the page
	// that starts exactly at the right edge waits until it shows.
	cacheBuffer: 0
	displayMarginEnd: -1
	currentIndex: 0
	onCurrentYearChanged: console.debug(LogCategories.ui, "currentyear " + currentYear)
	onCurrentMonthChanged: console.debug(LogCategories.ui, "current month " + currentMonth)

	model: Control.CalendarModel {
		id: calendarModel
		// Qt 6.4 gives qmllint no description of QDate, the type of Qt's own from and to.
		from: mainItem.today // qmllint disable type
		to: UtilsCpp.addYears(mainItem.today, 5) // qmllint disable type
	}

	delegate: FocusScope {
		id: page
		required property int index
		required property int year
		required property int month
		property bool isCurrentIndex: index === mainItem.currentIndex

		width: mainItem.width
		height: mainItem.height
		onIsCurrentIndexChanged: if (isCurrentIndex) monthGrid.forceActiveFocus()

		ColumnLayout {
			anchors.fill: parent
			spacing: Utils.getSizeWithScreenRatio(18)

			RowLayout {
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(38)
				Text {
					// The 15th: no time-zone shift moves it into the neighbouring month.
					text: UtilsCpp.toDateMonthAndYearString(new Date(page.year, page.month, 15))
					font.pixelSize: Typography.p2l.pixelSize
					font.weight: Typography.p2l.weight
					font.capitalization: Font.Capitalize
					wrapMode: Text.NoWrap
				}
				Item {
					Layout.fillWidth: true
				}
				Button {
					id: previousButton
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					icon.source: AppIcons.leftArrow
					icon.width: width
					icon.height: height
					style: ButtonStyle.noBackground
					onClicked: if (mainItem.currentIndex > 0) mainItem.currentIndex = mainItem.currentIndex - 1
				}
				Button {
					id: nextButton
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
					icon.source: AppIcons.rightArrow
					icon.width: width
					icon.height: height
					style: ButtonStyle.noBackground
					onClicked: if (mainItem.currentIndex < mainItem.count - 1) mainItem.currentIndex = mainItem.currentIndex + 1
				}
			}

			ColumnLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(12)

				Control.DayOfWeekRow {
					Layout.fillWidth: true
					// Qt 6.4 gives qmllint no description of QLocale or QDate, the types of Qt's own
					// calendar properties.
					locale: monthGrid.locale // qmllint disable type
					delegate: Quick.Text {
						required property string shortName
						text: shortName
						textFormat: Quick.Text.PlainText
						font.family: DefaultStyle.defaultFont
						color: DefaultStyle.main2_400
						horizontalAlignment: Text.AlignHCenter
						verticalAlignment: Text.AlignVCenter
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(300)
					}
				}
				Control.MonthGrid {
					id: monthGrid
					Layout.fillWidth: true
					Layout.fillHeight: true
					year: page.year
					month: page.month
					locale: Qt.locale(ConstantsCpp.DefaultLocale) // qmllint disable type
					// Qt 6.4 hands the clicked day as a Date at UTC midnight, which west of UTC is the
					// evening before: the day is taken from its UTC fields.
					onClicked: date => mainItem.pick(new Date(date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate()))
					delegate: FocusScope {
						id: focusDay
						required property int index
						required property date date
						required property int month
						required property int year
						readonly property bool isPast: UtilsCpp.daysOffset(mainItem.today, date) < 0
						readonly property bool isToday: date.getFullYear() === mainItem.today.getFullYear()
						                                && date.getMonth() === mainItem.today.getMonth()
						                                && date.getDate() === mainItem.today.getDate()
						property bool isSelectedDay: mainItem.selectedDate !== undefined && mainItem.selectedDate !== null
						                             && UtilsCpp.datesAreEqual(mainItem.selectedDate, date)
						objectName: "focusDay"
						activeFocusOnTab: !isPast
						focus: isToday || index === 0

						// The grid's own roles and plain comparisons answer "today?" and "which month?":
						// 42 cells per page would otherwise cross into C++ four times each while the page is made.
						function numberColor() {
							if (isSelectedDay)
								return DefaultStyle.grey_0
							if (isToday)
								return DefaultStyle.main1_500_main
							if (month + 1 === mainItem.currentMonth && year === mainItem.currentYear)
								return DefaultStyle.main2_700
							return DefaultStyle.main2_400
						}

						Keys.onPressed: event => {
							if (isPast)
								return
							if (event.key === Qt.Key_Space || event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
								mainItem.pick(date)
								event.accepted = true
							} else if (event.key === Qt.Key_Left) {
								const previous = nextItemInFocusChain(false)
								if (!previous || previous.objectName !== "focusDay")
									previousButton.clicked()
								else
									previous.forceActiveFocus()
							} else if (event.key === Qt.Key_Right) {
								const next = nextItemInFocusChain()
								if (!next || next.objectName !== "focusDay")
									nextButton.clicked()
								else
									next.forceActiveFocus()
							}
						}

						MouseArea {
							id: hoveringArea
							anchors.fill: parent
							hoverEnabled: !focusDay.isPast
							cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
							acceptedButtons: focusDay.isPast ? Qt.NoButton : Qt.LeftButton
							onPressed: mouse => {
								console.debug(LogCategories.ui, "focus day")
								focusDay.forceActiveFocus()
								mouse.accepted = false
							}
						}
						Rectangle {
							anchors.centerIn: parent
							width: Utils.getSizeWithScreenRatio(30)
							height: Utils.getSizeWithScreenRatio(30)
							radius: Utils.getSizeWithScreenRatio(50)
							color: focusDay.isSelectedDay ? DefaultStyle.main1_500_main : "transparent"
							border.width: focusDay.activeFocus || hoveringArea.containsMouse ? 1 : 0
						}
						// The plain text item with the house font: 42 of them per page, and the
						// house text's own measuring would double the cost of a page.
						Quick.Text {
							anchors.centerIn: parent
							text: UtilsCpp.toDateDayString(focusDay.date)
							textFormat: Quick.Text.PlainText
							font.family: DefaultStyle.defaultFont
							font.pixelSize: Utils.getSizeWithScreenRatio(12)
							font.weight: Utils.getSizeWithScreenRatio(300)
							color: {
								// Worked out again when the selection or the page changes.
								focusDay.isSelectedDay
								mainItem.currentMonth
								mainItem.currentYear
								return focusDay.numberColor()
							}
						}
					}
				}
			}
		}
	}
}
