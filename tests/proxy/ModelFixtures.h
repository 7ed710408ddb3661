#pragma once

#include "base/proxy/AbstractListProxy.h"

#include <QAbstractItemModelTester>
#include <QStringList>

// A list of texts, the simplest item type the list bases take.
using StringList = AbstractListProxy<QVariant>;

inline QVariantList variants(const QStringList &texts) {
	QVariantList list;
	for (const QString &text : texts)
		list << text;
	return list;
}

// The role-0 texts of a model's rows, in order.
inline QStringList texts(const QAbstractItemModel &model) {
	QStringList list;
	for (int row = 0; row < model.rowCount(); ++row)
		list << model.data(model.index(row, 0), 0).toString();
	return list;
}

// Aborts the test at the first inconsistent notification or answer of `model`.
inline void watch(QAbstractItemModel *model) {
	new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
}
