pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantrope

// A message's files as square tiles, in the column count that needs the fewest rows and,
// among those, leaves the fewest cells empty.
GridLayout {
	id: mainItem

	property ChatMessageContentProxy proxyModel
	property int itemCount: delModel.count
	property int itemWidth: 95
	property real maxWidth: 3 * 105
	property int optimalColumns: {
		const maxCols = Math.floor(maxWidth / itemWidth)
		let best = 1
		let minRows = Number.MAX_VALUE
		let minEmpty = Number.MAX_VALUE
		for (let cols = maxCols; cols >= 1; --cols) {
			const rows = Math.ceil(itemCount / cols)
			const empty = cols * rows - itemCount
			if (rows < minRows || (rows === minRows && empty < minEmpty)) {
				best = cols
				minRows = rows
				minEmpty = empty
			}
		}
		return best
	}

	columns: optimalColumns

	Repeater {
		id: delModel
		model: mainItem.proxyModel
		delegate: FileView {
			required property var modelData
			contentGui: modelData
			visible: modelData !== null && modelData !== undefined
			width: mainItem.itemWidth
			height: mainItem.itemWidth
			Layout.preferredWidth: mainItem.itemWidth
			Layout.preferredHeight: mainItem.itemWidth
		}
	}
}
