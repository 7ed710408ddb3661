import QtQuick

// Shadow and colourisation of an item, with the names and ranges of the
// MultiEffect of later Qt versions, drawn with the program's own baked
// shaders: the one place to change when the views move to QtQuick.Effects.
// Like MultiEffect it draws the source again (the views hide the source or
// lay the effect over it).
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
	// popup's frame) costs neither its layers nor its drawing.
	property bool _shown: false
	onVisibleChanged: if (visible) _shown = true
	Component.onCompleted: _shown = visible

	readonly property real _radius: shadowEnabled ? Math.max(0, shadowBlur) * blurMax : 0
	// The clear border the blur spreads into.
	readonly property int _margin: shadowEnabled ? Math.ceil(_radius) + 1 : 0

	implicitWidth: source ? source.width : 0
	implicitHeight: source ? source.height : 0

	Loader {
		x: effect.shadowHorizontalOffset - effect._margin
		y: effect.shadowVerticalOffset - effect._margin
		width: sourceTexture.width
		height: sourceTexture.height
		active: effect._shown && effect.shadowEnabled
		// Blurred across into a texture, then down into another, drawn as it is until the source
		// changes: each frame draws a texture, not 17 taps a pixel.
		sourceComponent: Item {
			id: shadow
			// A tap's distance in pixels, against the deviation the blur radius gives.
			readonly property real step: effect._radius / 8
			readonly property real spread: step / ((effect._radius + 1) / 3.3333)
			// Blurred at one texel a tap: finer, the taps would step over the source's edges in bands.
			// A tap of a pixel or less reads the source's own texture.
			readonly property bool downscaled: step > 1
			readonly property size reduced: Qt.size(Math.ceil(width / Math.max(1, step)),
			                                        Math.ceil(height / Math.max(1, step)))
			ShaderEffectSource {
				id: shadowSource
				anchors.fill: parent
				sourceItem: shadow.downscaled ? effect.source : null
				sourceRect: sourceTexture.sourceRect
				textureSize: shadow.reduced
				visible: false
			}
			ShaderEffect {
				id: across
				width: parent.width
				height: parent.height
				readonly property var source: shadow.downscaled ? shadowSource : sourceTexture
				readonly property point delta: Qt.point(parent.step / Math.max(1, width), 0)
				readonly property real spread: parent.spread
				readonly property color color: "white"
				fragmentShader: "qrc:/data/shaders/shadowBlur.frag.qsb"
			}
			ShaderEffectSource {
				id: acrossTexture
				anchors.fill: parent
				sourceItem: across
				textureSize: shadow.reduced
				hideSource: true
				visible: false
			}
			ShaderEffect {
				id: down
				anchors.fill: parent
				readonly property var source: acrossTexture
				readonly property point delta: Qt.point(0, parent.step / Math.max(1, height))
				readonly property real spread: parent.spread
				readonly property color color: Qt.rgba(effect.shadowColor.r, effect.shadowColor.g, effect.shadowColor.b,
				                                       effect.shadowColor.a * effect.shadowOpacity)
				fragmentShader: "qrc:/data/shaders/shadowBlur.frag.qsb"
			}
			ShaderEffectSource {
				anchors.fill: parent
				sourceItem: down
				textureSize: shadow.reduced
				hideSource: true
			}
		}
	}

	// The source again, over its shadow: as it is, or as a silhouette in one colour.
	ShaderEffectSource {
		id: sourceTexture
		x: -effect._margin
		y: -effect._margin
		width: effect.width + 2 * effect._margin
		height: effect.height + 2 * effect._margin
		sourceItem: effect._shown ? effect.source : null
		sourceRect: Qt.rect(-effect._margin, -effect._margin, width, height)
		visible: !effect.colorized
	}
	ShaderEffect {
		anchors.fill: sourceTexture
		visible: effect._shown && effect.colorized
		readonly property var source: sourceTexture
		readonly property color color: Qt.rgba(effect.colorizationColor.r, effect.colorizationColor.g,
		                                       effect.colorizationColor.b,
		                                       effect.colorizationColor.a * Math.min(1, effect.colorization))
		fragmentShader: "qrc:/data/shaders/colorize.frag.qsb"
	}
}
