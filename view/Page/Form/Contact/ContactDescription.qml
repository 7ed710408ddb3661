import QtQuick
import QtQuick.Layouts
import Vantrope
import UtilsCpp
import SettingsCpp
import "../../../Control/Tool/Helper/utils.js" as Utils

// An account's name over its address (or only its user name), one line each.
ColumnLayout {
	id: mainItem

	property AccountGui account: null
	property string topText: account && account.core ? account.core.displayName : ""
	property string bottomText: account && account.core
	                            ? (SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(account.core.identityAddress)
	                                                            : account.core.identityAddress)
	                            : ""

	spacing: 0
	width: topTextItem.implicitWidth

	Text {
		id: topTextItem
		objectName: "topText"
		Layout.fillWidth: true
		Layout.fillHeight: true
		width: mainItem.width
		font.weight: Typography.p1.weight
		font.pixelSize: Typography.p1.pixelSize
		color: DefaultStyle.main2_700
		wrapMode: Text.WrapAnywhere
		maximumLineCount: 1
		verticalAlignment: bottomTextItem.visible ? Text.AlignBottom : Text.AlignVCenter
		text: mainItem.topText
		visible: text.length > 0
	}
	Text {
		id: bottomTextItem
		objectName: "bottomText"
		Layout.fillWidth: true
		Layout.fillHeight: true
		font.weight: Utils.getSizeWithScreenRatio(300)
		font.pixelSize: Utils.getSizeWithScreenRatio(12)
		color: DefaultStyle.main2_400
		wrapMode: Text.WrapAnywhere
		maximumLineCount: 1
		verticalAlignment: topTextItem.visible ? Text.AlignTop : Text.AlignVCenter
		text: mainItem.bottomText
		visible: text.length > 0
	}
}
