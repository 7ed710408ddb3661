/*
 * Spreads the news of one room over the bridges of the messages listed from it, in the SIP thread.
 * Messages enter through add, which files their bridge under the address of the library's message
 * object; a signal from the room or the core then looks the bridge up by that address and lets it
 * take the news. Retraction, edition and the reading of the room are also told to the list through
 * the notify function. The map holds bridges weakly, so expired entries are dropped along the way.
 */
#include "core/chat/ChatMessageRouter.h"

#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "core/chat/ChatMessageCore.h"
#include "core/chat/ChatMessageCoreBridge.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"

DEFINE_ABSTRACT_OBJECT(ChatMessageRouter)

std::shared_ptr<ChatMessageRouter> ChatMessageRouter::create(const std::shared_ptr<ChatModel> &room, Notify notify) {
	std::shared_ptr<ChatMessageRouter> router(new ChatMessageRouter(room));
	router->mNotify = std::move(notify);
	// Set once a shared owner exists, which the constructor does not have yet; add gives this
	// reference to the bridges, and the handlers capture one like it.
	router->mSelf = router;
	router->connectRoom(router);
	return router;
}

ChatMessageRouter::ChatMessageRouter(std::shared_ptr<ChatModel> room) : mRoom(std::move(room)) {
	Thread::checkSipThread(getClassName());
}

ChatMessageRouter::~ChatMessageRouter() {
	// The links have the room as their context, so Qt would keep them as long as the room lives,
	// past the end of the router.
	for (const auto &link : std::as_const(mLinks))
		QObject::disconnect(link);
}

void ChatMessageRouter::connectRoom(const std::weak_ptr<ChatMessageRouter> &self) {
	if (!mRoom) return;
	ChatModel *room = mRoom.get();
	// Each handler runs in the SIP thread, inside the library's callback, with the message's bridge
	// held until it has posted what it read.
	auto to = [self](auto take) {
		// Captured weakly because a shared capture would close a ring: the room's links would hold
		// the router, and the router holds the room. News for a message without a living bridge is
		// dropped.
		return ThreadSanitizer::handOver([self, take](const auto &message, const auto &...rest) {
			const auto router = self.lock();
			const auto bridge = router ? router->find(message) : nullptr;
			if (bridge) take(*bridge, message, rest...);
		});
	};
	auto inRoom = [self](const std::shared_ptr<vantrope::ChatRoom> &chatRoom) {
		const auto router = self.lock();
		// The core's signals name the room they concern; news of other rooms stops here, before
		// the lookup.
		return router && router->mRoom->getMonitor() == chatRoom;
	};
	mLinks << QObject::connect(room, &ChatModel::chatMessageStateChanged, room,
	                           [route = to([](ChatMessageCoreBridge &bridge, const auto &message, int state) {
		                            bridge.takeState(message, vantrope::ChatMessage::State(state));
	                            })](const auto &, const auto &message, int state) { route(message, state); });
	mLinks << QObject::connect(room, &ChatModel::chatMessageParticipantImdnStateChanged, room,
	                           [route = to([](ChatMessageCoreBridge &bridge, const auto &message) {
		                            bridge.takeDeliveryStatus(message);
	                            })](const auto &, const auto &message, const auto &) { route(message); });
	mLinks << QObject::connect(room, &ChatModel::messageRetracted, room,
	                           [route = to([self](ChatMessageCoreBridge &bridge, const auto &message) {
		                            bridge.takeRetracted(message);
		                            // The handler is given the bridge but not the router, so it
		                            // locks the router again to tell the list as well.
		                            if (const auto router = self.lock()) router->changed(&bridge, Change::Retracted);
	                            })](const auto &, const auto &message) { route(message); });
	mLinks << QObject::connect(room, &ChatModel::messageContentEdited, room,
	                           [route = to([self](ChatMessageCoreBridge &bridge, const auto &) {
		                            bridge.takeEdited();
		                            if (const auto router = self.lock()) router->changed(&bridge, Change::Edited);
	                            })](const auto &, const auto &message) { route(message); });
	mLinks << QObject::connect(room, &ChatModel::chatRoomRead, room, ThreadSanitizer::handOver([self](const auto &) {
		                           if (const auto router = self.lock()) router->roomRead();
	                           }));
	// A room tells received reactions to the core's listener, with the room.
	const auto coreModel = CoreModel::getInstance();
	// Without a core the reaction links are left out, while the room's links above stay in place.
	if (!coreModel) return;
	mLinks << QObject::connect(coreModel.get(), &CoreModel::newMessageReaction, room,
	                           [inRoom, route = to([](ChatMessageCoreBridge &bridge, const auto &message) {
		                                    bridge.takeReactions(message);
	                                    })](const auto &, const auto &chatRoom, const auto &message, const auto &) {
		                           if (inRoom(chatRoom)) route(message);
	                           });
	mLinks << QObject::connect(
	    coreModel.get(), &CoreModel::reactionRemoved, room,
	    [inRoom, route = to([](ChatMessageCoreBridge &bridge, const auto &message, const auto &address) {
		             bridge.takeReactionRemoved(message, address);
	             })](const auto &, const auto &chatRoom, const auto &message, const auto &address) {
		    if (inRoom(chatRoom)) route(message, address);
	    });
}

void ChatMessageRouter::add(const QSharedPointer<ChatMessageCore> &message) {
	Thread::checkSipThread(log("add"));
	const auto bridge = message ? message->getBridge() : nullptr;
	// A message that follows its own links stays out, or it would take the same news twice.
	if (!bridge || !bridge->isRoutedByList()) return;
	// A later message object for the same library message takes the place of the earlier one,
	// which then gets no more news from here.
	mMessages[bridge->getModel()->getMonitor().get()] = bridge;
	bridge->setRouter(mSelf);
	// Bridges that went are swept now and then: the map stays within twice the living ones.
	if (mMessages.size() < 2 * std::max<size_t>(mSwept, 64)) return;
	// The first sweep comes at 128 entries, twice the floor of 64. If 100 bridges live after it,
	// the next comes at 200; if only 30 do, at 128 again.
	for (auto it = mMessages.begin(); it != mMessages.end();)
		it = it->second.expired() ? mMessages.erase(it) : std::next(it);
	mSwept = mMessages.size();
}

void ChatMessageRouter::clear() {
	mMessages.clear();
	mSwept = 0;
}

std::shared_ptr<ChatMessageCoreBridge> ChatMessageRouter::find(const std::shared_ptr<vantrope::ChatMessage> &message) {
	const auto found = mMessages.find(message.get());
	if (found == mMessages.end()) return nullptr;
	auto bridge = found->second.lock();
	if (!bridge) mMessages.erase(found);
	return bridge;
}

void ChatMessageRouter::changed(const ChatMessageCoreBridge *message, Change change) const {
	// The notify function is optional; without one the bridges still get their news.
	if (mNotify) mNotify(message, change);
}

void ChatMessageRouter::roomRead() {
	// One word to the list for the whole room.
	changed(nullptr, Change::Read);
	for (auto it = mMessages.begin(); it != mMessages.end();) {
		const auto bridge = it->second.lock();
		if (!bridge) {
			// Erasing returns the next entry, so the step at the end of the loop is skipped.
			it = mMessages.erase(it);
			continue;
		}
		const auto message = bridge->getModel()->getMonitor();
		// The room's signal does not say which messages were read, so the flag of each is asked,
		// and those still unread are left alone.
		if (message && message->isRead()) bridge->takeRead(message);
		++it;
	}
}
