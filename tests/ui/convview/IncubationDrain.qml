import QtQuick

// An asynchronous load that comes after the views' own: once it is ready, the engine has no
// object of a destroyed view still in creation.
Loader {
	asynchronous: true
	sourceComponent: Item {}
	readonly property bool drained: status === Loader.Ready
}
