#pragma once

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
}

// The record of one call, kept in the core's store.
class CallLog {
public:
	// Set before the log is stored, then never changed: readable from any thread that was handed the log.
	const std::string &getCallId() const { return mCallId; }
	Call::Dir getDir() const { return mDir; }
	Call::Status getStatus() const { return mStatus; }
	std::shared_ptr<const Address> getLocalAddress() const { return mLocal; }
	std::shared_ptr<const Address> getRemoteAddress() const { return mRemote; }
	std::shared_ptr<const Address> getFromAddress() const { return mDir == Call::Dir::Outgoing ? mLocal : mRemote; }
	std::shared_ptr<const Address> getToAddress() const { return mDir == Call::Dir::Outgoing ? mRemote : mLocal; }
	time_t getStartDate() const { return mStart; }
	// Seconds from answer to end; 0 for a call never answered.
	int getDuration() const { return mDuration; }
	bool wasConference() const { return false; }
	std::shared_ptr<ConferenceInfo> getConferenceInfo() const { return nullptr; }
	std::shared_ptr<ChatRoom> getChatRoom() const { return nullptr; }
	Reason getErrorReason() const { return mReason; }

private:
	friend struct internal::CallLogAccess;
	void start(Call::Dir dir, std::shared_ptr<Address> local, std::shared_ptr<Address> remote);
	void setCallId(const std::string &callId) { mCallId = callId; }
	void finish(Call::Status status, int duration, Reason reason);
	// The row that keeps it, and the log a row holds.
	internal::Store::CallRecord record() const;
	// The addresses are those of the record's texts, parsed by the caller: logs read together share them.
	static std::shared_ptr<CallLog> fromRecord(const internal::Store::CallRecord &record,
	                                           std::shared_ptr<const Address> local,
	                                           std::shared_ptr<const Address> remote);

	// The row in the store; 0 before the call ends and once the log is removed.
	int64_t mStoreId = 0;
	std::string mCallId;
	Call::Dir mDir = Call::Dir::Outgoing;
	Call::Status mStatus = Call::Status::Aborted;
	// Never changed once set: a store's logs share them.
	std::shared_ptr<const Address> mLocal;
	std::shared_ptr<const Address> mRemote;
	time_t mStart = 0;
	int mDuration = 0;
	Reason mReason = Reason::None;
};

} // namespace vantrope
