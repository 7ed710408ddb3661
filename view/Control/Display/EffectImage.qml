import QtQuick
import Vantrope

// One picture, in its own colours or as a silhouette in one colour, with an
// optional sharp under-shadow. The shadow is made only while in use; the
// silhouette is one shader item, drawn only while a colour is in use.
Item {
	id: mainItem

	property url imageSource
	property var fillMode: Image.PreserveAspectFit
	property var colorizationColor
	property real imageWidth: width
	property real imageHeight: height
	property bool useColor: colorizationColor != undefined
	property bool shadowEnabled: false
	property bool isImageReady: false
	// Qt 6.4's Image has no retainWhileLoading: kept for callers, loading stays plain.
	property bool retainWhileLoading: true
	readonly property alias status: image.status

	Image {
		id: image
		anchors.centerIn: parent
		width: mainItem.imageWidth
		height: mainItem.imageHeight
		// Asked for once it has a size: a request at no size renders the whole picture, which a
		// list's rows then ask for again and again, as the cache lets such large pictures go.
		source: (mainItem.imageWidth | 0) > 0 && (mainItem.imageHeight | 0) > 0 ? mainItem.imageSource : ""
		fillMode: mainItem.fillMode | 0
		sourceSize.width: width | 0
		sourceSize.height: height | 0
		visible: !mainItem.useColor
		onStatusChanged: mainItem.isImageReady = status === Image.Ready
	}
	Loader {
		id: shadowLoader
		anchors.fill: image
		z: mainItem.z - 1
		active: mainItem.shadowEnabled
		visible: active
		sourceComponent: MultiEffect {
			source: image
			shadowEnabled: true
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0
			shadowOpacity: mainItem.shadowEnabled ? 0.7 : 0.0
		}
	}
	// The silhouette: one shader over the picture's own texture, no layer.
	ShaderEffect {
		id: colorEffect
		anchors.fill: image
		visible: mainItem.useColor
		// Samples the icon where it lies in the texture atlas instead of copying it out.
		supportsAtlasTextures: true
		readonly property Item source: image
		readonly property color color: mainItem.useColor && mainItem.colorizationColor ? mainItem.colorizationColor : "black"
		fragmentShader: "qrc:/data/shaders/colorize.frag.qsb"
	}
}
