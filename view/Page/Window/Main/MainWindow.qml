import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.Basic as QQC
import QtQuick.Layouts
import QtQuick.Window
import Vantrope

// The main window. Its pages come with the windows' views; the functions the
// back end calls by name are all here.
ApplicationWindow {
	id: mainWindow
	width: 1024
	height: 720
	minimumWidth: 640
	minimumHeight: 480
	title: applicationName
	color: "#ffffff"

	signal callCreated()

	property string currentPage: "welcome"

	function openMainPage(connectionSucceed) {
		currentPage = "main"
		if (connectionSucceed)
			showInformationPopup(qsTr("information_popup_connexion_succeed_title"),
			                     qsTr("information_popup_connexion_succeed_message").arg("SIP"), true)
	}

	function showInformationPopup(title, description, isSuccess) {
		informationPopup.title = title
		informationPopup.description = description
		informationPopup.isSuccess = isSuccess === undefined ? true : isSuccess
		informationPopup.open()
	}

	function showConfirmationPopup(requestDialog) {
		confirmationPopup.requestDialog = requestDialog
		confirmationPopup.open()
	}

	property bool authenticationPopupOpened: false

	function reauthenticateAccount(identity, domain, callback) {
		if (authenticationPopupOpened) return
		console.info("Showing authentication dialog")
		const dialog = authenticationDialog.createObject(mainWindow, { identity: identity, domain: domain,
		                                                               callback: callback })
		dialog.openedChanged.connect(() => { if (dialog.opened) authenticationPopupOpened = true })
		dialog.closed.connect(() => {
			authenticationPopupOpened = false
			dialog.destroy()
		})
		dialog.open()
	}

	Component {
		id: authenticationDialog
		AuthenticationDialog {}
	}

	ColumnLayout {
		anchors.centerIn: parent
		spacing: 12
		Image {
			Layout.alignment: Qt.AlignHCenter
			source: "qrc:/data/image/logo.svg"
			sourceSize.width: 96
			sourceSize.height: 96
		}
		Label {
			objectName: "coreStateLabel"
			Layout.alignment: Qt.AlignHCenter
			text: AppCpp.coreStarted ? qsTr("main_window_core_ready") : qsTr("main_window_core_starting")
		}
	}

	QQC.Popup {
		id: informationPopup
		objectName: "informationPopup"
		property string title
		property string description
		property bool isSuccess: true
		anchors.centerIn: parent
		width: Math.min(parent.width - 40, 420)
		modal: true
		contentItem: ColumnLayout {
			spacing: 8
			Label {
				text: informationPopup.title
				font.bold: true
				color: informationPopup.isSuccess ? "#2e7d32" : "#c62828"
			}
			Label {
				Layout.fillWidth: true
				text: informationPopup.description
				wrapMode: Text.Wrap
			}
			Button {
				Layout.alignment: Qt.AlignRight
				text: qsTr("ok")
				onClicked: informationPopup.close()
			}
		}
	}

	QQC.Popup {
		id: confirmationPopup
		objectName: "confirmationPopup"
		property var requestDialog
		property bool answered: false
		anchors.centerIn: parent
		width: Math.min(parent.width - 40, 480)
		modal: true
		closePolicy: QQC.Popup.NoAutoClose
		onOpened: answered = false
		function answer(value) {
			answered = true
			close()
			if (requestDialog) requestDialog.result(value)
			requestDialog = null
		}
		contentItem: ColumnLayout {
			spacing: 8
			Label {
				Layout.fillWidth: true
				text: confirmationPopup.requestDialog ? confirmationPopup.requestDialog.message : ""
				wrapMode: Text.Wrap
			}
			Label {
				Layout.fillWidth: true
				text: confirmationPopup.requestDialog ? confirmationPopup.requestDialog.details : ""
				wrapMode: Text.WrapAnywhere
				color: "#555555"
			}
			RowLayout {
				Layout.alignment: Qt.AlignRight
				Button {
					text: qsTr("cancel")
					onClicked: confirmationPopup.answer(0)
				}
				Button {
					text: qsTr("confirm")
					onClicked: confirmationPopup.answer(1)
				}
			}
		}
	}
}
