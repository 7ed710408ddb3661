/*
 * Turns five signals of a model into lines of one growing list; parent indexes are dropped, so
 * equal rows under different parents read the same.
 */
#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>

// The notifications of a model, in order, as short texts: "insert 1-2", "remove 0-0",
// "move 2>0", "change 1-1", "reset".
class RowChanges : public QObject {
public:
	// The recorder is the context of each connection, so they end with it; the model stays the
	// caller's.
	explicit RowChanges(QAbstractItemModel *model) {
		connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
			mLines << QString("insert %1-%2").arg(first).arg(last);
		});
		connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
			mLines << QString("remove %1-%2").arg(first).arg(last);
		});
		// The target is counted before the move: row 0 moved past row 1 gives "move 0>2".
		connect(model, &QAbstractItemModel::rowsMoved, this,
		        [this](const QModelIndex &, int first, int, const QModelIndex &, int to) {
			        mLines << QString("move %1>%2").arg(first).arg(to);
		        });
		connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
			mLines << QString("change %1-%2").arg(from.row()).arg(to.row());
		});
		connect(model, &QAbstractItemModel::modelReset, this, [this]() { mLines << "reset"; });
	}
	QStringList mLines;
};
