import QtQuick

// Stands in for this settings family until its layout comes.
Item {
	property string titleText
	property var model
	property var container
}
