import QtQuick
import Vantrope

// The calls window's side panel on its pages: statistics of a video call, the
// encryption of a ZRTP call, the media settings, and the header's return layout.
Rectangle {
	implicitWidth: 4 * 393 + 5 * 20
	implicitHeight: 760
	color: DefaultStyle.callBackground

	component FakeCall: QtObject {
		property QtObject core: QtObject {
			property int encryption: VantropeEnums.MediaEncryption.Zrtp
			property string encryptionString: "Post quantum ZRTP"
			property var conference: null
			property bool localVideoEnabled: true
			property bool remoteVideoEnabled: true
			property var zrtpStats: ({ cipherAlgo: "AES-256", keyAgreementAlgo: "X25519+Kyber512",
			                           hashAlgo: "SHA-384", authenticationAlgo: "HMAC-SHA1-80", sasAlgo: "Base32" })
			property var audioStats: ({ codec: "Codec: opus / 48 kHz", bandwidth: "Bandwidth : ↑ 42 kbits/s ↓ 41 kbits/s",
			                            lossRate: "Loss rate: 0% 0%", jitterBufferSize: "Jitter buffer : 60 ms" })
			property var videoStats: ({ codec: "Codec: VP8 / 90 kHz", bandwidth: "Bandwidth : ↑ 512 kbits/s ↓ 498 kbits/s",
			                            lossRate: "Loss rate: 0% 1%", resolution: "Video resolution: ↑ VGA ↓ VGA",
			                            fps: "FPS : ↑ 30 ↓ 29" })
		}
	}
	component Frame: CallSettingsPanel {
		y: 20
		width: 393
		height: 720
	}

	Frame {
		x: 20
		headerTitleText: "Statistics"
		contentLoader.sourceComponent: CallStatistics {
			call: FakeCall {}
		}
	}
	Frame {
		x: 20 + 413
		headerTitleText: "Encryption"
		contentLoader.sourceComponent: EncryptionSettings {
			height: 600
			call: FakeCall {}
		}
	}
	Frame {
		x: 20 + 2 * 413
		headerTitleText: "Settings"
		contentLoader.sourceComponent: MultimediaSettings {}
	}
	Frame {
		x: 20 + 3 * 413
		headerTitleText: "Add participants"
		headerSubtitleText: "2 selected"
		headerValidateButtonText: "Add"
		headerStack.currentIndex: 1
		contentLoader.sourceComponent: Column {
			spacing: 10
			Repeater {
				model: 30
				Rectangle {
					required property int index
					width: parent.width
					height: 40
					radius: 8
					color: DefaultStyle.surface
					Text {
						anchors.centerIn: parent
						text: "Row " + (parent.index + 1)
					}
				}
			}
		}
	}
}
