/*
 * Turns a typed filter into an asynchronous contact search and sorts what comes back. search()
 * settles the text, the limit and the sources before it asks the library. The answer arrives later
 * in onSearchResultsReceived(), which announces the results, then copies LDAP contacts into their
 * list and caches contacts that belong to no list. New LDAP members are gathered during that loop
 * and announced in one signal, while updateFriendListWithFriend() announces a single contact; both
 * rely on addToFriendList() to tell a new member from a replacement.
 */
#include "model/search/MagicSearchModel.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "model/core/CoreModel.h"
#include "model/friend/FriendsManager.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Address.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/SearchResult.h"

DEFINE_ABSTRACT_OBJECT(MagicSearchModel)

namespace {
constexpr int kLdap = int(VantropeEnums::MagicSearchSource::LdapServers);
constexpr int kCardDav = int(VantropeEnums::MagicSearchSource::RemoteCardDAV);
} // namespace

MagicSearchModel::MagicSearchModel(const std::shared_ptr<vantrope::MagicSearch> &search, QObject *parent) :
    Listener(search) {
	setParent(parent);
	Thread::checkSipThread(getClassName());
}

MagicSearchModel::~MagicSearchModel() {
	Thread::checkSipThread("~" + getClassName());
}

void MagicSearchModel::search(const QString &filter, int sourceFlags, int aggregation, int maxResults) {
	const QString text = filter.toLower();
	mLastSearch = text;
	setMaxResults(maxResults);
	auto settings = SettingsModel::getInstance();
	const int minCharacters = settings ? settings->getCardDAVMinCharResearch() : 0;
	// An empty filter or "*" asks for everyone. LDAP then stays only if its contacts are to be
	// synchronised, and CardDAV only if no minimum length is set. With a minimum of 1, the length
	// test below would not be enough: the one character of "*" would pass it.
	if (text.isEmpty() || text == "*") {
		if ((sourceFlags & kLdap) && !(settings && settings->getSyncLdapContacts())) sourceFlags &= ~kLdap;
		if ((sourceFlags & kCardDav) && minCharacters > 0) sourceFlags &= ~kCardDav;
	}
	// With a minimum of 3, "al" leaves CardDAV out and "ali" keeps it.
	if ((sourceFlags & kCardDav) && text.size() < minCharacters) sourceFlags &= ~kCardDav;
	qCInfo(lcFriend).noquote() << log("Searching " + text + " from " + QString::number(sourceFlags) + " with limit " +
	                                  QString::number(maxResults));
	if (!mMonitor) return;
	// "*" is sent as an empty filter, while getLastSearch() goes on answering "*".
	mMonitor->getContactsListAsync(
	    text == "*" ? std::string() : StringConversion::qStringToCppString(text), std::string(), sourceFlags,
	    VantropeEnums::magicSearchAggregationToSip(static_cast<VantropeEnums::MagicSearchAggregation>(aggregation)));
}

void MagicSearchModel::setMaxResults(int maxResults) {
	if (!mMonitor) return;
	const bool limited = mMonitor->getLimitedSearch();
	// Nothing to do if the limit is already in force: 50 over a limit of 50, or 0 over no limit.
	// Going from 50 to 0 switches the limit off and emits 0, after which getMaxResults() answers
	// -1.
	if ((maxResults > 0 && limited && mMonitor->getSearchLimit() == unsigned(maxResults)) ||
	    (maxResults <= 0 && !limited))
		return;
	mMonitor->setLimitedSearch(maxResults > 0);
	if (maxResults > 0) mMonitor->setSearchLimit(unsigned(maxResults));
	emit maxResultsChanged(maxResults);
}

int MagicSearchModel::getMaxResults() const {
	return mMonitor && mMonitor->getLimitedSearch() ? int(mMonitor->getSearchLimit()) : -1;
}

void MagicSearchModel::onSearchResultsReceived(const std::shared_ptr<vantrope::MagicSearch> &magicSearch) {
	// A named list lets the conditional below yield a reference; a temporary in its place would
	// make it copy the search's list.
	static const Results none;
	// Read in place: a copy costs a node per result on every keystroke.
	const Results &results = magicSearch ? magicSearch->getLastSearch() : none;
	qCInfo(lcFriend).noquote() << log(
	    QStringLiteral("SDK send callback: onSearchResultsReceived : %1 results.").arg(results.size()));
	auto appFriends = ToolModel::getAppFriendList();
	auto ldapFriends = ToolModel::getLdapFriendList();
	// Sent before the loop, so a listener called directly runs before a contact is copied or
	// cached.
	emit searchResultsReceived(results);
	auto friends = FriendsManager::getInstance();
	// Announced together once the results are read: a directory's answer may copy thousands.
	std::list<std::shared_ptr<vantrope::Friend>> added;
	for (const auto &result : results) {
		auto contact = result ? result->getFriend() : nullptr;
		if (!contact) continue;
		auto list = contact->getFriendList();
		// An LDAP contact already in "app_friends" is not copied. One that takes the place of a
		// member is stored, but addToFriendList() answers false and it is not announced as new.
		if (result->hasSourceFlag(kLdap) && (!list || list->getDisplayName() != "app_friends") &&
		    addToFriendList(contact, ldapFriends))
			added.push_back(contact);
		// A member of one of the core's lists is found there by address: only the others are cached,
		// or every search would cache the whole address book again.
		if (contact->getFriendList()) continue;
		// No line per result: a search over a large address book would write thousands per keystroke.
		if (auto address = contact->getAddress()) {
			friends->storeUnknownFriend(address, contact);
			const QString key = StringConversion::cppStringToQString(address->asStringUriOnly());
			if (friends->isInOtherAddresses(key)) friends->removeOtherAddress(key);
		}
	}
	if (auto coreModel = CoreModel::getInstance(); coreModel && !added.empty()) emit coreModel->friendsCreated(added);
}

void MagicSearchModel::onMoreResultsAvailable(const std::shared_ptr<vantrope::MagicSearch> &,
                                              vantrope::MagicSearch::Source) {}

void MagicSearchModel::updateFriendListWithFriend(const std::shared_ptr<vantrope::Friend> &contact,
                                                  const std::shared_ptr<vantrope::FriendList> &friendList) {
	Thread::checkSipThread(log(Q_FUNC_INFO));
	if (!addToFriendList(contact, friendList)) return;
	if (auto coreModel = CoreModel::getInstance()) emit coreModel->friendCreated(contact);
}

bool MagicSearchModel::addToFriendList(const std::shared_ptr<vantrope::Friend> &contact,
                                       const std::shared_ptr<vantrope::FriendList> &friendList) {
	if (!contact || ToolModel::friendIsInFriendList(friendList, contact)) return false;
	// One copy per person: a member holding the same address or number is replaced.
	const auto replace = [&](const std::shared_ptr<vantrope::Friend> &existing) {
		// Removed first, so that the list does not hold both copies at once; false tells the
		// callers that there is no new member to announce.
		friendList->removeFriend(existing);
		friendList->addFriend(contact);
		return false;
	};
	if (friendList) {
		for (const auto &address : contact->getAddresses())
			if (auto existing = friendList->findFriendByAddress(address)) return replace(existing);
		// Phone numbers are compared only when none of the addresses matched, and the first match
		// ends the search.
		for (const auto &number : contact->getPhoneNumbers())
			if (auto existing = friendList->findFriendByPhoneNumber(number)) return replace(existing);
	}
	qCInfo(lcFriend).noquote() << log("Adding Friend:") << contact.get();
	if (friendList) friendList->addFriend(contact);
	return true;
}
