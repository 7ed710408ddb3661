import QtQuick
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../Tool/Helper/utils.js" as Utils

// The disc of a person, an account, a call or a bare address: the picture cut
// round, or initials; a trust ring and a presence dot over it. Made
// asynchronously, so long lists of avatars do not hold the GUI thread.
Loader {
	id: mainItem

	property AccountGui account: null
	property FriendGui contact: null
	property CallGui call: null
	property bool isConference: false
	property bool shadowEnabled: true
	property var _address: account && account.core ? (account.core.identityAddress || "")
	                       : call && call.core ? call.core.remoteAddress
	                       : contact && contact.core ? contact.core.defaultAddress
	                       : ""
	readonly property var address: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(_address) : _address
	// Looked up only where the account or contact does not give the value: a list makes an avatar per row.
	property var displayNameObj: (account && account.core && account.core.displayName)
	                             || (contact && contact.core && contact.core.fullName)
	                             ? null : UtilsCpp.getDisplayName(_address)
	property var displayNameVal: account && account.core && account.core.displayName ? account.core.displayName
	                             : contact && contact.core && contact.core.fullName ? contact.core.fullName
	                             : displayNameObj ? (displayNameObj.value ?? "")
	                             : ""
	property bool haveAvatar: account && account.core ? account.core.pictureUri.length > 0
	                          : contact && contact.core ? contact.core.pictureUri.length > 0
	                          : computedAvatarUri.length > 0
	property var avatarObj: (account && account.core) || (contact && contact.core)
	                        ? null : UtilsCpp.findAvatarByAddress(_address)
	property string computedAvatarUri: avatarObj ? (avatarObj.value ?? "") : ""
	property var friendSecurityLevelObj: UtilsCpp.getFriendSecurityLevel(_address)
	property var friendSecurityLevel: friendSecurityLevelObj ? friendSecurityLevelObj.value
	                                                         : VantropeEnums.SecurityLevel.None
	// A contact's record knows the trust at its default address: no look-up in the SIP thread per row.
	readonly property bool _addressOfContact: contact !== null && contact.core !== null
	                                          && _address === contact.core.defaultAddress
	property var securityLevelObj: _addressOfContact ? null : UtilsCpp.getFriendAddressSecurityLevel(_address)
	property var securityLevel: _addressOfContact ? contact.core.addressSecurityLevel
	                            : securityLevelObj ? securityLevelObj.value : VantropeEnums.SecurityLevel.None
	property bool secured: call && call.core && call.core.encryption === VantropeEnums.MediaEncryption.Zrtp
	                       ? call.core.tokenVerified
	                       : contact && contact.core
	                         ? contact.core.devices.length > 0
	                           && contact.core.verifiedDeviceCount === contact.core.devices.length
	                         : false
	property bool securityBreach: securityLevel === VantropeEnums.SecurityLevel.Unsafe
	property bool displayPresence: true

	readonly property bool _accountReady: account !== null && account.core !== null
	readonly property bool _registering: _accountReady
	                                     && account.core.registrationState === VantropeEnums.RegistrationState.Progress

	asynchronous: true

	sourceComponent: Item {
		id: content

		Loader {
			anchors.fill: stackView
			active: mainItem.shadowEnabled
			sourceComponent: MultiEffect {
				source: stackView
				shadowEnabled: true
				shadowBlur: 0.1
				shadowColor: DefaultStyle.grey_1000
				shadowOpacity: 0.1
			}
		}

		// The picture or the initials, made again when the one to show changes.
		Item {
			id: stackView
			objectName: "avatarStack"
			readonly property Item currentItem: page.item as Item
			anchors.fill: parent

			Loader {
				id: page
				anchors.fill: parent
				sourceComponent: mainItem.haveAvatar ? avatar : initials
			}

			// Over the current page: the ring of a verified party (blue) or an unsafe address (red).
			Rectangle {
				id: trustRing
				objectName: "trustRing"
				z: 1
				x: stackView.currentItem ? stackView.currentItem.x : 0
				y: stackView.currentItem ? stackView.currentItem.y : 0
				width: stackView.currentItem ? stackView.currentItem.width : 0
				height: stackView.currentItem ? stackView.currentItem.height : 0
				color: "transparent"
				radius: stackView.width / 2
				border.width: Utils.getSizeWithScreenRatio(2)
				border.color: mainItem.secured ? DefaultStyle.info_500_main : DefaultStyle.danger_500_main
				visible: mainItem.secured || mainItem.securityBreach
				// Made only where it shows: most avatars of a long list have no trust to tell.
				Loader {
					x: trustRing.width / 7
					anchors.bottom: parent.bottom
					width: trustRing.width / 4.5
					height: width
					active: trustRing.visible
					sourceComponent: EffectImage {
						objectName: "trustBadge"
						imageSource: mainItem.secured ? AppIcons.trusted : AppIcons.notTrusted
						fillMode: Image.PreserveAspectFit
					}
				}
			}

			Image {
				id: presenceDot
				objectName: "presenceDot"
				z: 1
				width: stackView.width / 4.5
				height: width
				sourceSize.width: width | 0
				sourceSize.height: height | 0
				smooth: false
				anchors.bottom: stackView.bottom
				anchors.right: stackView.right
				anchors.rightMargin: stackView.width / 15
				visible: mainItem.displayPresence
				source: mainItem._accountReady
				        ? (mainItem.account.core.registrationState !== VantropeEnums.RegistrationState.Ok
				           ? mainItem.account.core.registrationIcon : mainItem.account.core.presenceIcon)
				        : mainItem.contact && mainItem.contact.core ? mainItem.contact.core.presenceIcon
				        : ""
				RotationAnimator on rotation {
					from: 0
					to: 360
					duration: 10000
					loops: Animation.Infinite
					running: mainItem._registering
					// A stopped icon stands upright again.
					onRunningChanged: if (!running) presenceDot.rotation = 0
				}
			}
		}

		Component {
			id: initials
			Item {
				height: stackView.height
				width: height
				// The disc's soft shadow, fading over three pixels out from its edge, as plain discs
				// under it: an effect would draw every row again into layers of its own.
				ShadowRing { outset: 3; strength: 0.012 }
				ShadowRing { outset: 2; strength: 0.008 }
				ShadowRing { outset: 1; strength: 0.013 }
				Rectangle {
					id: initialItem
					objectName: "initialsDisc"
					property string initials: mainItem.isConference || String(mainItem.displayNameVal).startsWith("+")
					                          ? "" : UtilsCpp.getInitials(String(mainItem.displayNameVal ?? ""))
					width: parent.width
					height: parent.height
					radius: width / 2
					color: DefaultStyle.main2_200
					Text {
						objectName: "initialsText"
						anchors.fill: parent
						horizontalAlignment: Text.AlignHCenter
						verticalAlignment: Text.AlignVCenter
						text: initialItem.initials
						font.pixelSize: Math.floor(initialItem.height * 36 / 120)
						font.weight: Typography.h4.weight
						font.capitalization: Font.AllUppercase
					}
					// Made only without initials to show.
					Loader {
						anchors.centerIn: parent
						width: stackView.width / 2
						height: width
						active: initialItem.initials.length === 0 || initialItem.initials.startsWith("+")
						sourceComponent: EffectImage {
							id: initialImg
							objectName: "placeholderIcon"
							colorizationColor: DefaultStyle.main2_600
							imageSource: mainItem.isConference ? AppIcons.videoconference : AppIcons.profile
						}
					}
				}
				Connections {
					target: mainItem.call && mainItem.call.core ? mainItem.call.core : null
					// A conference's views swap the call under a tile as they rebuild: for a moment the
					// target can be an object on its way out, without the signal.
					ignoreUnknownSignals: true
					function onRemoteNameChanged() {
						initialItem.initials = UtilsCpp.getInitials(mainItem.call.core.remoteName)
					}
				}
			}
		}

		Component {
			id: avatar
			Item {
				id: avatarItem
				height: stackView.height
				width: height
				Image {
					id: image
					visible: false
					layer.enabled: true
					anchors.fill: parent
					sourceSize.width: avatarItem.width
					sourceSize.height: avatarItem.height
					fillMode: Image.PreserveAspectCrop
					mipmap: true
					source: mainItem.account && mainItem.account.core ? mainItem.account.core.pictureUri
					        : mainItem.contact && mainItem.contact.core ? mainItem.contact.core.pictureUri
					        : mainItem.computedAvatarUri
				}
				ShaderEffect {
					id: roundEffect
					objectName: "roundEffect"
					property variant src: image
					property real edgeSoftness: 0.9
					property real radius: width / 2
					property real shadowSoftness: 0.5
					anchors.fill: parent
					fragmentShader: "qrc:/data/shaders/roundEffect.frag.qsb"
				}
			}
		}
	}

	component ShadowRing: Rectangle {
		property real outset
		property real strength
		anchors.centerIn: parent
		width: parent.width + 2 * outset
		height: width
		radius: width / 2
		color: Qt.rgba(DefaultStyle.grey_1000.r, DefaultStyle.grey_1000.g, DefaultStyle.grey_1000.b, strength)
	}
}
