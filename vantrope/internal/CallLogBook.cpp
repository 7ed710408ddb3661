#include "vantrope/internal/CallLogBook.h"

#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/internal/CallLogAccess.h"

namespace vantrope::internal {

void CallLogBook::remember(const std::shared_ptr<CallLog> &log) {
	if (log && CallLogAccess::storeId(*log)) mLive[CallLogAccess::storeId(*log)] = log;
}

namespace {
std::shared_ptr<const Address> parsedOnce(std::unordered_map<std::string, std::shared_ptr<const Address>> &addresses,
                                          const std::string &text) {
	auto &slot = addresses[text];
	if (!slot) slot = Address::create(text);
	return slot;
}
} // namespace

std::shared_ptr<CallLog> CallLogBook::live(const Store::CallRecord &record, AddressesRead &addresses) {
	auto &slot = mLive[record.id];
	if (auto log = slot.lock()) return log;
	auto log =
	    CallLogAccess::fromRecord(record, parsedOnce(addresses, record.local), parsedOnce(addresses, record.remote));
	slot = log;
	return log;
}

std::list<std::shared_ptr<CallLog>> CallLogBook::live(const std::vector<Store::CallRecord> &records,
                                                      const Address *local, const Address *peer) {
	// Objects whose logs are gone leave their slots behind: swept before the map outgrows the store.
	if (mLive.size() > 2 * records.size() + 64)
		std::erase_if(mLive, [](const auto &entry) { return entry.second.expired(); });
	std::list<std::shared_ptr<CallLog>> logs;
	AddressesRead addresses;
	for (const auto &record : records) {
		auto log = live(record, addresses);
		// The store matched user and domain; the port is the address's own rule.
		if (local && !local->weakEqual(log->getLocalAddress())) continue;
		if (peer && !peer->weakEqual(log->getRemoteAddress())) continue;
		logs.push_back(std::move(log));
	}
	return logs;
}

std::list<std::shared_ptr<CallLog>> CallLogBook::all(Store *store) {
	return store ? live(store->callLogs()) : std::list<std::shared_ptr<CallLog>>();
}

std::list<std::shared_ptr<CallLog>> CallLogBook::withLocal(Store *store, const Address &local) {
	if (!store) return {};
	// The rows of logs still alive are not read again (a history reload finds them all): each is
	// held from its look-up here until it is in the list, whoever else lets it go meanwhile.
	std::vector<std::shared_ptr<CallLog>> held;
	const auto known = [this, &held](int64_t id) {
		const auto found = mLive.find(id);
		auto log = found != mLive.end() ? found->second.lock() : nullptr;
		if (!log) return false;
		held.push_back(std::move(log));
		return true;
	};
	return live(store->callLogsWithLocal(local.getUsername(), local.getDomain(), known), &local);
}

std::list<std::shared_ptr<CallLog>> CallLogBook::between(Store *store, const Address &peer, const Address &local) {
	if (!store) return {};
	return live(store->callLogsBetween(peer.getUsername(), peer.getDomain(), local.getUsername(), local.getDomain()),
	            &local, &peer);
}

void CallLogBook::forget(int64_t id) {
	if (auto found = mLive.find(id); found != mLive.end()) {
		if (auto log = found->second.lock()) CallLogAccess::setStoreId(*log, 0);
		mLive.erase(found);
	}
}

void CallLogBook::remove(Store *store, CallLog &log) {
	const int64_t id = CallLogAccess::storeId(log);
	if (!store || !id) return;
	store->deleteCallLogs({id});
	forget(id);
	CallLogAccess::setStoreId(log, 0);
}

void CallLogBook::removeWithLocal(Store *store, const Address &local) {
	std::vector<int64_t> ids;
	for (const auto &log : withLocal(store, local))
		ids.push_back(CallLogAccess::storeId(*log));
	if (store) store->deleteCallLogs(ids);
	for (const int64_t id : ids)
		forget(id);
}

void CallLogBook::clear(Store *store) {
	if (!store) return;
	store->clearCallLogs();
	for (const auto &[id, weak] : mLive)
		if (auto log = weak.lock()) CallLogAccess::setStoreId(*log, 0);
	mLive.clear();
}

} // namespace vantrope::internal
