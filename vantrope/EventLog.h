#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "vantrope/EnumLists.h"

namespace vantrope {

class Address;
class CallLog;
class ChatMessage;
class ChatRoom;

namespace internal {
struct EventLogAccess;
}

// One event of a chat room's history: a message, or a notice about the room. Asked twice while
// someone holds it, an event is the same object.
class EventLog {
public:
	enum class Type { VANTROPE_ENUM_EVENT_LOG_TYPE(VANTROPE_LIBRARY_ENUMERATOR) };
	// The history filter bits, one per kind of event.
	enum Filter : unsigned {
		FilterCall = 1,
		FilterChatMessage = 2,
		FilterSecurity = 4,
		FilterDevice = 8,
		FilterInfo = 16,
		FilterAll = 0xFFFF,
	};
	enum class SecurityEventType { None = 0, SecurityLevelDowngraded = 1 };

	Type getType() const { return mType; }
	time_t getCreationTime() const { return mTime; }
	// The message of a message event, else null.
	std::shared_ptr<ChatMessage> getChatMessage() const { return mMessage; }
	std::shared_ptr<CallLog> getCallLog() const { return nullptr; }
	std::shared_ptr<const Address> getParticipantAddress() const { return mParticipant; }
	std::string getSubject() const { return mSubject; }
	SecurityEventType getSecurityEventType() const { return SecurityEventType::None; }
	std::shared_ptr<const Address> getSecurityEventFaultyDeviceAddress() const { return nullptr; }
	long getEphemeralMessageLifetime() const { return mEphemeralLifetime; }
	std::shared_ptr<ChatRoom> getChatRoom() const { return mRoom.lock(); }

	// The filter bit of an event of this type.
	static unsigned filterOf(Type type);

private:
	friend struct internal::EventLogAccess;
	int64_t mStoreId = 0;
	Type mType = Type::None;
	time_t mTime = 0;
	std::shared_ptr<ChatMessage> mMessage;
	std::shared_ptr<const Address> mParticipant;
	std::string mSubject;
	long mEphemeralLifetime = 0;
	std::weak_ptr<ChatRoom> mRoom;
};

} // namespace vantrope
