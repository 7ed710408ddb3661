#pragma once

#include <QAbstractListModel>

// A list model with a live item count for QML: `count` and `length` follow
// every insertion, removal and reset.
class Proxy : public QAbstractListModel {
	Q_OBJECT
	Q_PROPERTY(int count READ getCount NOTIFY countChanged)
	Q_PROPERTY(int length READ getCount NOTIFY countChanged)
public:
	explicit Proxy(QObject *parent = nullptr);

	Q_INVOKABLE virtual int getCount() const;
	Q_INVOKABLE virtual bool remove(QObject *itemToRemove);
	Q_INVOKABLE virtual void clearData();

signals:
	void countChanged();
};
