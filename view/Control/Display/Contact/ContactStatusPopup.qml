import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// The chip of an account: its presence while registered, else how its
// registration stands. Registered, it opens the presence chooser and the
// custom status editor. The account is `mainItem.account` of the placing
// document, so this root never takes the id mainItem.
PopupButton {
	id: presenceAndRegistrationItem

	property bool editCustomStatus: false

	readonly property var _core: mainItem.account ? mainItem.account.core : null

	readonly property bool _isRegistered: mainItem.account?.core?.registrationState
	                                      === VantropeEnums.RegistrationState.Ok
	readonly property bool _registrationInProgress:
		mainItem.account?.core?.registrationState === VantropeEnums.RegistrationState.Progress
		|| mainItem.account?.core?.registrationState === VantropeEnums.RegistrationState.Refreshing
	// Set by the chip's text. The chip's parts are inline components: an id inside the deferred
	// content items would defeat the deferral.
	property real _textWidth: 0

	width: _textWidth + Utils.getSizeWithScreenRatio(50)
	height: Utils.getSizeWithScreenRatio(24)
	implicitWidth: width
	implicitHeight: height
	enabled: _core !== null && _core.registrationState === VantropeEnums.RegistrationState.Ok
	// Its menu is the account's status, which it shows.
	//: "status: %1"
	popUpTitle: qsTr("account_status_accessible_name").arg(_isRegistered ? mainItem.account.core.presenceStatus
	                                                       : _core ? _core.humaneReadableRegistrationState : "")

	onEnabledChanged: if (!enabled) close()

	component ChipContent: RowLayout {
		Binding {
			target: presenceAndRegistrationItem
			property: "_textWidth"
			value: presenceOrRegistrationText.implicitWidth
		}
		Image {
			id: registrationImage
			objectName: "registrationImage"
			sourceSize.width: Utils.getSizeWithScreenRatio(11)
			sourceSize.height: Utils.getSizeWithScreenRatio(11)
			smooth: false
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(11)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(11)
			Layout.leftMargin: Utils.getSizeWithScreenRatio(8)
			source: presenceAndRegistrationItem._isRegistered ? mainItem.account.core.presenceIcon
			        : presenceAndRegistrationItem._core ? presenceAndRegistrationItem._core.registrationIcon
			        : ""
			RotationAnimator on rotation {
				from: 0
				to: 360
				duration: 10000
				loops: Animation.Infinite
				running: presenceAndRegistrationItem._core !== null
				         && presenceAndRegistrationItem._core.registrationState
				            === VantropeEnums.RegistrationState.Progress
				// A stopped icon stands upright again.
				onRunningChanged: if (!running) registrationImage.rotation = 0
			}
		}
		Text {
			id: presenceOrRegistrationText
			objectName: "presenceOrRegistrationText"
			Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
			wrapMode: Text.NoWrap
			visible: mainItem.account !== null && mainItem.account !== undefined
			font.weight: Utils.getSizeWithScreenRatio(300)
			font.pixelSize: Utils.getSizeWithScreenRatio(12)
			color: presenceAndRegistrationItem._isRegistered ? mainItem.account.core.presenceColor
			       : presenceAndRegistrationItem._core ? presenceAndRegistrationItem._core.registrationColor
			       : "transparent"
			text: presenceAndRegistrationItem._isRegistered ? mainItem.account.core.presenceStatus
			      : presenceAndRegistrationItem._core
			        ? presenceAndRegistrationItem._core.humaneReadableRegistrationState : ""
		}
		EffectImage {
			imageSource: AppIcons.downArrow
			fillMode: Image.PreserveAspectFit
			colorizationColor: DefaultStyle.main2_600
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(14)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(14)
			Layout.rightMargin: Utils.getSizeWithScreenRatio(8)
		}
	}

	component PresenceChip: Control.Control {

		background: Rectangle {
			objectName: "chipBackground"
			radius: Utils.getSizeWithScreenRatio(15)
			color: presenceAndRegistrationItem._isRegistered ? UtilsCpp.getPresenceBackgroundColor(mainItem.account.core.presence)
			       : presenceAndRegistrationItem._registrationInProgress ? DefaultStyle.account_status_background_green
			       : DefaultStyle.account_status_background_red
			border.color: DefaultStyle.main2_900
			border.width: presenceAndRegistrationItem.keyboardFocus ? Utils.getSizeWithScreenRatio(3) : 0
		}
		contentItem: ChipContent {}
	}

	contentItem: PresenceChip {}

	component StatusActions: FocusScope {
		implicitWidth: Utils.getSizeWithScreenRatio(280)
		implicitHeight: Utils.getSizeWithScreenRatio(20)
		                + (setCustomStatus.visible ? Utils.getSizeWithScreenRatio(240) : setPresence.implicitHeight)
		Rectangle {
			anchors.fill: parent
			color: DefaultStyle.surface
			Presence {
				id: setPresence
				objectName: "setPresence"
				visible: !presenceAndRegistrationItem.editCustomStatus
				anchors.fill: parent
				anchors.margins: Utils.getSizeWithScreenRatio(20)
				accountGui: mainItem.account
				onSetCustomStatusClicked: presenceAndRegistrationItem.editCustomStatus = true
				onIsSet: presenceAndRegistrationItem.close()
			}
			PresenceSetCustomStatus {
				id: setCustomStatus
				objectName: "setCustomStatus"
				visible: presenceAndRegistrationItem.editCustomStatus
				anchors.centerIn: undefined
				anchors.fill: parent
				anchors.margins: Utils.getSizeWithScreenRatio(20)
				accountGui: mainItem.account
				onIsSet: presenceAndRegistrationItem.close()
				onVisibleChanged: if (!visible) presenceAndRegistrationItem.editCustomStatus = false
			}
		}
	}

	popup.contentItem: StatusActions {}

	Connections {
		target: presenceAndRegistrationItem.popup
		function onOpened() { presenceAndRegistrationItem.popup.forceActiveFocus() }
	}
}
