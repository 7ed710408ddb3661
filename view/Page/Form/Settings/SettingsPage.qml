import QtQuick
import Vantrope
import SettingsCpp

// The application settings: eight families over SettingsCpp. The unsaved-changes
// question on leaving belongs to the main layout, which closes the page. Edits
// pending when the page opens are not marked saved: leaving still asks about them.
AbstractSettingsMenu {
	id: mainItem

	layoutsPath: "qrc:/qt/qml/Vantrope/view/Page/Layout/Settings"
	//: "Settings"
	titleText: qsTr("settings_title")
	families: [
		{ "title": qsTr("Calls & audio"), "description": qsTr("Microphone, speakers and call preferences"),
		  "layout": "CallSettingsLayout" },
		//: "Call forward"
		{ "title": qsTr("settings_call_forward"), "description": qsTr("Route incoming calls to another number"),
		  "layout": "CallForwardSettingsLayout", "visible": !SettingsCpp.disableCallForward },
		{ "title": qsTr("Chats"), "description": qsTr("Messages and conversation preferences"),
		  "layout": "ChatSettingsLayout", "visible": !SettingsCpp.disableChatFeature },
		//: "Contacts"
		{ "title": qsTr("settings_contacts_title"), "description": qsTr("Address books and contact directories"),
		  "layout": "ContactsSettingsLayout" },
		//: "Meetings"
		{ "title": qsTr("settings_meetings_title"), "description": qsTr("Video meeting preferences"),
		  "layout": "MeetingsSettingsLayout", "visible": !SettingsCpp.disableMeetingsFeature },
		{ "title": qsTr("Appearance"), "description": qsTr("Light, dark or the system theme"),
		  "layout": "DisplaySettingsLayout" },
		//: "Network"
		{ "title": qsTr("settings_network_title"), "description": qsTr("Connection and network options"),
		  "layout": "NetworkSettingsLayout" },
		//: "Advanced parameters"
		{ "title": qsTr("settings_advanced_title"), "description": qsTr("Extra options for administrators"),
		  "layout": "AdvancedSettingsLayout" }
	]

	onGoBackRequested: mainItem.goBack()
}
