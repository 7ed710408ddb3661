pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../Helper/utils.js" as Utils

// The calls of the core and one call's state, an account and sign-in corner,
// and a field to call a user of the provider's service.
Window {
	id: mainItem

	property var call
	property var callState: call && call.core.state
	// The provider's public SIP service.
	readonly property string serviceDomain: "sip.orviadesk.org"

	width: 800
	height: 400
	visible: true

	onWidthChanged: console.log(LogCategories.call, width)
	onCallChanged: console.log(LogCategories.call, "New Call:" + call)
	onCallStateChanged: console.log(LogCategories.call, "State:" + callState)
	onClosing: {
		accountStatus.defaultAccount = accountStatus
		gc()
	}
	Component.onDestruction: gc()

	RowLayout {
		anchors.fill: parent
		Rectangle {
			color: "gray"
			opacity: 0.2
			Layout.preferredWidth: 200
			Layout.fillHeight: true
			ListView {
				id: callList
				anchors.fill: parent
				model: CallProxy {
					id: callProxy
					sourceModel: AppCpp.calls
					onCountChanged: console.log(LogCategories.call, "count:" + count)
				}
				delegate: RectangleTest {
					required property var modelData
					readonly property var callGui: modelData
					width: callList.width
					height: 40
					Text {
						id: addressText
						anchors.fill: parent
						text: parent.callGui.core.remoteAddress
						onTextChanged: console.log(LogCategories.call, addressText.text)
						Component.onCompleted: console.log(LogCategories.call, addressText.text)
					}
					MouseArea {
						anchors.fill: parent
						onClicked: callProxy.currentCall = parent.callGui
					}
				}
			}
		}
		ColumnLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			RowLayout {
				id: accountLayout
				property AccountProxy accounts: AccountProxy {
					id: accountProxy
				}
				property var haveAccountVar: UtilsCpp.haveAccount()
				property var haveAccount: haveAccountVar ? haveAccountVar.value : false
				Layout.fillWidth: true
				onHaveAccountChanged: {
					console.log(LogCategories.call, "HaveAccount: " + haveAccount)
					logStack.replace(haveAccount ? accountListComponent : loginComponent)
				}
				Control.StackView {
					id: logStack
					Layout.preferredWidth: 250
					Layout.preferredHeight: 250
				}
				Component {
					id: accountListComponent
					ListView {
						model: AccountProxy {}
						delegate: Rectangle {
							required property var modelData
							readonly property var account: modelData
							color: "#11111111"
							width: ListView.view ? ListView.view.width : 0
							height: 20
							Text {
								anchors.fill: parent
								text: parent.account.core.identityAddress
							}
						}
					}
				}
				Component {
					id: loginComponent
					LoginForm {}
				}
				Rectangle {
					id: accountStatus
					property int accountCount: accountProxy.count
					property var defaultAccount: accountProxy.defaultAccount
					property var state: accountProxy.count > 0 && defaultAccount && defaultAccount.core
					                    ? defaultAccount.core.registrationState : LoginPageCpp.registrationState
					Layout.preferredWidth: 50
					Layout.preferredHeight: 50
					color: state === VantropeEnums.RegistrationState.Ok ? "green"
					       : state === VantropeEnums.RegistrationState.Failed
					         || state === VantropeEnums.RegistrationState.None ? "red"
					       : "orange"
					onAccountCountChanged: console.log(LogCategories.call, "AccountCount:" + accountCount)
					onDefaultAccountChanged: console.log(LogCategories.call, "DefaultAccount:" + defaultAccount)
					onStateChanged: console.log(LogCategories.call, "State:" + state)
					MouseArea {
						anchors.fill: parent
						onClicked: {
							logStack.replace(loginComponent)
							gc()
						}
					}
				}
				TextField {
					id: usernameToCall
					property string label: "Username to call"
					placeholderText: label
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(250)
				}
				Button {
					text: "Call"
					onClicked: {
						const address = usernameToCall.text + "@" + mainItem.serviceDomain
						console.log(LogCategories.call, "Calling " + address)
						UtilsCpp.createCall(address)
						proto.component1 = comp
					}
				}
				Component {
					id: comp
					Rectangle {
						width: 100
						height: width
						color: "pink"
					}
				}
			}
			Rectangle {
				Layout.fillWidth: true
				Layout.preferredHeight: 50
				color: mainItem.call
				       ? mainItem.callState === VantropeEnums.CallState.StreamsRunning ? "green"
				         : mainItem.callState === VantropeEnums.CallState.Released ? "pink"
				         : "orange"
				       : "red"
				Rectangle {
					anchors.centerIn: parent
					color: "white"
					width: stateText.contentWidth
					height: stateText.contentHeight
					Text {
						id: stateText
						text: "State:" + (mainItem.callState ? mainItem.callState : "None")
					}
				}
			}
			Text {
				id: errorMessageText
				color: "red"
				Connections {
					target: mainItem.call ? mainItem.call.core : null
					function onLastErrorMessageChanged() { errorMessageText.text = mainItem.call.core.lastErrorMessage }
				}
			}
			ItemPrototype {
				id: proto
				Layout.fillWidth: true
				Layout.fillHeight: true
			}
			Item {
				Layout.fillWidth: true
				Layout.fillHeight: true
			}
		}
	}
}
