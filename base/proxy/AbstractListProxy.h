#pragma once

#include "base/proxy/Proxy.h"

#include <QList>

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

	virtual T getAt(int row) const {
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

	virtual void replaceItems(const QList<T> &items) {
		beginResetModel();
		mList = items;
		endResetModel();
	}

protected:
	// Role 0 of an existing row: the only data a row has.
	bool hasItem(const QModelIndex &index, int role) const {
		return index.isValid() && role == 0 && index.row() < mList.size();
	}

	QList<T> mList;
};
