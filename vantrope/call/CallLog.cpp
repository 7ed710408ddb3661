/*
 * Keeps the history entry of one call and converts it to and from its stored form. A live call
 * fills it through start() and finish(); a stored one is rebuilt by fromRecord(). Conference
 * details come from the attached meeting, which may be absent.
 */
#include "vantrope/CallLog.h"

#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"
#include "vantrope/conference/MeetingBook.h"
#include "vantrope/internal/LogMeeting.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

// The start time is taken here, so it marks when the entry was begun, not when the call was
// answered.
void CallLog::start(Call::Dir dir, std::shared_ptr<Address> local, std::shared_ptr<Address> remote) {
	mDir = std::uint8_t(dir);
	mLocal = std::move(local);
	mRemote = std::move(remote);
	mStart = internal::wallClockNow();
}

void CallLog::finish(Call::Status status, int duration, Reason reason) {
	mStatus = std::uint8_t(status);
	mDuration = duration;
	mReason = std::uint8_t(reason);
}

// A missing address is stored as an empty string. The store's id is not filled in here, though
// fromRecord() reads it back.
internal::Store::CallRecord CallLog::record() const {
	internal::Store::CallRecord record;
	record.callId = mCallId;
	record.dir = static_cast<int>(mDir);
	record.local = mLocal ? mLocal->asString() : "";
	record.remote = mRemote ? mRemote->asString() : "";
	record.status = static_cast<int>(mStatus);
	record.start = mStart;
	record.duration = mDuration;
	record.reason = static_cast<int>(mReason);
	// The conference is stored by its URI alone, and only when the meeting's information has one.
	if (const auto info = getConferenceInfo(); info && info->getUri())
		record.conference = info->getUri()->asStringUriOnly();
	return record;
}

std::shared_ptr<CallLog> CallLog::fromRecord(const internal::Store::CallRecord &record,
                                             std::shared_ptr<const Address> local,
                                             std::shared_ptr<const Address> remote,
                                             std::shared_ptr<const internal::LogMeeting> meeting) {
	auto log = std::make_shared<CallLog>();
	log->mStoreId = record.id;
	log->mCallId = record.callId;
	log->mDir = std::uint8_t(record.dir);
	log->mLocal = std::move(local);
	log->mRemote = std::move(remote);
	log->mStatus = std::uint8_t(record.status);
	log->mStart = static_cast<time_t>(record.start);
	log->mDuration = record.duration;
	log->mReason = std::uint8_t(record.reason);
	// Follows the stored URI, not the meeting: an entry still counts as a conference when
	// `meeting` is null.
	log->mConference = !record.conference.empty();
	log->mMeeting = std::move(meeting);
	return log;
}

std::shared_ptr<ConferenceInfo> CallLog::getConferenceInfo() const {
	return mMeeting ? mMeeting->info : nullptr;
}

// The meeting holds the core weakly, so an entry that outlives its core gets null here, as does
// one without a meeting.
std::shared_ptr<ChatRoom> CallLog::getChatRoom() const {
	const auto core = mMeeting ? mMeeting->core.lock() : nullptr;
	return core ? core->meetings().conversation(mMeeting->address, mLocal) : nullptr;
}

} // namespace vantrope
