import QtQuick
import QtQuick.Layouts
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// The popups and dialogs open side by side: the plain popup, dialogs with and
// without a title, both toasts, the wait box, the dial pad panel and the
// password dialog. Non-modal here, so none dims the others.
Rectangle {
	id: gallery
	implicitWidth: 1500
	implicitHeight: 900
	color: DefaultStyle.background

	Timer {
		running: true
		interval: 0
		onTriggered: {
			for (const popup of [plain, question, titled, success, failure, loading, pad, password])
				popup.open()
		}
	}

	Item {
		x: 20; y: 20; width: 280; height: 160
		Popup {
			id: plain
			x: 20; y: 20
			width: 220; height: 100
			contentItem: Text { text: "A popup"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
		}
	}
	Item {
		x: 20; y: 190; width: 300; height: 200
		Dialog {
			id: question
			modal: false
			width: 278
			text: "Delete this recording?"
			details: "It cannot be brought back."
		}
	}
	Item {
		x: 330; y: 20; width: 680; height: 300
		Dialog {
			id: titled
			modal: false
			width: 637
			title: "Delete the call history"
			text: "Every call of this account is removed from the history."
			firstButtonAccept: false
			secondButtonAccept: true
		}
	}
	Item {
		x: 20; y: 420; width: 500; height: 460
		InformationPopup {
			id: success
			y: 330
			title: "Saved"
			description: "The contact was saved."
		}
		InformationPopup {
			id: failure
			y: 210
			isSuccess: false
			title: "Error"
			description: "The file could not be exported: the disk is full and no space could be freed for it."
		}
	}
	Item {
		x: 520; y: 340; width: 300; height: 200
		LoadingPopup {
			id: loading
			modal: false
			text: "Chat creation pending…"
			cancelButtonVisible: true
		}
	}
	Item {
		x: 860; y: 340; width: 320; height: 540
		NumericPadPopup {
			id: pad
			width: 320
		}
	}
	Item {
		x: 1020; y: 20; width: 460; height: 320
		AuthenticationDialog {
			id: password
			modal: false
			width: 440
			identity: "alice"
			domain: "sip.example.org"
		}
	}
}
