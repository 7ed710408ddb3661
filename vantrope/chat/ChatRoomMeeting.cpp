// A group room that is a meeting's conversation.
#include "vantrope/Address.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"

namespace vantrope {

std::shared_ptr<ConferenceInfo> ChatRoom::getConferenceInfo() const {
	if (mRow.meeting.empty()) return nullptr;
	const auto core = mCore.lock();
	const auto address = Address::create(mRow.meeting);
	return core && address ? core->findConferenceInformationFromUri(address) : nullptr;
}

} // namespace vantrope
