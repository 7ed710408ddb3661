#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vantrope/internal/Store.h"

namespace vantrope {
class Address;
class CallLog;
} // namespace vantrope

namespace vantrope::internal {

struct LogMeeting;

// The store's call logs as objects: one live CallLog per stored row however
// often it is asked for, and the look-ups by address. The store narrows rows by
// user and domain through its indexes; Address::weakEqual has the last word.
// Every list is newest first. A null store holds nothing.
class CallLogBook {
public:
	// The meeting of a stored log, at the address its record keeps.
	using MeetingAt = std::function<std::shared_ptr<const LogMeeting>(const std::shared_ptr<const Address> &uri)>;
	explicit CallLogBook(MeetingAt meetingAt) : mMeetingAt(std::move(meetingAt)) {}

	// The log of a call just written to the store.
	void remember(const std::shared_ptr<CallLog> &log);

	std::list<std::shared_ptr<CallLog>> all(Store *store);
	std::list<std::shared_ptr<CallLog>> withLocal(Store *store, const Address &local);
	std::list<std::shared_ptr<CallLog>> between(Store *store, const Address &peer, const Address &local);

	// Removed logs stay readable but are no longer stored: removing one again does nothing.
	void remove(Store *store, CallLog &log);
	void removeWithLocal(Store *store, const Address &local);
	void clear(Store *store);

private:
	// The addresses of one read, by text: a history names one local address and its peers again and again.
	using AddressesRead = std::unordered_map<std::string, std::shared_ptr<const Address>>;
	// A live log by its row: a history keeps thousands, and a node each cost twice the slot.
	struct Slot {
		int64_t id;
		std::weak_ptr<CallLog> log;
	};
	std::shared_ptr<CallLog> live(const Store::CallRecord &record, AddressesRead &addresses, std::vector<Slot> &added);
	std::list<std::shared_ptr<CallLog>> live(const std::vector<Store::CallRecord> &records,
	                                         const Address *local = nullptr, const Address *peer = nullptr);
	void forget(int64_t id);
	// The slot of `id`, or null.
	Slot *find(int64_t id);
	// Slots made by one read, added in one go.
	void add(std::vector<Slot> &fresh);

	MeetingAt mMeetingAt;
	// Sorted by id.
	std::vector<Slot> mLive;
};

} // namespace vantrope::internal
