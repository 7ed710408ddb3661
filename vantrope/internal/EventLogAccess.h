#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

#include "vantrope/Address.h"
#include "vantrope/EventLog.h"
#include "vantrope/internal/Store.h"

namespace vantrope::internal {

// What a chat room asks of the events of its history.
struct EventLogAccess {
	// The event of a stored row of `room`'s history; `message` is the message of a message event.
	static std::shared_ptr<EventLog> restored(const Store::Message &row, std::weak_ptr<ChatRoom> room,
	                                          std::shared_ptr<ChatMessage> message) {
		auto event = std::make_shared<EventLog>();
		event->mStoreId = row.id;
		event->mType = static_cast<EventLog::Type>(row.type);
		event->mTime = static_cast<time_t>(row.time);
		event->mRoom = std::move(room);
		if (event->mType == EventLog::Type::ConferenceChatMessage) {
			event->mMessage = std::move(message);
		} else if (event->mType == EventLog::Type::ConferenceSubjectChanged) {
			event->mSubject = row.notice;
		} else {
			event->mParticipant = Address::create(row.notice);
			event->mEphemeralLifetime = static_cast<long>(row.ephemeralLifetime);
		}
		return event;
	}
	static int64_t storeId(const EventLog &event) { return event.mStoreId; }
};

} // namespace vantrope::internal
