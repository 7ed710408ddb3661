// The chat tables of the store: rooms, their history, reactions, delivery states and downloaded files.
#include "vantrope/internal/Store.h"

#include "vantrope/internal/StoreSql.h"

namespace vantrope::internal {

namespace {
using namespace sql;

// The id must stay first: bindRecord skips the first column when writing, and updateRow binds the
// id after the others. Strings are bound as blobs unless asText is set, and SQLite holds a blob
// unequal to a text with the same bytes, so lookups by local or peer must use bind, not bindText.
const Column<Store::Room> kRoomColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::Room::id},
    {"local", "TEXT NOT NULL", &Store::Room::local},
    {"peer", "TEXT NOT NULL", &Store::Room::peer},
    {"subject", "TEXT", &Store::Room::subject},
    {"created", "INTEGER", &Store::Room::created},
    {"muted", "INTEGER DEFAULT 0", &Store::Room::muted},
    {"ephemeral_enabled", "INTEGER DEFAULT 0", &Store::Room::ephemeralEnabled},
    {"ephemeral_lifetime", "INTEGER DEFAULT 0", &Store::Room::ephemeralLifetime},
    {"ephemeral_not_read_lifetime", "INTEGER DEFAULT 0", &Store::Room::ephemeralNotReadLifetime},
    {"is_group", "INTEGER DEFAULT 0", &Store::Room::group},
    {"state", "INTEGER DEFAULT 3", &Store::Room::state},
    {"admin", "INTEGER DEFAULT 0", &Store::Room::admin},
    {"meeting", "TEXT DEFAULT ''", &Store::Room::meeting},
};
// insertRoom relies on this pair being unique: it turns a second insert of the same room into a
// no-op.
const Table<Store::Room> kRooms{"chat_room", kRoomColumns, "UNIQUE(local, peer)"};

const Column<Store::Participant> kParticipantColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::Participant::id},
    {"room", "INTEGER NOT NULL REFERENCES chat_room(id) ON DELETE CASCADE", &Store::Participant::room},
    {"address", "TEXT NOT NULL", &Store::Participant::address},
    {"admin", "INTEGER DEFAULT 0", &Store::Participant::admin},
    {"joined", "INTEGER", &Store::Participant::joined},
};
// The unique pair lets setParticipant replace the row of an address already in the room instead of
// adding a second one.
const Table<Store::Participant> kParticipants{"chat_participant", kParticipantColumns, "UNIQUE(room, address)"};

// The text column is stored as SQL text because searchText runs LIKE on it. Rows already present
// when addMissingColumns adds a column take its default, so they count as type 5 and kind 2 in the
// queries below. A column added here must allow NULL or have a non-null default, or ALTER TABLE
// refuses it.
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
    {"type", "INTEGER DEFAULT 5", &Store::Message::type},
    {"kind", "INTEGER DEFAULT 2", &Store::Message::kind},
    {"text", "TEXT", &Store::Message::text, true},
    {"reply_to", "TEXT", &Store::Message::replyTo},
    {"reply_to_sender", "TEXT", &Store::Message::replyToSender},
    {"forward_from", "TEXT", &Store::Message::forwardFrom},
    {"edited", "INTEGER DEFAULT 0", &Store::Message::edited},
    {"retracted", "INTEGER DEFAULT 0", &Store::Message::retracted},
    {"ephemeral_lifetime", "INTEGER DEFAULT 0", &Store::Message::ephemeralLifetime},
    {"ephemeral_expire", "INTEGER DEFAULT 0", &Store::Message::ephemeralExpire},
    {"ephemeral_start_by", "INTEGER DEFAULT 0", &Store::Message::ephemeralStartBy},
    {"notice", "TEXT", &Store::Message::notice},
    {"wants_delivery", "INTEGER DEFAULT 0", &Store::Message::wantsDelivery},
    {"wants_display", "INTEGER DEFAULT 0", &Store::Message::wantsDisplay},
    {"files", "INTEGER DEFAULT 0", &Store::Message::files},
};
const Table<Store::Message> kMessages{"chat_message", kMessageColumns};

// Reactions, deliveries and files hang on a message, and messages on a room, so deleting a room
// cascades through both levels. SQLite does this only while foreign key enforcement is on for the
// connection.
const Column<Store::Reaction> kReactionColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::Reaction::id},
    {"message", "INTEGER NOT NULL REFERENCES chat_message(id) ON DELETE CASCADE", &Store::Reaction::message},
    {"sender", "TEXT NOT NULL", &Store::Reaction::sender},
    {"body", "TEXT", &Store::Reaction::body},
    {"time", "INTEGER", &Store::Reaction::time},
};
const Table<Store::Reaction> kReactions{"chat_reaction", kReactionColumns, "UNIQUE(message, sender)"};

const Column<Store::Delivery> kDeliveryColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::Delivery::id},
    {"message", "INTEGER NOT NULL REFERENCES chat_message(id) ON DELETE CASCADE", &Store::Delivery::message},
    {"participant", "TEXT NOT NULL", &Store::Delivery::participant},
    {"state", "INTEGER", &Store::Delivery::state},
    {"time", "INTEGER", &Store::Delivery::time},
};
const Table<Store::Delivery> kDeliveries{"chat_delivery", kDeliveryColumns, "UNIQUE(message, participant)"};

const Column<Store::ContentFile> kFileColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::ContentFile::id},
    {"message", "INTEGER NOT NULL REFERENCES chat_message(id) ON DELETE CASCADE", &Store::ContentFile::message},
    {"part", "INTEGER", &Store::ContentFile::part},
    {"path", "TEXT", &Store::ContentFile::path},
};
const Table<Store::ContentFile> kFiles{"chat_file", kFileColumns, "UNIQUE(message, part)"};

// Values are read by column position, so the statement must come from selectSql on the same table,
// with its parameters already bound. The records are copies and outlive the statement. An SQLite
// error ends the loop just as the last row does, leaving the rows read so far.
template <class Record> std::vector<Record> readAll(Statement &select, const Table<Record> &table) {
	std::vector<Record> rows;
	while (select.step())
		rows.push_back(readRecord(select, table));
	return rows;
}

// "INSERT OR REPLACE" keyed by the table's unique columns.
constexpr const char *kRoomKinds = "WHERE room = ? AND (kind & ?) != 0 ";
} // namespace

// The chain stops at the first failure. The missing columns must be added before the indexes are
// made, since an index on kind or ephemeral_expire fails on a table that lacks them. The last four
// tables are created but not extended here: a column newly listed for them would not reach a
// database that already has the table.
bool Store::createChatTables() {
	return exec(createSql(kRooms).c_str()) && addMissingColumns(mDb, kRooms) && exec(createSql(kMessages).c_str()) &&
	       addMissingColumns(mDb, kMessages) &&
	       exec("CREATE INDEX IF NOT EXISTS chat_message_room ON chat_message(room, id)") &&
	       exec("CREATE INDEX IF NOT EXISTS chat_message_room_kind ON chat_message(room, kind, id)") &&
	       exec("CREATE INDEX IF NOT EXISTS chat_message_identifier ON chat_message(room, message_id)") &&
	       // The unread count follows every new message: it must not read the whole history.
	       exec("CREATE INDEX IF NOT EXISTS chat_message_unread ON chat_message(room) "
	            "WHERE type = 5 AND outgoing = 0 AND read = 0") &&
	       exec("CREATE INDEX IF NOT EXISTS chat_message_ephemeral ON chat_message(ephemeral_expire, "
	            "ephemeral_start_by) WHERE ephemeral_lifetime > 0") &&
	       exec(createSql(kReactions).c_str()) && exec(createSql(kDeliveries).c_str()) &&
	       exec(createSql(kFiles).c_str()) && exec(createSql(kParticipants).c_str());
}

// Returns the id of the room with this local and peer, whether it was inserted now or was there
// before; in the second case the stored row keeps its old values. The id is looked up because an
// ignored insert leaves sqlite3_last_insert_rowid at some earlier row.
int64_t Store::insertRoom(const Room &room) {
	Statement insert(mDb, insertSql("INSERT OR IGNORE", kRooms).c_str());
	if (!insert) return 0;
	bindRecord(insert, kRooms, room);
	if (!insert.run()) return 0;
	Statement find(mDb, "SELECT id FROM chat_room WHERE local = ? AND peer = ?");
	find.bind(1, room.local).bind(2, room.peer);
	return find.step() ? find.integer(0) : 0;
}

// Writes all columns but the id, so the record must be complete, best taken from rooms(). False
// when no row has this id.
bool Store::updateRoom(const Room &room) {
	return updateRow(mDb, kRooms, room);
}

std::vector<Store::Room> Store::rooms() {
	return allRows(mDb, kRooms, "ORDER BY id");
}

void Store::deleteRoom(int64_t id) {
	// Messages go with their room (ON DELETE CASCADE), in the same transaction.
	deleteRow(mDb, kRooms, id);
}

std::vector<Store::Participant> Store::participants(int64_t room) {
	Statement select(mDb, selectSql(kParticipants, "WHERE room = ? ORDER BY id").c_str());
	select.bind(1, room);
	return readAll(select, kParticipants);
}

// A replaced participant gets a new, higher id, so it moves to the end of what participants()
// returns.
bool Store::setParticipant(const Participant &participant) {
	return replaceRow(mDb, kParticipants, participant);
}

// True means that the statement ran, even if no such participant existed.
bool Store::removeParticipant(int64_t room, const std::string &address) {
	Statement remove(mDb, "DELETE FROM chat_participant WHERE room = ? AND address = ?");
	return remove.bind(1, room).bind(2, address).run();
}

// The id in the record is ignored: SQLite assigns one above the highest in the table. The paging
// queries below take this id as the order of the history, not the time column. Returns 0 on
// failure.
int64_t Store::insertMessage(const Message &message) {
	return insertRow(mDb, kMessages, message);
}

bool Store::updateMessage(const Message &message) {
	return updateRow(mDb, kMessages, message);
}

bool Store::deleteMessage(int64_t id) {
	return deleteRow(mDb, kMessages, id);
}

void Store::deleteMessages(int64_t room) {
	Statement remove(mDb, "DELETE FROM chat_message WHERE room = ?");
	remove.bind(1, room).run();
}

// Touches the state alone, so it can't overwrite other columns with stale values as updateMessage
// could with an old copy. An unknown id changes nothing.
void Store::setMessageState(int64_t id, int state) {
	Statement update(mDb, "UPDATE chat_message SET state = ? WHERE id = ?");
	update.bind(1, state).bind(2, id).run();
}

// The output is left untouched when the id is not found.
bool Store::message(int64_t id, Message &message) {
	Statement select(kept(selectSql(kMessages, "WHERE id = ?")));
	select.bind(1, id);
	if (!select.step()) return false;
	message = readRecord(select, kMessages);
	return true;
}

int64_t Store::findMessage(int64_t room, const std::string &messageId) {
	// Messages without an identifier are stored with an empty one, so an empty search would match
	// an unrelated message.
	if (messageId.empty()) return 0;
	// The identifier is not unique in the table; among duplicates in a room the lowest id wins.
	Statement select(kept("SELECT id FROM chat_message WHERE room = ? AND message_id = ? ORDER BY id LIMIT 1"));
	select.bind(1, room).bind(2, messageId);
	return select.step() ? select.integer(0) : 0;
}

std::vector<Store::Message> Store::messages(int64_t room) {
	Statement select(mDb, selectSql(kMessages, "WHERE room = ? ORDER BY id").c_str());
	select.bind(1, room);
	return readAll(select, kMessages);
}

// The kinds argument is a bit mask: a row matches when its kind shares a bit with it. With kinds
// 3, rows of kind 1 or 2 count; with kinds 0, none do. The shared WHERE text takes parameters 1
// and 2, so callers number their own from 3.
int Store::countEvents(int64_t room, int kinds) {
	Statement select(kept(std::string("SELECT COUNT(*) FROM chat_message ") + kRoomKinds));
	select.bind(1, room).bind(2, kinds);
	return select.step() ? static_cast<int>(select.integer(0)) : 0;
}

// Skips the newest rows, takes the next ones downwards, then turns them oldest first. With
// matching ids 1 to 10, skip 2 and count 3, the query yields 8, 7, 6 and the caller gets 6, 7, 8.
std::vector<Store::Message> Store::newestEvents(int64_t room, int kinds, int skip, int count) {
	Statement select(
	    kept(selectSql(kMessages, (std::string(kRoomKinds) + "ORDER BY id DESC LIMIT ? OFFSET ?").c_str())));
	// LIMIT comes before OFFSET in the SQL, so count is bound before skip, the reverse of the
	// argument order.
	select.bind(1, room).bind(2, kinds).bind(3, count).bind(4, skip);
	auto rows = readAll(select, kMessages);
	std::reverse(rows.begin(), rows.end());
	return rows;
}

// The time of the event with the highest id, which need not be the latest time. An empty optional
// tells "no event" apart from a stored time of 0.
std::optional<int64_t> Store::newestEventTime(int64_t room, int kinds) {
	Statement select(kept(std::string("SELECT time FROM chat_message ") + kRoomKinds + "ORDER BY id DESC LIMIT 1"));
	select.bind(1, room).bind(2, kinds);
	if (!select.step()) return std::nullopt;
	return select.integer(0);
}

// The page just before id, which is itself left out. The descending order makes LIMIT keep the
// nearest rows: with ids 1 to 10, id 8 and count 3 it reads 7, 6, 5 and returns 5, 6, 7. Ascending
// order would return 1, 2, 3.
std::vector<Store::Message> Store::eventsBefore(int64_t room, int kinds, int64_t id, int count) {
	Statement select(
	    kept(selectSql(kMessages, (std::string(kRoomKinds) + "AND id < ? ORDER BY id DESC LIMIT ?").c_str())));
	select.bind(1, room).bind(2, kinds).bind(3, id).bind(4, count);
	auto rows = readAll(select, kMessages);
	std::reverse(rows.begin(), rows.end());
	return rows;
}

// Here the ascending order already puts the nearest rows first, so nothing is reversed. An id of 0
// starts at the oldest event.
std::vector<Store::Message> Store::eventsAfter(int64_t room, int kinds, int64_t id, int count) {
	Statement select(kept(selectSql(kMessages, (std::string(kRoomKinds) + "AND id > ? ORDER BY id LIMIT ?").c_str())));
	select.bind(1, room).bind(2, kinds).bind(3, id).bind(4, count);
	return readAll(select, kMessages);
}

// Both ends are left out: from 4 to 8 gives 5, 6, 7. A zero end means no upper bound. No limit
// applies, so a wide range loads all its rows.
std::vector<Store::Message> Store::eventsBetween(int64_t room, int kinds, int64_t from, int64_t to) {
	Statement select(
	    kept(selectSql(kMessages, (std::string(kRoomKinds) + "AND id > ? AND (? = 0 OR id < ?) ORDER BY id").c_str())));
	// Every plain question mark is a parameter of its own, hence the end bound twice.
	select.bind(1, room).bind(2, kinds).bind(3, from).bind(4, to).bind(5, to);
	return readAll(select, kMessages);
}

int64_t Store::lastMessage(int64_t room) {
	Statement select(kept("SELECT id FROM chat_message WHERE room = ? AND type = 5 ORDER BY id DESC LIMIT 1"));
	select.bind(1, room);
	return select.step() ? select.integer(0) : 0;
}

// Finds the nearest match on one side of the given id, which is itself left out so that a repeated
// call moves on. With 0, the newer search starts at the oldest message and the older one at the
// newest. Retracted messages are passed over; 0 means no match.
int64_t Store::searchText(int64_t room, const std::string &text, int64_t from, bool newer) {
	// The searched text is a value, never part of the pattern's syntax.
	std::string pattern = "%";
	for (const char c : text) {
		// The backslash is escaped too, as it is the ESCAPE character itself: "50%" becomes %50\%%
		// and matches a literal percent sign. An empty text gives %%, which matches any text that
		// is not NULL.
		if (c == '%' || c == '_' || c == '\\') pattern += '\\';
		pattern += c;
	}
	pattern += '%';
	const char *sql = newer ? "SELECT id FROM chat_message WHERE room = ? AND type = 5 AND retracted = 0 AND id > ? "
	                          "AND text LIKE ? ESCAPE '\\' ORDER BY id LIMIT 1"
	                        : "SELECT id FROM chat_message WHERE room = ? AND type = 5 AND retracted = 0 AND "
	                          "(? = 0 OR id < ?) AND text LIKE ? ESCAPE '\\' ORDER BY id DESC LIMIT 1";
	Statement select(mDb, sql);
	// The older query uses the start id twice, which moves the pattern from parameter 3 to 4. It
	// needs bindText, as LIKE does not match a blob.
	if (newer)
		select.bind(1, room).bind(2, from).bindText(3, pattern);
	else
		select.bind(1, room).bind(2, from).bind(3, from).bindText(4, pattern);
	return select.step() ? select.integer(0) : 0;
}

int Store::unreadCount(int64_t room) {
	// The conditions repeat those of the partial index chat_message_unread as literals. SQLite
	// uses that index only when the query implies its WHERE clause, so change both together.
	Statement select(
	    kept("SELECT COUNT(*) FROM chat_message WHERE room = ? AND type = 5 AND outgoing = 0 AND read = 0"));
	select.bind(1, room);
	return select.step() ? static_cast<int>(select.integer(0)) : 0;
}

// Returns the type 5 messages that were unread, still carrying read as false. They must be
// selected before the update, which clears the very condition they are found by. The update has no
// type condition, so it may mark more rows than are returned.
std::vector<Store::Message> Store::markRoomRead(int64_t room) {
	std::vector<Message> unread;
	transaction([&] {
		Statement select(
		    mDb, selectSql(kMessages, "WHERE room = ? AND type = 5 AND outgoing = 0 AND read = 0 ORDER BY id").c_str());
		select.bind(1, room);
		unread = readAll(select, kMessages);
		Statement update(mDb, "UPDATE chat_message SET read = 1 WHERE room = ? AND outgoing = 0 AND read = 0");
		return update.bind(1, room).run();
	});
	return unread;
}

std::vector<Store::Message> Store::messagesWithFiles(int64_t room) {
	Statement select(mDb, selectSql(kMessages, "WHERE room = ? AND files > 0 ORDER BY id").c_str());
	select.bind(1, room);
	return readAll(select, kMessages);
}

// A message has two possible deadlines, and ephemeral_expire wins once it is set. With expire 0
// and start_by 1000 the message is due at 1000; with expire 1200 it waits until 1200, whatever
// start_by says.
std::vector<Store::Message> Store::ephemeralDue(int64_t now) {
	Statement select(mDb, selectSql(kMessages, "WHERE ephemeral_lifetime > 0 AND ((ephemeral_expire > 0 AND "
	                                           "ephemeral_expire <= ?) OR (ephemeral_expire = 0 AND "
	                                           "ephemeral_start_by > 0 AND ephemeral_start_by <= ?)) ORDER BY id")
	                          .c_str());
	select.bind(1, now).bind(2, now);
	return readAll(select, kMessages);
}

// Picks the deadline by the same rule as ephemeralDue, so the two must change together. Rows with
// expire 500 and start_by 100, and with expire 0 and start_by 300, give 500 and 300, so the result
// is 300. With no deadline MIN yields NULL, which reads as 0.
int64_t Store::nextEphemeralTime() {
	Statement select(mDb, "SELECT MIN(CASE WHEN ephemeral_expire > 0 THEN ephemeral_expire ELSE ephemeral_start_by "
	                      "END) FROM chat_message WHERE ephemeral_lifetime > 0 AND (ephemeral_expire > 0 OR "
	                      "ephemeral_start_by > 0)");
	return select.step() ? select.integer(0) : 0;
}

std::vector<Store::Reaction> Store::reactions(int64_t message) {
	Statement select(kept(selectSql(kReactions, "WHERE message = ? ORDER BY time, id")));
	select.bind(1, message);
	return readAll(select, kReactions);
}

// An empty body withdraws the sender's reaction. Any other body replaces the earlier one, as a
// sender has one row per message.
bool Store::setReaction(const Reaction &reaction) {
	if (!reaction.body.empty()) return replaceRow(mDb, kReactions, reaction);
	Statement remove(mDb, "DELETE FROM chat_reaction WHERE message = ? AND sender = ?");
	return remove.bind(1, reaction.message).bind(2, reaction.sender).run();
}

std::vector<Store::Delivery> Store::deliveries(int64_t message) {
	Statement select(kept(selectSql(kDeliveries, "WHERE message = ? ORDER BY id")));
	select.bind(1, message);
	return readAll(select, kDeliveries);
}

// A changed state replaces the row under a new id, so deliveries() lists the participants in the
// order of their latest change.
bool Store::setDelivery(const Delivery &delivery) {
	return replaceRow(mDb, kDeliveries, delivery);
}

std::vector<Store::ContentFile> Store::contentFiles(int64_t message) {
	Statement select(kept(selectSql(kFiles, "WHERE message = ? ORDER BY part")));
	select.bind(1, message);
	return readAll(select, kFiles);
}

// Setting a part again replaces its path; the unique pair of message and part decides which row
// goes.
bool Store::setContentFile(const ContentFile &file) {
	return replaceRow(mDb, kFiles, file);
}

// Compares the exact bytes of the path, so another spelling of the same file is not found.
bool Store::isContentFile(const std::string &path) {
	Statement select(mDb, "SELECT 1 FROM chat_file WHERE path = ? LIMIT 1");
	select.bind(1, path);
	return select.step();
}

} // namespace vantrope::internal
