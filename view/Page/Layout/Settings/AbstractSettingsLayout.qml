pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Control
import Vantrope
import "../../../Control/Tool/Helper/utils.js" as Utils
import "../../../Style/buttonStyle.js" as ButtonStyle

// The frame of a settings family: a header with the title and the save button
// over a scrolled list of sections, each a title block beside (or, when
// narrow, above) its controls.
Rectangle {
	id: mainItem

	property string titleText: ""
	property var contentModel
	property var topbarOptionalComponent
	property var model
	property var container
	property real minimumWidthForSwitchintToRowLayout: Utils.getSizeWithScreenRatio(981)
	property var useVerticalLayout
	property bool saveButtonVisible: true
	property alias saveButton: saveButton

	signal save()
	signal undo()

	// Written only on a crossing of the breakpoint, so the sections re-arrange once per crossing.
	function setResponsivityFlags() {
		const vertical = mainItem.width < mainItem.minimumWidthForSwitchintToRowLayout
		if (mainItem.useVerticalLayout !== vertical)
			mainItem.useVerticalLayout = vertical
	}

	// The least scroll that shows `item` whole.
	function _scrollIntoView(item) {
		const flick = scrollView
		const top = item.mapToItem(flick.contentItem, 0, 0).y
		const bottom = top + item.height
		let target = flick.contentY
		if (top < flick.contentY)
			target = top
		else if (bottom > flick.contentY + flick.height)
			target = bottom - flick.height
		flick.contentY = Math.max(0, Math.min(target, flick.contentHeight - flick.height))
	}

	width: container ? container.width : 0
	height: container ? container.height : 0
	color: DefaultStyle.surface

	onWidthChanged: if (_completed) setResponsivityFlags()
	property bool _completed: false
	Component.onCompleted: {
		_completed = true
		setResponsivityFlags()
	}

	Connections {
		target: FocusNavigator
		function onFocusChanged(item, keyboardFocus) {
			if (keyboardFocus && item && Utils.isDescendant(item, scrollView))
				mainItem._scrollIntoView(item)
		}
	}

	// Opaque, so scrolled content passes under it.
	Rectangle {
		id: header
		objectName: "header"
		z: 1
		anchors.left: parent.left
		anchors.right: parent.right
		height: headerColumn.implicitHeight
		color: DefaultStyle.surface
		ColumnLayout {
			id: headerColumn
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.leftMargin: Utils.getSizeWithScreenRatio(45)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(45)
			spacing: 0
			RowLayout {
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(20)
				Layout.bottomMargin: Utils.getSizeWithScreenRatio(10)
				spacing: Utils.getSizeWithScreenRatio(5)
				Button {
					id: backButton
					objectName: "backButton"
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(30)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(30)
					Layout.rightMargin: Utils.getSizeWithScreenRatio(41)
					icon.source: AppIcons.leftArrow
					style: ButtonStyle.noBackground
					focus: true
					// Only a layout stacked above another one can go back.
					visible: !!mainItem.container && mainItem.container.depth > 1
					//: "Return"
					Accessible.name: qsTr("return_accessible_name")
					onClicked: mainItem.container.pop()
				}
				Text {
					objectName: "title"
					text: mainItem.titleText
					color: DefaultStyle.main2_600
					font: Typography.h3
				}
				Item {
					Layout.fillWidth: true
				}
				Loader {
					objectName: "topbarOptionalLoader"
					Layout.alignment: Qt.AlignRight
					Layout.rightMargin: Utils.getSizeWithScreenRatio(34)
					sourceComponent: mainItem.topbarOptionalComponent ? mainItem.topbarOptionalComponent : null
				}
				MediumButton {
					id: saveButton
					objectName: "saveButton"
					Layout.rightMargin: Utils.getSizeWithScreenRatio(6)
					style: ButtonStyle.main
					//: "Save"
					text: qsTr("save")
					visible: mainItem.saveButtonVisible
					//: "Save %1 settings"
					Accessible.name: qsTr("save_settings_accessible_name").arg(mainItem.titleText)
					onClicked: mainItem.save()
				}
			}
			Rectangle {
				Layout.fillWidth: true
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
				color: DefaultStyle.main2_500_main
			}
		}
	}

	Flickable {
		id: scrollView
		objectName: "scrollView"
		anchors.top: header.bottom
		anchors.topMargin: Utils.getSizeWithScreenRatio(16)
		anchors.left: parent.left
		anchors.right: parent.right
		anchors.bottom: parent.bottom
		clip: true
		contentWidth: width
		contentHeight: contentListView.contentHeight
		flickableDirection: Flickable.VerticalFlick
		boundsBehavior: Flickable.StopAtBounds

		Control.ScrollBar.vertical: ScrollBar {
			objectName: "scrollBar"
			readonly property bool needed: contentListView.contentHeight > scrollView.height
			anchors.right: parent ? parent.right : undefined
			anchors.rightMargin: Utils.getSizeWithScreenRatio(15)
			visible: needed
			active: needed
			interactive: true
			policy: Control.ScrollBar.AsNeeded
		}
		Control.ScrollBar.horizontal: Control.ScrollBar {
			active: false
			visible: false
		}

		// Fills the scroll area so the whole page is its own.
		Item {
			width: scrollView.width
			height: Math.max(scrollView.height, contentListView.contentHeight)
		}

		ListView {
			id: contentListView
			objectName: "contentListView"
			x: Utils.getSizeWithScreenRatio(45)
			width: scrollView.width - 2 * Utils.getSizeWithScreenRatio(45)
			// As tall as its content: every section exists at once and the area scrolls.
			height: contentHeight
			interactive: false
			// Only the area scrolls: a section that grew in a layout pass before the list's own
			// scrolled the list by what the section outgrew it, out of the area's reach.
			onContentYChanged: if (contentY !== originY) contentY = originY
			spacing: Utils.getSizeWithScreenRatio(10)
			model: mainItem.contentModel

			delegate: ColumnLayout {
				id: section
				required property var modelData
				required property int index
				readonly property bool hasTitle: modelData.title.length > 0 || modelData.subTitle.length > 0
				readonly property bool vertical: mainItem.useVerticalLayout === true

				width: contentListView.width
				visible: modelData.visible === undefined || modelData.visible === true
				height: visible ? implicitHeight : 0
				spacing: Utils.getSizeWithScreenRatio(16)

				Rectangle {
					objectName: "separator"
					Layout.fillWidth: true
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(1)
					Layout.topMargin: section.modelData.hideTopSeparator ? 0 : Utils.getSizeWithScreenRatio(16)
					Layout.bottomMargin: Utils.getSizeWithScreenRatio(16)
					visible: section.index !== 0
					color: section.modelData.hideTopSeparator ? "transparent" : DefaultStyle.main2_500_main
				}
				GridLayout {
					objectName: "sectionGrid"
					Layout.fillWidth: true
					// Qt 6.4: a subtitle that wraps while this grid completes marks the grid changed
					// before the section listens, and the grid then ignores its own new column count.
					// A change of the grid's place in the section makes the section lay it out
					// again, cells included; a column layout places its items in order, not by row.
					Layout.row: section.vertical ? 1 : 0
					// The same Qt 6.4 grid, and the row in it, miss a content that grows after the page
					// was laid out (a form made once its core came): the section kept its first height
					// and the page could not scroll to the form's end. The content's height, given to
					// the section, lays them out again.
					Layout.minimumHeight: contentLoader.implicitHeight + contentRow.Layout.topMargin
						+ contentRow.Layout.bottomMargin + (section.vertical ? titleBlock.implicitHeight + rowSpacing : 0)
					rows: section.vertical ? 2 : 1
					columns: section.vertical ? 1 : 2
					rowSpacing: section.hasTitle ? Utils.getSizeWithScreenRatio(20) : 0
					columnSpacing: Utils.getSizeWithScreenRatio(47)

					ColumnLayout {
						id: titleBlock
						objectName: "titleBlock"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(341)
						Layout.maximumWidth: Utils.getSizeWithScreenRatio(341)
						Layout.alignment: Qt.AlignTop
						spacing: Utils.getSizeWithScreenRatio(3)
						Text {
							objectName: "sectionTitle"
							Layout.fillWidth: true
							visible: text.length > 0
							text: section.modelData.title
							font: Typography.h4
							wrapMode: Text.WordWrap
							color: DefaultStyle.main2_600
						}
						Text {
							objectName: "sectionSubTitle"
							Layout.fillWidth: true
							visible: text.length > 0
							text: section.modelData.subTitle
							font: Typography.p1s
							wrapMode: Text.WordWrap
							color: DefaultStyle.main2_600
						}
						Item {
							Layout.fillHeight: true
						}
					}
					RowLayout {
						id: contentRow
						objectName: "contentRow"
						Layout.alignment: Qt.AlignRight | Qt.AlignTop
						Layout.fillWidth: true
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(section.modelData.width > 0
							? section.modelData.width : 545)
						Layout.topMargin: section.modelData.hideTopMargin ? 0
							: Utils.getSizeWithScreenRatio(section.vertical ? 10 : 21)
						Layout.bottomMargin: Utils.getSizeWithScreenRatio(21)
						Layout.leftMargin: section.vertical ? 0 : Utils.getSizeWithScreenRatio(17)
						spacing: 0
						// Active when hidden too: the content's bindings and requests run with the layout.
						Loader {
							id: contentLoader
							objectName: "contentLoader"
							Layout.fillWidth: true
							sourceComponent: section.modelData.contentComponent
						}
						Item {
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(section.modelData.customRightMargin > 0
								? section.modelData.customRightMargin : 17)
						}
					}
				}
			}
		}
	}
}
