#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "vantrope/Enums.h"
#include "vantrope/internal/ListenerList.h"
#include "vantrope/internal/Store.h"

namespace vantrope {

class Address;
class Core;
class Friend;
class FriendDevice;
class FriendList;
class FriendPhoneNumber;
class PresenceModel;
class Vcard;

namespace internal {
struct FriendAccess;
}

// What a contact's presence comes down to.
enum class ConsolidatedPresence { Online = 0, Busy = 1, DoNotDisturb = 2, Offline = 3 };

class FriendListener {
public:
	virtual ~FriendListener() = default;
	// A NOTIFY of the contact's presence subscription brought a new presence; inside Core::iterate.
	virtual void onPresenceReceived(const std::shared_ptr<Friend> &contact) {}
};

// A contact. Its vCard is the record: the name, SIP addresses (IMPP), phone
// numbers (TEL, the label as the TYPE), organisation, job title and photo are
// read from and written into it, so what is stored or sent to a server is
// always what the getters give. A change made outside edit()…done() is kept at
// once; between the two (the card itself may be changed there too), everything
// is kept together by done().
class Friend : public std::enable_shared_from_this<Friend> {
public:
	// Use Core::createFriend.
	Friend();
	~Friend();
	Friend(const Friend &) = delete;
	Friend &operator=(const Friend &) = delete;

	// The full name (FN).
	std::string getName() const;
	int setName(const std::string &name);
	// Never null: a contact always has its card.
	std::shared_ptr<Vcard> getVcard() const { return mVcard; }
	// A new card with this full name, in place of the current one; false when one exists already.
	bool createVcard(const std::string &name);
	std::string getOrganization() const;
	void setOrganization(const std::string &organization);
	std::string getJobTitle() const;
	void setJobTitle(const std::string &title);
	// A "data:" address or a URL, kept in the card's PHOTO.
	std::string getPhoto() const;
	void setPhoto(const std::string &uri);

	// The default address is the first one.
	std::shared_ptr<const Address> getAddress() const;
	std::list<std::shared_ptr<const Address>> getAddresses() const { return mAddresses; }
	// An address the contact has already (same user) is not added twice.
	void addAddress(const std::shared_ptr<const Address> &address);
	void removeAddress(const std::shared_ptr<const Address> &address);
	// Makes it the default address, adding it when the contact does not have it.
	void setAddress(const std::shared_ptr<const Address> &address);
	// Whether one of its addresses denotes the same user.
	bool hasAddress(const std::shared_ptr<const Address> &address) const;

	std::list<std::string> getPhoneNumbers() const;
	std::list<std::shared_ptr<FriendPhoneNumber>> getPhoneNumbersWithLabel() const;
	void addPhoneNumber(const std::string &number);
	void addPhoneNumberWithLabel(const std::shared_ptr<const FriendPhoneNumber> &number);
	void removePhoneNumber(const std::string &number);
	bool hasPhoneNumber(const std::string &number) const;

	bool getStarred() const { return mStarred; }
	void setStarred(bool starred);
	// The key an application gives the contact to find it again; kept with it.
	std::string getRefKey() const { return mRefKey; }
	void setRefKey(const std::string &key);
	// Where the contact comes from outside the library (a desktop address book…); kept with it.
	std::string getNativeUri() const { return mNativeUri; }
	void setNativeUri(const std::string &uri);

	// The devices seen in calls with the contact, each as far as its ZRTP secrets are
	// verified; none while it is in no list of a core.
	std::list<std::shared_ptr<FriendDevice>> getDevices() const;
	// The weakest level of its devices; None without any.
	SecurityLevel getSecurityLevel() const;
	SecurityLevel getSecurityLevelForAddress(const std::shared_ptr<const Address> &address) const;

	// The last presence its subscription received; null before any.
	std::shared_ptr<PresenceModel> getPresenceModel() const { return mPresence; }
	ConsolidatedPresence getConsolidatedPresence() const;
	// Capabilities its presence announced, as bits; 0 when none are known.
	int getCapabilities() const { return 0; }

	// The list that holds it, null when none.
	std::shared_ptr<FriendList> getFriendList() const { return mList.lock(); }
	// Takes it out of its list (and so out of the store and off its server).
	void remove();

	// Changes made until done() are kept together.
	void edit();
	void done();

	void addListener(const std::shared_ptr<FriendListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<FriendListener> &listener) { mListeners.remove(listener); }

private:
	friend struct internal::FriendAccess;

	// What a search compares, in lower case: made once per change of the contact, and kept for
	// each of thousands of contacts, so nothing is held twice.
	struct SearchText {
		struct AddressText {
			// Its URI and display name.
			std::string text;
			// What merges results.
			std::string key;
		};
		std::string name;
		// Of each address, in order.
		std::vector<AddressText> addresses;
		// The numbers in lower case, and as written only when one of them differs.
		std::vector<std::string> phoneNumbers;
		std::vector<std::string> writtenNumbers;
		const std::string &writtenNumber(size_t index) const {
			return writtenNumbers.empty() ? phoneNumbers[index] : writtenNumbers[index];
		}
	};
	const SearchText &searchText() const;

	// The addresses and phone numbers written back into the card, then the change kept.
	void changed();
	void readCard();
	void writeAddresses();
	static std::shared_ptr<Friend> restored(const internal::Store::FriendRecord &row, std::shared_ptr<Vcard> card);
	internal::Store::FriendRecord record(int64_t list) const;
	void stored(int64_t id) { mStoreId = id; }
	void followPresence(int key, const std::string &target);
	int unfollowPresence();
	void receivePresence(std::shared_ptr<PresenceModel> presence);

	std::shared_ptr<Vcard> mVcard;
	// Read from the card's IMPP values, in their order.
	std::list<std::shared_ptr<const Address>> mAddresses;
	bool mStarred = false;
	std::string mRefKey;
	std::string mNativeUri;
	std::shared_ptr<PresenceModel> mPresence;
	std::weak_ptr<FriendList> mList;
	int mEditDepth = 0;
	mutable std::unique_ptr<SearchText> mSearchText;
	// Where the store keeps it; 0 when it is not kept.
	int64_t mStoreId = 0;
	// Where its CardDAV server keeps it, and the version this card is of.
	std::string mHref;
	std::string mEtag;
	// Its presence subscription: the key in the network thread and the address subscribed to.
	int mPresenceKey = 0;
	std::string mPresenceTarget;
	internal::ListenerList<FriendListener> mListeners;
};

} // namespace vantrope
