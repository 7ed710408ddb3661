import QtQuick
import QtQuick.Layouts
import Vantrope
import ConstantsCpp
import "../../../Style/buttonStyle.js" as ButtonStyle

// The provider's about panel: logo, name and tagline, description, version,
// links to the web site and contact page, call and e-mail tiles, the
// provider notice and the software licences. Plain English in every language.
ColumnLayout {
	id: mainItem

	readonly property string websiteUrl: ConstantsCpp.ProviderWebsiteUrl
	readonly property string websiteDomain: new URL(websiteUrl).hostname

	spacing: 20

	RowLayout {
		Layout.fillWidth: true
		spacing: 18
		Image {
			// No source size: the provider serves the PNG whole, and every view then shares one copy.
			source: "image://internal/orvia_logo.png"
			fillMode: Image.PreserveAspectFit
			Layout.preferredWidth: 64
			Layout.preferredHeight: 64
			Accessible.ignored: true
		}
		ColumnLayout {
			Layout.fillWidth: true
			spacing: 4
			Text {
				text: "Orvia"
				font: Typography.h2
				color: DefaultStyle.main2_900
				Layout.fillWidth: true
			}
			Text {
				text: qsTr("Your business phone, wherever you work.")
				font: Typography.p1
				color: DefaultStyle.main2_600
				wrapMode: Text.WordWrap
				Layout.fillWidth: true
			}
		}
	}
	Text {
		text: qsTr("Calls, messages and your team in one simple workspace. Connect Orvia to your company's phone system and keep your business conversations together.")
		font: Typography.p1
		color: DefaultStyle.main2_600
		wrapMode: Text.WordWrap
		Layout.fillWidth: true
	}
	Text {
		objectName: "orviaVersion"
		text: qsTr("Version %1").arg(AppCpp.shortApplicationVersion)
		font: Typography.p1
		color: DefaultStyle.main2_600
		Layout.fillWidth: true
	}
	GridLayout {
		objectName: "orviaLinkGrid"
		Layout.fillWidth: true
		columnSpacing: 12
		rowSpacing: 12
		columns: width >= 540 ? 2 : 1
		BigButton {
			objectName: "orviaWebsiteButton"
			text: qsTr("Visit") + " " + mainItem.websiteDomain
			style: ButtonStyle.main
			Layout.fillWidth: true
			Layout.minimumHeight: 44
			onClicked: Qt.openUrlExternally(mainItem.websiteUrl)
		}
		BigButton {
			objectName: "orviaContactButton"
			text: qsTr("Contact Orvia")
			style: ButtonStyle.secondary
			Layout.fillWidth: true
			Layout.minimumHeight: 44
			onClicked: Qt.openUrlExternally(ConstantsCpp.ContactUrl)
		}
	}
	GridLayout {
		objectName: "orviaContactGrid"
		Layout.fillWidth: true
		columnSpacing: 24
		rowSpacing: 18
		columns: width >= 540 ? 2 : 1
		HelpIconLabelButton {
			objectName: "orviaPhoneTile"
			Layout.fillWidth: true
			title: qsTr("Call Orvia")
			subTitle: ConstantsCpp.ProviderPhoneDisplay
			iconSource: AppIcons.phone
			onClicked: Qt.openUrlExternally("tel:" + ConstantsCpp.ProviderPhoneNumber)
		}
		HelpIconLabelButton {
			objectName: "orviaEmailTile"
			Layout.fillWidth: true
			title: qsTr("Email Orvia")
			subTitle: ConstantsCpp.ProviderEmail
			iconSource: AppIcons.envelope
			onClicked: Qt.openUrlExternally("mailto:" + ConstantsCpp.ProviderEmail)
		}
	}
	Text {
		text: ConstantsCpp.ProviderNotice
		color: DefaultStyle.main2_600
		font: Typography.p1
		Layout.fillWidth: true
	}
	SmallButton {
		objectName: "orviaSoftwareLicensesButton"
		text: qsTr("Software licenses")
		style: ButtonStyle.noBackground
		Layout.minimumHeight: 44
		onClicked: softwareLicenses.open()
	}
	SoftwareLicensesDialog {
		id: softwareLicenses
		objectName: "orviaSoftwareLicensesDialog"
	}
}
