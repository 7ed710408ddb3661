pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope

// The dial plans of every country, flag and name; a click prints the plan.
ListView {
	id: mainItem

	model: PhoneNumberProxy {}
	delegate: Item {
		id: row
		required property var modelData
		readonly property var plan: modelData
		width: mainItem.width
		height: 20
		RowLayout {
			anchors.fill: parent
			Text {
				text: row.plan.flag
				font.family: DefaultStyle.emojiFont
			}
			Text {
				text: row.plan.country
			}
		}
		MouseArea {
			anchors.fill: parent
			onClicked: console.debug(LogCategories.ui, "[ProtoPhoneNumber] Phone number Select: " + row.plan.flag + " / "
			                         + row.plan.nationalNumberLength + " / " + row.plan.countryCallingCode + " / "
			                         + row.plan.isoCountryCode + " / " + row.plan.internationalCallPrefix + " / "
			                         + row.plan.country)
		}
	}
}
