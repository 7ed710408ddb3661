/*
 * Follows the changes of a model and collects the rows whose neighbour or key they altered. Each
 * signal handler passes a range of rows to touch(), or the whole model to touchAll(), and both
 * post a single queued call of tell(), which emits dataChanged on the model itself. Keys are not
 * stored: keyBefore() and startsGroup() call mKey when asked.
 */
#include "base/proxy/RowGroups.h"

#include <QMetaObject>
#include <algorithm>
#include <utility>

RowGroups::RowGroups(QAbstractItemModel *model, Before before, Key key, QList<int> roles, QList<int> keyRoles) :
    QObject(model), mModel(model), mBefore(before), mKey(std::move(key)), mRoles(std::move(roles)),
    mKeyRoles(std::move(keyRoles)) {
	const bool above = before == Before::Above;
	// A row's answer reads the row itself and the row before it: the row after an insertion, a
	// removal or a changed key has a new row before it.
	connect(model, &QAbstractItemModel::rowsInserted, this,
	        [this, above](const QModelIndex &parent, int first, int last) {
		        // The inserted rows are new to the views, so just their neighbour is told. With
		        // Above, inserting rows 2 to 4 touches row 5; with Below, it touches row 1.
		        if (!parent.isValid()) above ? touch(last + 1, last + 1) : touch(first - 1, first - 1);
	        });
	connect(model, &QAbstractItemModel::rowsRemoved, this, [this, above](const QModelIndex &parent, int first, int) {
		if (!parent.isValid()) above ? touch(first, first) : touch(first - 1, first - 1);
	});
	connect(model, &QAbstractItemModel::dataChanged, this,
	        [this, above](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &changed) {
		        // The dataChanged that tell() emits comes back here. Its roles must stay out of
		        // mKeyRoles, or each telling would post another.
		        if (!changesKeys(changed)) return;
		        above ? touch(topLeft.row(), bottomRight.row() + 1) : touch(topLeft.row() - 1, bottomRight.row());
	        });
	connect(model, &QAbstractItemModel::rowsMoved, this, &RowGroups::touchAll);
	connect(model, &QAbstractItemModel::layoutChanged, this, &RowGroups::touchAll);
	// A reset is read again whole.
	connect(model, &QAbstractItemModel::modelReset, this, [this]() {
		// A tell() already posted still runs, but finds nothing to announce.
		mTouched.clear();
		mAllTouched = false;
	});
}

int RowGroups::rowBefore(int row) const {
	const int before = mBefore == Before::Above ? row - 1 : row + 1;
	return before >= 0 && before < mModel->rowCount() ? before : -1;
}

QVariant RowGroups::keyBefore(int row) const {
	const int before = rowBefore(row);
	return before < 0 ? QVariant() : mKey(before);
}

bool RowGroups::startsGroup(int row) const {
	const int before = rowBefore(row);
	if (before < 0) return true;
	const QVariant key = mKey(row);
	const QVariant previous = mKey(before);
	// Two null keys never join: rows without a group each start one of their own.
	return key.isNull() || previous.isNull() || key != previous;
}

void RowGroups::keyChanged(int row) {
	mBefore == Before::Above ? touch(row, row + 1) : touch(row - 1, row);
}

bool RowGroups::changesKeys(const QList<int> &roles) const {
	// An empty role list is Qt's sign that every role may have changed, so it counts whatever
	// mKeyRoles holds.
	return roles.isEmpty() ||
	       std::any_of(roles.begin(), roles.end(), [this](int role) { return mKeyRoles.contains(role); });
}

void RowGroups::touch(int first, int last) {
	first = std::max(first, 0);
	// The handlers pass rows beyond either end, such as -1 or the row count; clamping leaves an
	// empty range for those.
	last = std::min(last, mModel->rowCount() - 1);
	if (first > last || mAllTouched) return;
	for (int row = first; row <= last; ++row)
		mTouched << QPersistentModelIndex(mModel->index(row, 0));
	postTell();
}

void RowGroups::touchAll() {
	mAllTouched = true;
	mTouched.clear();
	postTell();
}

void RowGroups::postTell() {
	if (std::exchange(mTellPosted, true)) return;
	QMetaObject::invokeMethod(this, &RowGroups::tell, Qt::QueuedConnection);
}

void RowGroups::tell() {
	// Both the flag and the pending rows are cleared before anything is emitted, so a change made
	// by a listener posts a new call and is not lost.
	mTellPosted = false;
	const auto touched = std::exchange(mTouched, {});
	if (std::exchange(mAllTouched, false)) {
		if (const int rows = mModel->rowCount(); rows > 0)
			emit mModel->dataChanged(mModel->index(0, 0), mModel->index(rows - 1, 0), mRoles);
		return;
	}
	for (const QPersistentModelIndex &row : touched)
		if (row.isValid()) emit mModel->dataChanged(row, row, mRoles);
}
