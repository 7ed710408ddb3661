import QtQuick
import QtTest
import Vantrope
import OrviaTest
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

// The notification windows: the top-level window's size rule and open(), the
// base's background and deletion request, and the call and message windows'
// own behaviour over data maps.
TestCase {
	id: testCase
	name: "NotificationWindows"
	when: windowShown

	Component {
		id: emptyPopup
		DesktopPopup {}
	}
	Component {
		id: sizedByChild
		DesktopPopup {
			property alias first: first
			Rectangle { id: first; width: 200; height: 80; color: "red" }
			Rectangle { width: 500; height: 500 }
		}
	}
	Component {
		id: notification
		Notification {}
	}
	Component {
		id: callWindow
		NotificationReceivedCall {}
	}
	Component {
		id: messageWindow
		NotificationReceivedMessage {}
	}
	Component {
		id: fakeCall
		QtObject {
			property QtObject core: QtObject {
				property int state: VantropeEnums.CallState.IncomingReceived
				property int status: 0
				property bool isConference: false
				property int declines: 0
				function lDecline() { ++declines }
			}
		}
	}
	Component {
		id: spyComponent
		SignalSpy {}
	}

	function test_desktopPopupSize() {
		const empty = createTemporaryObject(emptyPopup, testCase)
		compare([empty.width, empty.height], [0, 0])
		const sized = createTemporaryObject(sizedByChild, testCase)
		compare([sized.width, sized.height], [200, 80])
		sized.first.width = 250
		compare(sized.width, 250)
		sized.width = 90
		sized.first.height = 10
		compare(sized.width, 90)
		verify(!sized.visible)
		const opened = spyComponent.createObject(testCase, { target: sized, signalName: "isOpened" })
		sized.open()
		sized.open()
		compare(opened.count, 2)
		verify(sized._isOpen)
		verify(!sized.visible)
		compare(sized.color, Qt.color("transparent"))
	}

	function test_notificationBase() {
		const made = createTemporaryObject(notification, testCase)
		compare([made.width, made.height], [Utils.getSizeWithScreenRatio(300), Utils.getSizeWithScreenRatio(120)])
		compare(made.radius, 0)
		compare(made.backgroundOpacity, 1)
		compare(made.backgroundColor, DefaultStyle.surface)
		made.overriddenWidth = 320
		compare(made.width, 320)
		const plain = findChild(made, "notificationPlainBackground")
		const loader = findChild(made, "notificationBackgroundLoader")
		tryCompare(loader, "status", Loader.Ready)
		verify(!plain.visible)
		compare(loader.item.width, 320)
		const order = []
		made.deleteNotification.connect(window => order.push(window === made ? "delete" : "other"))
		made._close(() => order.push("cb"))
		made._close()
		compare(order, ["cb", "delete", "delete"])
	}

	function test_callWindow() {
		const call = createTemporaryObject(fakeCall, testCase)
		const made = createTemporaryObject(callWindow, testCase,
		                                   { notificationData: { call: call, displayName: "Ann ".repeat(40) } })
		compare(made.width, Utils.getSizeWithScreenRatio(400))
		made.show()
		tryCompare(findChild(made, "notificationCallContent"), "opened", true)
		// The opening's last frame may be drawn already: ask for the next rather than wait out the time-out.
		made.update()
		verify(waitForRendering(findChild(made, "notificationCallContent").contentItem))
		compare(made.height, findChild(made, "notificationCallContent").implicitHeight)
		compare(findChild(made, "notificationCallContent").height, made.height)
		const name = findChild(made, "notificationCallerName")
		compare(name.lineCount, 1)
		verify(name.truncated)
		verify(name.width <= made.width - Utils.getSizeWithScreenRatio(64))
		mouseClick(findChild(made, "notificationDeclineButton"))
		compare(call.core.declines, 1)
		verify(made.visible, "the window waits for the call to stop ringing")
		call.core.state = VantropeEnums.CallState.IncomingEarlyMedia
		tryCompare(made, "visible", false)
	}

	function test_messageWindow_data() {
		return [
			{ tag: "one-to-one", group: false, theme: "light" },
			{ tag: "group", group: true, theme: "light" },
			{ tag: "group, dark theme", group: true, theme: "dark" }
		]
	}
	function cleanup() {
		DefaultStyle.themeMode = "light"
	}
	// WCAG's contrast ratio of two colours.
	function contrast(a, b) {
		const luminance = c => {
			const linear = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
			return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
		}
		const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x)
		return (high + 0.05) / (low + 0.05)
	}
	function test_messageWindow(data) {
		DefaultStyle.themeMode = data.theme
		const made = createTemporaryObject(messageWindow, testCase, { notificationData: {
			chatRoomName: "team", remoteAddress: "Ann", isGroupChat: data.group,
			message: "A message long enough to need more than two lines in a window four hundred pixels wide, "
			         + "so that its second line ends cut." } })
		made.show()
		tryCompare(findChild(made, "notificationMessageContent"), "opened", true)
		made.update()
		verify(waitForRendering(findChild(made, "notificationMessageContent").contentItem))
		compare(findChild(made, "notificationSender").visible, data.group)
		// Readable on the card in either theme.
		for (const name of ["notificationChatRoomName", "notificationSender", "notificationMessage"]) {
			const ratio = contrast(findChild(made, name).color, made.backgroundColor)
			verify(ratio >= 4.5, name + ": " + ratio.toFixed(2))
		}
		const message = findChild(made, "notificationMessage")
		compare(message.lineCount, 2)
		verify(message.truncated)
		compare(made.width, Utils.getSizeWithScreenRatio(400))
		// The close button lies over the click area and only dismisses.
		mouseClick(findChild(made, "notificationCloseButton"))
		tryCompare(made, "visible", false)
	}

	// The close button closes the window on its press, by the pointer or by a screen reader's Press,
	// once.
	function test_messageCloseButton_data() {
		return [{ tag: "pointer", reader: false }, { tag: "Press", reader: true }]
	}
	function test_messageCloseButton(data) {
		const made = createTemporaryObject(messageWindow, testCase, { notificationData: { chatRoomName: "team" } })
		made.show()
		tryCompare(findChild(made, "notificationMessageContent"), "opened", true)
		made.update()
		verify(waitForRendering(findChild(made, "notificationMessageContent").contentItem))
		const closing = createTemporaryObject(spyComponent, testCase, { target: made, signalName: "closing" })
		const close = findChild(made, "notificationCloseButton")
		if (data.reader) {
			verify(AccessibleActions.act(close), "Press in " + AccessibleActions.actions(close))
		} else {
			mousePress(close)
			compare(closing.count, 1)
			mouseRelease(close)
		}
		tryCompare(made, "visible", false)
		compare(closing.count, 1)
	}

	function test_messageWindowWithoutData() {
		const made = createTemporaryObject(messageWindow, testCase)
		made.show()
		tryCompare(findChild(made, "notificationMessageContent"), "opened", true)
		made.update()
		verify(waitForRendering(findChild(made, "notificationMessageContent").contentItem))
		compare(findChild(made, "notificationChatRoomName").text, "")
		mouseClick(findChild(made, "notificationClickArea"), 50, 60)
		tryCompare(made, "visible", false)
	}
}
