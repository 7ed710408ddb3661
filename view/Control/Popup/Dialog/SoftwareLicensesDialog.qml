import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Templates as T
import QtQuick.Layouts
import Vantrope
import ConstantsCpp
import UtilsCpp
import "../../../Style/buttonStyle.js" as ButtonStyle

// The licence notices of the program and of what it is built from, then the
// text of every licence it ships, in one scrollable read-only text; and the
// address of the source code.
Dialog {
	id: mainItem

	readonly property string notices: [
		qsTr("Branding, design and modifications: Copyright © 2026 Orvia."),
		qsTr("This application includes Vantrope Desktop and related components.") + "\n"
		+ qsTr("Vantrope Desktop: Copyright © the Vantrope Desktop authors."),
		qsTr("The Qt libraries are Copyright © The Qt Company Ltd. and other contributors.") + "\n"
		+ qsTr("These components keep their own GNU GPL and LGPL notices and the notices of the other parties whose work they contain."),
		qsTr("This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE."),
		"Orvia application source and corresponding-source information:\n" + ConstantsCpp.SourceCodeUrl + "\n"
		+ "For source or license-copy requests: " + ConstantsCpp.ContactUrl
	// Qt 6.4's qmllint types an array literal as a QVariantList, without the array's methods.
	].join("\n\n") // qmllint disable type
	property string licensesText: ""
	readonly property real textHeight: parent ? Math.max(160, Math.min(420, parent.height - 240)) : 420

	parent: T.Overlay.overlay
	width: parent ? Math.min(760, parent.width - 40) : 760
	title: qsTr("Software licenses")
	// Read once, when first shown: the shipped texts are some hundred kilobytes.
	onAboutToShow: if (licensesText.length === 0) licensesText = notices + "\n\n" + UtilsCpp.getShippedLicensesText()

	content: Control.ScrollView {
		id: scroll
		objectName: "licensesScroll"
		implicitWidth: mainItem.width - mainItem.leftPadding - mainItem.rightPadding
		implicitHeight: mainItem.textHeight
		Layout.preferredWidth: implicitWidth
		Layout.preferredHeight: implicitHeight
		Layout.maximumHeight: implicitHeight
		contentWidth: availableWidth
		contentHeight: area.implicitHeight
		clip: true
		Control.TextArea {
			id: area
			objectName: "licensesText"
			width: scroll.availableWidth
			readOnly: true
			selectByMouse: true
			textFormat: TextEdit.PlainText
			wrapMode: TextEdit.Wrap
			text: mainItem.licensesText
			color: DefaultStyle.main2_900
			font: Typography.p1
			background: Rectangle { color: DefaultStyle.surface }
		}
	}
	buttons: [
		MediumButton {
			objectName: "licensesSourceButton"
			text: qsTr("Source code")
			style: ButtonStyle.secondary
			onClicked: Qt.openUrlExternally(ConstantsCpp.SourceCodeUrl)
		},
		MediumButton {
			objectName: "licensesCloseButton"
			text: qsTr("Close")
			style: ButtonStyle.main
			onClicked: mainItem.close()
		}
	]
}
