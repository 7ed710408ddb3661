pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// One large tile for the active speaker (or the remote party outside conferences), and a strip
// of the other devices at its right once there are more than two, or while a screen is shared.
Item {
	id: mainItem

	property alias call: allDevices.currentCall
	property ConferenceGui conference: call && call.core.conference ? call.core.conference : null
	property var callState: call ? call.core.state : undefined
	property string activeSpeakerAddress
	property alias participantDevices: allDevices

	ParticipantDeviceProxy {
		id: allDevices
		qmlName: "AS"
		Component.onCompleted: console.debug(LogCategories.conference, "Loaded : " + allDevices)
		onCountChanged: console.debug(LogCategories.conference, "Device count changed : " + count)
	}

	RowLayout {
		anchors.fill: parent
		anchors.rightMargin: Utils.getSizeWithScreenRatio(10)
		spacing: Utils.getSizeWithScreenRatio(16)

		Sticker {
			id: activeSpeakerSticker
			objectName: "activeSpeakerSticker"
			property string address: participantDevice ? participantDevice.core.address : ""
			Layout.fillWidth: true
			Layout.fillHeight: true
			previewEnabled: false
			call: mainItem.call
			qmlName: "AS"
			displayPresence: false
			displayAll: !mainItem.conference
			participantDevice: mainItem.conference ? mainItem.conference.core.activeSpeakerDevice : null
			videoEnabled: participantDevice ? participantDevice.core.videoEnabled
			                                : !!mainItem.call && mainItem.call.core.remoteVideoEnabled
			securityBreach: !mainItem.conference && !!mainItem.call && mainItem.call.core.isMismatch
			Binding {
				target: mainItem
				property: "activeSpeakerAddress"
				value: activeSpeakerSticker.address
				when: true
			}
		}
		ListView {
			id: sideStickers
			objectName: "sideStickers"
			Layout.fillHeight: true
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(300)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(10)
			clip: true
			// Tiles made as they scroll in, never ahead in steps: Qt 6.4 warns when a view goes after
			// the device of a tile it was still making left (DelegateModel::cancel).
			cacheBuffer: 0
			snapMode: ListView.SnapOneItem
			spacing: 0
			model: allDevices
			visible: allDevices.count > 2 || (!!mainItem.conference && mainItem.conference.core.isScreenSharingEnabled)
			delegate: Item {
				id: sideRow
				required property var modelData
				required property int index
				readonly property ParticipantDeviceGui device: modelData instanceof ParticipantDeviceGui ? modelData : null
				// The active speaker has the large tile, unless a screen is shared: then it shows in both.
				readonly property bool shown: !!device && mainItem.callState !== VantropeEnums.CallState.End
				                              && mainItem.callState !== VantropeEnums.CallState.Released
				                              && (device.core.address !== mainItem.activeSpeakerAddress
				                                  || (!!mainItem.conference && mainItem.conference.core.isScreenSharingEnabled))
				width: Utils.getSizeWithScreenRatio(300)
				height: shown ? Utils.getSizeWithScreenRatio(195) : 0
				visible: shown
				Component.onCompleted: console.debug(LogCategories.conference, tile.qmlName + " is " + (device ? device.core.address : "-"))
				Sticker {
					id: tile
					objectName: "sideTile" + sideRow.index
					anchors.fill: parent
					anchors.bottomMargin: Utils.getSizeWithScreenRatio(15)
					visible: sideRow.shown
					qmlName: "S_" + sideRow.index
					participantDevice: sideRow.device
					previewEnabled: false
					displayAll: false
					displayPresence: false
					videoEnabled: (sideRow.index === 0 && !!mainItem.call && mainItem.call.core.cameraEnabled)
					              || (!!sideRow.device && sideRow.device.core.videoEnabled)
				}
			}
		}
	}
}
