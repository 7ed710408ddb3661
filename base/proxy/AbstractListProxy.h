#pragma once

#include "base/proxy/Proxy.h"

#include <QHash>
#include <QList>
#include <QSet>

// A list model over items of type T, one row per item. Every change is one
// bracketed notification: a batch of items is a single insertion.
template <class T> class AbstractListProxy : public Proxy {
public:
	explicit AbstractListProxy(QObject *parent = nullptr) : Proxy(parent) {}
	~AbstractListProxy() override {
		// Views still attached see an empty model before the object goes.
		beginResetModel();
		mList.clear();
		endResetModel();
	}

	int rowCount(const QModelIndex &parent = QModelIndex()) const override {
		// Rows have no children; a list claiming some would make tree views recurse.
		return parent.isValid() ? 0 : static_cast<int>(mList.size());
	}

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override {
		if (!hasItem(index, role)) return QVariant();
		return QVariant::fromValue(mList.at(index.row()));
	}

	QHash<int, QByteArray> roleNames() const override { return {{0, "$modelData"}}; }

	bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override {
		if (row < 0 || count < 0) return false;
		if (row + count - 1 >= AbstractListProxy::rowCount(parent)) return false;
		if (count == 0) return true;
		beginRemoveRows(parent, row, row + count - 1);
		for (int i = 0; i < count; ++i) {
			// Released only once it has left the list: its destructor may look at the list.
			T item = mList.takeAt(row);
			Q_UNUSED(item)
		}
		endRemoveRows();
		return true;
	}

	void clearData() override {
		beginResetModel();
		mList.clear();
		endResetModel();
	}

	// Not virtual: a list may give QML a getAt of its own, of another type.
	T getAt(int row) const {
		if (row < 0 || row >= mList.size()) return T();
		return mList.at(row);
	}

	virtual void appendItems(const QList<T> &items) {
		if (items.isEmpty()) return;
		const int first = static_cast<int>(mList.size());
		beginInsertRows(QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
		mList.append(items);
		endInsertRows();
	}

	virtual void appendItem(const T &item) {
		const int row = static_cast<int>(mList.size());
		beginInsertRows(QModelIndex(), row, row);
		mList.append(item);
		endInsertRows();
	}

	virtual void prependItems(const QList<T> &items) {
		if (items.isEmpty()) return;
		beginInsertRows(QModelIndex(), 0, static_cast<int>(items.size()) - 1);
		QList<T> list = items;
		list.append(mList);
		mList.swap(list);
		endInsertRows();
	}

	virtual void prependItem(const T &item) {
		beginInsertRows(QModelIndex(), 0, 0);
		mList.prepend(item);
		endInsertRows();
	}

	virtual bool removeAt(int row, const QModelIndex &parent = QModelIndex()) { return removeRows(row, 1, parent); }

	// A reload: every row may be new.
	virtual void replaceItems(const QList<T> &items) {
		beginResetModel();
		mList = items;
		endResetModel();
	}

	// The rows become `items`, announced row by row: rows whose key left are removed, new keys
	// inserted, kept keys moved to their new place, and a kept key that comes with another item
	// changes its row (dataChanged). Keys must be unique on each side; where they are not, the
	// list is reloaded.
	template <class KeyOf> void updateItems(const QList<T> &items, KeyOf keyOf) {
		using Key = decltype(keyOf(items.value(0)));
		// Sized once: grown key by key, the sets of a list of thousands were rehashed again and again.
		QSet<Key> wanted;
		wanted.reserve(items.size());
		for (const auto &item : items)
			wanted.insert(keyOf(item));
		QSet<Key> present;
		present.reserve(mList.size());
		for (const auto &item : std::as_const(mList))
			present.insert(keyOf(item));
		if (wanted.size() != items.size() || present.size() != mList.size()) {
			replaceItems(items);
			return;
		}
		// Removals, last run first, so the rows before stay where they are.
		for (int row = static_cast<int>(mList.size()) - 1; row >= 0;) {
			if (wanted.contains(keyOf(mList.at(row)))) {
				--row;
				continue;
			}
			int first = row;
			while (first > 0 && !wanted.contains(keyOf(mList.at(first - 1))))
				--first;
			beginRemoveRows(QModelIndex(), first, row);
			for (int i = first; i <= row; ++i)
				present.remove(keyOf(mList.at(i)));
			{
				// A run at once: row by row, the tail moved again for each row (milliseconds for a
				// search of thousands that keeps few). Released once they have left the list.
				const QList<T> leaving(mList.cbegin() + first, mList.cbegin() + row + 1);
				mList.remove(first, row - first + 1);
			}
			endRemoveRows();
			row = first - 1;
		}
		// What is left is in the new list: moves, runs of insertions and changed rows, in order.
		for (int row = 0; row < items.size();) {
			const Key key = keyOf(items.at(row));
			if (!present.contains(key)) {
				int last = row;
				while (last + 1 < items.size() && !present.contains(keyOf(items.at(last + 1))))
					++last;
				beginInsertRows(QModelIndex(), row, last);
				for (int i = row; i <= last; ++i)
					mList.insert(i, items.at(i));
				endInsertRows();
				row = last + 1;
				continue;
			}
			if (keyOf(mList.at(row)) != key) {
				int from = row + 1;
				while (keyOf(mList.at(from)) != key)
					++from;
				beginMoveRows(QModelIndex(), from, from, QModelIndex(), row);
				mList.move(from, row);
				endMoveRows();
			}
			if (!(mList.at(row) == items.at(row))) {
				mList[row] = items.at(row);
				emit dataChanged(index(row), index(row));
			}
			++row;
		}
	}
	// Rows keyed by the item itself.
	void updateItems(const QList<T> &items) {
		updateItems(items, [](const T &item) { return item; });
	}

protected:
	// Role 0 of an existing row: the only data a row has.
	bool hasItem(const QModelIndex &index, int role) const {
		return index.isValid() && role == 0 && index.row() < mList.size();
	}

	QList<T> mList;
};
