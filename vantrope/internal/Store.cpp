#include "vantrope/internal/Store.h"

#include <cerrno>
#include <cstring>
#include <span>
#include <sqlite3.h>
#include <type_traits>
#include <variant>

#include "vantrope/PrivateFiles.h"
#include "vantrope/internal/Log.h"

namespace vantrope::internal {

namespace {
// A prepared statement that finalises itself.
class Statement {
public:
	Statement(sqlite3 *db, const char *sql) {
		if (db && sqlite3_prepare_v2(db, sql, -1, &mStatement, nullptr) != SQLITE_OK) {
			logError(std::string("Store: ") + sqlite3_errmsg(db));
			mStatement = nullptr;
		}
	}
	~Statement() { sqlite3_finalize(mStatement); }
	explicit operator bool() const { return mStatement != nullptr; }
	Statement &bind(int index, int64_t value) {
		sqlite3_bind_int64(mStatement, index, value);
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
	int64_t integer(int column) { return sqlite3_column_int64(mStatement, column); }
	std::string text(int column) {
		const void *data = sqlite3_column_blob(mStatement, column);
		const int size = sqlite3_column_bytes(mStatement, column);
		return data ? std::string(static_cast<const char *>(data), static_cast<size_t>(size)) : std::string();
	}

private:
	sqlite3_stmt *mStatement = nullptr;
};

// A table's columns, each written once: its name, its SQL type and the field it holds.
// The first column is the row id, which SQLite assigns.
template <class Record> struct Column {
	const char *name;
	const char *type;
	std::variant<int64_t Record::*, int Record::*, bool Record::*, std::string Record::*> field;
};

template <class Record> struct Table {
	const char *name;
	std::span<const Column<Record>> columns;
	const char *constraints = nullptr; // after the columns, in CREATE TABLE
};

const Column<Store::Room> kRoomColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::Room::id}, {"local", "TEXT NOT NULL", &Store::Room::local},
    {"peer", "TEXT NOT NULL", &Store::Room::peer},   {"subject", "TEXT", &Store::Room::subject},
    {"created", "INTEGER", &Store::Room::created},
};
const Table<Store::Room> kRooms{"chat_room", kRoomColumns, "UNIQUE(local, peer)"};

const Column<Store::Message> kMessageColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::Message::id},
    {"room", "INTEGER NOT NULL REFERENCES chat_room(id) ON DELETE CASCADE", &Store::Message::room},
    {"outgoing", "INTEGER", &Store::Message::outgoing},
    {"state", "INTEGER", &Store::Message::state},
    {"time", "INTEGER", &Store::Message::time},
    {"from_address", "TEXT", &Store::Message::from},
    {"to_address", "TEXT", &Store::Message::to},
    {"content_type", "TEXT", &Store::Message::contentType},
    {"body", "BLOB", &Store::Message::body},
    {"message_id", "TEXT", &Store::Message::messageId},
    {"read", "INTEGER DEFAULT 0", &Store::Message::read},
};
const Table<Store::Message> kMessages{"chat_message", kMessageColumns};

const Column<Store::CallRecord> kCallColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::CallRecord::id}, {"call_id", "TEXT", &Store::CallRecord::callId},
    {"dir", "INTEGER", &Store::CallRecord::dir},           {"local", "TEXT", &Store::CallRecord::local},
    {"remote", "TEXT", &Store::CallRecord::remote},        {"status", "INTEGER", &Store::CallRecord::status},
    {"start", "INTEGER", &Store::CallRecord::start},       {"duration", "INTEGER", &Store::CallRecord::duration},
    {"reason", "INTEGER", &Store::CallRecord::reason},
};
const Table<Store::CallRecord> kCalls{"call_log", kCallColumns};

const Column<Store::FriendListRecord> kFriendListColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::FriendListRecord::id},
    {"display_name", "TEXT", &Store::FriendListRecord::displayName},
    {"uri", "TEXT", &Store::FriendListRecord::uri},
    {"type", "INTEGER", &Store::FriendListRecord::type},
    {"subscriptions", "INTEGER", &Store::FriendListRecord::subscriptions},
};
const Table<Store::FriendListRecord> kFriendLists{"friend_list", kFriendListColumns};

const Column<Store::FriendRecord> kFriendColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::FriendRecord::id},
    {"list", "INTEGER NOT NULL REFERENCES friend_list(id) ON DELETE CASCADE", &Store::FriendRecord::list},
    {"vcard", "TEXT NOT NULL", &Store::FriendRecord::vcard},
    {"starred", "INTEGER DEFAULT 0", &Store::FriendRecord::starred},
    {"ref_key", "TEXT", &Store::FriendRecord::refKey},
    {"native_uri", "TEXT", &Store::FriendRecord::nativeUri},
    {"href", "TEXT", &Store::FriendRecord::href},
    {"etag", "TEXT", &Store::FriendRecord::etag},
};
const Table<Store::FriendRecord> kFriends{"friend", kFriendColumns};

template <class Record> std::string createSql(const Table<Record> &table) {
	std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + table.name + " (";
	for (const auto &column : table.columns)
		sql += std::string(&column == &table.columns.front() ? "" : ", ") + column.name + " " + column.type;
	if (table.constraints) sql += std::string(", ") + table.constraints;
	return sql + ")";
}

// "INSERT INTO t (a, b) VALUES (?, ?)" for every column but the row id.
template <class Record> std::string insertSql(const char *verb, const Table<Record> &table) {
	std::string names, marks;
	for (const auto &column : table.columns.subspan(1)) {
		names += std::string(names.empty() ? "" : ", ") + column.name;
		marks += marks.empty() ? "?" : ", ?";
	}
	return std::string(verb) + " INTO " + table.name + " (" + names + ") VALUES (" + marks + ")";
}

// "UPDATE t SET a = ?, b = ? WHERE id = ?": the row id is bound last.
template <class Record> std::string updateSql(const Table<Record> &table) {
	std::string sets;
	for (const auto &column : table.columns.subspan(1))
		sets += std::string(sets.empty() ? "" : ", ") + column.name + " = ?";
	return std::string("UPDATE ") + table.name + " SET " + sets + " WHERE " + table.columns.front().name + " = ?";
}

// "SELECT id, a, b FROM t " followed by `rest`.
template <class Record> std::string selectSql(const Table<Record> &table, const char *rest) {
	std::string sql = "SELECT ";
	for (const auto &column : table.columns)
		sql += std::string(&column == &table.columns.front() ? "" : ", ") + column.name;
	return sql + " FROM " + table.name + " " + rest;
}

template <class Record> void bindRecord(Statement &statement, const Table<Record> &table, const Record &record) {
	int index = 1;
	for (const auto &column : table.columns.subspan(1)) {
		std::visit(
		    [&](auto member) {
			    const auto &value = record.*member;
			    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
				    statement.bind(index, value);
			    else
				    statement.bind(index, static_cast<int64_t>(value));
		    },
		    column.field);
		++index;
	}
}

template <class Record> Record readRecord(Statement &statement, const Table<Record> &table) {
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

template <class Record> int64_t insertRow(sqlite3 *db, const Table<Record> &table, const Record &record) {
	Statement insert(db, insertSql("INSERT", table).c_str());
	if (!insert) return 0;
	bindRecord(insert, table, record);
	return insert.run() ? sqlite3_last_insert_rowid(db) : 0;
}

template <class Record> bool updateRow(sqlite3 *db, const Table<Record> &table, const Record &record) {
	Statement update(db, updateSql(table).c_str());
	if (!update) return false;
	bindRecord(update, table, record);
	update.bind(static_cast<int>(table.columns.size()), record.id);
	return update.run() && sqlite3_changes(db) == 1;
}

template <class Record> bool deleteRow(sqlite3 *db, const Table<Record> &table, int64_t id) {
	Statement remove(db, (std::string("DELETE FROM ") + table.name + " WHERE id = ?").c_str());
	return remove.bind(1, id).run();
}

template <class Record> std::vector<Record> allRows(sqlite3 *db, const Table<Record> &table, const char *order) {
	std::vector<Record> rows;
	Statement select(db, selectSql(table, order).c_str());
	while (select.step())
		rows.push_back(readRecord(select, table));
	return rows;
}

} // namespace

Store::~Store() {
	close();
}

bool Store::open(const std::string &path) {
	close();
	const std::string file = path.empty() ? ":memory:" : path;
	if (!path.empty() && !preparePrivateFiles(path)) return false;
	if (sqlite3_open_v2(file.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
	                    nullptr) != SQLITE_OK) {
		logError("Store: cannot open " + file + (mDb ? std::string(": ") + sqlite3_errmsg(mDb) : std::string()));
		close();
		return false;
	}
	sqlite3_busy_timeout(mDb, 2000);
	exec("PRAGMA journal_mode=WAL");
	exec("PRAGMA synchronous=NORMAL");
	exec("PRAGMA foreign_keys=ON");
	return exec(createSql(kRooms).c_str()) && exec(createSql(kMessages).c_str()) &&
	       exec("CREATE INDEX IF NOT EXISTS chat_message_room ON chat_message(room, id)") &&
	       exec(createSql(kCalls).c_str()) && exec(createSql(kFriendLists).c_str()) &&
	       exec(createSql(kFriends).c_str()) && exec("CREATE INDEX IF NOT EXISTS friend_list_id ON friend(list, id)");
}

bool Store::preparePrivateFiles(const std::string &path) {
	// SQLite makes the -wal, -shm and -journal files with the mode of the database
	// file: that one must exist owner-only before SQLite creates it 0644.
	NarrowedPaths narrowed;
	if (!createPrivateFile(path, &narrowed)) {
		logError("Store: cannot open " + path + ": " + std::strerror(errno));
		return false;
	}
	// Left wider by an older version: SQLite opens existing ones as they are.
	for (auto &sidecar : narrowAtStart({path + "-wal", path + "-shm", path + "-journal"}))
		narrowed.push_back(std::move(sidecar));
	for (const auto &entry : narrowed)
		logWarning("Store: " + entry.describe());
	return true;
}

void Store::close() {
	if (mDb) sqlite3_close(mDb);
	mDb = nullptr;
}

bool Store::exec(const char *sql) {
	char *error = nullptr;
	if (!mDb || sqlite3_exec(mDb, sql, nullptr, nullptr, &error) != SQLITE_OK) {
		logError(std::string("Store: ") + (error ? error : "no database"));
		sqlite3_free(error);
		return false;
	}
	return true;
}

int64_t Store::insertRoom(const Room &room) {
	Statement insert(mDb, insertSql("INSERT OR IGNORE", kRooms).c_str());
	if (!insert) return 0;
	bindRecord(insert, kRooms, room);
	if (!insert.run()) return 0;
	Statement find(mDb, "SELECT id FROM chat_room WHERE local = ? AND peer = ?");
	find.bind(1, room.local).bind(2, room.peer);
	return find.step() ? find.integer(0) : 0;
}

std::vector<Store::Room> Store::rooms() {
	std::vector<Room> rooms;
	Statement select(mDb, selectSql(kRooms, "ORDER BY id").c_str());
	while (select.step())
		rooms.push_back(readRecord(select, kRooms));
	return rooms;
}

void Store::deleteRoom(int64_t id) {
	// Messages go with their room (ON DELETE CASCADE), in the same transaction.
	Statement remove(mDb, "DELETE FROM chat_room WHERE id = ?");
	remove.bind(1, id).run();
}

int64_t Store::insertMessage(const Message &message) {
	return insertRow(mDb, kMessages, message);
}

void Store::setMessageState(int64_t id, int state) {
	Statement update(mDb, "UPDATE chat_message SET state = ? WHERE id = ?");
	update.bind(1, state).bind(2, id).run();
}

std::vector<Store::Message> Store::messages(int64_t room) {
	std::vector<Message> messages;
	Statement select(mDb, selectSql(kMessages, "WHERE room = ? ORDER BY id").c_str());
	select.bind(1, room);
	while (select.step())
		messages.push_back(readRecord(select, kMessages));
	return messages;
}

void Store::markRoomRead(int64_t room) {
	Statement update(mDb, "UPDATE chat_message SET read = 1 WHERE room = ? AND read = 0");
	update.bind(1, room).run();
}

int64_t Store::insertCallLog(const CallRecord &record) {
	return insertRow(mDb, kCalls, record);
}

std::vector<Store::CallRecord> Store::callLogs() {
	std::vector<CallRecord> records;
	Statement select(mDb, selectSql(kCalls, "ORDER BY start DESC, id DESC").c_str());
	while (select.step())
		records.push_back(readRecord(select, kCalls));
	return records;
}

void Store::clearCallLogs() {
	exec("DELETE FROM call_log");
}


int64_t Store::insertFriendList(const FriendListRecord &record) {
	return insertRow(mDb, kFriendLists, record);
}

bool Store::updateFriendList(const FriendListRecord &record) {
	return updateRow(mDb, kFriendLists, record);
}

bool Store::deleteFriendList(int64_t id) {
	return deleteRow(mDb, kFriendLists, id);
}

std::vector<Store::FriendListRecord> Store::friendLists() {
	return allRows(mDb, kFriendLists, "ORDER BY id");
}

int64_t Store::insertFriend(const FriendRecord &record) {
	return insertRow(mDb, kFriends, record);
}

bool Store::updateFriend(const FriendRecord &record) {
	return updateRow(mDb, kFriends, record);
}

bool Store::deleteFriend(int64_t id) {
	return deleteRow(mDb, kFriends, id);
}

std::vector<Store::FriendRecord> Store::friends() {
	return allRows(mDb, kFriends, "ORDER BY list, id");
}

bool Store::transaction(const std::function<bool()> &work) {
	if (!exec("BEGIN IMMEDIATE")) return false;
	if (work() && exec("COMMIT")) return true;
	exec("ROLLBACK");
	return false;
}

} // namespace vantrope::internal
