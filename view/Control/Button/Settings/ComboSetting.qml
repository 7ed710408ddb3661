import QtQuick
import QtQuick.Layouts
import Vantrope
import "../../Tool/Helper/utils.js" as Utils

// A combo box that shows and sets one property of an owner; creating it
// writes nothing.
ComboBox {
	id: mainItem

	property string propertyName
	property var propertyOwner
	property var propertyOwnerGui
	property alias entries: mainItem.model
	readonly property var target: propertyOwnerGui ? propertyOwnerGui.core : propertyOwner
	readonly property var ownerValue: target ? target[propertyName] : undefined

	function sameAsOwner(entry) {
		return ownerValue !== undefined && ownerValue !== null && Utils.equalObject(entry, ownerValue)
	}

	oneLine: true
	Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
	currentIndex: model ? Utils.findIndex(model, entry => sameAsOwner(entry)) : -1
	// Nothing chosen (the owner's value left the list) never blanks the owner's value.
	onCurrentValueChanged: binding.when = currentIndex >= 0 && currentValue !== undefined && currentValue !== null
	                                      && currentValue !== "" && !sameAsOwner(currentValue)

	Binding {
		id: binding
		target: mainItem.target || null
		property: mainItem.propertyName
		value: mainItem.currentValue
		when: false
	}
}
