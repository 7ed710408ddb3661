import QtQuick
import QtTest
import Vantrope
import "qrc:/qt/qml/Vantrope/view/Control/Tool/Helper/utils.js" as Utils

TestCase {
	name: "Typography"

	function cleanup() {
		DefaultStyle.dp = 1.0
		DefaultStyle.themeMode = "system"
	}

	function test_roles_data() {
		return [
			{ tag: "h4", size: 16, weight: Font.ExtraBold }, { tag: "h3m", size: 16, weight: Font.Bold },
			{ tag: "h3", size: 22, weight: Font.ExtraBold }, { tag: "h2m", size: 20, weight: Font.ExtraBold },
			{ tag: "h2", size: 29, weight: Font.ExtraBold }, { tag: "h1", size: 36, weight: Font.ExtraBold },
			{ tag: "emoji", size: 60, weight: Font.ExtraBold }, { tag: "p4", size: 10, weight: Font.Light },
			{ tag: "p3", size: 12, weight: Font.Light }, { tag: "p2", size: 13, weight: Font.Bold },
			{ tag: "p2l", size: 14, weight: Font.Bold }, { tag: "p1", size: 14, weight: Font.Normal },
			{ tag: "p1i", size: 14, weight: Font.Normal, italic: true }, { tag: "p1s", size: 13, weight: Font.Normal },
			{ tag: "p1b", size: 15, weight: Font.Normal }, { tag: "b1", size: 18, weight: Font.DemiBold },
			{ tag: "b2", size: 15, weight: Font.DemiBold }, { tag: "b3", size: 13, weight: Font.DemiBold },
			{ tag: "f1", size: 11, weight: Font.Bold }, { tag: "f1l", size: 10, weight: Font.Medium },
			{ tag: "d1", size: 8, weight: Font.DemiBold }
		]
	}

	function test_roles(data) {
		const font = Typography[data.tag]
		compare(font.family, "Noto Sans")
		compare(font.pixelSize, data.size)
		compare(font.weight, data.weight)
		compare(font.italic, data.italic === true)
	}

	// Every length follows the factor, rounded, and the factor reaches the back end.
	function test_scaleFactor() {
		compare(Typography.h1.pixelSize, 36)
		compare(FileViewStyle.extension.radius, 5)
		DefaultStyle.dp = 1.5
		compare(Typography.h1.pixelSize, 54)
		compare(FileViewStyle.extension.radius, 8)
		compare(Utils.getSizeWithScreenRatio(10), 15)
	}

	function test_fileViewStyle() {
		compare(FileViewStyle.download.icon, AppIcons.download)
		compare(FileViewStyle.thumbnailVideoIcon.icon, "image://internal/play-fill.svg")
		compare(FileViewStyle.animation.to, 1.7)
		for (const mode of ["light", "dark"]) {
			DefaultStyle.themeMode = mode
			compare(FileViewStyle.extension.background.color, "#FFFFFF", mode)
		}
	}
}
