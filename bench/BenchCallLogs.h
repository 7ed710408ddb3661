#pragma once

// Call logs written straight into a store, as a long-used account leaves them.

#include "vantrope/internal/Store.h"

#include <QString>
#include <string>

namespace bench {

// Logs of 2 000 correspondents, a fifth of them with a display name; one call a minute, every outcome.
inline bool fillCallLogs(const QString &path, const std::string &identity, int count) {
	vantrope::internal::Store store;
	if (!store.open(path.toStdString())) return false;
	for (int i = 0; i < count; ++i) {
		vantrope::internal::Store::CallRecord record;
		record.callId = "call-" + std::to_string(i);
		record.dir = i % 2;
		record.local = identity;
		const std::string user = "peer" + std::to_string(i % 2000);
		record.remote = i % 5 ? "sip:" + user + "@example.org" : "\"Peer " + user + "\" <sip:" + user + "@example.org>";
		record.status = i % 7;
		record.start = 1700000000 + 60 * i;
		record.duration = i % 300;
		if (store.insertCallLog(record) <= 0) return false;
	}
	return true;
}

} // namespace bench
