// Not Bound: Qt 6.4 refuses to make the week header's Loader component inside a Bound delegate.
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The scheduled meetings by start under month and week headers, a date column at the first
// meeting of each day, and today's row where no meeting falls on today.
MonthSectionListView {
	id: mainItem

	property ConferenceInfoGui selectedConference: null
	property bool haveCurrentDate: confInfoProxy.haveCurrentDate

	property ConferenceInfoGui confToBeSelected: null
	property var _currentItemY: currentItem ? currentItem.y : undefined

	signal meetingDeletionRequested(ConferenceInfoGui confInfo, bool canCancel)

	function resetSelections() {
		selectedConference = null
		currentIndex = -1
	}
	function scrollToCurrentDate() {
		currentIndex = -1
		confInfoProxy.selectData(confInfoProxy.getCurrentDateConfInfo())
		moveToCurrentItem()
	}
	function _select(gui) {
		if (!gui || (selectedConference && selectedConference.core === gui.core))
			return
		selectedConference = gui
	}
	function _indexOfUri(uri) {
		// The model's own count: the view tells its new one only once it has laid out the rows.
		for (let row = 0; uri.length > 0 && row < confInfoProxy.rowCount(); ++row) {
			const gui = confInfoProxy.getAt(row)
			if (gui && gui.core && gui.core.uri === uri)
				return row
		}
		return -1
	}

	busyIndicatorName: "meetingListBusy"
	monthHeaderName: "meetingMonthHeader"

	model: ConferenceInfoProxy {
		id: confInfoProxy
		filterText: mainItem.searchBarText
		filterType: ConferenceInfoProxy.None
		initialDisplayItems: Math.max(20, Math.round(2 * mainItem.height / Utils.getSizeWithScreenRatio(63)))
		displayItemsStep: Math.floor(initialDisplayItems / 2)

		function selectData(confInfoGui) {
			mainItem.currentIndex = loadUntil(confInfoGui)
		}

		onModelAboutToBeReset: {
			// Today's row stands for no meeting: after the reset, today's meeting takes its place.
			const selected = mainItem.selectedConference
			mainItem.confToBeSelected = selected && selected.core ? selected : null
			mainItem.loading = true
		}
		onModelReset: {
			mainItem.loading = false
			const remembered = mainItem.confToBeSelected
			if (!remembered) {
				selectData(getCurrentDateConfInfo())
				return
			}
			selectData(remembered)
			// A rebuild makes new meeting objects: the same meeting is then found by its address.
			if (mainItem.currentIndex === -1)
				mainItem.currentIndex = mainItem._indexOfUri(remembered.core.uri)
		}
		// A rebuild in place keeps the rows and the selected meeting's record: only without a
		// selected meeting does today's row, or today's meeting, become current, as after a reset.
		onReloaded: {
			const selected = mainItem.selectedConference
			if (!selected || !selected.core)
				selectData(getCurrentDateConfInfo())
		}
		onConferenceInfoCreated: confInfo => selectData(confInfo)
		onConferenceInfoUpdated: confInfo => selectData(confInfo)
	}

	Component.onCompleted: confInfoProxy.invalidate()
	onCurrentItemChanged: {
		moveToCurrentItem()
		if (currentItem)
			_select(currentItem.itemGui) // qmllint disable type
	}
	// During a reset the view makes its current item late, or keeps the one it had: the row's
	// meeting is read from the model as well.
	onCurrentIndexChanged: {
		if (currentIndex === -1)
			resetSelections()
		else
			_select(confInfoProxy.getAt(currentIndex))
	}
	// A scroll under way keeps following its row while the rows above it are made or grow.
	on_CurrentItemYChanged: if (_currentItemY !== undefined && _currentItemY !== 0 && moveAnimation.running) moveToCurrentItem()
	onAtYEndChanged: if (atYEnd) confInfoProxy.displayMore()
	// While the user scrolls, the next page comes with more than the cache of rows still below: its
	// rows are then made one at a time as they scroll in, not all in the frame that reaches the end.
	onContentYChanged: if (moving && !loading && contentHeight - contentY - height < 2 * height) confInfoProxy.displayMore()

	// A held scroll bar handle moves the rows at once.
	Behavior on contentY {
		enabled: !mainItem.verticalScrollBar.pressed
		NumberAnimation {
			id: moveAnimation
			duration: 500
			easing.type: Easing.OutExpo
			alwaysRunToEnd: true
		}
	}

	delegate: FocusScope {
		id: itemDelegate
		objectName: "meetingRow"

		// The row's roles, which follow a change of the row in place (a new filtering keeps the items):
		// "$modelData" and "$sectionWeek" under their identifier names, and whether the row opens a
		// week and a day, which the model works out from the row above.
		required property int index
		required property var modelData
		required property var sectionWeek
		required property bool startsWeek
		required property bool startsDay
		// No "?? null": in this file, which is not Bound, the row's required properties are written
		// after its bindings first ran, and Qt 6.4's compiled binding with it missed that write.
		property var itemGui: itemDelegate.modelData
		readonly property ConferenceInfoCore core: itemGui ? itemGui.core : null
		property var week: itemDelegate.sectionWeek
		property var dateTime: core ? core.dateTime : UtilsCpp.getCurrentDateTimeLocal()
		property var endDateTime: core ? core.endDateTime : UtilsCpp.getCurrentDateTimeLocal()
		property string day: UtilsCpp.toDateDayNameString(dateTime)
		readonly property bool showWeek: itemDelegate.startsWeek
		property real topOffset: showWeek ? Utils.getSizeWithScreenRatio(16) : 0
		property bool haveModel: core ? core.haveModel : false
		property bool isCanceled: core ? core.state === VantropeEnums.ConferenceInfoState.Cancelled : false
		// A missing core equals a missing selection: today's row stands selected while no meeting is.
		property bool isSelected: core == (mainItem.selectedConference ? mainItem.selectedConference.core : null)
		// Asked with the row, and again when the organiser changes: the answer is there by the time
		// the menu is, which is only made on the first right click. Null while the core has not started.
		property var isMeObj: core ? UtilsCpp.isMe(core.organizerAddress) : null
		readonly property bool canCancel: !!isMeObj && isMeObj.value === true && !isCanceled
		                                  && UtilsCpp.daysOffset(UtilsCpp.getCurrentDateTimeLocal(), endDateTime) >= 0

		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(63) + (weekHeader.active ? weekHeader.height : 0) + topOffset
		visible: !mainItem.loading
		enabled: haveModel

		ColumnLayout {
			anchors.fill: parent
			spacing: itemDelegate.topOffset

			Loader {
				id: weekHeader
				objectName: "meetingWeekHeader"
				active: itemDelegate.showWeek
				visible: active
				Layout.preferredHeight: active ? Utils.getSizeWithScreenRatio(19) : 0
				Layout.fillWidth: true
				sourceComponent: Control.Control {
					height: Utils.getSizeWithScreenRatio(19)
					leftPadding: Utils.getSizeWithScreenRatio(55)
					contentItem: Text {
						text: itemDelegate.week ?? ""
						font: Typography.p1
						color: DefaultStyle.main2_500_main
					}
				}
			}

			RowLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: 0

				Item {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
					visible: !dateDay.visible
				}
				ColumnLayout {
					id: dateDay
					objectName: "meetingDateColumn"
					Layout.fillWidth: false
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
					Layout.minimumWidth: Utils.getSizeWithScreenRatio(32)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(51)
					spacing: 0
					visible: itemDelegate.startsDay
					Text {
						objectName: "meetingDayName"
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(19)
						Layout.alignment: Qt.AlignCenter
						text: itemDelegate.day.substring(0, 3) + "."
						color: DefaultStyle.main2_500_main
						wrapMode: Text.NoWrap
						elide: Text.ElideNone
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						font.capitalization: Font.Capitalize
					}
					Rectangle {
						id: dayNum
						objectName: "meetingDayNumber"
						readonly property bool isToday: UtilsCpp.isCurrentDay(itemDelegate.dateTime)
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
						Layout.alignment: Qt.AlignCenter
						radius: height / 2
						color: isToday ? DefaultStyle.main1_500_main : "transparent"
						Text {
							anchors.centerIn: parent
							verticalAlignment: Text.AlignVCenter
							horizontalAlignment: Text.AlignHCenter
							text: UtilsCpp.toDateDayString(itemDelegate.dateTime)
							color: dayNum.isToday ? DefaultStyle.grey_0 : DefaultStyle.main2_500_main
							wrapMode: Text.NoWrap
							font.pixelSize: Utils.getSizeWithScreenRatio(20)
							font.weight: Utils.getSizeWithScreenRatio(800)
						}
					}
					Item {
						Layout.fillHeight: true
					}
				}
				Item {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(265)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(63)
					Layout.leftMargin: Utils.getSizeWithScreenRatio(23)

					Rectangle {
						id: conferenceInfoDelegate
						objectName: "meetingCard"
						anchors.fill: parent
						anchors.rightMargin: 5
						radius: Utils.getSizeWithScreenRatio(10)
						color: itemDelegate.isSelected ? DefaultStyle.main2_200 : DefaultStyle.surface
						visible: itemDelegate.haveModel || itemDelegate.ListView.isCurrentItem
						ColumnLayout {
							anchors.fill: parent
							anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
							anchors.rightMargin: Utils.getSizeWithScreenRatio(16)
							anchors.topMargin: Utils.getSizeWithScreenRatio(10)
							anchors.bottomMargin: Utils.getSizeWithScreenRatio(10)
							spacing: Utils.getSizeWithScreenRatio(2)
							visible: itemDelegate.haveModel
							RowLayout {
								spacing: Utils.getSizeWithScreenRatio(8)
								EffectImage {
									imageSource: AppIcons.videoconference
									colorizationColor: DefaultStyle.main2_600
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
								}
								Text {
									id: meetingSubject
									objectName: "meetingSubject"
									text: itemDelegate.core ? itemDelegate.core.subject : ""
									Layout.fillWidth: true
									maximumLineCount: 1
									font.pixelSize: Typography.p2.pixelSize
									font.weight: Typography.p2.weight
								}
							}
							Text {
								id: meetingTimes
								objectName: "meetingTimes"
								text: itemDelegate.isCanceled
								      //: "Meeting canceled"
								      ? qsTr("meeting_info_cancelled")
								      : UtilsCpp.toDateHourString(itemDelegate.dateTime) + " - "
								        + UtilsCpp.toDateHourString(itemDelegate.endDateTime)
								color: itemDelegate.isCanceled ? DefaultStyle.danger_500_main : DefaultStyle.main2_500_main
								font.pixelSize: Typography.p1.pixelSize
								font.weight: Typography.p1.weight
							}
						}
					}
					MultiEffect {
						anchors.fill: conferenceInfoDelegate
						source: conferenceInfoDelegate
						visible: itemDelegate.haveModel
						shadowEnabled: true
						shadowBlur: 0.7
						shadowOpacity: 0.2
					}
					Text {
						objectName: "meetingNoneToday"
						anchors.fill: parent
						anchors.rightMargin: Utils.getSizeWithScreenRatio(5)
						anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
						verticalAlignment: Text.AlignVCenter
						visible: !itemDelegate.haveModel
						//: "No meeting for today"
						text: qsTr("meetings_list_no_meeting_for_today")
						lineHeightMode: Text.FixedHeight
						lineHeight: Utils.getSizeWithScreenRatio(18)
						font.pixelSize: Typography.p2.pixelSize
						font.weight: Typography.p2.weight
					}
					MouseArea {
						id: mouseArea
						objectName: "meetingMouseArea"
						anchors.fill: parent
						visible: itemDelegate.haveModel
						acceptedButtons: Qt.LeftButton | Qt.RightButton
						hoverEnabled: mainItem.hoverEnabled
						cursorShape: itemDelegate.isCanceled ? Qt.ArrowCursor : Qt.PointingHandCursor
						function select() {
							if (itemDelegate.isCanceled)
								return
							mainItem.forceActiveFocus(Qt.MouseFocusReason)
							mainItem.selectIndex(itemDelegate.index)
						}
						// The meeting as a screen reader knows it: its subject and times, pressed as clicked.
						Accessible.role: Accessible.ListItem
						Accessible.name: meetingSubject.text + ", " + meetingTimes.text
						Accessible.onPressAction: select()
						onClicked: mouse => {
							if (mouse.button === Qt.RightButton) {
								if (!mouseArea.deletePopup)
									mouseArea.deletePopup = deleteMenuComponent.createObject(mouseArea)
								mouseArea.deletePopup.x = mouse.x
								mouseArea.deletePopup.y = mouse.y
								mouseArea.deletePopup.open()
							} else {
								select()
							}
						}
						// Made on the first right click, and gone with the row: a popup in every row
						// made scrolling stall.
						property Popup deletePopup: null
					}
					Component {
						id: deleteMenuComponent
						Popup {
							id: menu
							objectName: "meetingDeletePopup"
							parent: mouseArea
							padding: Utils.getSizeWithScreenRatio(10)
							closePolicy: Control.Popup.CloseOnPressOutsideParent | Control.Popup.CloseOnPressOutside
							             | Control.Popup.CloseOnEscape
							contentItem: IconLabelButton {
								objectName: "meetingDeleteButton"
								readonly property bool canCancel: itemDelegate.canCancel
								style: ButtonStyle.hoveredBackgroundRed
								icon.source: AppIcons.trashCan
								//: "Delete meeting"
								text: qsTr("meeting_info_delete")
								onClicked: {
									if (itemDelegate.itemGui && itemDelegate.core)
										mainItem.meetingDeletionRequested(itemDelegate.itemGui, canCancel)
									menu.close()
								}
							}
						}
					}
				}
			}
		}
	}
}
