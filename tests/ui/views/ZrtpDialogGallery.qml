import QtQuick
import Vantrope

// The ZRTP check in its three looks: first check, codes to compare again after
// a changed key, and the security alert.
Rectangle {
	implicitWidth: 1400
	implicitHeight: 700
	color: DefaultStyle.background

	component FakeCall: QtObject {
		property bool mismatch: false
		property QtObject core: QtObject {
			property bool tokenVerified: false
			property bool isMismatch: mismatch
			property string localToken: "4f"
			property var remoteTokens: ["a1", "b2", "c3", "d4"]
		}
	}

	Timer {
		running: true
		interval: 0
		onTriggered: {
			first.open()
			again.open()
			alert.open()
		}
	}
	Item {
		x: 0; width: 466; height: 700
		ZrtpAuthenticationDialog { id: first; modal: false; call: FakeCall {} }
	}
	Item {
		x: 466; width: 466; height: 700
		ZrtpAuthenticationDialog { id: again; modal: false; call: FakeCall { mismatch: true } }
	}
	Item {
		x: 932; width: 466; height: 700
		ZrtpAuthenticationDialog { id: alert; modal: false; securityError: true; call: FakeCall {} }
	}
}
