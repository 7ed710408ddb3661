import QtQuick
import Qt5Compat.GraphicalEffects

// Shadow and colourisation of an item, with the names and ranges of the
// MultiEffect of later Qt versions, drawn here with the Qt 5 compatibility
// effects: the one place to change when the views move to QtQuick.Effects.
// Like MultiEffect it draws the source again (the views hide the source or
// lay the effect over it); these effects need the OpenGL scene graph.
Item {
	id: effect

	property Item source
	property bool shadowEnabled: false
	property color shadowColor: "black"
	// 0 to 1, a share of blurMax pixels.
	property real shadowBlur: 1.0
	property real shadowOpacity: 1.0
	property real shadowHorizontalOffset: 0
	property real shadowVerticalOffset: 0
	property int blurMax: 32
	// 0 keeps the source's colours, 1 paints every visible pixel in colorizationColor.
	property real colorization: 0.0
	property color colorizationColor: "red"

	readonly property bool colorized: colorization > 0
	// Made when first shown, then kept: a hidden effect (a hover shadow, a badge at zero, a closed
	// popup's frame) costs neither its layers nor its shaders.
	property bool _shown: false
	onVisibleChanged: if (visible) _shown = true
	Component.onCompleted: _shown = visible

	implicitWidth: source ? source.width : 0
	implicitHeight: source ? source.height : 0

	// Only the effect in use is made: a button's icon is tinted, rarely shadowed,
	// and the shadow's blur is costly to create.
	Loader {
		anchors.fill: parent
		active: effect._shown && !effect.shadowEnabled && !effect.colorized
		sourceComponent: ShaderEffectSource {
			sourceItem: effect.source
		}
	}

	Loader {
		id: overlayLoader
		anchors.fill: parent
		active: effect._shown && effect.colorized
		visible: !effect.shadowEnabled
		sourceComponent: ColorOverlay {
			source: effect.source
			color: Qt.rgba(effect.colorizationColor.r, effect.colorizationColor.g, effect.colorizationColor.b,
			               effect.colorizationColor.a * Math.min(1, effect.colorization))
		}
	}

	Loader {
		anchors.fill: parent
		active: effect._shown && effect.shadowEnabled
		sourceComponent: DropShadow {
			source: effect.colorized ? overlayLoader.item : effect.source
			transparentBorder: true
			horizontalOffset: effect.shadowHorizontalOffset
			verticalOffset: effect.shadowVerticalOffset
			radius: Math.max(0, effect.shadowBlur) * effect.blurMax
			samples: Math.min(2 * Math.ceil(radius) + 1, 65)
			color: Qt.rgba(effect.shadowColor.r, effect.shadowColor.g, effect.shadowColor.b,
			               effect.shadowColor.a * effect.shadowOpacity)
		}
	}
}
