#pragma once

#include "base/proxy/AbstractListProxy.h"

#include <QList>
#include <QSet>
#include <QSharedPointer>

// Base of every list of Core objects. The list holds a strong reference to
// each item; QML delegates see the plain object.
class ListProxy : public AbstractListProxy<QSharedPointer<QObject>> {
	Q_OBJECT
public:
	explicit ListProxy(QObject *parent = nullptr);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	bool remove(QObject *item) override;

	virtual void resetData();
	virtual bool remove(QSharedPointer<QObject> item);

	// The first item holding `item`, its row written to `row` (-1 when absent).
	QSharedPointer<QObject> findItem(const QObject *item, int *row = nullptr) const;

	// A reload whose rows are new `Row` objects each time: updateItems keyed by `key` (the row's
	// identity, such as an id), and the objects that left, removed or replaced by a new object of
	// the same key, so that the caller undoes what it wired to them.
	template <class Row, class Key>
	QList<QSharedPointer<QObject>> reloadItems(const QList<QSharedPointer<QObject>> &items, Key (Row::*key)() const) {
		QSet<const QObject *> coming;
		for (const auto &item : items)
			coming.insert(item.get());
		QList<QSharedPointer<QObject>> left;
		for (const auto &item : std::as_const(mList))
			if (!coming.contains(item.get())) left << item;
		updateItems(items, [key](const QSharedPointer<QObject> &item) {
			const auto *row = qobject_cast<const Row *>(item.get());
			return row ? (row->*key)() : Key();
		});
		return left;
	}

	bool isUpdating() const { return mIsUpdating; }

signals:
	void isUpdatingChanged();

protected:
	// Set by the lists that rebuild in steps while a rebuild runs; the base never sets it.
	bool mIsUpdating = false;
};
