import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// The tile of one file of a message or of the composer: an animation, a thumbnail (through
// the "thumbnail" provider), or a card or row with the type icon. A press sends one request:
// cancel the transfer, download, or open.
Item {
	id: mainItem

	property ChatMessageContentGui contentGui: null
	readonly property var _core: contentGui ? contentGui.core : null
	property string thumbnail: _core && _core.thumbnail.toString().length > 0 ? _core.thumbnail.toString() : ""
	property string name: _core ? _core.name : ""
	property string filePath: _core ? _core.filePath : ""
	property bool isAnimatedImage: _core !== null && _core.wasDownloaded && UtilsCpp.isAnimatedImage(filePath)
	property bool haveThumbnail: _core !== null && UtilsCpp.canHaveThumbnail(filePath) && UtilsCpp.fileExists(filePath)
	property int fileSize: _core ? _core.fileSize : 0
	property bool isTransferring: false
	property bool isVideo: UtilsCpp.isVideo(filePath)
	property bool isImage: UtilsCpp.isImage(filePath)
	property bool showAsSquare: true
	property var imageSource: !_core ? ""
	                          : UtilsCpp.isImage(filePath) ? AppIcons.fileImage
	                          : UtilsCpp.isPdf(filePath) ? AppIcons.filePdf
	                          : UtilsCpp.isText(filePath) ? AppIcons.fileText
	                          : AppIcons.file
	property var thumbnailFillMode: Image.PreserveAspectCrop
	readonly property int _progress: !_core ? 100 : fileSize > 0 ? Math.floor(100 * _core.fileOffset / fileSize) : 0
	readonly property bool _showRing: isTransferring && _progress !== 0
	readonly property bool _offerDownload: thumbnailProvider.state === "hovered" && _core !== null && !_core.wasDownloaded

	Connections {
		target: mainItem._core
		enabled: mainItem._core !== null
		function onMsgStateChanged(state) {
			mainItem.isTransferring = state === VantropeEnums.ChatMessageState.StateFileTransferInProgress
			                          || state === VantropeEnums.ChatMessageState.StateInProgress
		}
	}

	Component {
		id: thumbnailImage
		Item {
			id: thumbnailSource
			Image {
				id: errorImage
				anchors.fill: parent
				z: image.z + 1
				source: AppIcons.fileImage
				sourceSize.width: mainItem.width
				sourceSize.height: mainItem.height
				fillMode: Image.PreserveAspectFit
				visible: image.status === Image.Error || image.status === Image.Null
			}
			Item {
				id: loadingImageItem
				anchors.fill: parent
				visible: image.status === Image.Loading && !image.visible && !errorImage.visible
				Rectangle {
					anchors.fill: parent
					color: DefaultStyle.main1_200
					opacity: 0.2
				}
				BusyIndicator {
					anchors.centerIn: parent
					width: Utils.getSizeWithScreenRatio(20)
				}
			}
			Image {
				id: image
				anchors.fill: parent
				source: mainItem.thumbnail
				sourceSize.width: mainItem.width
				sourceSize.height: mainItem.height
				fillMode: mainItem.thumbnailFillMode
				autoTransform: true
				mipmap: false
				asynchronous: true
				visible: mainItem.isImage && status !== Image.Loading
			}
			Rectangle {
				anchors.fill: parent
				color: DefaultStyle.grey_1000
				visible: mainItem.isVideo
				EffectImage {
					anchors.centerIn: parent
					width: Utils.getSizeWithScreenRatio(24)
					height: Utils.getSizeWithScreenRatio(24)
					imageSource: AppIcons.playFill
					// The cover is black in both themes: the icon stays white on it.
					colorizationColor: DefaultStyle.grey_0
				}
			}
		}
	}

	Component {
		id: animatedImage
		AnimatedImage {
			id: animatedImageSource
			source: "file:/" + mainItem.filePath
			fillMode: Image.PreserveAspectFit
			autoTransform: true
			mipmap: false
		}
	}

	Component {
		id: defaultSquareView
		Control.Control {
			leftPadding: Utils.getSizeWithScreenRatio(4)
			rightPadding: Utils.getSizeWithScreenRatio(4)
			topPadding: Utils.getSizeWithScreenRatio(23)
			bottomPadding: Utils.getSizeWithScreenRatio(4)
			hoverEnabled: false
			background: Rectangle {
				// The extension card of FileViewStyle.
				color: DefaultStyle.grey_0
				radius: Utils.getSizeWithScreenRatio(5)
				Rectangle {
					anchors.top: parent.top
					anchors.left: parent.left
					anchors.right: parent.right
					height: Utils.getSizeWithScreenRatio(23)
					color: DefaultStyle.main2_200
					EffectImage {
						anchors.centerIn: parent
						imageSource: mainItem.imageSource
						imageWidth: Utils.getSizeWithScreenRatio(14)
						imageHeight: Utils.getSizeWithScreenRatio(14)
						width: Utils.getSizeWithScreenRatio(14)
						height: Utils.getSizeWithScreenRatio(14)
						colorizationColor: DefaultStyle.main2_600
					}
				}
			}
			contentItem: Item {
				Text {
					anchors.left: parent.left
					anchors.right: parent.right
					anchors.verticalCenter: parent.verticalCenter
					text: mainItem.name
					// The card is white in both themes: its texts stay dark on it.
					color: DefaultStyle.grey_1000
					font.pixelSize: Typography.f1.pixelSize
					font.weight: Typography.f1l.weight
					wrapMode: Text.WrapAnywhere
					maximumLineCount: 2
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
					visible: !mainItem._showRing
				}
				Text {
					anchors.bottom: parent.bottom
					anchors.right: parent.right
					text: Utils.formatSize(mainItem.fileSize)
					color: DefaultStyle.grey_1000
					font.pixelSize: Typography.f1l.pixelSize
					font.weight: Typography.f1l.weight
					visible: !mainItem._showRing
				}
				RoundProgressBar {
					anchors.centerIn: parent
					to: 100
					value: mainItem._progress
					visible: mainItem._showRing
				}
				Rectangle {
					anchors.fill: parent
					color: DefaultStyle.grey_0
					opacity: 0.5
					visible: mainItem._offerDownload
				}
				EffectImage {
					anchors.centerIn: parent
					width: Utils.getSizeWithScreenRatio(24)
					height: Utils.getSizeWithScreenRatio(24)
					imageSource: AppIcons.download
					colorizationColor: DefaultStyle.main2_600
					visible: mainItem._offerDownload
				}
			}
		}
	}

	Component {
		id: defaultView
		Control.Control {
			rightPadding: Utils.getSizeWithScreenRatio(17)
			background: Rectangle {
				width: mainItem.width
				height: mainItem.height
				color: DefaultStyle.grey_100
				radius: Utils.getSizeWithScreenRatio(10)
			}
			contentItem: RowLayout {
				spacing: Utils.getSizeWithScreenRatio(16)
				Rectangle {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(58)
					Layout.preferredHeight: mainItem.height
					radius: Utils.getSizeWithScreenRatio(10)
					color: DefaultStyle.main2_200
					EffectImage {
						anchors.centerIn: parent
						z: parent.z + 1
						width: Utils.getSizeWithScreenRatio(22)
						height: Utils.getSizeWithScreenRatio(22)
						imageSource: mainItem.imageSource
						colorizationColor: DefaultStyle.main2_600
					}
				}
				ColumnLayout {
					spacing: Utils.getSizeWithScreenRatio(1)
					Text {
						Layout.fillWidth: true
						text: mainItem.name
						font.pixelSize: Typography.p2.pixelSize
						font.weight: Typography.p2.weight
					}
					Text {
						Layout.fillWidth: true
						// The bare count of bytes, as the list of shared files shows it.
						text: mainItem.fileSize.toString()
						font.pixelSize: Typography.p4.pixelSize
						font.weight: Typography.p4.weight
					}
				}
			}
		}
	}

	Loader {
		id: thumbnailProvider
		anchors.fill: parent
		sourceComponent: !mainItem._core ? null
		                 : mainItem.isAnimatedImage ? animatedImage
		                 : mainItem.haveThumbnail ? thumbnailImage
		                 : mainItem.showAsSquare ? defaultSquareView
		                 : defaultView
		states: State { name: "hovered" }

		MouseArea {
			id: mouseArea
			anchors.fill: parent
			// Above the view the loader makes after it, so hover and presses reach it first.
			z: 1
			enabled: mainItem._core !== null
			hoverEnabled: true
			propagateComposedEvents: true
			cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
			onEntered: {
				UtilsCpp.setGlobalCursor(Qt.PointingHandCursor)
				thumbnailProvider.state = "hovered"
			}
			onExited: {
				UtilsCpp.restoreGlobalCursor()
				thumbnailProvider.state = ""
			}
			onPressed: mouse => {
				mouse.accepted = false
				const core = mainItem._core
				if (!core) return
				mouse.accepted = true
				if (mainItem.isTransferring) core.lCancelDownloadFile()
				else if (!core.wasDownloaded) core.lDownloadFile()
				else if (Utils.pointIsInItem(mouseArea, thumbnailProvider, Qt.point(mouse.x, mouse.y))) core.lOpenFile()
				else core.lOpenFile(true)
			}
		}
	}
}
