/*
 * Stores device records in one table, keyed by owner and address. The table must be created before
 * records are saved or listed.
 */
#include "vantrope/internal/Store.h"
#include "vantrope/internal/StoreSql.h"

namespace vantrope::internal {

namespace {
using namespace sql;

const Column<Store::DeviceRecord> kDeviceColumns[] = {
    {"id", "INTEGER PRIMARY KEY", &Store::DeviceRecord::id},
    {"owner", "TEXT NOT NULL", &Store::DeviceRecord::owner},
    {"address", "TEXT NOT NULL", &Store::DeviceRecord::address},
    {"name", "TEXT", &Store::DeviceRecord::name},
    {"zid", "BLOB", &Store::DeviceRecord::zid},
};
const Table<Store::DeviceRecord> kDevices{"friend_device", kDeviceColumns, "UNIQUE(owner, address)"};
} // namespace

bool Store::createDeviceTables() {
	return exec(createSql(kDevices).c_str()) && addMissingColumns(mDb, kDevices);
}

// Saving a known owner and address replaces the whole row under a new id, so that device moves to
// the end of devices().
bool Store::saveDevice(const DeviceRecord &record) {
	return replaceRow(mDb, kDevices, record) != 0;
}

std::vector<Store::DeviceRecord> Store::devices() {
	return allRows(mDb, kDevices, "ORDER BY id");
}

} // namespace vantrope::internal
