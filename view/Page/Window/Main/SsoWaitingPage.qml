import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// Shown over the main window while a single sign-on login configures the core.
Rectangle {
	color: DefaultStyle.surface
	// Clicks on the page itself fall through to what lies beneath.
	Image {
		id: logoImage
		anchors.centerIn: parent
		width: Utils.getSizeWithScreenRatio(395)
		height: Utils.getSizeWithScreenRatio(395)
		sourceSize.width: Utils.getSizeWithScreenRatio(395)
		sourceSize.height: Utils.getSizeWithScreenRatio(395)
		source: AppIcons.splashscreenLogo
	}
	ColumnLayout {
		anchors.top: logoImage.bottom
		anchors.topMargin: Utils.getSizeWithScreenRatio(24)
		anchors.horizontalCenter: parent.horizontalCenter
		Text {
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			//: "Trying to connect to single sign on on web page ..."
			text: qsTr("oidc_connection_waiting_message")
			font: Typography.h2
		}
		Text {
			Layout.alignment: Qt.AlignHCenter
			horizontalAlignment: Text.AlignHCenter
			text: UtilsCpp.formatDuration(AppCpp.remainingTimeBeforeOidcTimeout)
			font: Typography.h3m
		}
		Button {
			objectName: "ssoCancelButton"
			Layout.alignment: Qt.AlignHCenter
			//: "Cancel"
			text: qsTr("cancel")
			onClicked: AppCpp.lForceOidcTimeout()
		}
	}
}
