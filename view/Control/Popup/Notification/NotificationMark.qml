import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// The application's mark at the top of an incoming notification: the logo and the name.
RowLayout {
	spacing: Utils.getSizeWithScreenRatio(4)
	Image {
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(12)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(12)
		sourceSize.width: Utils.getSizeWithScreenRatio(12)
		sourceSize.height: Utils.getSizeWithScreenRatio(12)
		source: AppIcons.logo
	}
	Text {
		text: "Vantrope"
		color: DefaultStyle.grey_0
		font.pixelSize: Utils.getSizeWithScreenRatio(12)
		font.weight: Typography.b3.weight
		font.capitalization: Font.Capitalize
	}
}
