import QtQuick
import QtQuick.Controls.Basic as Control

// Swaps two components every second in a stack, to watch items come and go.
Rectangle {
	id: mainItem

	property Component component1: comp1
	property Component component2: comp2
	property bool step: false

	color: "black"
	onStepChanged: stack.replace(step ? component1 : component2)

	Component {
		id: comp1
		Rectangle {
			width: 100
			height: width
			color: "red"
		}
	}
	Component {
		id: comp2
		Rectangle {
			width: 100
			height: width
			color: "green"
		}
	}
	Control.StackView {
		id: stack
		anchors.fill: parent
		initialItem: Rectangle {
			width: 100
			height: width
			color: "orange"
		}
	}
	Timer {
		id: delay
		interval: 1000
		repeat: true
		running: true
		onTriggered: mainItem.step = !mainItem.step
	}
}
