#pragma once

#include "base/abstract/AbstractObject.h"
#include "base/proxy/ListProxy.h"

#include <QSharedPointer>
#include <QTimeZone>

class TimeZoneModel;

// The platform's time zones that belong to a territory, one TimeZoneModel a row, by standard
// offset then territory. Built once on a worker of the global thread pool; empty until then.
class TimeZoneList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<TimeZoneList> create();
	explicit TimeZoneList(QObject *parent = nullptr);
	~TimeZoneList() override;

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;
	// The row of `zone`; else of a zone of its territory (or any, for a zone without one) with
	// its standard offset; else 0. -1 while the list is empty.
	int findTimeZoneIndex(const QTimeZone &zone) const;

	// The build's order: standard offset in whole hours, then in seconds, then territory.
	static bool lessThan(const TimeZoneModel &left, const TimeZoneModel &right);

signals:
	// Emitted once, when the built list is in place.
	void built();

private:
	static QList<QSharedPointer<QObject>> build(const QString &logPrefix);
	TimeZoneModel *modelAt(int row) const;

	DECLARE_ABSTRACT_OBJECT
};
