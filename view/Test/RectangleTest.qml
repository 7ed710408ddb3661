import QtQuick

// A translucent rectangle in random colours, to see where a delegate lies.
Rectangle {
	function genRandomColor() {
		let result = "#"
		for (let i = 0; i < 3; ++i)
			result += Math.floor(Math.random() * 255).toString(16).padStart(2, "0")
		return result
	}

	opacity: 0.2
	border.width: 2
	color: genRandomColor()
	border.color: genRandomColor()
}
