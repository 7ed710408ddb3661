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
	// A new source loads aside while the picture shown stays; Qt 6.4's Image cannot do it itself.
	property bool retainWhileLoading: true
	// The state of the source asked for: that of the one loading aside while it loads.
	readonly property int status: _pending ? _pending.status : image.status

	// Asked for once it has a size: a request at no size renders the whole picture, which a list's
	// rows then ask for again and again, as the cache lets such large pictures go.
	readonly property url _wantedSource: (imageWidth | 0) > 0 && (imageHeight | 0) > 0 ? imageSource : ""
	property url _shownSource
	property url _pendingSource
	readonly property Image _pending: pendingLoader.item as Image

	function _showWanted() {
		const wanted = String(_wantedSource)
		// Nothing shown to keep, or the source shown already: the picture takes it at once.
		if (!retainWhileLoading || image.status !== Image.Ready || wanted.length === 0
		        || wanted === String(_shownSource)) {
			_pendingSource = ""
			_shownSource = _wantedSource
			return
		}
		_pendingSource = _wantedSource
		// A picture in the cache is there at once.
		if (_pending)
			_pendingDone(_pending.status)
	}
	// Loaded aside, the picture is in the cache: the one shown takes it from there at once. One that
	// failed leaves nothing shown, and its load stays to tell why.
	function _pendingDone(loaded) {
		if (loaded === Image.Ready) {
			_shownSource = _pendingSource
			_pendingSource = ""
		} else if (loaded === Image.Error) {
			_shownSource = ""
		}
	}

	on_WantedSourceChanged: _showWanted()
	Component.onCompleted: _showWanted()
	onStatusChanged: isImageReady = status === Image.Ready

	Image {
		id: image
		anchors.centerIn: parent
		width: mainItem.imageWidth
		height: mainItem.imageHeight
		source: mainItem._shownSource
		fillMode: mainItem.fillMode | 0
		// Set, for the load aside to copy: one never set reads false, and that copied would be set,
		// which the cache tells apart.
		autoTransform: false
		sourceSize.width: width | 0
		sourceSize.height: height | 0
		visible: !mainItem.useColor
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
	// The new source, loaded as the picture asks for it, never drawn. The cache keys a picture on its
	// size and on these settings: any that differed would make the picture load it again, and show
	// nothing meanwhile.
	Loader {
		id: pendingLoader
		active: String(mainItem._pendingSource).length > 0
		visible: false
		sourceComponent: Image {
			// A picture found in the cache is there while the loader makes this: the loader's
			// maker reads it then (a change told from inside the making would undo it).
			property bool made: false
			source: mainItem._pendingSource
			sourceSize: image.sourceSize
			fillMode: image.fillMode
			autoTransform: image.autoTransform
			sourceClipRect: image.sourceClipRect
			currentFrame: image.currentFrame
			Component.onCompleted: made = true
			onStatusChanged: if (made) mainItem._pendingDone(status)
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
