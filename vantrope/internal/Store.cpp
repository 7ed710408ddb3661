#include "vantrope/internal/Store.h"

#include <sqlite3.h>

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
} // namespace

Store::~Store() {
	close();
}

bool Store::open(const std::string &path) {
	close();
	const std::string file = path.empty() ? ":memory:" : path;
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
	return exec("CREATE TABLE IF NOT EXISTS chat_room (id INTEGER PRIMARY KEY, local TEXT NOT NULL, peer TEXT NOT "
	            "NULL, subject TEXT, created INTEGER, UNIQUE(local, peer))") &&
	       exec("CREATE TABLE IF NOT EXISTS chat_message (id INTEGER PRIMARY KEY, room INTEGER NOT NULL REFERENCES "
	            "chat_room(id) ON DELETE CASCADE, outgoing INTEGER, state INTEGER, time INTEGER, from_address TEXT, "
	            "to_address TEXT, content_type TEXT, body BLOB, message_id TEXT, read INTEGER DEFAULT 0)") &&
	       exec("CREATE INDEX IF NOT EXISTS chat_message_room ON chat_message(room, id)") &&
	       exec("CREATE TABLE IF NOT EXISTS call_log (id INTEGER PRIMARY KEY, call_id TEXT, dir INTEGER, local TEXT, "
	            "remote TEXT, status INTEGER, start INTEGER, duration INTEGER, reason INTEGER)");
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
	Statement insert(mDb, "INSERT OR IGNORE INTO chat_room (local, peer, subject, created) VALUES (?, ?, ?, ?)");
	if (!insert || !insert.bind(1, room.local).bind(2, room.peer).bind(3, room.subject).bind(4, room.created).run())
		return 0;
	Statement find(mDb, "SELECT id FROM chat_room WHERE local = ? AND peer = ?");
	find.bind(1, room.local).bind(2, room.peer);
	return find.step() ? find.integer(0) : 0;
}

std::vector<Store::Room> Store::rooms() {
	std::vector<Room> rooms;
	Statement select(mDb, "SELECT id, local, peer, subject, created FROM chat_room ORDER BY id");
	while (select.step())
		rooms.push_back({select.integer(0), select.text(1), select.text(2), select.text(3), select.integer(4)});
	return rooms;
}

void Store::deleteRoom(int64_t id) {
	// Messages go with their room (ON DELETE CASCADE), in the same transaction.
	Statement remove(mDb, "DELETE FROM chat_room WHERE id = ?");
	remove.bind(1, id).run();
}

int64_t Store::insertMessage(const Message &message) {
	Statement insert(mDb, "INSERT INTO chat_message (room, outgoing, state, time, from_address, to_address, "
	                      "content_type, body, message_id, read) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
	insert.bind(1, message.room)
	    .bind(2, message.outgoing ? 1 : 0)
	    .bind(3, message.state)
	    .bind(4, message.time)
	    .bind(5, message.from)
	    .bind(6, message.to)
	    .bind(7, message.contentType)
	    .bind(8, message.body)
	    .bind(9, message.messageId)
	    .bind(10, message.read ? 1 : 0);
	return insert.run() ? sqlite3_last_insert_rowid(mDb) : 0;
}

void Store::setMessageState(int64_t id, int state) {
	Statement update(mDb, "UPDATE chat_message SET state = ? WHERE id = ?");
	update.bind(1, state).bind(2, id).run();
}

std::vector<Store::Message> Store::messages(int64_t room) {
	std::vector<Message> messages;
	Statement select(mDb, "SELECT id, room, outgoing, state, time, from_address, to_address, content_type, body, "
	                      "message_id, read FROM chat_message WHERE room = ? ORDER BY id");
	select.bind(1, room);
	while (select.step())
		messages.push_back({select.integer(0), select.integer(1), select.integer(2) != 0,
		                    static_cast<int>(select.integer(3)), select.integer(4), select.text(5), select.text(6),
		                    select.text(7), select.text(8), select.text(9), select.integer(10) != 0});
	return messages;
}

void Store::markRoomRead(int64_t room) {
	Statement update(mDb, "UPDATE chat_message SET read = 1 WHERE room = ? AND read = 0");
	update.bind(1, room).run();
}

int64_t Store::insertCallLog(const CallRecord &record) {
	Statement insert(mDb, "INSERT INTO call_log (call_id, dir, local, remote, status, start, duration, reason) "
	                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
	insert.bind(1, record.callId)
	    .bind(2, record.dir)
	    .bind(3, record.local)
	    .bind(4, record.remote)
	    .bind(5, record.status)
	    .bind(6, record.start)
	    .bind(7, record.duration)
	    .bind(8, record.reason);
	return insert.run() ? sqlite3_last_insert_rowid(mDb) : 0;
}

std::vector<Store::CallRecord> Store::callLogs() {
	std::vector<CallRecord> records;
	Statement select(mDb, "SELECT id, call_id, dir, local, remote, status, start, duration, reason FROM call_log "
	                      "ORDER BY start DESC, id DESC");
	while (select.step())
		records.push_back({select.integer(0), select.text(1), static_cast<int>(select.integer(2)), select.text(3),
		                   select.text(4), static_cast<int>(select.integer(5)), select.integer(6),
		                   static_cast<int>(select.integer(7)), static_cast<int>(select.integer(8))});
	return records;
}

void Store::clearCallLogs() {
	exec("DELETE FROM call_log");
}

} // namespace vantrope::internal
