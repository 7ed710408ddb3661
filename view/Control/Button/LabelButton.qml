import QtQuick
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../../Style/buttonStyle.js" as ButtonStyle

// A round icon button with its caption centred under it.
ColumnLayout {
	id: labelButton

	property alias button: button
	property alias text: text
	property string label

	spacing: Utils.getSizeWithScreenRatio(8)

	Button {
		id: button
		Layout.alignment: Qt.AlignHCenter
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(56)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(56)
		padding: Utils.getSizeWithScreenRatio(16)
		contentImageColor: DefaultStyle.main2_600
		radius: Utils.getSizeWithScreenRatio(40)
		style: ButtonStyle.grey
		Accessible.name: labelButton.label
	}
	Text {
		id: text
		Layout.alignment: Qt.AlignHCenter
		text: labelButton.label
		font.pixelSize: Typography.p1.pixelSize
		font.weight: Typography.p1.weight
	}
}
