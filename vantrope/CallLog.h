#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "vantrope/Call.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

class Address;
class ChatRoom;
class ConferenceInfo;
namespace internal {
struct CallLogAccess;
struct LogMeeting;
} // namespace internal

// The record of one call, kept in the core's store.
class CallLog {
public:
	// Set before the log is stored, then never changed: readable from any thread that was handed the log.
	const std::string &getCallId() const { return mCallId; }
	Call::Dir getDir() const { return Call::Dir(mDir); }
	Call::Status getStatus() const { return Call::Status(mStatus); }
	std::shared_ptr<const Address> getLocalAddress() const { return mLocal; }
	std::shared_ptr<const Address> getRemoteAddress() const { return mRemote; }
	std::shared_ptr<const Address> getFromAddress() const { return getDir() == Call::Dir::Outgoing ? mLocal : mRemote; }
	std::shared_ptr<const Address> getToAddress() const { return getDir() == Call::Dir::Outgoing ? mRemote : mLocal; }
	time_t getStartDate() const { return mStart; }
	// Seconds from answer to end; 0 for a call never answered.
	int getDuration() const { return mDuration; }
	// A call to or from the address of a meeting the core kept: its record keeps that address.
	bool wasConference() const { return mConference; }
	// That meeting: the object the core kept when the log was made, read in the core's thread; null for
	// other calls, and for a log read from the store once its meeting is no longer kept.
	std::shared_ptr<ConferenceInfo> getConferenceInfo() const;
	// A meeting call's: the meeting's conversation at its server, for the log's local address, once
	// the server brought us into it (again after a restart); null for other calls.
	std::shared_ptr<ChatRoom> getChatRoom() const;
	Reason getErrorReason() const { return Reason(mReason); }

private:
	friend struct internal::CallLogAccess;
	void start(Call::Dir dir, std::shared_ptr<Address> local, std::shared_ptr<Address> remote);
	void setCallId(const std::string &callId) { mCallId = callId; }
	void setMeeting(std::shared_ptr<const internal::LogMeeting> meeting) {
		mConference = meeting != nullptr;
		mMeeting = std::move(meeting);
	}
	void finish(Call::Status status, int duration, Reason reason);
	// The row that keeps it, and the log a row holds.
	internal::Store::CallRecord record() const;
	// The addresses are those of the record's texts, parsed by the caller: logs read together share them.
	// `meeting`: the record's meeting, for a record that has one.
	static std::shared_ptr<CallLog> fromRecord(const internal::Store::CallRecord &record,
	                                           std::shared_ptr<const Address> local,
	                                           std::shared_ptr<const Address> remote,
	                                           std::shared_ptr<const internal::LogMeeting> meeting);

	// The row in the store; 0 before the call ends and once the log is removed.
	int64_t mStoreId = 0;
	std::string mCallId;
	// Never changed once set: a store's logs share them.
	std::shared_ptr<const Address> mLocal;
	std::shared_ptr<const Address> mRemote;
	// Null for a call that was no meeting's: one pointer, as a history holds few meetings.
	std::shared_ptr<const internal::LogMeeting> mMeeting;
	time_t mStart = 0;
	int mDuration = 0;
	// Small enumerations kept in a byte each: a history holds thousands of logs, and the object
	// then fits the allocator's next smaller size.
	std::uint8_t mDir = std::uint8_t(Call::Dir::Outgoing);
	std::uint8_t mStatus = std::uint8_t(Call::Status::Aborted);
	std::uint8_t mReason = std::uint8_t(Reason::None);
	bool mConference = false;
};

} // namespace vantrope
