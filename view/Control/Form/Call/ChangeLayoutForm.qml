import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// The three layouts of a conference call. The mark follows what the call reports; a click
// only asks the placer for a change.
FocusScope {
	id: mainItem

	property var call
	property int conferenceLayout: call ? call.core.conferenceVideoLayout : 0

	signal changeLayoutRequested(int index)

	RoundedPane {
		anchors.top: parent.top
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.leftMargin: Utils.getSizeWithScreenRatio(16)
		anchors.rightMargin: Utils.getSizeWithScreenRatio(16)
		// Made at once: its buttons hold ids.
		contentItem: ColumnLayout { // qmllint disable deferred-property-id
			spacing: 0
			Repeater {
				model: [
					//: "Grid"
					{ "text": qsTr("conference_layout_grid"), "icon": AppIcons.layout,
					  "layout": VantropeEnums.ConferenceLayout.Grid },
					//: "Active speaker"
					{ "text": qsTr("conference_layout_active_speaker"), "icon": AppIcons.pip,
					  "layout": VantropeEnums.ConferenceLayout.ActiveSpeaker },
					//: "Audio only"
					{ "text": qsTr("conference_layout_audio_only"), "icon": AppIcons.waveform,
					  "layout": VantropeEnums.ConferenceLayout.AudioOnly }
				]
				RadioButton {
					id: radiobutton
					required property var modelData
					required property int index
					objectName: "layoutButton" + index
					Layout.fillWidth: true
					color: DefaultStyle.main1_500_main
					indicatorSize: Utils.getSizeWithScreenRatio(20)
					spacing: Utils.getSizeWithScreenRatio(8)
					leftPadding: indicator.width + spacing
					checkable: false
					checkOnClick: false
					checked: mainItem.conferenceLayout === modelData.layout
					enabled: !!mainItem.call && !mainItem.call.core.paused
					onClicked: mainItem.changeLayoutRequested(index)
					// Its own content item shows the text, which a screen reader would otherwise not read.
					Accessible.name: modelData.text
					// Made at once: it holds ids.
					contentItem: RowLayout { // qmllint disable deferred-property-id
						spacing: Utils.getSizeWithScreenRatio(5)
						EffectImage {
							id: radioButtonImg
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
							imageSource: radiobutton.modelData.icon
							colorizationColor: DefaultStyle.main2_500_main
						}
						Text {
							Layout.fillWidth: true
							text: radiobutton.modelData.text
							color: DefaultStyle.main2_500_main
							verticalAlignment: Text.AlignVCenter
							font.pixelSize: Utils.getSizeWithScreenRatio(14)
						}
					}
				}
			}
		}
	}
}
