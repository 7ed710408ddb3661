#pragma once

#include "base/proxy/AbstractListProxy.h"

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

signals:
	void isUpdatingChanged();

protected:
	// Set by the lists that rebuild in steps while a rebuild runs; the base never sets it.
	bool mIsUpdating = false;
};
