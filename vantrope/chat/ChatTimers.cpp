/*
 * Runs two clocks from one tick: typing notices that lapse and ephemeral messages that expire. A
 * flag and a due time say whether there is work, so an idle core leaves tick at once. The flag is
 * set from outside through composingStarted and cleared by tick; the due time comes from the store
 * or from a countdown started here. Rooms and messages are reached through ChatService.
 */
#include "vantrope/chat/ChatTimers.h"

#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/chat/ChatFiles.h"
#include "vantrope/chat/ChatSender.h"
#include "vantrope/chat/ChatService.h"
#include "vantrope/internal/ChatMessageAccess.h"
#include "vantrope/internal/ChatRoomAccess.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope::internal {

ChatTimers::ChatTimers(Core &core, ChatService &chat) : mCore(core), mChat(chat) {}

void ChatTimers::tick() {
	if (!running()) return;
	const time_t now = wallClockNow();
	// Compared for inequality, not order, so the work still runs after the wall clock is set back.
	if (now == mLastTick) return;
	mLastTick = now;
	if (mComposing) {
		const int idle = mCore.getConfig()->getInt("misc", "composing_idle_timeout", Core::kComposingIdle);
		bool composing = false;
		for (const auto &room : mChat.rooms()) {
			if (ChatRoomAccess::typingWentIdle(*room, now, idle)) mChat.sender().sendComposing(room, false);
			ChatRoomAccess::expireRemoteComposing(*room, now);
			// Asked after both expiries above, so a room whose typing has just lapsed no longer
			// keeps the clock going.
			composing = composing || ChatRoomAccess::composing(*room);
		}
		mComposing = composing;
	}
	if (mNextEphemeral && now >= mNextEphemeral) expireEphemeral(now);
}

void ChatTimers::ephemeralAdded() {
	auto *store = mCore.store();
	mNextEphemeral = store ? store->nextEphemeralTime() : 0;
}

void ChatTimers::startEphemeralCountdown(const std::shared_ptr<ChatMessage> &message) {
	const int64_t expire = ChatMessageAccess::startEphemeralCountdown(*message);
	// Zero means no countdown was started, so the due time stays and nobody is told.
	if (!expire) return;
	// Keeps the earlier time: with 500 pending, a message expiring at 300 makes it 300, and one at
	// 700 changes nothing.
	if (!mNextEphemeral || expire < mNextEphemeral) mNextEphemeral = expire;
	const auto event = message->getEventLog();
	ChatMessageAccess::announce(*message, [](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
		listener.onEphemeralMessageTimerStarted(m);
	});
	if (const auto room = message->getChatRoom())
		ChatRoomAccess::announce(*room, [event](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			listener.onEphemeralMessageTimerStarted(r, event);
		});
}

void ChatTimers::expireEphemeral(time_t now) {
	auto *store = mCore.store();
	if (!store) return;
	for (const auto &row : store->ephemeralDue(now)) {
		const auto room = mChat.roomOfRow(row.room);
		if (!room) {
			// Without a room there are no listeners to tell, so the stored message and its files
			// are removed directly.
			mChat.files().deleteWithFiles({row}, [store, id = row.id]() { store->deleteMessage(id); });
			continue;
		}
		const auto message = ChatRoomAccess::messageOf(*room, row);
		if (!row.ephemeralExpire) {
			// Unread for too long: its countdown starts anyway.
			startEphemeralCountdown(message);
			continue;
		}
		// Fetched before the deletion, because the room's listeners are handed the event
		// afterwards.
		const auto event = message->getEventLog();
		room->deleteMessage(message);
		ChatMessageAccess::announce(*message, [](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
			listener.onEphemeralMessageDeleted(m);
		});
		ChatRoomAccess::announce(*room, [event](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			listener.onEphemeralMessageDeleted(r, event);
		});
	}
	// Asked of the store again after the loop, since deletions and countdowns started above have
	// changed what is due next.
	mNextEphemeral = store->nextEphemeralTime();
}

} // namespace vantrope::internal
