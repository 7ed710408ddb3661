// The conversation of a server's conference.
#include "vantrope/Conference.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"
#include "vantrope/conference/MeetingBook.h"

namespace vantrope {

// The lookup needs both the conference's address and our own; the latter goes in as null while
// there is no local participant.
std::shared_ptr<ChatRoom> Conference::getChatRoom() const {
	const auto core = mCore.lock();
	if (!core || !mRemote || !mAddress) return nullptr;
	return core->meetings().conversation(mAddress, mMe ? mMe->getAddress() : nullptr);
}

} // namespace vantrope
