/*
 * Passes a core's call logs between its store and mBook, fetching the store anew for each request
 * because there may be none at that moment. Meetings are looked up by address in mMeetings, both
 * when a call is noted and when mBook asks about an address.
 */
#include "vantrope/call/CallLogService.h"

#include "vantrope/Call.h"
#include "vantrope/CallLog.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"
#include "vantrope/conference/MeetingBook.h"
#include "vantrope/internal/CallLogAccess.h"

namespace vantrope::internal {

CallLogService::CallLogService(Core &core, MeetingBook &meetings) :
    mCore(core), mMeetings(meetings),
    mBook([this](const std::shared_ptr<const Address> &uri) { return meetingAt(uri, mMeetings.find(uri)); }) {}

std::shared_ptr<const LogMeeting> CallLogService::meetingAt(const std::shared_ptr<const Address> &uri,
                                                            std::shared_ptr<ConferenceInfo> info) {
	return std::make_shared<const LogMeeting>(LogMeeting{mCore.weak_from_this(), uri, std::move(info)});
}

void CallLogService::noteMeeting(Call &call) {
	auto info = mMeetings.find(call.getRemoteAddress());
	if (!info) return;
	// The meeting's own address wins over the address called. It is copied here because info is
	// moved away in the next statement.
	const auto uri = info->getUri() ? info->getUri() : call.getRemoteAddress();
	CallLogAccess::setMeeting(*call.getCallLog(), meetingAt(uri, std::move(info)));
}

void CallLogService::store(const std::shared_ptr<CallLog> &log) {
	auto *store = mCore.store();
	if (!store) return;
	// The log gets its store id before mBook remembers it, so the object mBook holds can already
	// be matched to its record.
	CallLogAccess::setStoreId(*log, store->insertCallLog(CallLogAccess::record(*log)));
	mBook.remember(log);
}

std::list<std::shared_ptr<CallLog>> CallLogService::all() {
	return mBook.all(mCore.store());
}

std::list<std::shared_ptr<CallLog>> CallLogService::between(const Address &peer, const Address &local) {
	return mBook.between(mCore.store(), peer, local);
}

std::list<std::shared_ptr<CallLog>> CallLogService::withLocal(const Address &local) {
	return mBook.withLocal(mCore.store(), local);
}

void CallLogService::remove(CallLog &log) {
	mBook.remove(mCore.store(), log);
}

void CallLogService::removeWithLocal(const Address &local) {
	mBook.removeWithLocal(mCore.store(), local);
}

void CallLogService::clear() {
	mBook.clear(mCore.store());
}

} // namespace vantrope::internal
