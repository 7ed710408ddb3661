import QtQuick
import Vantrope
import "../Control/Tool/Helper/utils.js" as Utils

// The interface's text styles. Every role is a binding, so it follows the
// font family and the scale factor.
QtObject {
	function role(size, weight, italic) {
		return Qt.font({
			family: DefaultStyle.defaultFont,
			pixelSize: Utils.getSizeWithScreenRatio(size),
			weight: weight,
			italic: italic === true
		})
	}

	// Block titles.
	property font h4: role(16, Font.ExtraBold)
	property font h3m: role(16, Font.Bold)
	property font h3: role(22, Font.ExtraBold)
	property font h2m: role(20, Font.ExtraBold)
	property font h2: role(29, Font.ExtraBold)
	property font h1: role(36, Font.ExtraBold)
	// Messages made of emoji only (only the size is used).
	property font emoji: role(60, Font.ExtraBold)
	// Paragraph text.
	property font p4: role(10, Font.Light)
	property font p3: role(12, Font.Light)
	property font p2: role(13, Font.Bold)
	property font p2l: role(14, Font.Bold)
	property font p1: role(14, Font.Normal)
	property font p1i: role(14, Font.Normal, true)
	property font p1s: role(13, Font.Normal)
	property font p1b: role(15, Font.Normal)
	// Button captions.
	property font b1: role(18, Font.DemiBold)
	property font b2: role(15, Font.DemiBold)
	property font b3: role(13, Font.DemiBold)
	// File views and durations.
	property font f1: role(11, Font.Bold)
	property font f1l: role(10, Font.Medium)
	property font d1: role(8, Font.DemiBold)
	// The sign-in screens: the product name and tagline of the brand pane, the form's title, the
	// product name over a narrow form, field labels and the hints under fields.
	property font brandName: role(32, Font.Bold)
	property font brandTagline: role(25, Font.DemiBold)
	property font formTitle: role(27, Font.DemiBold)
	property font headerName: role(24, Font.Bold)
	property font headerNameSmall: role(22, Font.Bold)
	property font fieldLabel: role(13, Font.Medium)
	property font fieldHint: role(12, Font.Normal)
}
