/*
 * Keeps call history and contacts in SQLite, and opens the database that the chat, meeting and
 * device tables share. Column tables tie record members to SQL columns, and the helpers of
 * StoreSql.h build the statements from them. open() must succeed first: it prepares the files,
 * sets up the connection, then creates or upgrades the tables. Call rows carry look-up keys
 * derived from their two addresses, so searches compare indexed columns instead of parsing address
 * texts. Changes of several rows run between BEGIN IMMEDIATE and COMMIT.
 */
#include "vantrope/internal/Store.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <sqlite3.h>
#include <tuple>
#include <type_traits>
#include <variant>

#include "vantrope/Address.h"
#include "vantrope/PrivateFiles.h"
#include "vantrope/internal/Log.h"
#include "vantrope/internal/StoreSql.h"

namespace vantrope::internal {

namespace {
using namespace sql;

// Creation, upgrade, reading and inserting all follow this list, so a new member of the record
// needs a line here. A column that an existing database lacks is added when it is opened.
const Column<Store::CallRecord> kCallColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::CallRecord::id},
    {"call_id", "TEXT", &Store::CallRecord::callId},
    {"dir", "INTEGER", &Store::CallRecord::dir},
    {"local", "TEXT", &Store::CallRecord::local},
    {"remote", "TEXT", &Store::CallRecord::remote},
    {"status", "INTEGER", &Store::CallRecord::status},
    {"start", "INTEGER", &Store::CallRecord::start},
    {"duration", "INTEGER", &Store::CallRecord::duration},
    {"reason", "INTEGER", &Store::CallRecord::reason},
    {"local_user", "TEXT", &Store::CallRecord::localUser},
    {"local_domain", "TEXT", &Store::CallRecord::localDomain},
    {"remote_user", "TEXT", &Store::CallRecord::remoteUser},
    {"remote_domain", "TEXT", &Store::CallRecord::remoteDomain},
    {"conference", "TEXT", &Store::CallRecord::conference},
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

// The cascade removes a list's contacts with it, but only while foreign_keys is on, which open()
// sets.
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

// Letter case as Address::weakEqual ignores it in domains.
std::string lowerAscii(std::string text) {
	// Only A to Z change, whatever the locale: "Example.ORG" becomes "example.org", and the bytes
	// of UTF-8 characters stay as they are.
	for (char &c : text)
		if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
	return text;
}

// The user name and the lowered domain of an address text; empty for a text that is no address.
std::pair<std::string, std::string> keysOf(const std::string &text) {
	const auto address = Address::create(text);
	if (!address) return {};
	// The user name is not lowered, so look-ups by it depend on letter case while those by domain
	// do not.
	return {address->getUsername(), lowerAscii(address->getDomain())};
}

void fillKeys(Store::CallRecord &record) {
	std::tie(record.localUser, record.localDomain) = keysOf(record.local);
	std::tie(record.remoteUser, record.remoteDomain) = keysOf(record.remote);
}

} // namespace

Store::~Store() {
	close();
}

bool Store::open(const std::string &path) {
	// Statements kept for a former database belong to its connection and must go before mDb is
	// overwritten.
	close();
	const std::string file = path.empty() ? ":memory:" : path;
	if (!path.empty() && !preparePrivateFiles(path)) return false;
	if (sqlite3_open_v2(file.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
	                    nullptr) != SQLITE_OK) {
		// SQLite usually hands out a connection even when opening fails: it holds the error text,
		// and close() must still free it.
		logError("Store: cannot open " + file + (mDb ? std::string(": ") + sqlite3_errmsg(mDb) : std::string()));
		close();
		return false;
	}
	// A lock held by another connection is waited for up to 2 seconds before a statement fails as
	// busy.
	sqlite3_busy_timeout(mDb, 2000);
	// The result is not checked: an in-memory database cannot use WAL and keeps its own journal
	// mode.
	exec("PRAGMA journal_mode=WAL");
	// In WAL mode this skips the sync at each commit: a power cut may undo the latest commits but
	// does not corrupt the file.
	exec("PRAGMA synchronous=NORMAL");
	exec("PRAGMA foreign_keys=ON");
	// The order matters: call_log is created, then upgraded, and only then indexed, since the
	// indexes name key columns that an older table lacks. The first failure stops the chain.
	return createChatTables() && createMeetingTables() && createDeviceTables() && exec(createSql(kCalls).c_str()) &&
	       upgradeCallLogs() && exec(createSql(kFriendLists).c_str()) && exec(createSql(kFriends).c_str()) &&
	       exec("CREATE INDEX IF NOT EXISTS friend_list_id ON friend(list, id)") &&
	       exec("CREATE INDEX IF NOT EXISTS call_log_local ON call_log(local_user, local_domain, start, id)") &&
	       exec("CREATE INDEX IF NOT EXISTS call_log_remote ON call_log(remote_user, remote_domain, local_user, "
	            "local_domain)");
}

bool Store::upgradeCallLogs() {
	bool added = false;
	// A table just created has every column, so `added` stays false and the rows are not looked
	// at.
	if (!addMissingColumns(mDb, kCalls, &added)) return false;
	if (!added) return true;
	// Rows written before the keys existed get theirs now, all in one transaction.
	std::vector<CallRecord> older;
	{
		// Older rows hold NULL in the new column. They are all read before the updates, and the
		// scope ends this select before the write transaction begins.
		Statement select(mDb, selectSql(kCalls, "WHERE local_domain IS NULL").c_str());
		while (select.step())
			older.push_back(readRecord(select, kCalls));
	}
	// IMMEDIATE takes the write lock here, so a busy database is noticed before the first update
	// and not halfway through.
	if (!exec("BEGIN IMMEDIATE")) return false;
	Statement update(mDb, "UPDATE call_log SET local_user = ?, local_domain = ?, remote_user = ?, "
	                      "remote_domain = ? WHERE id = ?");
	for (auto &record : older) {
		fillKeys(record);
		// SQLite refuses new bindings on a statement that has been stepped until it is reset.
		update.reset();
		update.bind(1, record.localUser)
		    .bind(2, record.localDomain)
		    .bind(3, record.remoteUser)
		    .bind(4, record.remoteDomain)
		    .bind(5, record.id)
		    .run();
	}
	return exec("COMMIT");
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

// May be called repeatedly or before any open(): the map is then empty and mDb null. Pointers
// handed out by kept() are dead afterwards.
void Store::close() {
	// Unfinalised statements keep the database open.
	for (const auto &[sql, statement] : mKept)
		sqlite3_finalize(statement);
	mKept.clear();
	if (mDb) sqlite3_close(mDb);
	mDb = nullptr;
}

// The exact SQL text is the key, so the same text gives the same statement, with whatever bindings
// and position its last user left. The store owns it: callers must not finalise it.
sqlite3_stmt *Store::kept(const std::string &sql) {
	if (!mDb) return nullptr;
	if (const auto found = mKept.find(sql); found != mKept.end()) return found->second;
	sqlite3_stmt *statement = nullptr;
	// The persistent flag tells SQLite that the statement will live long, so it spares the
	// connection's small pool of quick memory.
	if (sqlite3_prepare_v3(mDb, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
		logError(std::string("Store: ") + sqlite3_errmsg(mDb));
		sqlite3_finalize(statement);
		// A failure is not remembered: the next call with this text tries to prepare it again.
		return nullptr;
	}
	mKept.emplace(sql, statement);
	return statement;
}

bool Store::exec(const char *sql) {
	char *error = nullptr;
	// Without a database nothing runs and `error` stays null, which gives the "no database" text.
	// SQLite allocates the message, so sqlite3_free must release it; null is fine there.
	if (!mDb || sqlite3_exec(mDb, sql, nullptr, nullptr, &error) != SQLITE_OK) {
		logError(std::string("Store: ") + (error ? error : "no database"));
		sqlite3_free(error);
		return false;
	}
	return true;
}

int64_t Store::insertCallLog(const CallRecord &record) {
	// The keys are set on a copy: the caller's record stays unchanged, and any keys it carried are
	// replaced.
	CallRecord keyed = record;
	fillKeys(keyed);
	return insertRow(mDb, kCalls, keyed);
}

namespace {
std::vector<Store::CallRecord> readCallLogs(Statement &select, const std::function<bool(int64_t)> &known = {}) {
	// Column 0 is the id, as kCallColumns lists it first.
	std::vector<Store::CallRecord> records;
	while (select.step()) {
		// If `known` accepts row 7, the result holds a record with id 7 and defaults elsewhere,
		// still in its place in the order. Without `known`, rows are read in full.
		if (known && known(select.integer(0))) {
			records.push_back({});
			records.back().id = select.integer(0);
		} else {
			records.push_back(readRecord(select, kCalls));
		}
	}
	return records;
}

// A whole history's pages would stay in the connection's cache, up to its 2 MB, for as long as the store is
// open: the next read finds them in the system's file cache.
void releaseReadPages(sqlite3 *db) {
	if (db) sqlite3_db_release_memory(db);
}
} // namespace

std::vector<Store::CallRecord> Store::callLogs() {
	std::vector<CallRecord> records;
	{
		// The inner scope ends the statement before the pages are released, as pages in use cannot
		// be freed. Calls with an equal start are ordered by id: of 4 and 5, 5 comes first.
		Statement select(mDb, selectSql(kCalls, "ORDER BY start DESC, id DESC").c_str());
		records = readCallLogs(select);
	}
	releaseReadPages(mDb);
	return records;
}

std::vector<Store::CallRecord> Store::callLogsWithLocal(const std::string &user, const std::string &domain,
                                                        const std::function<bool(int64_t)> &known) {
	std::vector<CallRecord> records;
	{
		// The call_log_local index begins with these two columns and goes on with start and id, so
		// SQLite can walk it backwards instead of sorting.
		Statement select(
		    mDb, selectSql(kCalls, "WHERE local_user = ? AND local_domain = ? ORDER BY start DESC, id DESC").c_str());
		select.bind(1, user).bind(2, lowerAscii(domain));
		records = readCallLogs(select, known);
	}
	releaseReadPages(mDb);
	return records;
}

std::vector<Store::CallRecord> Store::callLogsBetween(const std::string &remoteUser, const std::string &remoteDomain,
                                                      const std::string &localUser, const std::string &localDomain) {
	Statement select(mDb, selectSql(kCalls, "WHERE remote_user = ? AND remote_domain = ? AND local_user = ? AND "
	                                        "local_domain = ? ORDER BY start DESC, id DESC")
	                          .c_str());
	// Both domains are lowered like the stored keys; the user names must match exactly.
	select.bind(1, remoteUser).bind(2, lowerAscii(remoteDomain)).bind(3, localUser).bind(4, lowerAscii(localDomain));
	return readCallLogs(select);
}

void Store::deleteCallLogs(const std::vector<int64_t> &ids) {
	// An empty list opens no transaction. If BEGIN fails, nothing is deleted.
	if (ids.empty() || !exec("BEGIN IMMEDIATE")) return;
	Statement remove(mDb, "DELETE FROM call_log WHERE id = ?");
	for (const int64_t id : ids) {
		remove.reset();
		remove.bind(1, id).run();
	}
	exec("COMMIT");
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
	// SQLite does not nest transactions: `work` must not call what begins its own, such as
	// deleteCallLogs(), whose BEGIN would fail and leave the rows in place. If this BEGIN fails,
	// `work` is not run.
	if (!exec("BEGIN IMMEDIATE")) return false;
	if (work() && exec("COMMIT")) return true;
	// Reached when `work` returns false or COMMIT fails; a busy COMMIT leaves the transaction
	// open, and it would block the next BEGIN.
	exec("ROLLBACK");
	return false;
}

} // namespace vantrope::internal
