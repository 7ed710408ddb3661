import QtQuick

// Shadow and colourisation of an item, with the names and ranges of the
// MultiEffect of later Qt versions, drawn with the icons' silhouette shader:
// the one place to change when the views move to QtQuick.Effects.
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

	// The shadow: the source drawn small into a texture and stretched back, so the texture's smoothing
	// blurs it, painted in one colour by the silhouette shader the icons use. It adds no shader
	// program of its own: under a software renderer each program and state costs megabytes.
	Loader {
		x: effect.shadowHorizontalOffset - effect._margin
		y: effect.shadowVerticalOffset - effect._margin
		width: sourceTexture.width
		height: sourceTexture.height
		active: effect._shown && effect.shadowEnabled
		sourceComponent: Item {
			id: shadow
			// Drawn at 1/scale the size and stretched back smoothly: a blur of about (radius + 1) / 3.5
			// pixels of deviation, near that of a Gaussian blur of that radius. Sharp below a pixel or so.
			readonly property real scale: (effect._radius + 1) * 0.7
			readonly property bool blurred: scale > 1.5
			ShaderEffectSource {
				id: shadowSource
				anchors.fill: parent
				sourceItem: shadow.blurred ? effect.source : null
				sourceRect: sourceTexture.sourceRect
				textureSize.width: Math.max(1, Math.ceil(width / shadow.scale))
				textureSize.height: Math.max(1, Math.ceil(height / shadow.scale))
				smooth: true
				visible: false
			}
			ShaderEffect {
				anchors.fill: parent
				readonly property var source: shadow.blurred ? shadowSource : sourceTexture
				readonly property color color: Qt.rgba(effect.shadowColor.r, effect.shadowColor.g, effect.shadowColor.b, 1)
				opacity: effect.shadowColor.a * effect.shadowOpacity
				fragmentShader: "qrc:/data/shaders/colorize.frag.qsb"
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
