/*
 * Stores a CardDAV address book in the core and follows its synchronisation to the end. save()
 * replaces the credentials, creates the friend list if there is none, then starts listening and
 * asks for the synchronisation. The status callback stops listening on success or failure and
 * reports through saved(). The choice of store for new contacts waits in mStoreNewFriendsInIt and
 * reaches the configuration only after a success. Everything here runs on the SIP thread.
 */
#include "model/directory/CarddavModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/Core.h"
#include "vantrope/Factory.h"

DEFINE_ABSTRACT_OBJECT(CarddavModel)

namespace {
std::shared_ptr<vantrope::Core> carddavSipCore() {
	auto coreModel = CoreModel::getInstance();
	return coreModel ? coreModel->getCore() : nullptr;
}
} // namespace

CarddavModel::CarddavModel(const std::shared_ptr<vantrope::FriendList> &friendList) : mFriendList(friendList) {
	Thread::checkSipThread(getClassName());
	mStoreNewFriendsInIt = storeNewFriendsInIt();
}

CarddavModel::~CarddavModel() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
}

void CarddavModel::save(std::string displayName, std::string uri, std::string username, std::string password,
                        std::string realm, bool storeNewFriendsInIt) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto core = carddavSipCore();
	if (!core) return;
	const QString user = StringConversion::cppStringToQString(username);
	// The entry is looked up and created by realm and user name, so both are needed. If either is
	// empty, the password is not used and the core keeps the entries it has.
	if (!username.empty() && !realm.empty()) {
		// An entry with the same realm and user name goes first, so that the core is not left with
		// the old password beside the new one.
		mFoundCredentials = core->findAuthInfo(realm, username, "");
		if (mFoundCredentials) {
			qCWarning(lcDirectory).noquote()
			    << log("Auth info with username " + user + " already exists, removing it first.");
			core->removeAuthInfo(mFoundCredentials);
		}
		qCInfo(lcDirectory).noquote() << log("Adding auth info with username " + user);
		mCredentials = vantrope::Factory::get()->createAuthInfo(username, "", password, "", realm, "");
		core->addAuthInfo(mCredentials);
		if (uri.rfind("http://", 0) == 0)
			qCWarning(lcDirectory).noquote() << log("The address book is reached without TLS: its credentials travel "
			                                        "in clear.");
	} else {
		qCInfo(lcDirectory).noquote() << log("No auth info provided upon saving.");
	}
	// A later save() on the same model reuses the list and only changes its name and address.
	if (!mFriendList) {
		mFriendList = core->createFriendList();
		mFriendList->setType(vantrope::FriendList::Type::CardDAV);
		mFriendList->enableDatabaseStorage(true);
		core->addFriendList(mFriendList);
	}
	mFriendList->setDisplayName(displayName);
	mFriendList->setUri(uri);
	mStoreNewFriendsInIt = storeNewFriendsInIt;
	// Must come before the request, or the first status changes could pass with nobody listening.
	startListening();
	mFriendList->synchronizeFriendsFromServer();
}

void CarddavModel::remove() {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	auto core = carddavSipCore();
	if (!core || !mFriendList) return;
	// Read before the list goes: the key may name it.
	const bool named = storeNewFriendsInIt();
	core->removeFriendList(mFriendList);
	// Nothing else uses the password of a deleted address book.
	if (mCredentials) {
		// mCredentials is set only by save(). A model that merely wraps an existing list leaves
		// the core's entries alone.
		core->removeAuthInfo(mCredentials);
		mCredentials.reset();
	}
	if (named) SettingsModel::setCardDAVListForNewFriends("");
	qCInfo(lcDirectory).noquote().nospace() << log("Friend list removed: ") << mFriendList.get();
	emit removed();
}

// The match is by display name, so the answer follows the list's current name. An address book not
// saved yet gives false.
bool CarddavModel::storeNewFriendsInIt() const {
	if (!mFriendList) return false;
	auto list = SettingsModel::getCardDAVListForNewFriends();
	return list && list->getDisplayName() == mFriendList->getDisplayName();
}

void CarddavModel::onSyncStatusChanged(const std::shared_ptr<vantrope::FriendList> &friendList,
                                       vantrope::FriendList::SyncStatus status, const std::string &message) {
	const QString text = StringConversion::cppStringToQString(message);
	qCInfo(lcDirectory).noquote() << log("carddav sync status changed : " + text + " " +
	                                     QString::number(static_cast<int>(status)));
	switch (status) {
	case vantrope::FriendList::SyncStatus::Successful:
		qCInfo(lcDirectory).noquote() << log("Successfully synchronized:") << mFriendList.get();
		// Comes before saved(): a slot that calls save() again directly would otherwise have its
		// new listening switched off here. The lines below still use members, which relies on the
		// deferred deletion described in stopListening().
		stopListening();
		SettingsModel::setCardDAVListForNewFriends(mStoreNewFriendsInIt ? friendList->getDisplayName() : "");
		emit saved(true, text);
		break;
	// The list and its credentials stay in the core and the configured store for new contacts is
	// not changed, so the user can correct the settings and save again.
	case vantrope::FriendList::SyncStatus::Failure:
		qCWarning(lcDirectory).noquote() << log("Synchronization failure:") << mFriendList.get();
		stopListening();
		emit saved(false, text);
		break;
	case vantrope::FriendList::SyncStatus::Started:
		qCInfo(lcDirectory).noquote() << log("Sync started");
		emit syncStarted();
		break;
	}
}

void CarddavModel::startListening() {
	// Held by the list while the synchronisation runs, so its outcome is never lost.
	setSelf(shared_from_this());
	setMonitor(mFriendList);
}

void CarddavModel::stopListening() {
	setMonitor(nullptr);
	// May release the last reference: the deletion waits for the event loop.
	setSelf(nullptr);
}
