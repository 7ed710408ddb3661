import QtQuick
import QtQuick.Layouts
import QtQml.Models
import Vantrope
import "../Tool/Helper/utils.js" as Utils
import "../Tool/Helper/mosaic.js" as MosaicGrid

// The items of a delegate model as a grid of equal squares, each as large as the space allows.
ColumnLayout {
	id: mainLayout

	property alias delegateModel: grid.model
	property alias cellWidth: grid.cellWidth
	property alias cellHeight: grid.cellHeight
	property alias margins: grid.margin

	spacing: 0

	function updateLayout() {
		const best = MosaicGrid.getBestLayout(grid.itemCount, mainLayout.width - grid.margin,
		                                      mainLayout.height - grid.margin)
		if (grid.rows !== best.rows)
			grid.rows = best.rows
		if (grid.columns !== best.columns)
			grid.columns = best.columns
	}

	onWidthChanged: updateLayout()
	onHeightChanged: updateLayout()

	GridView {
		id: grid
		objectName: "mosaicGrid"

		property real margin: Utils.getSizeWithScreenRatio(10)
		readonly property int itemCount: model && model.count ? model.count : model && model.length ? model.length : 0
		property int rows: 1
		property int columns: 1
		readonly property real computedWidth: (mainLayout.width - margin) / columns
		readonly property real computedHeight: (mainLayout.height - margin) / rows

		// Many size changes in one turn of the event loop give one rewrite of the cells.
		function updateCells() {
			const side = Math.min(computedWidth, computedHeight)
			cellWidth = side
			cellHeight = side
		}

		Layout.alignment: Qt.AlignCenter
		Layout.preferredWidth: cellWidth * columns
		Layout.preferredHeight: cellHeight * rows
		interactive: false
		// Every cell is in view: none is made ahead in steps (a cell briefly below the view before
		// the grid counts its rows again would be, and Qt 6.4 warns when the grid goes after the
		// row of a cell it was still making left: DelegateModel::cancel).
		cacheBuffer: 0
		model: DelegateModel {}
		cellWidth: Math.min(computedWidth, computedHeight)
		cellHeight: Math.min(computedWidth, computedHeight)

		onItemCountChanged: mainLayout.updateLayout()
		onCountChanged: mainLayout.updateLayout()
		// Qt 6.4 describes Qt's method callLater to qmllint as a property ("type").
		onComputedWidthChanged: Qt.callLater(grid.updateCells) // qmllint disable type
		onComputedHeightChanged: Qt.callLater(grid.updateCells) // qmllint disable type
	}
}
