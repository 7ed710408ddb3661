/*
 * Turns row insertions, removals and resets into countChanged, while remove() and clearData() are
 * inert defaults for a list that can change to override.
 */
#include "base/proxy/Proxy.h"

Proxy::Proxy(QObject *parent) : QAbstractListModel(parent) {
	connect(this, &QAbstractItemModel::rowsInserted, this, &Proxy::countChanged);
	connect(this, &QAbstractItemModel::rowsRemoved, this, &Proxy::countChanged);
	connect(this, &QAbstractItemModel::modelReset, this, &Proxy::countChanged);
}

int Proxy::getCount() const {
	return rowCount(QModelIndex());
}

bool Proxy::remove(QObject *) {
	return false;
}

void Proxy::clearData() {}
