// The clocks of chat: composing notices that run out, and ephemeral messages that go.
#include "vantrope/Address.h"
#include "vantrope/ChatMessage.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Config.h"
#include "vantrope/Core.h"
#include "vantrope/CoreListener.h"
#include "vantrope/internal/Store.h"
#include "vantrope/internal/WallClock.h"

namespace vantrope {

void Core::chatTick() {
	const time_t now = internal::wallClockNow();
	// Work is done at most once per clock second, however often this is called.
	if (now == mLastChatTick) return;
	mLastChatTick = now;
	const int idle = mConfig->getInt("misc", "composing_idle_timeout", kComposingIdle);
	for (const auto &room : mChatRooms) {
		// mComposingToldAt at 0 means the peer has no active notice from us. With an idle time of
		// 15, typing noted at 100 ends at 115.
		if (room->mComposingToldAt && now - room->mComposingSince >= idle) {
			room->mComposingToldAt = 0;
			sendComposing(room, false);
		}
		if (room->mRemoteComposingUntil && now >= room->mRemoteComposingUntil) {
			room->mRemoteComposingUntil = 0;
			const auto peer = room->mRemoteComposer ? room->mRemoteComposer : room->mPeer;
			room->announce([peer](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
				listener.onIsComposingReceived(r, peer, false);
			});
		}
	}
	// 0 means no message is waiting to expire.
	if (mNextEphemeral && now >= mNextEphemeral) expireEphemeral(now);
}

void Core::startEphemeralCountdown(const std::shared_ptr<ChatMessage> &message) {
	auto &row = message->mRow;
	// A countdown already running is left alone, so reading a message again does not lengthen its
	// life.
	if (row.ephemeralLifetime <= 0 || row.ephemeralExpire || !row.id || !mStore) return;
	row.ephemeralExpire = internal::wallClockNow() + row.ephemeralLifetime;
	row.ephemeralStartBy = 0;
	mStore->updateMessage(row);
	// Moves the next sweep forward only: with 1100 pending, a message read at 1000 with a lifetime
	// of 60 makes it 1060.
	if (!mNextEphemeral || row.ephemeralExpire < mNextEphemeral) mNextEphemeral = row.ephemeralExpire;
	const auto event = message->getEventLog();
	message->announce([](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
		listener.onEphemeralMessageTimerStarted(m);
	});
	if (const auto room = message->getChatRoom())
		room->announce([event](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			listener.onEphemeralMessageTimerStarted(r, event);
		});
}

void Core::expireEphemeral(time_t now) {
	if (!mStore) return;
	for (const auto &row : mStore->ephemeralDue(now)) {
		const auto room = roomOfRow(row.room);
		// With no room left to tell, the row goes straight from the store.
		if (!room) {
			mStore->deleteMessage(row.id);
			continue;
		}
		const auto message = room->messageOf(row);
		if (!row.ephemeralExpire) {
			// Unread for too long: its countdown starts anyway.
			startEphemeralCountdown(message);
			continue;
		}
		// Taken before the deletion, for the listeners told after it.
		const auto event = message->getEventLog();
		room->deleteMessage(message);
		message->announce([](ChatMessageListener &listener, const std::shared_ptr<ChatMessage> &m) {
			listener.onEphemeralMessageDeleted(m);
		});
		room->announce([event](ChatRoomListener &listener, const std::shared_ptr<ChatRoom> &r) {
			listener.onEphemeralMessageDeleted(r, event);
		});
	}
	// Read from the store only now, when it has lost the deleted rows and holds the newly started
	// countdowns.
	mNextEphemeral = mStore->nextEphemeralTime();
}

} // namespace vantrope
