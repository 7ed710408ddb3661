pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// Picks a whole screen or one window from live previews, and starts or stops sharing it in the
// call's conference. The highlight follows the call's video source, not the click.
ColumnLayout {
	id: mainItem

	property CallGui call
	property ConferenceGui conference: call && call.core.conference ? call.core.conference : null
	property var desc: call ? call.core.videoSourceDescriptor : null
	property bool isLocalScreenSharing: !!conference && conference.core.isLocalScreenSharing
	property bool screenSharingAvailable: !!conference
	                                      && (!conference.core.isScreenSharingEnabled || isLocalScreenSharing)

	spacing: Utils.getSizeWithScreenRatio(12)

	// The source already shared changes at once when another one is picked.
	function applyWhileSharing() {
		if (mainItem.conference && mainItem.conference.core.isLocalScreenSharing)
			mainItem.call.core.videoSourceDescriptor = mainItem.desc
	}
	// The source picked before "Share" goes out once the conference says we share.
	onIsLocalScreenSharingChanged: if (isLocalScreenSharing) call.core.videoSourceDescriptor = desc

	component ScreenPreviewLayout: Control.Control {
		id: preview

		required property var modelData
		property int screenIndex
		property bool selected: false
		property bool displayScreen: true
		property real horizontalMargin: 0
		readonly property bool isWindow: !!modelData.windowId

		signal clicked

		leftPadding: Utils.getSizeWithScreenRatio(18)
		rightPadding: Utils.getSizeWithScreenRatio(18)
		topPadding: Utils.getSizeWithScreenRatio(13)
		bottomPadding: Utils.getSizeWithScreenRatio(13)
		background: Rectangle {
			anchors.fill: parent
			anchors.leftMargin: preview.horizontalMargin
			anchors.rightMargin: preview.horizontalMargin
			// The surface is white in the light theme and follows the dark one.
			color: preview.selected ? DefaultStyle.main2_100 : DefaultStyle.surface
			border.width: Utils.getSizeWithScreenRatio(2)
			border.color: preview.selected ? DefaultStyle.main2_400 : DefaultStyle.main2_200
			radius: Utils.getSizeWithScreenRatio(10)
			MouseArea {
				anchors.fill: parent
				cursorShape: Qt.PointingHandCursor
				onClicked: preview.clicked()
			}
		}
		// Made at once: it holds ids.
		contentItem: ColumnLayout { // qmllint disable deferred-property-id
			spacing: 0
			Item {
				id: previewArea
				Layout.fillWidth: true
				Layout.fillHeight: true
				Image {
					objectName: "previewImage"
					anchors.centerIn: parent
					source: preview.isWindow ? "image://window/" + preview.modelData.windowId
					                         : "image://screen/" + preview.modelData.screenIndex
					sourceSize.width: previewArea.width
					sourceSize.height: previewArea.height
					cache: false
				}
			}
			RowLayout {
				Layout.topMargin: Utils.getSizeWithScreenRatio(6)
				spacing: Utils.getSizeWithScreenRatio(5)
				Image {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(15)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(15)
					visible: preview.isWindow
					source: preview.isWindow ? "image://window_icon/" + preview.modelData.windowId : ""
					sourceSize.width: width
					sourceSize.height: height
					cache: false
				}
				Text {
					objectName: "previewLabel"
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignHCenter
					maximumLineCount: 1
					textFormat: Text.PlainText
					//: "Screen %1"
					text: preview.isWindow ? preview.modelData.name
					                       : qsTr("screencast_settings_screen").arg(preview.screenIndex + 1)
					font.pixelSize: Utils.getSizeWithScreenRatio(preview.displayScreen ? 14 : 10)
				}
			}
		}
	}

	Text {
		Layout.fillWidth: true
		wrapMode: Text.WordWrap
		//: "Please choose the screen or window you would like to share with other participants."
		text: qsTr("screencast_settings_choose_window_text")
		font.pixelSize: Utils.getSizeWithScreenRatio(14)
		color: DefaultStyle.main2_500_main
	}
	TabBar {
		id: bar
		objectName: "screencastTabs"
		Layout.fillWidth: true
		spacing: Utils.getSizeWithScreenRatio(40)
		pixelSize: Utils.getSizeWithScreenRatio(16)
		//: "Full screen"
		model: [qsTr("screencast_settings_all_screen_label"),
			//: "Window"
			qsTr("screencast_settings_one_window_label")]
	}
	StackLayout {
		Layout.fillWidth: true
		// As tall as the view it shows: the panel scrolls the whole form.
		Layout.preferredHeight: currentIndex === 0 ? screensLayout.Layout.preferredHeight
		                                           : windowsLayout.Layout.preferredHeight
		currentIndex: bar.currentIndex
		ListView {
			id: screensLayout
			objectName: "screensLayout"
			Layout.fillWidth: true
			Layout.preferredHeight: visible ? contentHeight : 0
			spacing: Utils.getSizeWithScreenRatio(16)
			clip: true
			currentIndex: -1
			model: ScreenProxy {
				id: screensList
				mode: ScreenList.SCREENS
			}
			onVisibleChanged: {
				if (visible)
					screensList.update()
				else
					currentIndex = -1
			}
			delegate: ScreenPreviewLayout {
				required property int index
				objectName: "screenPreview" + index
				width: screensLayout.width
				height: Utils.getSizeWithScreenRatio(219)
				horizontalMargin: Utils.getSizeWithScreenRatio(8)
				screenIndex: index
				selected: !!mainItem.desc && mainItem.desc.core.screenSharingIndex === index
				onClicked: {
					screensLayout.currentIndex = index
					if (!mainItem.desc)
						return
					mainItem.desc.core.screenSharingIndex = index
					mainItem.applyWhileSharing()
				}
			}
		}
		GridView {
			id: windowsLayout
			objectName: "windowsLayout"
			Layout.fillWidth: true
			Layout.preferredHeight: visible ? contentHeight : 0
			cellWidth: width / 2
			cellHeight: Utils.getSizeWithScreenRatio(127)
			clip: true
			currentIndex: -1
			model: ScreenProxy {
				id: windowsList
				mode: ScreenList.WINDOWS
			}
			onVisibleChanged: {
				if (visible)
					windowsList.update()
				else
					currentIndex = -1
			}
			delegate: Item {
				id: windowCell
				required property var modelData
				required property int index
				width: windowsLayout.cellWidth
				height: windowsLayout.cellHeight
				ScreenPreviewLayout {
					objectName: "windowPreview" + windowCell.index
					anchors.fill: parent
					anchors.margins: Utils.getSizeWithScreenRatio(7)
					modelData: windowCell.modelData
					displayScreen: false
					screenIndex: windowCell.index
					selected: !!mainItem.desc && mainItem.desc.core.windowId === windowCell.modelData.windowId
					onClicked: {
						windowsLayout.currentIndex = windowCell.index
						if (!mainItem.desc)
							return
						mainItem.desc.core.windowId = windowCell.modelData.windowId
						mainItem.applyWhileSharing()
					}
				}
			}
		}
	}
	BigButton {
		objectName: "shareButton"
		Layout.preferredHeight: implicitHeight
		style: ButtonStyle.main
		visible: mainItem.screenSharingAvailable
		enabled: mainItem.isLocalScreenSharing || screensLayout.currentIndex !== -1 || windowsLayout.currentIndex !== -1
		//: "Stop"
		text: mainItem.conference && mainItem.conference.core.isLocalScreenSharing ? qsTr("stop")
		      //: "Share"
		      : qsTr("share")
		onClicked: mainItem.conference.core.lToggleScreenSharing()
	}
}
