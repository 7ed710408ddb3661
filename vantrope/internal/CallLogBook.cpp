/*
 * Turns stored call rows into CallLog objects and sees that a row whose object is still alive
 * gives that same object again. The look-ups fetch rows from the store and pass them through live,
 * which reuses or builds the logs and then filters them by address. mLive holds only weak
 * pointers, sorted by row id, so callers own the logs. Removal deletes rows first, then sets the
 * store id of the live objects to 0 and drops their slots.
 */
#include "vantrope/internal/CallLogBook.h"

#include "vantrope/Address.h"
#include "vantrope/CallLog.h"
#include "vantrope/internal/CallLogAccess.h"

#include <algorithm>
#include <iterator>

namespace vantrope::internal {

// A binary search, so it needs mLive sorted by id. The pointer is good only until mLive next
// changes.
CallLogBook::Slot *CallLogBook::find(int64_t id) {
	const auto found =
	    std::lower_bound(mLive.begin(), mLive.end(), id, [](const Slot &slot, int64_t key) { return slot.id < key; });
	return found != mLive.end() && found->id == id ? &*found : nullptr;
}

void CallLogBook::add(std::vector<Slot> &fresh) {
	if (fresh.empty()) return;
	const auto byId = [](const Slot &a, const Slot &b) { return a.id < b.id; };
	std::sort(fresh.begin(), fresh.end(), byId);
	std::vector<Slot> merged;
	merged.reserve(mLive.size() + fresh.size());
	// One linear merge instead of an insertion per slot: ids 2, 5, 9 with fresh 3, 7 become 2, 3,
	// 5, 7, 9. Both inputs are moved from, hence the swap and the clear after it.
	std::merge(std::make_move_iterator(mLive.begin()), std::make_move_iterator(mLive.end()),
	           std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()), std::back_inserter(merged),
	           byId);
	mLive.swap(merged);
	fresh.clear();
}

void CallLogBook::remember(const std::shared_ptr<CallLog> &log) {
	// Store id 0 means no row keeps the log, so there is nothing to find it by.
	if (!log || !CallLogAccess::storeId(*log)) return;
	if (Slot *slot = find(CallLogAccess::storeId(*log))) {
		slot->log = log;
		return;
	}
	std::vector<Slot> one{{CallLogAccess::storeId(*log), log}};
	add(one);
}

namespace {
std::shared_ptr<const Address> parsedOnce(std::unordered_map<std::string, std::shared_ptr<const Address>> &addresses,
                                          const std::string &text) {
	auto &slot = addresses[text];
	if (!slot) slot = Address::create(text);
	return slot;
}
} // namespace

std::shared_ptr<CallLog> CallLogBook::live(const Store::CallRecord &record, AddressesRead &addresses,
                                           std::vector<Slot> &added) {
	// The pointer stays valid through this method because new slots go to `added`, not to mLive.
	Slot *slot = find(record.id);
	if (slot)
		if (auto log = slot->log.lock()) return log;
	auto meeting = record.conference.empty() ? nullptr : mMeetingAt(parsedOnce(addresses, record.conference));
	auto log = CallLogAccess::fromRecord(record, parsedOnce(addresses, record.local),
	                                     parsedOnce(addresses, record.remote), std::move(meeting));
	// An expired slot is filled again in place, which keeps the order and avoids a second slot for
	// the id.
	if (slot)
		slot->log = log;
	else
		added.push_back({record.id, log});
	return log;
}

std::list<std::shared_ptr<CallLog>> CallLogBook::live(const std::vector<Store::CallRecord> &records,
                                                      const Address *local, const Address *peer) {
	// Objects whose logs are gone leave their slots behind: swept before the list outgrows the store.
	if (mLive.size() > 2 * records.size() + 64) {
		std::erase_if(mLive, [](const Slot &slot) { return slot.log.expired(); });
		mLive.shrink_to_fit();
	}
	std::list<std::shared_ptr<CallLog>> logs;
	AddressesRead addresses;
	// A read's rows are unique: its new slots are added once it is done.
	std::vector<Slot> added;
	for (const auto &record : records) {
		auto log = live(record, addresses, added);
		// The store matched user and domain; the port is the address's own rule.
		if (local && !local->weakEqual(log->getLocalAddress())) continue;
		if (peer && !peer->weakEqual(log->getRemoteAddress())) continue;
		logs.push_back(std::move(log));
	}
	add(added);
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
		const Slot *slot = find(id);
		auto log = slot ? slot->log.lock() : nullptr;
		if (!log) return false;
		held.push_back(std::move(log));
		return true;
	};
	return live(store->callLogsWithLocal(local.getUsername(), local.getDomain(), known), &local);
}

std::list<std::shared_ptr<CallLog>> CallLogBook::between(Store *store, const Address &peer, const Address &local) {
	if (!store) return {};
	// The store takes the peer first, live takes the local address first; both are of one type, so
	// a swap would compile.
	return live(store->callLogsBetween(peer.getUsername(), peer.getDomain(), local.getUsername(), local.getDomain()),
	            &local, &peer);
}

void CallLogBook::forget(int64_t id) {
	if (Slot *slot = find(id)) {
		if (auto log = slot->log.lock()) CallLogAccess::setStoreId(*log, 0);
		// The slot's offset from the start of the vector gives the iterator that erase needs. The
		// log is reached before this, as the slot is gone afterwards.
		mLive.erase(mLive.begin() + (slot - mLive.data()));
	}
}

void CallLogBook::remove(Store *store, CallLog &log) {
	// Copied first, since forget may set the log's own id to 0. The reset at the end also covers a
	// log that no slot points to.
	const int64_t id = CallLogAccess::storeId(log);
	if (!store || !id) return;
	store->deleteCallLogs({id});
	forget(id);
	CallLogAccess::setStoreId(log, 0);
}

void CallLogBook::removeWithLocal(Store *store, const Address &local) {
	std::vector<int64_t> ids;
	// withLocal has already applied weakEqual, so rows that match only by user and domain are not
	// deleted.
	for (const auto &log : withLocal(store, local))
		ids.push_back(CallLogAccess::storeId(*log));
	if (store) store->deleteCallLogs(ids);
	// In one pass: a history may have thousands.
	std::sort(ids.begin(), ids.end());
	std::erase_if(mLive, [&ids](const Slot &slot) {
		if (!std::binary_search(ids.begin(), ids.end(), slot.id)) return false;
		if (auto log = slot.log.lock()) CallLogAccess::setStoreId(*log, 0);
		return true;
	});
}

void CallLogBook::clear(Store *store) {
	if (!store) return;
	store->clearCallLogs();
	// Ids are reset before the slots go, as the book has no other way to reach the logs.
	for (const auto &slot : mLive)
		if (auto log = slot.log.lock()) CallLogAccess::setStoreId(*log, 0);
	mLive.clear();
	mLive.shrink_to_fit();
}

} // namespace vantrope::internal
