#include "vantrope/ChatMessage.h"

#include <random>

#include "vantrope/ChatRoom.h"
#include "vantrope/Content.h"
#include "vantrope/Core.h"

namespace vantrope {

ChatMessage::ChatMessage(const std::shared_ptr<ChatRoom> &room, bool outgoing) :
    mRoom(room), mOutgoing(outgoing), mRead(outgoing), mTime(std::time(nullptr)) {}

void ChatMessage::addContent(const std::shared_ptr<Content> &content) {
	if (content && mState == State::Idle) mContents.push_back(content);
}

void ChatMessage::addUtf8TextContent(const std::string &text) {
	addContent(Content::createText(text));
}

std::string ChatMessage::getUtf8Text() const {
	for (const auto &content : mContents)
		if (content->isText()) return content->getUtf8Text();
	return {};
}

std::pair<std::string, std::string> ChatMessage::body() const {
	if (mContents.size() == 1) return {mContents.front()->getContentType(), mContents.front()->toBody()};
	// Several contents travel as one multipart body.
	Content multipart;
	multipart.setType("multipart");
	multipart.setSubtype("mixed");
	multipart.setParameter("boundary", "vantrope-" + std::to_string(std::random_device{}()));
	for (const auto &content : mContents)
		multipart.addPart(content);
	return {multipart.getContentType(), multipart.toBody()};
}

void ChatMessage::send() {
	const auto room = mRoom.lock();
	const auto core = room ? room->getCore() : nullptr;
	if (!core || !mOutgoing || mState != State::Idle) return;
	core->sendChatMessage(shared_from_this());
}

void ChatMessage::setState(State state) {
	if (state == mState) return;
	mState = state;
	const auto self = shared_from_this();
	const auto room = mRoom.lock();
	auto announce = [self, room, state] {
		self->mListeners.notify([&](ChatMessageListener &listener) { listener.onMsgStateChanged(self, state); });
		if (room)
			room->mListeners.notify([&](ChatRoomListener &listener) {
				listener.onChatMessageStateChanged(room, self, static_cast<int>(state));
			});
	};
	if (const auto core = room ? room->getCore() : nullptr)
		core->tell(std::move(announce));
	else
		announce();
}

} // namespace vantrope
