pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// How long the messages of a conversation live. The pick is sent only on the way
// back; a lifetime set elsewhere that none of the choices names is shown greyed.
ColumnLayout {
	id: mainItem

	property ChatGui chatGui
	property int selectedLifetime: chatGui ? chatGui.core.ephemeralLifetime : 0
	property var model: [
		//: "1 minute"
		{ title: qsTr("one_minute"), lifetime: 60 },
		//: "1 hour"
		{ title: qsTr("one_hour"), lifetime: 3600 },
		//: "1 day"
		{ title: qsTr("one_day"), lifetime: 86400 },
		//: "1 week"
		{ title: qsTr("one_week"), lifetime: 7 * 86400 },
		//: "Disabled"
		{ title: qsTr("disabled"), lifetime: 0 }
	]

	signal done()

	spacing: Utils.getSizeWithScreenRatio(5)

	Component.onCompleted: {
		if (model.some(entry => entry.lifetime === selectedLifetime)) return
		//: "Custom: "
		const custom = { title: qsTr("custom") + UtilsCpp.getEphemeralFormatedTime(selectedLifetime),
		                 lifetime: selectedLifetime, disabled: true }
		model = model.concat([custom])
	}

	RowLayout {
		spacing: Utils.getSizeWithScreenRatio(5)
		BigButton {
			objectName: "ephemeralBackButton"
			style: ButtonStyle.noBackground
			icon.source: AppIcons.leftArrow
			onClicked: {
				if (mainItem.chatGui.core.ephemeralLifetime !== mainItem.selectedLifetime)
					mainItem.chatGui.core.ephemeralLifetime = mainItem.selectedLifetime
				mainItem.done()
			}
		}
		Text {
			Layout.fillWidth: true
			//: "Ephemeral messages"
			text: qsTr("title")
			color: DefaultStyle.main2_600
			maximumLineCount: 1
			font: Typography.h4
		}
	}

	// Tinted: the drawing is black, which the dark theme would hide.
	EffectImage {
		Layout.fillWidth: true
		Layout.preferredWidth: Utils.getSizeWithScreenRatio(130)
		Layout.preferredHeight: Utils.getSizeWithScreenRatio(112)
		Layout.topMargin: Utils.getSizeWithScreenRatio(31)
		Layout.alignment: Qt.AlignHCenter
		imageSource: AppIcons.ephemeralSettings
		colorizationColor: DefaultStyle.main2_600
		fillMode: Image.PreserveAspectFit
	}

	Text {
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignHCenter
		Layout.topMargin: Utils.getSizeWithScreenRatio(31)
		Layout.leftMargin: Utils.getSizeWithScreenRatio(15)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(15)
		//: "By enabling ephemeral messages in this chat, messages sent will be automatically deleted after the defined period."
		text: qsTr("explanations")
		wrapMode: Text.Wrap
		horizontalAlignment: Text.AlignHCenter
		font: Typography.p1
		color: DefaultStyle.main2_600
	}

	RoundedPane {
		Layout.fillWidth: true
		Layout.leftMargin: Utils.getSizeWithScreenRatio(15)
		Layout.rightMargin: Utils.getSizeWithScreenRatio(15)
		Layout.topMargin: Utils.getSizeWithScreenRatio(31)
		backgroundColor: DefaultStyle.grey_100
		// Made at once: its rows read their own delegate's id.
		contentItem: ColumnLayout { // qmllint disable deferred-property-id
			spacing: 0
			Repeater {
				model: mainItem.model
				delegate: ColumnLayout {
					id: entryItem
					required property var modelData
					required property int index
					Layout.fillWidth: true
					Layout.leftMargin: Utils.getSizeWithScreenRatio(8)
					RadioButton {
						objectName: "ephemeralChoice" + entryItem.index
						Layout.fillWidth: true
						color: DefaultStyle.main1_500_main
						spacing: Utils.getSizeWithScreenRatio(8)
						enabled: entryItem.modelData.disabled !== true
						opacity: enabled ? 1.0 : 0.5
						// The mark follows the selection only: a click must not set it on its own.
						checkable: false
						checked: entryItem.modelData.lifetime === mainItem.selectedLifetime
						text: entryItem.modelData.title
						contentItem: Text {
							text: entryItem.modelData.title
							color: DefaultStyle.main2_600
							font: Typography.p1
							leftPadding: Utils.getSizeWithScreenRatio(20)
							wrapMode: Text.NoWrap
							elide: Text.ElideRight
						}
						onClicked: mainItem.selectedLifetime = entryItem.modelData.lifetime
					}
					Rectangle {
						Layout.fillWidth: true
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
						color: DefaultStyle.main2_200
					}
				}
			}
		}
	}

	Item {
		Layout.fillHeight: true
	}
}
