import QtQuick
import Vantrope

// The waiting room before a meeting and while joining it, on the calls window's background.
Rectangle {
	implicitWidth: 1100
	implicitHeight: 900
	color: DefaultStyle.callBackground

	component Meeting: QtObject {
		property QtObject core: QtObject {
			property string subject: "Quarterly planning"
			property string uri: "sip:planning@127.0.0.1"
		}
	}

	WaitingRoom {
		x: 40
		y: 20
		conferenceInfo: Meeting {}
	}
	WaitingRoom {
		id: joining
		x: 40
		y: 470
		conferenceInfo: Meeting {}
		Component.onCompleted: findJoin(joining).clicked()
		function findJoin(item) {
			for (let i = 0; i < item.children.length; ++i) {
				const child = item.children[i]
				if (child.objectName === "joinButton")
					return child
				const found = findJoin(child)
				if (found)
					return found
			}
			return null
		}
	}
}
