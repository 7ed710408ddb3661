#include "core/search/MagicSearchListBridge.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/friend/FriendCore.h"
#include "core/search/MagicSearchList.h"
#include "model/core/CoreModel.h"
#include "model/directory/ServerDirectoryManager.h"
#include "model/friend/FriendModel.h"
#include "model/search/MagicSearchModel.h"
#include "model/tool/ToolModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/Core.h"
#include "vantrope/Friend.h"
#include "vantrope/FriendList.h"
#include "vantrope/MagicSearch.h"
#include "vantrope/SearchResult.h"

namespace {
// Whether a kept record still follows `contact`: a removed contact's model lets it go.
// Read for every result of every answer: through the model's address kept beside the record, one
// object less to reach per contact.
template <class Kept> bool wraps(const Kept &kept, const vantrope::Friend *contact) {
	return kept.model && kept.model->follows(contact);
}
} // namespace

// Its lines are the search list's: they keep the list's name.
QString MagicSearchListBridge::getClassName() const {
	return QStringLiteral("MagicSearchList");
}

MagicSearchListBridge::MagicSearchListBridge(Road road) : Bridge(std::move(road)) {}

MagicSearchListBridge::~MagicSearchListBridge() = default;

void MagicSearchListBridge::createSearch() {
	auto core = CoreModel::getInstance()->getCore();
	if (!core) return;
	auto search = core->createMagicSearch();
	search->setLimitedSearch(false);
	auto model = makeQObject_ptr<MagicSearchModel>(search);
	// Registered here: the library is called in its own thread only.
	model->setSelf(std::shared_ptr<vantrope::MagicSearchListener>(model, model.get()));
	toCore([model](MagicSearchList &list) { list.install(model); });
}

void MagicSearchListBridge::search(MagicSearchModel *model, const Request &request) {
	mIssued = request;
	model->search(request.filter, request.sourceFlags, int(request.aggregation), request.maxResults);
}

void MagicSearchListBridge::onContactsCreated(const std::list<std::shared_ptr<vantrope::Friend>> &contacts) {
	// Those of the last answer are listed: no record. Those kept from earlier answers come with
	// their record, wired already.
	QList<QSharedPointer<FriendCore>> records;
	QList<QSharedPointer<FriendCore>> wired;
	for (const auto &contact : contacts) {
		if (!contact) continue;
		auto kept = mKeptRecords.constFind(contact.get());
		if (kept == mKeptRecords.cend() || !wraps(*kept, contact.get()))
			records << FriendCore::create(contact, true, 0);
		else if (kept->answer != mAnswers)
			wired << kept->record;
	}
	if (!records.isEmpty() || !wired.isEmpty())
		toCore([records, wired](MagicSearchList &list) { list.onFriendsCreated(records, wired); });
}

void MagicSearchListBridge::onSearchResults(const std::list<std::shared_ptr<vantrope::SearchResult>> &results) {
	qCInfo(lcFriend).noquote() << log("Search result received : Safe Connection =") << road();
	qCInfo(lcFriend).noquote() << log("this =") << this;
	QList<QSharedPointer<FriendCore>> rows;
	auto ldapFriends = ToolModel::getLdapFriendList();
	auto core = CoreModel::getInstance()->getCore();
	std::shared_ptr<const vantrope::Address> identity;
	auto account = core ? core->getDefaultAccount() : nullptr;
	if (auto params = account ? account->getParams() : nullptr) identity = params->getIdentityAddress();
	const bool showMe = mIssued.showMe;
	const auto isMe = [&](const std::shared_ptr<const vantrope::Address> &address) {
		if (showMe || !identity || !address || !identity->weakEqual(address)) return false;
		qCWarning(lcFriend).noquote() << log("do not show my own address in this contact list");
		return true;
	};
	// Kept records are found and marked in place: most of them stay from one keystroke to the next.
	const int answer = ++mAnswers;
	QList<QSharedPointer<FriendCore>> fresh;
	const auto record = [&](const std::shared_ptr<vantrope::Friend> &contact, bool isStored, int sourceFlags) {
		auto kept = mKeptRecords.find(contact.get());
		if (kept != mKeptRecords.end() && kept->answer == answer) {
			// A second row of the same contact: rows are told apart by their record.
			auto made = FriendCore::create(contact, isStored, sourceFlags);
			fresh << made;
			return made;
		}
		if (kept == mKeptRecords.end() || kept->isStored != isStored || kept->sourceFlags != sourceFlags ||
		    !wraps(*kept, contact.get())) {
			const FriendModel *model = nullptr;
			auto made = FriendCore::create(contact, isStored, sourceFlags,
			                               [&model](FriendCore &row) { model = row.getModel().get(); });
			fresh << made;
			kept = mKeptRecords.insert(contact.get(), {made, model, isStored, sourceFlags, answer});
		}
		kept->answer = answer;
		return kept->record;
	};
	for (const auto &result : results) {
		if (!result) continue;
		if (auto contact = result->getFriend()) {
			if (isMe(contact->getAddress())) continue;
			// A contact is in one list at most: only a member of "ldap_friends" can be its copy there,
			// and that list is walked for it alone.
			const bool copied = ldapFriends && contact->getFriendList() == ldapFriends && contact->getAddress() &&
			                    ldapFriends->findFriendByAddress(contact->getAddress()) == contact;
			rows << record(contact, !copied, result->getSourceFlags());
		} else if (auto address = result->getAddress()) {
			if (isMe(address) || !core) continue;
			auto made = core->createFriend();
			made->setAddress(address);
			// Named before it moves to the GUI thread.
			auto entry = FriendCore::create(made, false, result->getSourceFlags(), [&address](FriendCore &row) {
				const QString displayName = StringConversion::cppStringToQString(address->getDisplayName());
				if (!displayName.isEmpty()) {
					QStringList parts = displayName.split(' ');
					row.setGivenName(parts.takeFirst());
					row.setFamilyName(parts.join(' '));
				} else {
					row.setGivenName(StringConversion::cppStringToQString(address->getUsername()));
				}
				const QString uri = StringConversion::cppStringToQString(address->asStringUriOnly());
				row.setDefaultFullAddress(uri);
				row.setDefaultAddress(uri);
			});
			rows << entry;
			fresh << entry;
		} else if (!result->getPhoneNumber().empty() && core) {
			auto made = core->createFriend();
			made->addPhoneNumber(result->getPhoneNumber());
			const QString number = StringConversion::cppStringToQString(result->getPhoneNumber());
			auto entry = FriendCore::create(made, false, result->getSourceFlags(), [&number](FriendCore &row) {
				row.setGivenName(number);
				row.appendPhoneNumber(MagicSearchList::tr("device_id"), number);
			});
			rows << entry;
			fresh << entry;
		}
	}
	QList<QSharedPointer<FriendCore>> directory;
	if (account && identity) directory = directoryEntries(account);
	// A later answer to the same request with the very rows already sent (a directory that found
	// nobody) would only lay the list out again.
	const int generation = mIssued.generation;
	if (generation == mPostedGeneration && fresh.isEmpty() && directory.isEmpty() && rows == mPostedRows) {
		forgetRecordsLeftOut(answer);
		return;
	}
	mPostedGeneration = generation;
	mPostedRows = rows;
	toCore([rows, fresh, directory, generation](MagicSearchList &list) {
		list.showAnswer(rows, fresh, directory, generation);
	});
	// Once the rows are on their way.
	forgetRecordsLeftOut(answer);
}

void MagicSearchListBridge::forgetRecordsLeftOut(int answer) {
	// A stored contact left out is kept recorded while it stays in its list: the next keystrokes
	// mostly find it again, and its record is then neither made anew nor freed in the GUI thread.
	// The others left out are let go here; those still shown elsewhere live on.
	mKeptRecords.removeIf([answer](auto &entry) {
		return entry->answer != answer &&
		       (!entry->isStored || !wraps(*entry, entry.key()) || !entry.key()->getFriendList());
	});
}

QList<QSharedPointer<FriendCore>>
MagicSearchListBridge::directoryEntries(const std::shared_ptr<vantrope::Account> &account) const {
	auto core = CoreModel::getInstance()->getCore();
	auto params = account->getParams();
	auto identity = params ? params->getIdentityAddress() : nullptr;
	if (!core || !identity) return {};
	// A cache read: the search never waits for the directory's server.
	const QString &filter = mIssued.searchText;
	const auto entries = ServerDirectoryManager::getInstance()->findEntries(
	    StringConversion::cppStringToQString(identity->asStringUriOnly()), filter);
	if (entries.isEmpty()) return {};
	QList<QSharedPointer<FriendCore>> records;
	const QString domain = StringConversion::cppStringToQString(params->getDomain());
	for (const auto &entry : entries) {
		const QString candidate = QStringLiteral("sip:%1@%2").arg(entry.number, domain);
		auto address = core->createAddress(StringConversion::qStringToCppString(candidate));
		if (!address) continue;
		auto made = core->createFriend();
		made->setAddress(address);
		records << FriendCore::create(made, false, 0, [&](FriendCore &record) {
			record.setGivenName(entry.name);
			record.setDefaultAddress(candidate);
			record.setDefaultFullAddress(candidate);
		});
	}
	qCInfo(lcFriend).noquote() << "[Server Directory] Injected" << entries.size() << "entries for filter" << filter;
	return records;
}
