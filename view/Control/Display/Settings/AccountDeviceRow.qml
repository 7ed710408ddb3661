import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Vantrope/view/Style/buttonStyle.js" as ButtonStyle

// One device registered on an account: its kind, name and last login, and a
// button that asks for its deletion.
Control.Control {
	id: mainItem

	required property var modelData
	readonly property var device: modelData.core
	readonly property bool mobile: /ios|android/.test(device.userAgent.toLowerCase())

	signal deleteRequested(var device)

	height: Utils.getSizeWithScreenRatio(133)
	implicitHeight: height
	topPadding: Utils.getSizeWithScreenRatio(26)
	bottomPadding: Utils.getSizeWithScreenRatio(26)
	rightPadding: Utils.getSizeWithScreenRatio(36)
	leftPadding: Utils.getSizeWithScreenRatio(33)
	background: Rectangle {
		color: DefaultStyle.grey_0
		radius: Utils.getSizeWithScreenRatio(10)
	}
	// Made at once: its rows read the date text's id.
	contentItem: ColumnLayout { // qmllint disable deferred-property-id
		spacing: Utils.getSizeWithScreenRatio(20)
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(5)
			EffectImage {
				objectName: "deviceIcon"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				imageWidth: Utils.getSizeWithScreenRatio(24)
				imageHeight: Utils.getSizeWithScreenRatio(24)
				fillMode: Image.PreserveAspectFit
				colorizationColor: DefaultStyle.main2_600
				imageSource: mainItem.mobile ? AppIcons.mobile : AppIcons.desktop
			}
			Text {
				Layout.fillWidth: true
				text: mainItem.device.deviceName
				textFormat: Text.PlainText
				elide: Text.ElideRight
				font: Typography.p2
				color: DefaultStyle.main2_600
			}
			MediumButton {
				objectName: "deleteDeviceButton"
				Layout.alignment: Qt.AlignRight
				style: ButtonStyle.tertiary
				//: "Delete"
				text: qsTr("manage_account_device_remove")
				icon.source: AppIcons.trashCan
				icon.width: Utils.getSizeWithScreenRatio(16)
				icon.height: Utils.getSizeWithScreenRatio(16)
				onClicked: mainItem.deleteRequested(mainItem.modelData)
			}
		}
		RowLayout {
			spacing: Utils.getSizeWithScreenRatio(5)
			Text {
				//: "Last login:"
				text: qsTr("manage_account_device_last_connection")
				font: Typography.p2
				color: DefaultStyle.main2_600
			}
			EffectImage {
				visible: dateText.lastDate.length > 0
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
				imageWidth: Utils.getSizeWithScreenRatio(20)
				imageHeight: Utils.getSizeWithScreenRatio(20)
				colorizationColor: DefaultStyle.main2_600
				imageSource: AppIcons.calendarBlank
			}
			Text {
				id: dateText
				objectName: "dateText"
				property string lastDate: UtilsCpp.formatDate(mainItem.device.lastUpdateTimestamp, false)
				//: "No information"
				text: lastDate.length > 0 ? lastDate : qsTr("device_last_updated_time_no_info")
				font: Typography.p1
				color: DefaultStyle.main2_600
			}
			EffectImage {
				visible: dateText.lastDate.length > 0
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(20)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(20)
				imageWidth: Utils.getSizeWithScreenRatio(20)
				imageHeight: Utils.getSizeWithScreenRatio(20)
				colorizationColor: DefaultStyle.main2_600
				imageSource: AppIcons.clock
			}
			Text {
				visible: dateText.lastDate.length > 0
				text: UtilsCpp.formatTime(mainItem.device.lastUpdateTimestamp)
				font: Typography.p1
				color: DefaultStyle.main2_600
			}
		}
	}
}
