pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// The devices of a call's conference, each a video tile in a cell of the mosaic.
Mosaic {
	id: grid

	property alias call: allDevices.currentCall
	// A model written again, even the same one, makes every cell anew: a call that leaves the
	// conference keeps its rows until the selector replaces the grid.
	readonly property bool conferenceCall: (!!call && call.core.isConference) || allDevices.count > 0
	// Once the call ends its tiles hide, and with them their video, while the grid stays.
	readonly property bool callEnded: !!call && (call.core.state === VantropeEnums.CallState.End
	                                             || call.core.state === VantropeEnums.CallState.Released)

	margins: 0
	delegateModel: DelegateModel {
		id: gridModel
		property ParticipantDeviceProxy participantDevices: ParticipantDeviceProxy {
			id: allDevices
			qmlName: "G"
			Component.onCompleted: console.debug(LogCategories.conference, "Loaded : " + allDevices + " = " + allDevices.count)
		}
		// A call that is not a conference never reaches the grid; two cells of the call itself if it did.
		model: grid.conferenceCall ? allDevices : [0, 1]
		delegate: Item {
			id: avatarCell
			required property var modelData
			required property int index
			readonly property ParticipantDeviceGui currentDevice: modelData instanceof ParticipantDeviceGui ? modelData : null
			width: grid.cellWidth - Utils.getSizeWithScreenRatio(10)
			height: grid.cellHeight - Utils.getSizeWithScreenRatio(10)
			onCurrentDeviceChanged: console.debug(LogCategories.conference, "grid device :" + (currentDevice ? currentDevice.core.displayName : "NULL"))
			Sticker {
				id: cameraView
				objectName: "gridTile" + avatarCell.index
				anchors.fill: parent
				previewEnabled: false
				visible: !grid.callEnded
				qmlName: "G_" + avatarCell.index
				call: grid.conferenceCall ? null : grid.call
				account: null
				displayAll: false
				displayPresence: false
				participantDevice: avatarCell.currentDevice
				secured: securityLevel === VantropeEnums.SecurityLevel.EndToEndEncryptedAndVerified
				Component.onCompleted: console.debug(LogCategories.conference, qmlName + " is " + (call ? call.core.remoteAddress
				                                     : participantDevice ? participantDevice.core.address
				                                     : "addr_NotDefined"))
			}
		}
	}
}
