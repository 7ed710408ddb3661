#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace vantrope::internal {

// The core's SQLite database: chat rooms, their messages, the call logs, and the contact lists with their contacts.
// WAL mode, one transaction per change, so a killed process loses nothing it had committed.
class Store {
public:
	struct Room {
		int64_t id = 0;
		std::string local;
		std::string peer;
		std::string subject;
		int64_t created = 0;
	};
	struct Message {
		int64_t id = 0;
		int64_t room = 0;
		bool outgoing = false;
		int state = 0;
		int64_t time = 0;
		std::string from;
		std::string to;
		std::string contentType;
		std::string body;
		std::string messageId;
		bool read = false;
	};
	struct CallRecord {
		int64_t id = 0;
		std::string callId;
		int dir = 0;
		std::string local;
		std::string remote;
		int status = 0;
		int64_t start = 0;
		int duration = 0;
		int reason = 0;
	};

	// Contacts: a contact is its vCard 4.0 text; ETag and href for those of a CardDAV list.
	struct FriendListRecord {
		int64_t id = 0;
		std::string displayName;
		std::string uri;
		int type = 0;
		bool subscriptions = true;
	};
	struct FriendRecord {
		int64_t id = 0;
		int64_t list = 0;
		std::string vcard;
		bool starred = false;
		std::string refKey;
		std::string nativeUri;
		std::string href;
		std::string etag;
	};

	Store() = default;
	~Store();
	Store(const Store &) = delete;
	Store &operator=(const Store &) = delete;

	// An empty path keeps everything in memory.
	bool open(const std::string &path);
	void close();

	int64_t insertRoom(const Room &room);
	std::vector<Room> rooms();
	void deleteRoom(int64_t id);

	int64_t insertMessage(const Message &message);
	void setMessageState(int64_t id, int state);
	std::vector<Message> messages(int64_t room);
	void markRoomRead(int64_t room);

	int64_t insertCallLog(const CallRecord &record);
	std::vector<CallRecord> callLogs();
	void clearCallLogs();

	int64_t insertFriendList(const FriendListRecord &record);
	bool updateFriendList(const FriendListRecord &record);
	// Its contacts go with it.
	bool deleteFriendList(int64_t id);
	std::vector<FriendListRecord> friendLists();
	int64_t insertFriend(const FriendRecord &record);
	bool updateFriend(const FriendRecord &record);
	bool deleteFriend(int64_t id);
	// Every contact, list by list, in the order they were added.
	std::vector<FriendRecord> friends();

	// Runs `work` in one transaction: committed when it returns true, else rolled back whole.
	bool transaction(const std::function<bool()> &work);

private:
	// The database file made owner-only before SQLite sees it, and older wider files narrowed.
	bool preparePrivateFiles(const std::string &path);
	bool exec(const char *sql);

	sqlite3 *mDb = nullptr;
};

} // namespace vantrope::internal
