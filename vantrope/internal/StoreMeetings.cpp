/*
 * Keeps meetings in a table with one row per URI. Saving replaces the row with the same URI, and
 * deleting goes by URI rather than by row id.
 */
#include "vantrope/internal/Store.h"
#include "vantrope/internal/StoreSql.h"

namespace vantrope::internal {

namespace {
using namespace sql;

// The uri is stored as SQL text, unlike the other strings here, which are bound as blobs.
const Column<Store::MeetingRecord> kMeetingColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::MeetingRecord::id},
    {"uri", "TEXT NOT NULL", &Store::MeetingRecord::uri, true},
    {"organizer", "TEXT", &Store::MeetingRecord::organizer},
    {"subject", "TEXT", &Store::MeetingRecord::subject},
    {"description", "TEXT", &Store::MeetingRecord::description},
    {"start", "INTEGER", &Store::MeetingRecord::start},
    {"duration", "INTEGER", &Store::MeetingRecord::duration},
    {"state", "INTEGER", &Store::MeetingRecord::state},
    {"sequence", "INTEGER", &Store::MeetingRecord::sequence},
    {"security", "INTEGER", &Store::MeetingRecord::security},
    {"participants", "TEXT", &Store::MeetingRecord::participants},
};
const Table<Store::MeetingRecord> kMeetings{"meeting", kMeetingColumns, "UNIQUE(uri)"};
} // namespace

bool Store::createMeetingTables() {
	return exec(createSql(kMeetings).c_str()) && addMissingColumns(mDb, kMeetings);
}

int64_t Store::saveMeeting(const MeetingRecord &record) {
	// NOT NULL would let an empty string through, and all meetings without a URI would then
	// replace one another.
	if (record.uri.empty()) return 0;
	return replaceRow(mDb, kMeetings, record);
}

std::vector<Store::MeetingRecord> Store::meetings() {
	return allRows(mDb, kMeetings, "ORDER BY start, id");
}

bool Store::deleteMeeting(const std::string &uri) {
	Statement remove(mDb, "DELETE FROM meeting WHERE uri = ?");
	// Must stay bindText to match how the uri is stored: a blob would equal no row.
	return remove.bindText(1, uri).run();
}

} // namespace vantrope::internal
