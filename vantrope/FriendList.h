#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vantrope/internal/ListenerList.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

class Address;
class Core;
class Friend;
class FriendList;

namespace internal {
class CardDavBook;
struct FriendListAccess;
} // namespace internal

class FriendListListener;

// A named list of contacts. Added to a core with its storage on (the default),
// it and its contacts are kept in the core's store and come back after a
// restart. A list of the CardDAV type mirrors an address book on a server: a
// synchronisation brings the server's cards, and every contact added, changed
// (done() or a change outside edit()) or removed here is written to the server
// under the version it was read at, so that an edit made on both sides is
// reported instead of overwritten.
class FriendList : public std::enable_shared_from_this<FriendList> {
public:
	// ApplicationCache: copies of contacts found in a directory ("ldap_friends").
	enum class Type { Default = -1, CardDAV = 0, ApplicationCache = 2 };
	// Of a synchronisation with a CardDAV server, or of a change written to it.
	enum class SyncStatus { Started = 0, Successful = 1, Failure = 2 };

	// Use Core::createFriendList.
	FriendList();
	~FriendList();
	FriendList(const FriendList &) = delete;
	FriendList &operator=(const FriendList &) = delete;

	std::string getDisplayName() const { return mDisplayName; }
	void setDisplayName(const std::string &name);
	// The CardDAV server or address book of a CardDAV list.
	std::string getUri() const { return mUri; }
	void setUri(const std::string &uri);
	Type getType() const { return mType; }
	void setType(Type type);

	// Every contact, the same objects every time.
	std::list<std::shared_ptr<Friend>> getFriends() const { return mFriends; }
	// 0, or -1 when it is null or in a list already.
	int addFriend(const std::shared_ptr<Friend> &contact);
	// 0, or -1 when it is not in this list.
	int removeFriend(const std::shared_ptr<Friend> &contact);
	std::shared_ptr<Friend> findFriendByAddress(const std::shared_ptr<const Address> &address) const;
	std::shared_ptr<Friend> findFriendByPhoneNumber(const std::string &number) const;
	std::shared_ptr<Friend> findFriendByRefKey(const std::string &key) const;

	// Whether the list and its contacts are kept in the core's store (on by default).
	void enableDatabaseStorage(bool enable);
	bool databaseStorageEnabled() const { return mStorageEnabled; }

	// Whether the contacts' presence is followed: off while the user shows as offline.
	bool subscriptionsEnabled() const { return mSubscriptionsEnabled; }
	void enableSubscriptions(bool enable);
	// Subscribes to the presence of contacts that have none yet, and ends those of contacts gone.
	void updateSubscriptions();

	// Of a CardDAV list: brings what changed on the server. The statuses come
	// through onSyncStatusChanged inside Core::iterate.
	void synchronizeFriendsFromServer();

	void addListener(const std::shared_ptr<FriendListListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<FriendListListener> &listener) { mListeners.remove(listener); }

private:
	friend struct internal::FriendListAccess;

	std::shared_ptr<Core> core() const { return mCore.lock(); }
	static std::shared_ptr<FriendList> restored(const internal::Store::FriendListRecord &row, std::weak_ptr<Core> core);
	// Takes a contact in, or lets it go, unannounced.
	void adopt(std::shared_ptr<Friend> contact);
	void drop(const std::shared_ptr<Friend> &contact);
	internal::Store::FriendListRecord record() const;
	void stored(int64_t id) { mStoreId = id; }
	void forgetStored();
	void joinCore(std::weak_ptr<Core> core) { mCore = std::move(core); }
	void leaveCore();
	void tellContacts(const std::list<std::shared_ptr<Friend>> &created,
	                  const std::list<std::shared_ptr<Friend>> &updated,
	                  const std::list<std::shared_ptr<Friend>> &removed);
	void tellPresence(const std::list<std::shared_ptr<Friend>> &contacts);
	// A contact of this list changed: kept, and written to the server of a CardDAV list.
	void onFriendChanged(const std::shared_ptr<Friend> &contact);
	// The list's own row changed.
	void saveRow();
	internal::CardDavBook *book();
	void notifySyncStatus(SyncStatus status, const std::string &message);
	// Any contact's addresses, or any list's members, changed: every list's address index is out of date.
	static void addressesChanged() { sAddressGeneration.fetch_add(1, std::memory_order_relaxed); }

	std::string mDisplayName;
	std::string mUri;
	Type mType = Type::Default;
	bool mStorageEnabled = true;
	bool mSubscriptionsEnabled = true;
	std::list<std::shared_ptr<Friend>> mFriends;
	// Set while the list belongs to a core.
	std::weak_ptr<Core> mCore;
	int64_t mStoreId = 0;
	std::unique_ptr<internal::CardDavBook> mBook;
	internal::ListenerList<FriendListListener> mListeners;
	// Contacts by user name and lower-case domain, in list order: a call history asks for
	// thousands of addresses at a time, and an address book can hold thousands of contacts.
	static inline std::atomic<uint64_t> sAddressGeneration{1};
	mutable std::unordered_map<std::string, std::vector<Friend *>> mAddressIndex;
	mutable uint64_t mIndexGeneration = 0;
};

class FriendListListener {
public:
	virtual ~FriendListListener() = default;
	// Contacts the list gained, lost or saw changed through a synchronisation.
	virtual void onContactCreated(const std::shared_ptr<FriendList> &list, const std::shared_ptr<Friend> &contact) {}
	virtual void onContactDeleted(const std::shared_ptr<FriendList> &list, const std::shared_ptr<Friend> &contact) {}
	virtual void onContactUpdated(const std::shared_ptr<FriendList> &list, const std::shared_ptr<Friend> &contact) {}
	// Started, then Successful or Failure with the reason. A change written to the
	// server that fails (refused, or changed there meanwhile) comes as a Failure alone.
	virtual void onSyncStatusChanged(const std::shared_ptr<FriendList> &list, FriendList::SyncStatus status,
	                                 const std::string &message) {}
	virtual void onPresenceReceived(const std::shared_ptr<FriendList> &list,
	                                const std::list<std::shared_ptr<Friend>> &contacts) {}
	virtual void onNewSipAddressDiscovered(const std::shared_ptr<FriendList> &list,
	                                       const std::shared_ptr<Friend> &contact, const std::string &sipUri) {}
};

} // namespace vantrope
