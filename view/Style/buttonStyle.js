.pragma library
.import QtQuick as QtQuick
.import Vantrope as Vantrope

// The named colour schemes of the buttons. Every colour is a getter that reads
// the palette when a binding asks, so buttons recolour with the theme and the
// appearance without being re-created. One instance per engine: the buttons
// compare schemes by identity.

function role(name) {
	return Vantrope.DefaultStyle[name]
}

// A state group (color, text, image) whose sub-members read palette roles;
// a name starting with "#" is a literal colour.
function group(names) {
	const result = {}
	for (const key in names) {
		const name = names[key]
		if (name.charAt(0) === "#")
			result[key] = name
		else
			Object.defineProperty(result, key, { enumerable: true, get: function () { return role(name) } })
	}
	return result
}

const transparent = "#00000000"

// Base kept, own border showing only the light keyboard-focus frame.
function lightBorder(base) {
	const scheme = {
		color: base.color,
		text: base.text,
		image: base.image,
		borderColor: group({ keybaordFocused: "main2_0" })
	}
	if (base.iconSource !== undefined)
		scheme.iconSource = base.iconSource
	return scheme
}

var main = {
	color: group({ normal: "main1_500_main", hovered: "main1_600", pressed: "main1_700" }),
	text: group({ normal: "grey_0", pressed: "grey_0" }),
	image: group({ normal: "grey_0", pressed: "grey_0" })
}
var mainLightBorder = lightBorder(main)

// Text and icon turn to main2_700 in the dark appearance.
function secondaryAccent(lightRole) {
	return function () { return Vantrope.DefaultStyle.dark ? role("main2_700") : role(lightRole) }
}
var secondary = {
	color: group({ normal: "surface", hovered: "main1_100", pressed: "main1_500_main" }),
	text: {},
	image: {},
	borderColor: group({ normal: "main1_500_main", keybaordFocused: "main2_900" })
}
for (const member of ["text", "image"]) {
	Object.defineProperty(secondary[member], "normal", { enumerable: true, get: secondaryAccent("main1_500_main") })
	Object.defineProperty(secondary[member], "hovered", { enumerable: true, get: secondaryAccent("main1_600") })
	Object.defineProperty(secondary[member], "pressed", { enumerable: true, get: function () { return role("grey_0") } })
}

var player = {
	color: group({ normal: "surface", hovered: "main1_100", pressed: "main1_500_main" }),
	text: group({ normal: "main1_500_main", pressed: "main1_500_main" }),
	image: group({ normal: "main1_500_main", pressed: "main1_500_main" })
}
var tertiary = {
	color: group({ normal: "main1_100", hovered: "main1_200", pressed: "main1_300" }),
	text: group({ normal: "main1_500_main", pressed: "main1_500_main" }),
	image: group({ normal: "main1_500_main", pressed: "main1_500_main" })
}
var grey = {
	color: group({ normal: "main2_200", hovered: "main2_300", pressed: "main2_400" }),
	text: group({ normal: "main2_500_main", pressed: "main2_700" }),
	image: group({ normal: "main2_500_main", pressed: "main2_700" })
}
var phoneRed = {
	color: group({ normal: "danger_500_main", hovered: "danger_700", pressed: "danger_900" }),
	text: group({ normal: "grey_0", pressed: "grey_0" }),
	image: group({ normal: "grey_0", pressed: "grey_0" }),
	get iconSource() { return Vantrope.AppIcons.endCall }
}
var phoneRedLightBorder = lightBorder(phoneRed)
var phoneGreen = {
	color: group({ normal: "success_500_main", hovered: "success_700", pressed: "success_900" }),
	text: group({ normal: "grey_0", pressed: "grey_0" }),
	image: group({ normal: "grey_0", pressed: "grey_0" }),
	get iconSource() { return Vantrope.AppIcons.phone }
}
var phoneGreenLightBorder = lightBorder(phoneGreen)
var checkable = {
	color: group({ normal: "grey_500", hovered: "main2_400", pressed: "main2_400" }),
	text: group({ normal: "grey_0", pressed: "grey_0" }),
	image: group({ normal: "grey_0", pressed: "grey_0", checked: "grey_0" }),
	borderColor: group({ keybaordFocused: "main2_0" })
}
var noBackgroundLight = {
	color: group({ normal: transparent, hovered: transparent, pressed: transparent, checked: transparent }),
	text: group({ normal: "main2_200", hovered: "main2_300", pressed: "main2_400" }),
	image: group({ normal: "main2_200", hovered: "main2_300", pressed: "main2_400", checked: "main1_500_main" }),
	borderColor: group({ normal: transparent, keybaordFocused: "main2_900" })
}
var noBackground = {
	color: group({ normal: transparent, hovered: transparent, pressed: transparent, checked: transparent }),
	text: group({ normal: "main2_600", hovered: "main2_700", pressed: "main2_800" }),
	image: group({ normal: "main2_600", hovered: "main2_700", pressed: "main2_800", checked: "main1_500_main" }),
	borderColor: group({ normal: transparent, keybaordFocused: "main2_900" })
}
var noBackgroundLightBorder = lightBorder(noBackground)
var noBackgroundRed = {
	color: group({ normal: transparent, hovered: transparent, pressed: transparent }),
	text: group({ normal: "danger_500_main", hovered: "danger_700", pressed: "danger_900" }),
	image: group({ normal: "danger_500_main", hovered: "danger_700", pressed: "danger_900", checked: "danger_900" })
}
var noBackgroundOrange = {
	color: group({ normal: transparent, hovered: transparent, pressed: transparent }),
	text: group({ normal: "main1_500_main", hovered: "main1_600", pressed: "main1_700" }),
	image: group({ normal: "main1_500_main", hovered: "main1_600", pressed: "main1_700" })
}
var popupButton = {
	color: group({ normal: transparent, hovered: "grey_100", pressed: "main2_300" }),
	text: group({ normal: "main2_600", hovered: "main2_600", pressed: "main2_600" }),
	image: group({ normal: "main2_600", hovered: "main2_600", pressed: "main2_600" })
}
var hoveredBackground = {
	color: group({ normal: transparent, hovered: "main2_100", pressed: "main2_100" }),
	text: group({ normal: "main2_500_main", hovered: "main2_500_main", pressed: "main2_500_main" }),
	image: group({ normal: "main2_500_main", hovered: "main2_500_main", pressed: "main2_500_main" })
}
var hoveredBackgroundRed = {
	color: group({ normal: transparent, hovered: "main2_100", pressed: "main2_100" }),
	text: group({ normal: "danger_500_main", hovered: "danger_700", pressed: "danger_900" }),
	image: group({ normal: "danger_500_main", hovered: "danger_700", pressed: "danger_900" })
}
var numericPad = {
	color: group({ normal: "surface", hovered: "grey_200", pressed: "grey_300" }),
	text: group({ normal: "main2_600", pressed: "main2_700" })
}
var toast = {
	color: group({ normal: "surface", hovered: "surface", pressed: "surface" }),
	text: group({ normal: "success_500_main", pressed: "success_700" }),
	borderColor: group({ normal: "success_500_main", keybaordFocused: "main2_900" })
}
var securityToast = {
	color: group({ normal: "surface", hovered: "surface", pressed: "surface" }),
	text: group({ normal: "info_500_main", pressed: "info_500_main" }),
	borderColor: group({ normal: "info_500_main", keybaordFocused: "main2_900" })
}
var securityToastError = {
	color: group({ normal: "surface", hovered: "surface", pressed: "surface" }),
	text: group({ normal: "danger_500_main", pressed: "danger_500_main" }),
	borderColor: group({ normal: "danger_500_main", keybaordFocused: "main2_900" })
}
var whiteSelected = {
	color: group({ normal: "surface", hovered: "main2_100", selected: "grey_200" }),
	borderColor: group({ keybaordFocused: "main2_900" })
}
var hoveredBackgroundBis = {
	color: group({ normal: transparent, hovered: "main2_100", pressed: "main2_100" })
}
var callControl = {
	color: group({ normal: "callControlSurface", hovered: "callControlHovered", pressed: "callControlHovered" }),
	text: checkable.text,
	image: checkable.image,
	borderColor: group({ keybaordFocused: "callForeground" })
}
