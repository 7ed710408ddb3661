import QtQuick
import QtQuick.Layouts
import Vantrope
import "../Tool/Helper/utils.js" as Utils

// One block of a form or detail view, closed by a separator line.
ColumnLayout {
	property alias content: contentLayout.data
	property alias contentLayout: contentLayout

	spacing: Utils.getSizeWithScreenRatio(15)

	ColumnLayout {
		id: contentLayout
		// The content spans the section, as its separator does.
		Layout.fillWidth: true
		spacing: Utils.getSizeWithScreenRatio(8)
	}
	Rectangle {
		objectName: "sectionSeparator"
		Layout.fillWidth: true
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
		color: DefaultStyle.main2_200
	}
}
