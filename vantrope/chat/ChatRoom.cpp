#include "vantrope/ChatRoom.h"

#include <algorithm>

#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/Core.h"
#include "vantrope/Participant.h"

namespace vantrope {

ChatRoom::ChatRoom(const std::shared_ptr<Core> &core, int64_t storeId, std::shared_ptr<Address> local,
                   std::shared_ptr<Address> peer, std::string subject) :
    mCore(core),
    mStoreId(storeId), mLocal(std::move(local)), mPeer(std::move(peer)), mSubject(std::move(subject)) {}

std::string ChatRoom::getIdentifier() const {
	return mLocal->asStringUriOnly() + "~" + mPeer->asStringUriOnly();
}

std::list<std::shared_ptr<Participant>> ChatRoom::getParticipants() const {
	return {std::make_shared<Participant>(mPeer)};
}

std::shared_ptr<ChatMessage> ChatRoom::createEmptyMessage() {
	auto message = std::make_shared<ChatMessage>(shared_from_this(), true);
	message->mFrom = mLocal->clone();
	message->mTo = mPeer->clone();
	return message;
}

std::shared_ptr<ChatMessage> ChatRoom::createMessageFromUtf8(const std::string &text) {
	auto message = createEmptyMessage();
	message->addUtf8TextContent(text);
	return message;
}

std::list<std::shared_ptr<ChatMessage>> ChatRoom::getHistory(int count) const {
	if (count <= 0 || static_cast<size_t>(count) >= mHistory.size()) return mHistory;
	return {std::prev(mHistory.end(), count), mHistory.end()};
}

std::shared_ptr<ChatMessage> ChatRoom::getLastMessageInHistory() const {
	return mHistory.empty() ? nullptr : mHistory.back();
}

int ChatRoom::getUnreadMessagesCount() const {
	return static_cast<int>(
	    std::count_if(mHistory.begin(), mHistory.end(), [](const auto &m) { return !m->isRead(); }));
}

void ChatRoom::markAsRead() {
	if (getUnreadMessagesCount() == 0) return;
	for (const auto &message : mHistory)
		message->mRead = true;
	if (const auto core = mCore.lock()) core->chatRoomRead(shared_from_this());
}

void ChatRoom::setState(State state) {
	if (state == mState) return;
	mState = state;
	const auto self = shared_from_this();
	auto announce = [self, state] {
		self->mListeners.notify([&](ChatRoomListener &listener) { listener.onStateChanged(self, state); });
	};
	if (const auto core = mCore.lock())
		core->tell(std::move(announce));
	else
		announce();
}

} // namespace vantrope
