#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

namespace vantrope {
class ChatMessage;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class ChatService;

// The clocks of chat: composing notices that run out, and ephemeral messages that go.
class ChatTimers {
public:
	// Part of `chat`, whose rooms it looks after.
	ChatTimers(Core &core, ChatService &chat);

	// From iterate(): does its work once a second while running().
	void tick();
	// Whether a clock runs: someone types, here or there, or an ephemeral message waits to go.
	bool running() const { return mComposing || mNextEphemeral; }
	// We or a peer started typing in a room: its composing notice runs out some time.
	void composingStarted() { mComposing = true; }
	// The rooms were read from the store, or a received message has a countdown of its own to start.
	void ephemeralAdded();
	void startEphemeralCountdown(const std::shared_ptr<ChatMessage> &message);

private:
	void expireEphemeral(time_t now);

	Core &mCore;
	ChatService &mChat;
	time_t mLastTick = 0;
	// Until a look at the rooms finds nobody typing.
	bool mComposing = false;
	// When the next ephemeral message is due, 0 when none is.
	int64_t mNextEphemeral = 0;
};

} // namespace vantrope::internal
