import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Vantrope
import UtilsCpp
import SettingsCpp
import DesktopToolsCpp
import "../../Control/Tool/Helper/utils.js" as Utils

// The base of the top-level windows: first place and size (then the stored
// one), palette, activity hand-over, toasts, the loading popup, questions and
// the contact actions. Popups are made only when first asked for.
ApplicationWindow {
	id: mainWindow

	readonly property bool isFullscreen: visibility === Window.FullScreen
	// Key of the stored size and place; empty keeps nothing.
	property string geometryKey: ""
	property alias windowGeometry: windowGeometry
	property alias popupLayout: popupLayout
	property alias loadingPopup: loadingPopupLoader

	x: 0
	y: 0
	width: Math.min(Utils.getSizeWithScreenRatio(1512), Screen.desktopAvailableWidth)
	height: Math.min(Utils.getSizeWithScreenRatio(982), Screen.desktopAvailableHeight - 48)

	palette {
		window: DefaultStyle.surface
		windowText: DefaultStyle.main2_600
		base: DefaultStyle.background
		alternateBase: DefaultStyle.main2_100
		text: DefaultStyle.main2_600
		button: DefaultStyle.main2_100
		buttonText: DefaultStyle.main2_600
		toolTipBase: DefaultStyle.surface
		toolTipText: DefaultStyle.main2_600
		placeholderText: DefaultStyle.main2_600
		highlight: DefaultStyle.main1_500_main
		highlightedText: DefaultStyle.grey_0
		disabled.text: DefaultStyle.grey_400
		disabled.windowText: DefaultStyle.grey_400
		disabled.buttonText: DefaultStyle.grey_400
	}

	// ---- Popups made on demand -------------------------------------------

	property var _components: ({})
	function _component(path) {
		let component = _components[path]
		if (!component) {
			component = Qt.createComponent("qrc:/qt/qml/Vantrope/view/" + path)
			_components[path] = component
		}
		if (component.status !== Component.Ready) {
			console.debug(LogCategories.ui, "[AbstractWindow] not available:", path, component.errorString())
			return null
		}
		return component
	}

	function showInformationPopup(title, description, isSuccess) {
		if (isSuccess === undefined)
			isSuccess = true
		const component = _component("Control/Popup/InformationPopup.qml")
		if (!component)
			return
		const popup = component.createObject(popupLayout, {
			"title": title,
			"description": description,
			"isSuccess": isSuccess
		})
		if (!popup)
			return
		popup.index = popupLayout.popupList.length
		popupLayout.popupList.push(popup)
		popupLayout.popupListChanged()
		popup.open()
		popup.closePopup.connect(mainWindow.removeFromPopupLayout)
	}

	function removeFromPopupLayout(index) {
		if (index < 0 || index >= popupLayout.popupList.length)
			return
		popupLayout.popupList.splice(index, 1)
		popupLayout.popupListChanged()
	}

	function showLoadingPopup(text, cancelButtonVisible, callback) {
		loadingPopupLoader.active = true
		const popup = loadingPopupLoader.item
		if (!popup)
			return
		popup.text = text
		popup.callback = callback
		popup.cancelButtonVisible = cancelButtonVisible === undefined ? false : cancelButtonVisible
		popup.open()
	}

	function closeLoadingPopup() {
		if (loadingPopupLoader.item)
			// A Loader's item is known to qmllint only as a QObject.
			loadingPopupLoader.item.close() // qmllint disable type
	}

	// A question: without a title the first button confirms, with one the second does.
	function _confirmationPopup(title, text, details, requestDialog, callback) {
		const component = _component("Control/Popup/Dialog/Dialog.qml")
		if (!component)
			return null
		const popup = component.createObject(popupLayout, {
			"title": title,
			"text": text,
			"details": details,
			"firstButtonAccept": title.length === 0,
			"secondButtonAccept": title.length !== 0,
			"width": Utils.getSizeWithScreenRatio(title.length === 0 ? 278 : 637)
		})
		if (!popup)
			return null
		if (details.length > 0)
			popup.radius = 0
		let answered = false
		const answer = value => {
			answered = true
			if (requestDialog)
				requestDialog.result(value)
			else if (callback)
				callback(value)
		}
		popup.accepted.connect(() => answer(1))
		popup.rejected.connect(() => answer(0))
		popup.closed.connect(() => {
			// The back end waits for its answer: a question closed with Escape is refused.
			if (!answered && requestDialog)
				answer(0)
			// Closed by the window's own destruction, it is already going.
			try {
				popup.destroy()
			} catch (gone) {}
		})
		return popup
	}

	function showConfirmationPopup(requestDialog) {
		console.info(LogCategories.ui, "Showing confirmation popup")
		if (!requestDialog)
			return
		const popup = _confirmationPopup("", requestDialog.message, requestDialog.details, requestDialog, null)
		if (popup)
			popup.open()
	}

	function showConfirmationLambdaPopup(title, text, details, callback, firstButtonText, secondButtonText, customContent) {
		console.info(LogCategories.ui, "Showing confirmation lambda popup")
		const popup = _confirmationPopup(title || "", text || "", details || "", null, callback)
		if (!popup)
			return
		if (firstButtonText)
			popup.firstButtonText = firstButtonText
		if (secondButtonText)
			popup.secondButtonText = secondButtonText
		if (customContent)
			popup.content = customContent
		popup.titleColor = DefaultStyle.main1_500_main
		popup.open()
	}

	// ---- Contact actions -------------------------------------------------

	function placeCall(address, videoEnabled) {
		UtilsCpp.createCall(address, { "localVideoEnabled": videoEnabled })
	}

	function orviaNormalizeNumber(raw) {
		return Utils.normalizeSipDestination(raw)
	}

	function _singleAddress(contact) {
		const core = contact.core
		if (core.defaultAddress && core.defaultAddress.length > 0)
			return core.defaultAddress
		const numbers = core.phoneNumbers
		if (numbers && numbers.length > 0 && numbers[0].address)
			return numbers[0].address
		return ""
	}

	function _addressCount(contact) {
		return contact.core.allAddresses ? contact.core.allAddresses.length : 0
	}

	function _openAddressChooser(contact, parentItem, onChosen) {
		const chooser = addressChooserPopupComp().createObject(parentItem || mainWindow.contentItem, { "contact": contact })
		chooser.addressChosen.connect(address => {
			chooser.close()
			onChosen(address)
		})
		chooser.closed.connect(() => {
			try {
				chooser.destroy()
			} catch (gone) {}
		})
		chooser.open()
	}

	function startCallWithContact(contact, videoEnabled, parentItem) {
		if (!contact || !contact.core)
			return
		console.info(LogCategories.call, "START CALL WITH", contact.core.fullName, "addresses count", _addressCount(contact))
		if (_addressCount(contact) > 1) {
			_openAddressChooser(contact, parentItem, address => mainWindow.placeCall(address, videoEnabled))
			return
		}
		const single = _singleAddress(contact)
		if (single.length === 0)
			return
		let toNormalise = single
		const at = single.indexOf("@")
		if (at > 0) {
			const start = single.startsWith("sip:") ? 4 : 0
			const user = single.substring(start, at)
			if (user.length > 0)
				toNormalise = user
		}
		// A user part that is no number (a named SIP user) is offered as the whole address.
		const normalised = orviaNormalizeNumber(toNormalise)
		const editor = preDialEditPopupComp().createObject(parentItem || mainWindow.contentItem, {
			"contactName": contact.core.fullName || "",
			"initialNumber": normalised.length > 0 || toNormalise === single ? normalised : single
		})
		editor.confirmed.connect(number => {
			let address = number
			if (!number.startsWith("sip:") && number.indexOf("@") < 0) {
				const lastAt = single.lastIndexOf("@")
				if (lastAt >= 0)
					address = number + "@" + single.substring(lastAt + 1)
			}
			mainWindow.placeCall(address, videoEnabled)
		})
		editor.closed.connect(() => {
			try {
				editor.destroy()
			} catch (gone) {}
		})
		editor.open()
	}

	function sendMessageToContact(contact, parentItem) {
		if (!contact || !contact.core)
			return
		console.info(LogCategories.chat, "SEND MESSAGE TO", contact.core.fullName, "addresses count", _addressCount(contact))
		if (_addressCount(contact) > 1) {
			_openAddressChooser(contact, parentItem, address => mainWindow.displayChatPage(address))
			return
		}
		mainWindow.displayChatPage(contact.core.defaultAddress)
	}

	function transferCallToContact(call, contact, parentItem) {
		if (!call || !contact || !contact.core)
			return
		console.info(LogCategories.call, "[AbstractWindow] Transfer call to", contact.core.fullName, "addresses count",
		             _addressCount(contact), call)
		if (_addressCount(contact) > 1) {
			_openAddressChooser(contact, parentItem, address => call.core.lTransferCall(address))
			return
		}
		const single = _singleAddress(contact)
		if (single.length > 0)
			call.core.lTransferCall(single)
	}

	// The two templates, read at first use: their popups pull in the controls
	// and effects they are built of, which a window's first frame does not need.
	function addressChooserPopupComp() {
		return _component("Page/Window/AddressChooserPopup.qml")
	}
	function preDialEditPopupComp() {
		return _component("Page/Window/PreDialEditPopup.qml")
	}

	// ---- Activity and full screen ----------------------------------------

	onActiveChanged: if (active) UtilsCpp.setLastActiveWindow(mainWindow)
	onVisibleChanged: AppCpp.handleAppActivity()
	onIsFullscreenChanged: DesktopToolsCpp.screenSaverStatus = !isFullscreen
	Component.onDestruction: {
		if (UtilsCpp.getLastActiveWindow() === mainWindow)
			UtilsCpp.setLastActiveWindow(null)
	}

	WindowGeometry {
		id: windowGeometry
		window: mainWindow
		key: mainWindow.geometryKey
	}

	// ---- Content under the derived window's own --------------------------

	MouseArea {
		anchors.fill: parent
		acceptedButtons: Qt.LeftButton
		hoverEnabled: false
		onClicked: mainWindow.contentItem.forceActiveFocus()
	}

	Item {
		id: popupLayout
		objectName: "popupLayout"
		anchors.fill: parent
		property var popupList: []
		property int popupCount: popupList.length
		property real nextY: mainWindow.height

		onPopupCountChanged: {
			nextY = mainWindow.height
			for (let i = 0; i < popupCount; ++i) {
				const popup = popupList[i]
				if (!popup)
					continue
				popup.y = nextY - popup.height
				popup.index = i
				nextY = nextY - popup.height - 15
			}
		}
	}

	Loader {
		id: loadingPopupLoader
		active: false
		source: active ? "qrc:/qt/qml/Vantrope/view/Control/Popup/Loading/LoadingPopup.qml" : ""
		onLoaded: {
			item.parent = mainWindow.contentItem
			item.modal = true
			item.closePolicy = Popup.NoAutoClose
			item.anchors.centerIn = mainWindow.contentItem
			item.padding = Utils.getSizeWithScreenRatio(20)
			item.underlineColor = DefaultStyle.main1_500_main
			item.radius = Utils.getSizeWithScreenRatio(15)
		}
	}

	Loader {
		id: fpsLoader
		objectName: "fpsCounter"
		z: 100
		anchors.top: parent.top
		anchors.left: parent.left
		active: !SettingsCpp.hideFps
		sourceComponent: FPSCounter {
			height: 50
			width: fpsText.implicitWidth
			Text {
				id: fpsText
				anchors.fill: parent
				font.bold: true
				font.italic: true
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				//: "%1 FPS"
				text: qsTr("fps_counter").arg(parent.fps)
				color: parent.fps < 30 ? DefaultStyle.danger_500_main : DefaultStyle.main2_900
			}
		}
	}
}
