import QtQuick
import Vantrope

// A page's component, compiled from its file the first time it is asked for. A view that names a
// page only through one of these loads the page's code when the page is first shown, and a start
// pays for none of the pages it does not show. Like a Component, it makes objects.
QtObject {
	id: lazyComponent

	required property url source
	// Given to every object made by createObject, before the properties of the call.
	property var properties: ({})
	// Each object createObject made, before it is returned: where the view follows its signals.
	signal made(QtObject created)

	// The object instance() made, null until then.
	readonly property QtObject object: _object

	property Component _component: null
	property QtObject _object: null

	// The component, for a StackView that makes the page itself; null when the file cannot be made.
	function component() {
		if (!_component)
			_component = Qt.createComponent(source)
		if (_component.status === Component.Ready)
			return _component
		console.warn(LogCategories.ui, "Cannot make", source, _component.errorString())
		return null
	}
	// One object made on the first call and kept, for a popup opened again and again.
	function instance(parent) {
		if (!_object)
			_object = createObject(parent, {})
		return _object
	}
	function createObject(parent, properties) {
		const object = component()?.createObject(parent, Object.assign({}, lazyComponent.properties, properties)) ?? null
		if (object)
			lazyComponent.made(object)
		return object
	}
}
