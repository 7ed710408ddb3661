.pragma library

// The grid of rows and columns that gives `count` items the largest square cell in
// width x height. Among equal sizes the squarer grid wins, then the first one met
// (fewer rows, more columns). No items gives one cell.
function getBestLayout(count, width, height) {
	let bestSize = 0
	let bestRows = 1
	let bestColumns = 1
	for (let rows = 1; rows <= count; ++rows) {
		// Columns go down: once the grid holds too few cells, fewer columns cannot do better.
		for (let columns = count; columns >= 1 && rows * columns >= count; --columns) {
			const size = Math.min(width / columns, height / rows)
			if (size > bestSize
			    || (size === bestSize && Math.abs(rows - columns) < Math.abs(bestRows - bestColumns))) {
				bestSize = size
				bestRows = rows
				bestColumns = columns
			}
		}
	}
	return { "rows": bestRows, "columns": bestColumns }
}
