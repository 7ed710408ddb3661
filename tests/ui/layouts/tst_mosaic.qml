import QtQuick
import QtQml.Models
import QtTest
import Vantrope

// The mosaic picks the grid that gives its items the largest square cell, prefers the
// squarer grid among equal sizes, and rewrites its cells once per turn of the event loop.
TestCase {
	id: testCase
	name: "Mosaic"
	when: windowShown
	visible: true
	width: 1600
	height: 1200

	Component {
		id: mosaicComponent
		Mosaic {
			id: mosaic
			property alias count: cells.model
			margins: 0
			delegateModel: DelegateModel {
				id: cells
				model: 0
				delegate: Rectangle {
					width: mosaic.cellWidth - 10
					height: mosaic.cellHeight - 10
					color: "steelblue"
				}
			}
		}
	}

	function grid(mosaic) {
		const found = findChild(mosaic, "mosaicGrid")
		verify(found)
		return found
	}

	function test_bestGrid_data() {
		return [
			{ tag: "none", w: 1600, h: 900, n: 0, rows: 1, columns: 1, cell: 900 },
			{ tag: "1 in 1600x900", w: 1600, h: 900, n: 1, rows: 1, columns: 1, cell: 900 },
			{ tag: "2 in 1600x900", w: 1600, h: 900, n: 2, rows: 1, columns: 2, cell: 800 },
			{ tag: "3 in 1600x900", w: 1600, h: 900, n: 3, rows: 1, columns: 3, cell: 1600 / 3 },
			{ tag: "4 in 1600x900", w: 1600, h: 900, n: 4, rows: 2, columns: 2, cell: 450 },
			{ tag: "5 in 1600x900", w: 1600, h: 900, n: 5, rows: 2, columns: 3, cell: 450 },
			{ tag: "6 in 1600x900", w: 1600, h: 900, n: 6, rows: 2, columns: 3, cell: 450 },
			{ tag: "7 in 1600x900", w: 1600, h: 900, n: 7, rows: 2, columns: 4, cell: 400 },
			{ tag: "8 in 1600x900", w: 1600, h: 900, n: 8, rows: 2, columns: 4, cell: 400 },
			{ tag: "9 in 1600x900", w: 1600, h: 900, n: 9, rows: 2, columns: 5, cell: 320 },
			{ tag: "2 in 900x900", w: 900, h: 900, n: 2, rows: 2, columns: 2, cell: 450 },
			{ tag: "5 in 900x900", w: 900, h: 900, n: 5, rows: 3, columns: 3, cell: 300 },
			{ tag: "3 in 700x1200", w: 700, h: 1200, n: 3, rows: 3, columns: 1, cell: 400 }
		]
	}
	function test_bestGrid(data) {
		const mosaic = createTemporaryObject(mosaicComponent, testCase, { "width": data.w, "height": data.h })
		mosaic.count = data.n
		const view = grid(mosaic)
		compare(view.rows, data.rows, "rows")
		compare(view.columns, data.columns, "columns")
		tryVerify(() => Math.abs(mosaic.cellWidth - data.cell) < 0.01, 2000, "cell width " + mosaic.cellWidth)
		compare(mosaic.cellHeight, mosaic.cellWidth)
		// The grid is centred both ways.
		tryVerify(() => Math.abs(view.x + view.width / 2 - data.w / 2) < 0.5 && Math.abs(view.y + view.height / 2 - data.h / 2) < 0.5,
		          2000, "centred grid")
		// Every cell's tile fits inside the mosaic, side by side, none over another.
		for (let i = 0; i < data.n; ++i) {
			tryVerify(() => view.itemAtIndex(i) !== null, 2000, "tile " + i)
			const tile = view.itemAtIndex(i)
			const at = tile.mapToItem(mosaic, 0, 0)
			verify(at.x >= -0.5 && at.y >= -0.5, "tile " + i + " starts inside")
			verify(at.x + tile.width <= data.w + 0.5 && at.y + tile.height <= data.h + 0.5, "tile " + i + " ends inside")
			compare(tile.x / mosaic.cellWidth, i % data.columns, "column of tile " + i)
			compare(tile.y / mosaic.cellHeight, Math.floor(i / data.columns), "row of tile " + i)
		}
	}

	SignalSpy {
		id: cellSpy
		signalName: "cellWidthChanged"
	}

	function test_growingAndResizing() {
		const mosaic = createTemporaryObject(mosaicComponent, testCase, { "width": 1600, "height": 900 })
		mosaic.count = 4
		const view = grid(mosaic)
		tryVerify(() => mosaic.cellWidth === 450)
		// A fifth device: a third column, the same cell size.
		mosaic.count = 5
		compare([view.rows, view.columns], [2, 3])
		tryVerify(() => view.itemAtIndex(4) !== null)
		compare(mosaic.cellWidth, 450)

		// Several size changes in one turn of the event loop rewrite the cells once.
		cellSpy.target = mosaic
		cellSpy.clear()
		mosaic.width = 1200
		mosaic.height = 600
		mosaic.width = 900
		compare(cellSpy.count, 0, "no rewrite before the turn ends")
		tryCompare(cellSpy, "count", 1)
		compare(mosaic.cellWidth, 300)
		compare([view.rows, view.columns], [2, 3])
	}
}
