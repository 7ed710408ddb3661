#pragma once

// Changes a core's SQLite store behind the library's back, as damage or an older
// version would leave it, or reads it. Needs Qt6::Sql.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace testpeers {

// What `use` makes of a connection to the store file, or `failed` when it cannot be opened.
template <class T, class Use> T withStore(const QString &path, T failed, Use use) {
	T result = failed;
	{
		auto db = QSqlDatabase::addDatabase("QSQLITE", "store-edit");
		db.setDatabaseName(path);
		if (db.open()) {
			result = use(db);
			db.close();
		}
	}
	QSqlDatabase::removeDatabase("store-edit");
	return result;
}

// Runs one statement on the store file; the rows it changed, -1 when it failed.
inline int editStore(const QString &path, const QString &statement) {
	return withStore(path, -1, [&](QSqlDatabase &db) {
		QSqlQuery query(db);
		return query.exec(statement) ? query.numRowsAffected() : -1;
	});
}

// The one value a query reads from the store file, as a number; -1 when it failed.
inline qlonglong storeNumber(const QString &path, const QString &statement) {
	return withStore(path, qlonglong(-1), [&](QSqlDatabase &db) {
		QSqlQuery query(db);
		return query.exec(statement) && query.next() ? query.value(0).toLongLong() : qlonglong(-1);
	});
}

} // namespace testpeers
