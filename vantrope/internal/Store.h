#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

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
		bool muted = false;
		bool ephemeralEnabled = false;
		int64_t ephemeralLifetime = 0;
		int64_t ephemeralNotReadLifetime = 0;
		// A group room lives at a conference focus: `peer` is its address.
		bool group = false;
		// Ours in a group room: whether we still take part, and administer it.
		int state = 3;
		bool admin = false;
		// A group room that is a meeting's conversation: the meeting's address, else empty.
		std::string meeting;
	};
	// A member of a group room other than us.
	struct Participant {
		int64_t id = 0;
		int64_t room = 0;
		std::string address;
		bool admin = false;
		int64_t joined = 0;
	};
	// One event of a room's history: a message (type 5) or a notice about the room.
	struct Message {
		int64_t id = 0;
		int64_t room = 0;
		bool outgoing = false;
		int state = 0;
		int64_t time = 0;
		std::string from;
		std::string to;
		// The content as it travels inside the message, without the envelope.
		std::string contentType;
		std::string body;
		// The sender's identifier of the message; a received one is kept once per room.
		std::string messageId;
		bool read = false;
		int type = 5;
		// The history filter bit of the event.
		int kind = 2;
		// What a text search looks at.
		std::string text;
		std::string replyTo;
		std::string replyToSender;
		std::string forwardFrom;
		bool edited = false;
		bool retracted = false;
		int64_t ephemeralLifetime = 0;
		// When an ephemeral message goes (0: its countdown has not started), and, while it is
		// unread, when its countdown starts on its own (0: never).
		int64_t ephemeralExpire = 0;
		int64_t ephemeralStartBy = 0;
		// A participant's address or a subject, for notices.
		std::string notice;
		bool wantsDelivery = false;
		bool wantsDisplay = false;
		int files = 0;
	};
	struct Reaction {
		int64_t id = 0;
		int64_t message = 0;
		std::string sender;
		std::string body;
		int64_t time = 0;
	};
	// A participant's delivery state of a message we sent.
	struct Delivery {
		int64_t id = 0;
		int64_t message = 0;
		std::string participant;
		int state = 0;
		int64_t time = 0;
	};
	// Where the file of a message's content lies on this machine.
	struct ContentFile {
		int64_t id = 0;
		int64_t message = 0;
		int part = 0;
		std::string path;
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
		// Look-up keys of the two addresses, made from their texts when the row is written:
		// the user name and the domain in lower case, the parts on which addresses weakly compare.
		std::string localUser;
		std::string localDomain;
		std::string remoteUser;
		std::string remoteDomain;
		// The meeting's address when the call was one of a stored meeting's; empty otherwise.
		std::string conference;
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

	// A device seen in calls with a contact: `owner` is the contact's address, `zid` its ZRTP
	// identifier (12 bytes, empty when no ZRTP exchange was made with it).
	struct DeviceRecord {
		int64_t id = 0;
		std::string owner;
		std::string address;
		std::string name;
		std::string zid;
	};

	// A scheduled meeting, known by its address. `participants`: one "role address" line each.
	struct MeetingRecord {
		int64_t id = 0;
		std::string uri;
		std::string organizer;
		std::string subject;
		std::string description;
		int64_t start = -1;
		int duration = 0;
		int state = 0;
		int sequence = 0;
		int security = 0;
		std::string participants;
	};

	Store() = default;
	~Store();
	Store(const Store &) = delete;
	Store &operator=(const Store &) = delete;

	// An empty path keeps everything in memory.
	bool open(const std::string &path);
	void close();

	// Chat (StoreChat.cpp).
	int64_t insertRoom(const Room &room);
	bool updateRoom(const Room &room);
	std::vector<Room> rooms();
	void deleteRoom(int64_t id);
	std::vector<Participant> participants(int64_t room);
	// The row of the same room and address is replaced.
	bool setParticipant(const Participant &participant);
	bool removeParticipant(int64_t room, const std::string &address);

	// 0 when the row could not be written.
	int64_t insertMessage(const Message &message);
	bool updateMessage(const Message &message);
	bool deleteMessage(int64_t id);
	void deleteMessages(int64_t room);
	void setMessageState(int64_t id, int state);
	bool message(int64_t id, Message &message);
	// The row of the received message with this identifier in the room, 0 when none.
	int64_t findMessage(int64_t room, const std::string &messageId);
	// Events of a room whose filter bit is in `kinds`, oldest first unless said.
	std::vector<Message> messages(int64_t room);
	int countEvents(int64_t room, int kinds);
	// `skip` newest events left out, then at most `count`.
	std::vector<Message> newestEvents(int64_t room, int kinds, int skip, int count);
	// The time of the newest such event, if any: one column, for lists that sort every room by it.
	std::optional<int64_t> newestEventTime(int64_t room, int kinds);
	std::vector<Message> eventsBefore(int64_t room, int kinds, int64_t id, int count);
	std::vector<Message> eventsAfter(int64_t room, int kinds, int64_t id, int count);
	// Strictly between the two rows; `to` 0: up to the newest.
	std::vector<Message> eventsBetween(int64_t room, int kinds, int64_t from, int64_t to);
	int64_t lastMessage(int64_t room);
	// The nearest message, older (or newer) than row `from` (0: from the newest or the oldest),
	// whose text holds `text` whatever its ASCII letter case. 0 when none.
	int64_t searchText(int64_t room, const std::string &text, int64_t from, bool newer);
	int unreadCount(int64_t room);
	// Marks the room's received messages read; gives the rows that were unread.
	std::vector<Message> markRoomRead(int64_t room);
	std::vector<Message> messagesWithFiles(int64_t room);
	// Ephemeral messages whose time (to go, or to start their countdown) is at or before `now`,
	// and the earliest such time still ahead (0: none).
	std::vector<Message> ephemeralDue(int64_t now);
	int64_t nextEphemeralTime();

	std::vector<Reaction> reactions(int64_t message);
	// An empty body removes the sender's reaction.
	bool setReaction(const Reaction &reaction);
	std::vector<Delivery> deliveries(int64_t message);
	bool setDelivery(const Delivery &delivery);
	std::vector<ContentFile> contentFiles(int64_t message);
	bool setContentFile(const ContentFile &file);
	// Whether a stored message still names the file at `path`.
	bool isContentFile(const std::string &path);

	// The keys of `record` are made here from its addresses.
	int64_t insertCallLog(const CallRecord &record);
	// Newest first, here and below.
	std::vector<CallRecord> callLogs();
	// The rows whose local address has this user and domain (any letter case).
	// `known` may spare the reading: a row whose id it accepts comes back with its id alone.
	std::vector<CallRecord> callLogsWithLocal(const std::string &user, const std::string &domain,
	                                          const std::function<bool(int64_t id)> &known = {});
	// The rows between this remote and this local user and domain.
	std::vector<CallRecord> callLogsBetween(const std::string &remoteUser, const std::string &remoteDomain,
	                                        const std::string &localUser, const std::string &localDomain);
	// In one transaction.
	void deleteCallLogs(const std::vector<int64_t> &ids);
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

	// Meetings (StoreMeetings.cpp). The row with the same address is replaced; 0 when not written.
	int64_t saveMeeting(const MeetingRecord &record);
	std::vector<MeetingRecord> meetings();
	bool deleteMeeting(const std::string &uri);

	// Contacts' devices (StoreDevices.cpp). The row of the same owner and address is replaced.
	bool saveDevice(const DeviceRecord &record);
	std::vector<DeviceRecord> devices();

	// Runs `work` in one transaction: committed when it returns true, else rolled back whole.
	bool transaction(const std::function<bool()> &work);

private:
	// The database file made owner-only before SQLite sees it, and older wider files narrowed.
	bool preparePrivateFiles(const std::string &path);
	bool exec(const char *sql);
	// The statement of `sql`, prepared once and kept until the store closes: for the queries a
	// list runs for each of its rooms, and a timeline's page for each of its messages (preparing
	// them took more than running them). Null when it does not prepare.
	sqlite3_stmt *kept(const std::string &sql);
	// Columns of the table description that an older database lacks are added (empty in the rows it
	// holds), and the look-up keys filled.
	bool upgradeCallLogs();
	bool createChatTables();
	bool createMeetingTables();
	bool createDeviceTables();

	sqlite3 *mDb = nullptr;
	std::map<std::string, sqlite3_stmt *> mKept;
};

} // namespace vantrope::internal
