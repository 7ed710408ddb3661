#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QVariant>
#include <functional>

// Where a row of a model stands among its neighbours, in that model's own order: the key of the row
// before it, and whether it opens a group of rows of one key. Made on the proxy a view shows, so that
// it holds under the proxy's filter, sort and page, and read by the proxy's data() for roles of its
// own. The row before is the one above, or the one below in a list whose newest row is on top.
// Answers are read when asked; the rows whose answer a change may have changed are told on `roles`
// through the model's dataChanged, once every view has taken the change itself.
class RowGroups : public QObject {
public:
	enum class Before { Above, Below };
	// The key of a row of the model; null for a row that belongs to no group.
	using Key = std::function<QVariant(int row)>;

	// `keyRoles`: the roles of the model a row's key is read from; a change of the others (the group
	// roles themselves among them) leaves the keys as they are. A change of every role counts.
	RowGroups(QAbstractItemModel *model, Before before, Key key, QList<int> roles, QList<int> keyRoles = {});

	// The key of the row before `row`; null for the first row.
	QVariant keyBefore(int row) const;
	// True for the first row, next to a row of no group, and where the key changes.
	bool startsGroup(int row) const;
	// The key of `row` changed without the model saying so (a value its key is read from, which is
	// not a role): the row and the one after it are told.
	void keyChanged(int row);

private:
	int rowBefore(int row) const;
	bool changesKeys(const QList<int> &roles) const;
	// Rows from `first` to `last`, those that exist, are told at the next turn of the event loop.
	void touch(int first, int last);
	void touchAll();
	void postTell();
	void tell();

	QAbstractItemModel *mModel;
	Before mBefore;
	Key mKey;
	QList<int> mRoles;
	QList<int> mKeyRoles;
	// Held as persistent indexes: the rows may move again before they are told.
	QList<QPersistentModelIndex> mTouched;
	bool mAllTouched = false;
	bool mTellPosted = false;
};
