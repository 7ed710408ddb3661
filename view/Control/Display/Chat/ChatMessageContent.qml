import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// What a message carries, by kind: voice recordings, invitations, one picture, animation or
// video shown large (any other file, or several, as tiles), then the texts.
ColumnLayout {
	id: mainItem

	property ChatMessageGui chatMessageGui: null
	property ChatGui chatGui: null
	property string searchedTextPart: ""
	property int maxWidth: 0
	property string selectedText: ""
	property bool isOnlyEmojis: messagesTextsList.isOnlyEmojis && messagesVoicesList.count === 0
	                            && conferenceList.count === 0 && !singleImageFile.visible
	                            && !singleAnimatedImageFile.visible && !singleVideoFile.visible
	                            && !messageFilesList.visible
	property ChatMessageContentProxy filescontentProxy: ChatMessageContentProxy {
		filterType: ChatMessageContentProxy.FilterContentType.File
		chatMessageGui: mainItem.chatMessageGui
	}
	readonly property ChatMessageContentGui _singleFile: filescontentProxy.count === 1
	                                                     ? filescontentProxy.getChatMessageContentAtIndex(0) : null
	readonly property string _singlePath: _singleFile ? _singleFile.core.filePath : ""

	signal mouseEvent(var event)
	signal endOfVoiceRecordingReached
	signal requestAutoPlayVoiceRecording

	spacing: Utils.getSizeWithScreenRatio(5)

	Repeater {
		id: messagesVoicesList
		visible: count > 0
		model: ChatMessageContentProxy {
			filterType: ChatMessageContentProxy.FilterContentType.Voice
			chatMessageGui: mainItem.chatMessageGui
		}
		delegate: ChatAudioContent {
			id: audioContent
			required property var modelData
			chatMessageContentGui: modelData
			width: Utils.getSizeWithScreenRatio(269)
			height: Utils.getSizeWithScreenRatio(48)
			Layout.preferredWidth: width
			Layout.preferredHeight: height
			onEndOfFileReached: mainItem.endOfVoiceRecordingReached()
			Connections {
				target: mainItem
				function onRequestAutoPlayVoiceRecording() {
					audioContent.requestPlaying()
				}
			}
		}
	}
	Repeater {
		id: conferenceList
		visible: count > 0
		model: ChatMessageContentProxy {
			filterType: ChatMessageContentProxy.FilterContentType.Conference
			chatMessageGui: mainItem.chatMessageGui
		}
		delegate: ChatMessageInvitationBubble {
			required property var modelData
			conferenceInfoGui: modelData.core.conferenceInfo
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(490)
			onMouseEvent: event => mainItem.mouseEvent(event)
		}
	}
	ImageFileView {
		id: singleImageFile
		contentGui: mainItem._singleFile
		visible: mainItem._singleFile !== null && String(source).length > 0 && UtilsCpp.isImage(mainItem._singlePath)
		cache: false
		fillMode: Image.PreserveAspectFit
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignHCenter
	}
	AnimatedImageFileView {
		id: singleAnimatedImageFile
		property int initialSourceWidth
		property int initialSourceHeight
		property bool initialization: true
		contentGui: mainItem._singleFile
		visible: mainItem._singleFile !== null && String(source).length > 0
		         && UtilsCpp.isAnimatedImage(mainItem._singlePath)
		cache: false
		fillMode: Image.PreserveAspectFit
		Layout.fillWidth: true
		Layout.preferredHeight: paintedHeight
		Layout.alignment: Qt.AlignHCenter
		// Decoded no wider than the column, from the natural size seen on the first load.
		onStatusChanged: {
			if (status !== Image.Ready) return
			if (initialization) {
				initialSourceWidth = sourceSize.width
				initialSourceHeight = sourceSize.height
				initialization = false
			}
			if (initialSourceWidth <= 0) return
			const w = Math.min(initialSourceWidth, mainItem.maxWidth)
			sourceSize.height = Math.round(w / initialSourceWidth * initialSourceHeight)
			sourceSize.width = w
		}
	}
	VideoFileView {
		id: singleVideoFile
		contentGui: mainItem._singleFile
		visible: mainItem._singleFile !== null && UtilsCpp.isVideo(mainItem._singlePath)
		width: Math.min(Utils.getSizeWithScreenRatio(285), mainItem.maxWidth)
		height: width
		Layout.preferredWidth: width
		Layout.preferredHeight: height
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignHCenter
	}
	ChatFilesGridLayout {
		id: messageFilesList
		visible: mainItem.filescontentProxy.count >= 1 && !singleImageFile.visible && !singleAnimatedImageFile.visible
		         && !singleVideoFile.visible
		Layout.fillWidth: visible
		Layout.fillHeight: visible
		maxWidth: Utils.getSizeWithScreenRatio(345)
		proxyModel: visible ? mainItem.filescontentProxy : null
	}
	Repeater {
		id: messagesTextsList
		// itemAt() is typed as a plain item; its frames carry isOnlyEmojis.
		property bool isOnlyEmojis: count === 1 && itemAt(0) !== null && itemAt(0).isOnlyEmojis // qmllint disable type
		visible: count > 0
		model: ChatMessageContentProxy {
			filterType: ChatMessageContentProxy.FilterContentType.Text
			chatMessageGui: mainItem.chatMessageGui
		}
		// A frame for the layout to size: the text keeps its height bound to its content.
		delegate: Item {
			required property var modelData
			readonly property bool isOnlyEmojis: textContent.isOnlyEmojis
			Layout.preferredWidth: textContent.width
			Layout.preferredHeight: textContent.height
			visible: textContent.shown
			ChatTextContent {
				id: textContent
				// Wrapped at a width of its own rather than the frame's: a height that followed the width the
				// layout gives would change under the layout while it arranges, and Qt 6.4 then leaves the
				// bubble's layouts at the width of their first arrangement.
				width: Math.min(mainItem.maxWidth, implicitWidth)
				contentGui: parent.modelData
				chatGui: mainItem.chatGui
				searchedTextPart: mainItem.searchedTextPart
			}
		}
	}
}
