import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import "../Tool/Helper/utils.js" as Utils

// One party of a call as a rounded tile: live video once a picture is ready, else the avatar with
// the calling, joining or paused state and the name; the muted badge and the speaking border on top.
Item {
	id: mainItem

	property bool previewEnabled: false
	property bool securityBreach: false
	property CallGui call: null
	property AccountGui account: null
	property ParticipantDeviceGui participantDevice: null
	property string qmlName
	property color color: DefaultStyle.callSurface
	property real radius: Utils.getSizeWithScreenRatio(15)
	property var conference: call && call.core.conference ? call.core.conference : null
	property var callState: call ? call.core.state : undefined
	property bool displayBorder: !!participantDevice && participantDevice.core.isSpeaking
	property bool remoteIsPaused: participantDevice ? participantDevice.core.isPaused
	                              : previewEnabled ? callState === VantropeEnums.CallState.Paused
	                              : callState === VantropeEnums.CallState.PausedByRemote
	property var localNameObj: previewEnabled && call ? UtilsCpp.getDisplayName(call.core.localAddress) : null
	property string localName: localNameObj ? (localNameObj.value ?? "") : ""
	property string displayName: account ? account.core.displayName
	                             : participantDevice ? participantDevice.core.displayName
	                             : call ? (previewEnabled ? localName : call.core.remoteName)
	                             : ""
	property var identityAddress: account ? UtilsCpp.getDisplayName(account.core.identityAddress) : null
	property bool videoEnabled: (previewEnabled && !!call && call.core.cameraEnabled)
	                            || (!previewEnabled && !!call && call.core.remoteVideoEnabled)
	                            || (!!participantDevice && participantDevice.core.videoEnabled)
	property bool displayAll: !!call
	property bool mutedStatus: participantDevice ? participantDevice.core.isMuted
	                           : account && call ? !!call.core.conference && call.core.microphoneMuted
	                           : false
	property var securityLevel: avatar.securityLevel
	property alias displayPresence: avatar.displayPresence
	property alias secured: avatar.secured

	// The loaded item is the camera component's, which qmllint sees as a plain item.
	readonly property bool cameraShown: cameraLoader.active && cameraLoader.status === Loader.Ready
	                                    && !!cameraLoader.item && cameraLoader.item.isReady // qmllint disable type

	width: 200
	height: 300
	clip: false

	Rectangle {
		id: background
		objectName: "stickerBackground"
		readonly property real minSize: Math.min(width, height)
		anchors.fill: parent
		color: noCameraLayout.visible ? mainItem.color : "transparent"
		radius: mainItem.radius
		border.color: DefaultStyle.main2_200
		border.width: mainItem.displayBorder ? Utils.getSizeWithScreenRatio(3) : 0

		Item {
			id: noCameraLayout
			objectName: "noCameraLayout"
			anchors.fill: parent
			visible: !mainItem.cameraShown

			ColumnLayout {
				objectName: "callingIndicator"
				anchors.top: parent.top
				anchors.topMargin: Utils.getSizeWithScreenRatio(81)
				anchors.horizontalCenter: parent.horizontalCenter
				spacing: 0
				visible: !mainItem.account && (mainItem.callState === VantropeEnums.CallState.OutgoingInit
				                               || mainItem.callState === VantropeEnums.CallState.OutgoingProgress
				                               || mainItem.callState === VantropeEnums.CallState.OutgoingRinging
				                               || mainItem.callState === VantropeEnums.CallState.OutgoingEarlyMedia
				                               || mainItem.callState === VantropeEnums.CallState.IncomingReceived)
				BusyIndicator {
					Layout.alignment: Qt.AlignHCenter
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(42)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(42)
					indicatorWidth: Utils.getSizeWithScreenRatio(42)
					indicatorColor: DefaultStyle.callForeground
				}
			}
			Item {
				id: centerItem
				objectName: "centerItem"
				anchors.centerIn: parent
				width: mainItem.conference ? background.minSize * 142 / 372 : Utils.getSizeWithScreenRatio(120)
				height: width
				visible: !mainItem.remoteIsPaused
				Avatar {
					id: avatar
					objectName: "stickerAvatar"
					anchors.fill: parent
					visible: !joiningView.visible
					account: mainItem.account
					call: mainItem.previewEnabled ? null : mainItem.call
					displayNameVal: mainItem.displayName
					securityBreach: mainItem.securityBreach ? true : securityLevel === VantropeEnums.SecurityLevel.Unsafe
				}
				ColumnLayout {
					id: joiningView
					objectName: "joiningView"
					anchors.centerIn: parent
					spacing: 0
					visible: !!mainItem.participantDevice
					         && (mainItem.participantDevice.core.state === VantropeEnums.ParticipantDeviceState.Joining
					             || mainItem.participantDevice.core.state === VantropeEnums.ParticipantDeviceState.Alerting)
					BusyIndicator {
						Layout.alignment: Qt.AlignHCenter
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(42)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(42)
						indicatorWidth: Utils.getSizeWithScreenRatio(42)
						indicatorColor: DefaultStyle.callForeground
					}
					Text {
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(27)
						Layout.topMargin: Utils.getSizeWithScreenRatio(15)
						Layout.alignment: Qt.AlignHCenter
						//: "joining…"
						text: qsTr("conference_participant_joining_text")
						color: DefaultStyle.grey_0
						font.pixelSize: Utils.getSizeWithScreenRatio(20)
						font.weight: Utils.getSizeWithScreenRatio(500)
					}
				}
			}
			ColumnLayout {
				objectName: "pausedView"
				anchors.centerIn: parent
				spacing: Utils.getSizeWithScreenRatio(12)
				visible: mainItem.remoteIsPaused
				EffectImage {
					Layout.alignment: Qt.AlignHCenter
					Layout.preferredHeight: background.width / 8
					Layout.preferredWidth: Layout.preferredHeight
					imageSource: AppIcons.pause
					colorizationColor: DefaultStyle.grey_0
				}
				Text {
					Layout.alignment: Qt.AlignHCenter
					//: "Paused"
					text: qsTr("conference_participant_paused_text")
					color: DefaultStyle.grey_0
					font.pixelSize: Utils.getSizeWithScreenRatio(20)
					font.weight: Utils.getSizeWithScreenRatio(500)
				}
			}
			ColumnLayout {
				objectName: "nameAndAddress"
				anchors.top: centerItem.bottom
				anchors.topMargin: Utils.getSizeWithScreenRatio(21)
				anchors.left: parent.left
				anchors.right: parent.right
				spacing: 0
				visible: mainItem.displayAll && !mainItem.remoteIsPaused && !mainItem.conference
				Text {
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignHCenter
					textFormat: Text.PlainText
					text: mainItem.displayName
					color: DefaultStyle.grey_0
					font.pixelSize: Utils.getSizeWithScreenRatio(22)
					font.weight: Utils.getSizeWithScreenRatio(300)
					font.capitalization: Font.Capitalize
				}
				Text {
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignHCenter
					textFormat: Text.PlainText
					readonly property string address: mainItem.call ? mainItem.call.core.remoteAddress : ""
					text: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(address) : address
					color: DefaultStyle.grey_0
					font.pixelSize: Utils.getSizeWithScreenRatio(14)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
			}
		}

		// The camera layer exists only while video can show; a camera item that got no renderer is
		// replaced by a fresh one, which asks the library again.
		Loader {
			id: cameraLoader
			objectName: "cameraLoader"
			property bool reset: false
			anchors.fill: parent
			active: mainItem.visible && !mainItem.remoteIsPaused && mainItem.videoEnabled
			        && mainItem.callState !== VantropeEnums.CallState.End
			        && mainItem.callState !== VantropeEnums.CallState.Released && !reset
			sourceComponent: cameraComponent
			onActiveChanged: console.debug(LogCategories.media, "(" + mainItem.qmlName + ") Camera active " + active + ", visible="
			                               + mainItem.visible + ", videoEnabled=" + mainItem.videoEnabled
			                               + ", reset=" + reset)
			Timer {
				id: resetTimer
				interval: 1
				triggeredOnStart: true
				repeat: false
				onTriggered: cameraLoader.reset = !cameraLoader.reset
			}
		}
		Component {
			id: cameraComponent
			Item {
				property alias isReady: cameraItem.isReady
				width: cameraLoader.width
				height: cameraLoader.height
				CameraGui {
					id: cameraItem
					objectName: "cameraItem"
					anchors.fill: parent
					// Never drawn itself: the tile's pieces sample its texture, which holds the picture upright.
					visible: false
					qmlName: mainItem.qmlName
					// Our own device's tile shows what our camera films.
					isPreview: mainItem.previewEnabled
					           || (!!mainItem.participantDevice && mainItem.participantDevice.core.isMe)
					call: mainItem.call
					participantDevice: mainItem.participantDevice
					onRequestNewRenderer: {
						console.debug(LogCategories.media, "Request new renderer for " + mainItem.qmlName)
						resetTimer.restart()
					}
				}
				// The picture in pieces: opaque inside, so that nothing under it is drawn or blended;
				// the rounded, faded shader only in a band along the edges, where the corners are.
				Item {
					id: tilePicture
					objectName: "tilePicture"
					// The band is wide enough for the corners' curve and the fade beyond it.
					readonly property real band: Math.min(Math.ceil(mainItem.radius * 0.3) + 2,
					                                      Math.floor(Math.min(width, height) / 2))
					anchors.fill: parent
					visible: cameraItem.isReady
					// The inside first, then the top, bottom, left and right bands.
					function piece(index: int, w: real, h: real, band: real): rect {
						switch (index) {
						case 0: return Qt.rect(band, band, w - 2 * band, h - 2 * band)
						case 1: return Qt.rect(0, 0, w, band)
						case 2: return Qt.rect(0, h - band, w, band)
						case 3: return Qt.rect(0, band, band, h - 2 * band)
						default: return Qt.rect(w - band, band, band, h - 2 * band)
						}
					}
					Repeater {
						model: 5
						ShaderEffect {
							required property int index
							readonly property bool inside: index === 0
							readonly property rect area: tilePicture.piece(index, tilePicture.width, tilePicture.height,
							                                               tilePicture.band)
							property var src: cameraItem
							property real edgeSoftness: 0.9
							property real radius: mainItem.radius
							property real shadowSoftness: 0.5
							property real tileWidth: tilePicture.width
							property real tileHeight: tilePicture.height
							property real pieceX: x
							property real pieceY: y
							objectName: inside ? "tileInside" : "tileEdge"
							x: area.x
							y: area.y
							width: area.width
							height: area.height
							blending: !inside
							vertexShader: "qrc:/data/shaders/videoTile.vert.qsb"
							fragmentShader: inside ? "qrc:/data/shaders/videoTileInner.frag.qsb"
							                       : "qrc:/data/shaders/videoTileEdge.frag.qsb"
						}
					}
				}
			}
		}

		Text {
			objectName: "bottomName"
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.bottom: parent.bottom
			anchors.margins: Utils.getSizeWithScreenRatio(10)
			maximumLineCount: 1
			textFormat: Text.PlainText
			readonly property string label: mainItem.displayName.length > 0 ? mainItem.displayName
			                                : mainItem.account && mainItem.identityAddress ? (mainItem.identityAddress.value ?? "")
			                                : ""
			text: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(label) : label
			color: DefaultStyle.grey_0
			font.pixelSize: Utils.getSizeWithScreenRatio(14)
			font.weight: Utils.getSizeWithScreenRatio(500)
		}
	}
	// The shadow is cast by a plain copy of the tile's shape: the video is not drawn twice per frame.
	Rectangle {
		id: shadowShape
		anchors.fill: background
		radius: mainItem.radius
		color: mainItem.color
		visible: false
	}
	MultiEffect {
		id: shadow
		anchors.fill: background
		source: shadowShape
		// Drawn once into a texture: nothing in it changes with the video, which redraws every frame.
		layer.enabled: true
		shadowEnabled: true
		shadowColor: DefaultStyle.grey_1000
		shadowBlur: 1.0
		shadowOpacity: 0.5
		z: -1
	}
	RowLayout {
		anchors.top: parent.top
		anchors.right: parent.right
		anchors.topMargin: Utils.getSizeWithScreenRatio(8)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
		height: Utils.getSizeWithScreenRatio(18)
		spacing: 0
		Rectangle {
			id: muteIcon
			objectName: "muteIcon"
			readonly property real side: Math.min(Math.round(mainItem.width / 16), Utils.getSizeWithScreenRatio(20))
			Layout.preferredWidth: side
			Layout.preferredHeight: side
			radius: width / 2
			color: DefaultStyle.grey_0
			visible: mainItem.mutedStatus
			EffectImage {
				anchors.centerIn: parent
				width: muteIcon.side
				height: muteIcon.side
				imageWidth: muteIcon.side
				imageHeight: muteIcon.side
				imageSource: AppIcons.microphoneSlash
				colorizationColor: DefaultStyle.main2_500_main
			}
		}
	}
}
