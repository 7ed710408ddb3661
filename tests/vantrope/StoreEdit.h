#pragma once

// Changes a core's SQLite store behind the library's back, as damage or an older
// version would leave it. Needs Qt6::Sql.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace testpeers {

// Runs one statement on the store file; the rows it changed, -1 when it failed.
inline int editStore(const QString &path, const QString &statement) {
	int changed = -1;
	{
		auto db = QSqlDatabase::addDatabase("QSQLITE", "store-edit");
		db.setDatabaseName(path);
		if (db.open()) {
			QSqlQuery query(db);
			if (query.exec(statement)) changed = query.numRowsAffected();
			db.close();
		}
	}
	QSqlDatabase::removeDatabase("store-edit");
	return changed;
}

} // namespace testpeers
