import QtQuick
import Vantrope

// Stand-in for the video tile until it lands: its public properties only.
Item {
	property bool previewEnabled: false
	property bool securityBreach: false
	property CallGui call: null
	property AccountGui account: null
	property ParticipantDeviceGui participantDevice: null
	property string qmlName
	property color color: DefaultStyle.callSurface
	property real radius: 15
	property var conference: null
	property var callState
	property bool displayBorder: false
	property bool remoteIsPaused: false
	property string localName
	property var localNameObj
	property string displayName
	property var identityAddress
	property bool videoEnabled: false
	property bool displayAll: true
	property bool mutedStatus: false
	property var securityLevel
	property bool displayPresence: true
	property bool secured: false

	width: 200
	height: 300
}
