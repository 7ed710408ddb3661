#pragma once

// The SQL of the store's tables, written once per table as a list of columns.

#include <cstdint>
#include <span>
#include <sqlite3.h>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "vantrope/internal/Log.h"

namespace vantrope::internal::sql {

// A prepared statement that finalises itself, or one its store keeps, reset for the next run.
class Statement {
public:
	Statement(sqlite3 *db, const char *sql) {
		if (db && sqlite3_prepare_v2(db, sql, -1, &mStatement, nullptr) != SQLITE_OK) {
			logError(std::string("Store: ") + sqlite3_errmsg(db));
			mStatement = nullptr;
		}
	}
	explicit Statement(sqlite3_stmt *kept) : mStatement(kept), mKept(true) {}
	~Statement() {
		if (mKept)
			reset();
		else
			sqlite3_finalize(mStatement);
	}
	Statement(const Statement &) = delete;
	Statement &operator=(const Statement &) = delete;
	explicit operator bool() const { return mStatement != nullptr; }
	Statement &bind(int index, int64_t value) {
		sqlite3_bind_int64(mStatement, index, value);
		return *this;
	}
	// Text that SQL functions read (LIKE never matches a blob).
	Statement &bindText(int index, const std::string &value) {
		sqlite3_bind_text(mStatement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
		return *this;
	}
	Statement &bind(int index, const std::string &value) {
		sqlite3_bind_blob(mStatement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
		return *this;
	}
	bool step() { return mStatement && sqlite3_step(mStatement) == SQLITE_ROW; }
	bool run() {
		if (!mStatement) return false;
		const int result = sqlite3_step(mStatement);
		return result == SQLITE_DONE || result == SQLITE_ROW;
	}
	// Ready to run again with new values.
	void reset() {
		if (!mStatement) return;
		sqlite3_reset(mStatement);
		sqlite3_clear_bindings(mStatement);
	}
	int64_t integer(int column) { return sqlite3_column_int64(mStatement, column); }
	std::string text(int column) {
		const void *data = sqlite3_column_blob(mStatement, column);
		const int size = sqlite3_column_bytes(mStatement, column);
		return data ? std::string(static_cast<const char *>(data), static_cast<size_t>(size)) : std::string();
	}

private:
	sqlite3_stmt *mStatement = nullptr;
	bool mKept = false;
};

// A table's columns, each written once: its name, its SQL type and the field it holds.
// The first column is the row id, which SQLite assigns.
template <class Record> struct Column {
	const char *name;
	const char *type;
	std::variant<int64_t Record::*, int Record::*, bool Record::*, std::string Record::*> field;
	// Kept as text rather than bytes, for the columns SQL functions search.
	bool asText = false;
};

template <class Record> struct Table {
	const char *name;
	std::span<const Column<Record>> columns;
	const char *constraints = nullptr; // after the columns, in CREATE TABLE
};

template <class Record> inline std::string createSql(const Table<Record> &table) {
	std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + table.name + " (";
	for (const auto &column : table.columns)
		sql += std::string(&column == &table.columns.front() ? "" : ", ") + column.name + " " + column.type;
	if (table.constraints) sql += std::string(", ") + table.constraints;
	return sql + ")";
}

// "INSERT INTO t (a, b) VALUES (?, ?)" for every column but the row id.
template <class Record> inline std::string insertSql(const char *verb, const Table<Record> &table) {
	std::string names, marks;
	for (const auto &column : table.columns.subspan(1)) {
		names += std::string(names.empty() ? "" : ", ") + column.name;
		marks += marks.empty() ? "?" : ", ?";
	}
	return std::string(verb) + " INTO " + table.name + " (" + names + ") VALUES (" + marks + ")";
}

// "UPDATE t SET a = ?, b = ? WHERE id = ?": the row id is bound last.
template <class Record> inline std::string updateSql(const Table<Record> &table) {
	std::string sets;
	for (const auto &column : table.columns.subspan(1))
		sets += std::string(sets.empty() ? "" : ", ") + column.name + " = ?";
	return std::string("UPDATE ") + table.name + " SET " + sets + " WHERE " + table.columns.front().name + " = ?";
}

// "SELECT id, a, b FROM t " followed by `rest`.
template <class Record> inline std::string selectSql(const Table<Record> &table, const char *rest) {
	std::string sql = "SELECT ";
	for (const auto &column : table.columns)
		sql += std::string(&column == &table.columns.front() ? "" : ", ") + column.name;
	return sql + " FROM " + table.name + " " + rest;
}

template <class Record> inline void bindRecord(Statement &statement, const Table<Record> &table, const Record &record) {
	int index = 1;
	for (const auto &column : table.columns.subspan(1)) {
		std::visit(
		    [&](auto member) {
			    const auto &value = record.*member;
			    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
				    if (column.asText)
					    statement.bindText(index, value);
				    else
					    statement.bind(index, value);
			    } else
				    statement.bind(index, static_cast<int64_t>(value));
		    },
		    column.field);
		++index;
	}
}

template <class Record> inline Record readRecord(Statement &statement, const Table<Record> &table) {
	Record record;
	int index = 0;
	for (const auto &column : table.columns) {
		std::visit(
		    [&](auto member) {
			    auto &value = record.*member;
			    using Value = std::decay_t<decltype(value)>;
			    if constexpr (std::is_same_v<Value, std::string>)
				    value = statement.text(index);
			    else if constexpr (std::is_same_v<Value, bool>)
				    value = statement.integer(index) != 0;
			    else
				    value = static_cast<Value>(statement.integer(index));
		    },
		    column.field);
		++index;
	}
	return record;
}

template <class Record> inline int64_t insertRow(sqlite3 *db, const Table<Record> &table, const Record &record) {
	Statement insert(db, insertSql("INSERT", table).c_str());
	if (!insert) return 0;
	bindRecord(insert, table, record);
	return insert.run() ? sqlite3_last_insert_rowid(db) : 0;
}

// Inserts the row, replacing the one a unique constraint says it stands for; its row id, or 0.
template <class Record> inline int64_t replaceRow(sqlite3 *db, const Table<Record> &table, const Record &record) {
	Statement insert(db, insertSql("INSERT OR REPLACE", table).c_str());
	if (!insert) return 0;
	bindRecord(insert, table, record);
	return insert.run() ? sqlite3_last_insert_rowid(db) : 0;
}

template <class Record> inline bool updateRow(sqlite3 *db, const Table<Record> &table, const Record &record) {
	Statement update(db, updateSql(table).c_str());
	if (!update) return false;
	bindRecord(update, table, record);
	update.bind(static_cast<int>(table.columns.size()), record.id);
	return update.run() && sqlite3_changes(db) == 1;
}

template <class Record> inline bool deleteRow(sqlite3 *db, const Table<Record> &table, int64_t id) {
	Statement remove(db, (std::string("DELETE FROM ") + table.name + " WHERE id = ?").c_str());
	return remove.bind(1, id).run();
}

template <class Record> inline std::vector<Record> allRows(sqlite3 *db, const Table<Record> &table, const char *order) {
	std::vector<Record> rows;
	Statement select(db, selectSql(table, order).c_str());
	while (select.step())
		rows.push_back(readRecord(select, table));
	return rows;
}

// Adds the columns of `table` that an older database lacks; `added` tells whether any was.
template <class Record> inline bool addMissingColumns(sqlite3 *db, const Table<Record> &table, bool *added = nullptr) {
	std::vector<std::string> present;
	{
		Statement columns(db, (std::string("SELECT name FROM pragma_table_info('") + table.name + "')").c_str());
		while (columns.step())
			present.push_back(columns.text(0));
	}
	if (added) *added = false;
	for (const auto &column : table.columns) {
		bool found = false;
		for (const auto &name : present)
			found = found || name == column.name;
		if (found) continue;
		Statement alter(
		    db, (std::string("ALTER TABLE ") + table.name + " ADD COLUMN " + column.name + " " + column.type).c_str());
		if (!alter.run()) return false;
		if (added) *added = true;
	}
	return true;
}

} // namespace vantrope::internal::sql
