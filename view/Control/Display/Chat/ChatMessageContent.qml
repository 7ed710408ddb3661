// Not Bound: Qt 6.4's Loader makes its item in a context of its own, which a component of a Bound file refuses.
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../Tool/Helper/utils.js" as Utils

// What a message carries, by kind: voice recordings, invitations, one picture, animation or
// video shown large (any other file, or several, as tiles), then the texts. The kinds of a
// message never change: a part is made only for a kind the message holds, as most hold texts alone.
ColumnLayout {
	id: mainItem

	property ChatMessageGui chatMessageGui: null
	property ChatGui chatGui: null
	property string searchedTextPart: ""
	property int maxWidth: 0
	property string selectedText: ""
	readonly property var _message: chatMessageGui ? chatMessageGui.core : null
	readonly property bool _hasVoices: _message !== null && _message.isVoiceRecording
	readonly property bool _hasInvitations: _message !== null && _message.isCalendarInvite
	readonly property bool _hasFiles: _message !== null && _message.hasFileContent
	property bool isOnlyEmojis: messagesTextsList.isOnlyEmojis && !_hasVoices && !_hasInvitations && !_hasFiles

	signal mouseEvent(var event)
	signal endOfVoiceRecordingReached
	signal requestAutoPlayVoiceRecording

	spacing: Utils.getSizeWithScreenRatio(5)

	Loader {
		active: mainItem._hasVoices
		visible: active
		sourceComponent: ColumnLayout {
			spacing: mainItem.spacing
			Repeater {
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
		}
	}
	Loader {
		active: mainItem._hasInvitations
		visible: active
		sourceComponent: ColumnLayout {
			spacing: mainItem.spacing
			Repeater {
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
		}
	}
	// One file of a kind drawn large gets its view; any other file, or several, the tiles.
	Loader {
		id: filesLoader
		active: mainItem._hasFiles
		visible: active
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignHCenter
		sourceComponent: Item {
			id: files
			readonly property ChatMessageContentProxy proxy: ChatMessageContentProxy {
				filterType: ChatMessageContentProxy.FilterContentType.File
				chatMessageGui: mainItem.chatMessageGui
			}
			readonly property ChatMessageContentGui single: proxy.count === 1 ? proxy.getChatMessageContentAtIndex(0) : null
			readonly property string _path: single ? single.core.filePath : ""
			readonly property Component view: !single ? grid
			                                  : UtilsCpp.isImage(_path) && String(single.core.thumbnail).length > 0 ? image
			                                  : UtilsCpp.isAnimatedImage(_path) ? animation
			                                  : UtilsCpp.isVideo(_path) ? video
			                                  : grid
			implicitWidth: fileView.implicitWidth
			implicitHeight: fileView.height
			Loader {
				id: fileView
				width: parent.width
				sourceComponent: files.view
			}
			Component {
				id: grid
				ChatFilesGridLayout {
					maxWidth: Utils.getSizeWithScreenRatio(345)
					proxyModel: files.proxy
				}
			}
			Component {
				id: image
				ImageFileView {
					objectName: "singleImageFile"
					contentGui: files.single
					cache: false
					fillMode: Image.PreserveAspectFit
				}
			}
			Component {
				id: animation
				// Framed: the picture's own sizes are its file's.
				Item {
					implicitWidth: animated.implicitWidth
					implicitHeight: animated.paintedHeight
					AnimatedImageFileView {
						id: animated
						objectName: "singleAnimatedImageFile"
						property int initialSourceWidth
						property int initialSourceHeight
						property bool initialization: true
						anchors.fill: parent
						contentGui: files.single
						cache: false
						fillMode: Image.PreserveAspectFit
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
				}
			}
			Component {
				id: video
				VideoFileView {
					objectName: "singleVideoFile"
					contentGui: files.single
					implicitWidth: Math.min(Utils.getSizeWithScreenRatio(285), mainItem.maxWidth)
					implicitHeight: implicitWidth
				}
			}
		}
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
