/*
 * Remembers the outcome of address look-ups in three tables that share one key form, the URI text
 * of an address. The first entry stored under a key wins, so a changed contact can take its place
 * only after the old entry is gone. That is the work of forget, which the constructor hooks to the
 * core model's contact signals: entries are dropped, not rewritten, and a later store fills them
 * afresh. Nothing here locks, so the tables rely on being used from one thread.
 */
#include "model/friend/FriendsManager.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "vantrope/Address.h"
#include "vantrope/Friend.h"

DEFINE_ABSTRACT_OBJECT(FriendsManager)

namespace {
// The look-up methods take this text ready-made: a string with a display name or another spelling
// finds nothing.
QString keyOf(const std::shared_ptr<const vantrope::Address> &address) {
	return address ? StringConversion::cppStringToQString(address->asStringUriOnly()) : QString();
}

// False when the key is taken: the first entry stays.
bool store(QVariantMap &cache, const QString &key, const std::shared_ptr<vantrope::Friend> &contact) {
	if (cache.contains(key)) return false;
	cache.insert(key, QVariant::fromValue(contact));
	return true;
}
} // namespace

FriendsManager::FriendsManager(QObject *parent) : QObject(parent) {
	// The core model must exist by now: without it the object stays in its creating thread and no
	// notification is connected.
	auto coreModel = CoreModel::getInstance();
	if (!coreModel) return;
	Thread::moveToModelThread(this);
	// Emitted in the SIP thread, where this object lives: the caches follow at once.
	connect(coreModel.get(), &CoreModel::friendRemoved, this,
	        [this](const std::shared_ptr<vantrope::Friend> &contact) { forget(contact, true); });
	connect(coreModel.get(), &CoreModel::friendUpdated, this,
	        [this](const std::shared_ptr<vantrope::Friend> &contact) { forget(contact, true); });
	// A new contact can make an unknown entry or an ownerless address outdated; the known table is
	// left as it is.
	connect(coreModel.get(), &CoreModel::friendCreated, this,
	        [this](const std::shared_ptr<vantrope::Friend> &contact) { forget(contact, false); });
}

FriendsManager::~FriendsManager() {
	clearMaps();
}

std::shared_ptr<FriendsManager> FriendsManager::getInstance() {
	static std::shared_ptr<FriendsManager> instance;
	if (!instance) instance = std::make_shared<FriendsManager>();
	return instance;
}

void FriendsManager::storeKnownFriend(const std::shared_ptr<const vantrope::Address> &address,
                                      const std::shared_ptr<vantrope::Friend> &contact) {
	if (!store(mKnownFriends, keyOf(address), contact))
		qCDebug(lcFriend).noquote() << log("friend is already in konwn list, return");
}

void FriendsManager::storeUnknownFriend(const std::shared_ptr<const vantrope::Address> &address,
                                        const std::shared_ptr<vantrope::Friend> &contact) {
	// Silent: every search stores its results again, one line each would flood the log.
	store(mUnknownFriends, keyOf(address), contact);
}

void FriendsManager::storeOtherAddress(const QString &address) {
	if (mOtherAddresses.contains(address)) {
		qCDebug(lcFriend).noquote() << log("friend is already in other addresses, return");
		return;
	}
	mOtherAddresses.insert(address);
}

std::shared_ptr<vantrope::Friend> FriendsManager::getKnownFriendAtAddress(const QString &address) const {
	// A missing key gives an invalid QVariant, which converts to a null pointer.
	return mKnownFriends.value(address).value<std::shared_ptr<vantrope::Friend>>();
}

std::shared_ptr<vantrope::Friend> FriendsManager::getUnknownFriendAtAddress(const QString &address) const {
	return mUnknownFriends.value(address).value<std::shared_ptr<vantrope::Friend>>();
}

void FriendsManager::clearMaps() {
	mKnownFriends.clear();
	mUnknownFriends.clear();
	mOtherAddresses.clear();
}

void FriendsManager::forget(const std::shared_ptr<vantrope::Friend> &contact, bool known) {
	if (!contact) return;
	// Every entry of the contact goes: one left under a second address would
	// still name a deleted or outdated contact.
	const auto holds = [&contact](QVariantMap &cache) {
		// erase returns the entry after the one removed, so the walk steps on by itself only when
		// nothing was erased.
		for (auto entry = cache.begin(); entry != cache.end();)
			entry = entry.value().value<std::shared_ptr<vantrope::Friend>>() == contact ? cache.erase(entry) : ++entry;
	};
	if (known) holds(mKnownFriends);
	holds(mUnknownFriends);
	// The address belongs, or belonged, to a contact, so the note that nobody has it is withdrawn.
	if (auto address = contact->getAddress()) removeOtherAddress(keyOf(address));
}
