#include "core/search/MagicSearchList.h"

#include "base/LogCategories.h"
#include "base/StringConversion.h"
#include "base/thread/Thread.h"
#include "base/thread/ThreadSanitizer.h"
#include "base/thread/makeQObject_ptr.h"
#include "core/GuiThread.h"
#include "core/friend/FriendCore.h"
#include "core/friend/FriendGui.h"
#include "core/friend/FriendRecordHub.h"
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

#include <QJSEngine>
#include <QSet>

DEFINE_ABSTRACT_OBJECT(MagicSearchList)

namespace {
// Whether a kept record still follows `contact`: a removed contact's model lets it go.
// Read for every result of every answer: through the model's address kept beside the record, one
// object less to reach per contact.
template <class Kept> bool wraps(const Kept &kept, const vantrope::Friend *contact) {
	return kept.model && kept.model->follows(contact);
}
} // namespace

QSharedPointer<MagicSearchList> MagicSearchList::create() {
	QSharedPointer<MagicSearchList> list(new MagicSearchList(), &ThreadSanitizer::deleteLater);
	GuiThread::moveToGuiThread(list.get());
	list->setSelf(list);
	return list;
}

MagicSearchList::MagicSearchList(QObject *parent) : ListProxy(parent) {
	Thread::checkMainThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
	mHandles.follow(this);
	followRecords();
}

MagicSearchList::~MagicSearchList() {
	Thread::checkMainThread("~" + getClassName());
	mCoreModelConnection.reset();
	mModelConnection.reset();
	if (mMagicSearch) emit mMagicSearch->removeListener();
	mMagicSearch.reset();
}

void MagicSearchList::setSelf(QSharedPointer<MagicSearchList> me) {
	mSelf = me;
	mCoreModelConnection = CoreConnection::create(me, CoreModel::getInstance());
	const QWeakPointer<CoreConnection> weak = mCoreModelConnection;
	mCoreModelConnection->connectModelSignal(&CoreModel::friendCreated,
	                                         [this, weak](const std::shared_ptr<vantrope::Friend> &contact) {
		                                         if (!CoreModel::getInstance()->isAnnouncedInBatch(contact))
			                                         onContactsCreated({contact}, weak);
	                                         });
	// Contacts added together (a new list, a directory's answer copied) come in one job and one
	// insertion, however many they are.
	mCoreModelConnection->connectModelSignal(
	    &CoreModel::friendsCreated, [this, weak](const std::list<std::shared_ptr<vantrope::Friend>> &contacts) {
		    onContactsCreated(contacts, weak);
	    });
	mCoreModelConnection->postToModel([this, weak]() {
		auto core = CoreModel::getInstance()->getCore();
		if (!core) return;
		auto search = core->createMagicSearch();
		search->setLimitedSearch(false);
		auto model = makeQObject_ptr<MagicSearchModel>(search);
		// Registered here: the library is called in its own thread only.
		model->setSelf(std::shared_ptr<vantrope::MagicSearchListener>(model, model.get()));
		if (auto connection = weak.toStrongRef()) connection->postToCore([this, model]() { install(model); });
	});
}

void MagicSearchList::onContactsCreated(const std::list<std::shared_ptr<vantrope::Friend>> &contacts,
                                        const QWeakPointer<CoreConnection> &weak) {
	auto connection = weak.toStrongRef();
	if (!connection) return;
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
		connection->postToCore([this, records, wired]() { onFriendsCreated(records, wired); });
}

void MagicSearchList::install(const std::shared_ptr<MagicSearchModel> &model) {
	mMagicSearch = model;
	mModelConnection = ModelConnection::create(mSelf.toStrongRef(), model);
	const QWeakPointer<ModelConnection> weak = mModelConnection;
	mModelConnection->connectCoreSignal(
	    &MagicSearchList::lSearch,
	    [this, weak, model = model.get()](QString filter, int sourceFlags,
	                                      VantropeEnums::MagicSearchAggregation aggregation, int maxResults) {
		    // The rows shown stay until the answer: those it keeps keep their place and their items.
		    emit searchRequested();
		    const int generation = ++mGeneration;
		    auto connection = weak.toStrongRef();
		    if (!connection) return;
		    connection->postToModel([this, model, filter, sourceFlags, aggregation, maxResults, generation]() {
			    mIssuedGeneration = generation;
			    model->search(filter, sourceFlags, int(aggregation), maxResults);
		    });
	    });
	mModelConnection->connectModelSignal(
	    &MagicSearchModel::searchResultsReceived,
	    [this, weak](const std::list<std::shared_ptr<vantrope::SearchResult>> &results) {
		    onSearchResults(results, mIssuedGeneration, weak);
	    });
	qCDebug(lcFriend).noquote() << log("Initialized");
	emit initialized();
}

void MagicSearchList::onSearchResults(const std::list<std::shared_ptr<vantrope::SearchResult>> &results, int generation,
                                      const QWeakPointer<ModelConnection> &weak) {
	// The model-signal handler that calls this holds the list; the connection carries the answer back.
	auto connection = weak.toStrongRef();
	if (!connection) return;
	qCInfo(lcFriend).noquote() << log("Search result received : Safe Connection =") << connection.data();
	qCInfo(lcFriend).noquote() << log("this =") << this;
	QList<QSharedPointer<FriendCore>> rows;
	auto ldapFriends = ToolModel::getLdapFriendList();
	auto core = CoreModel::getInstance()->getCore();
	std::shared_ptr<const vantrope::Address> identity;
	auto account = core ? core->getDefaultAccount() : nullptr;
	if (auto params = account ? account->getParams() : nullptr) identity = params->getIdentityAddress();
	const bool showMe = getShowMe();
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
			auto made = FriendCore::create(contact, isStored, sourceFlags);
			fresh << made;
			kept = mKeptRecords.insert(contact.get(), {made, made->getModel().get(), isStored, sourceFlags, answer});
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
			auto entry = FriendCore::create(made, false, result->getSourceFlags());
			const QString displayName = StringConversion::cppStringToQString(address->getDisplayName());
			if (!displayName.isEmpty()) {
				QStringList parts = displayName.split(' ');
				entry->setGivenName(parts.takeFirst());
				entry->setFamilyName(parts.join(' '));
			} else {
				entry->setGivenName(StringConversion::cppStringToQString(address->getUsername()));
			}
			const QString uri = StringConversion::cppStringToQString(address->asStringUriOnly());
			entry->setDefaultFullAddress(uri);
			entry->setDefaultAddress(uri);
			rows << entry;
			fresh << entry;
		} else if (!result->getPhoneNumber().empty() && core) {
			auto made = core->createFriend();
			made->addPhoneNumber(result->getPhoneNumber());
			auto entry = FriendCore::create(made, false, result->getSourceFlags());
			const QString number = StringConversion::cppStringToQString(result->getPhoneNumber());
			entry->setGivenName(number);
			entry->appendPhoneNumber(tr("device_id"), number);
			rows << entry;
			fresh << entry;
		}
	}
	const int before = int(rows.size());
	if (account && identity) addDirectoryEntries(rows, account);
	fresh << rows.mid(before);
	// A later answer to the same request with the very rows already sent (a directory that found
	// nobody new) would only lay the list out again.
	if (generation == mPostedGeneration && fresh.isEmpty() && rows == mPostedRows) {
		forgetRecordsLeftOut(answer);
		return;
	}
	mPostedGeneration = generation;
	mPostedRows = rows;
	connection->postToCore([this, rows, fresh, generation]() {
		// An answer to a request the user has moved on from is never shown.
		if (generation != mGeneration) return;
		setResults(rows, fresh);
		emit resultsProcessed();
	});
	// Once the rows are on their way.
	forgetRecordsLeftOut(answer);
}

void MagicSearchList::forgetRecordsLeftOut(int answer) {
	// A stored contact left out is kept recorded while it stays in its list: the next keystrokes
	// mostly find it again, and its record is then neither made anew nor freed in the GUI thread.
	// The others left out are let go here; those still shown elsewhere live on.
	mKeptRecords.removeIf([answer](auto &entry) {
		return entry->answer != answer &&
		       (!entry->isStored || !wraps(*entry, entry.key()) || !entry.key()->getFriendList());
	});
}

void MagicSearchList::addDirectoryEntries(QList<QSharedPointer<FriendCore>> &rows,
                                          const std::shared_ptr<vantrope::Account> &account) {
	auto core = CoreModel::getInstance()->getCore();
	auto params = account->getParams();
	auto identity = params ? params->getIdentityAddress() : nullptr;
	if (!core || !identity) return;
	// A cache read: the search never waits for the directory's server.
	const QString filter = getSearch();
	const auto entries = ServerDirectoryManager::getInstance()->findEntries(
	    StringConversion::cppStringToQString(identity->asStringUriOnly()), filter);
	if (entries.isEmpty()) return;
	QSet<QString> listed;
	for (const auto &row : std::as_const(rows))
		listed.insert(row->getDefaultAddress());
	const QString domain = StringConversion::cppStringToQString(params->getDomain());
	for (const auto &entry : entries) {
		const QString candidate = QStringLiteral("sip:%1@%2").arg(entry.number, domain);
		if (listed.contains(candidate)) continue;
		auto address = core->createAddress(StringConversion::qStringToCppString(candidate));
		if (!address) continue;
		auto made = core->createFriend();
		made->setAddress(address);
		auto record = FriendCore::create(made, false, 0);
		record->setGivenName(entry.name);
		record->setDefaultAddress(candidate);
		record->setDefaultFullAddress(candidate);
		rows << record;
	}
	qCInfo(lcFriend).noquote() << "[Server Directory] Injected" << entries.size() << "entries for filter" << filter;
}

void MagicSearchList::setResults(const QList<QSharedPointer<FriendCore>> &contacts,
                                 const QList<QSharedPointer<FriendCore>> &fresh) {
	qCDebug(lcFriend).noquote() << log(QStringLiteral("SetResults: %1").arg(contacts.size()));
	QList<QSharedPointer<QObject>> items;
	items.reserve(contacts.size());
	for (const auto &contact : contacts)
		items << contact;
	// Kept records keep their rows; the others come and go row by row. The proxies order and page
	// the rows once, when all of them are in.
	mIsUpdating = true;
	// Keyed by address: a key copied into the sets is then no reference taken and dropped.
	updateItems(items, [](const QSharedPointer<QObject> &item) { return item.get(); });
	mIsUpdating = false;
	emit isUpdatingChanged();
	// A kept record is wired to this list already, for as long as it lives: a record dropped
	// from the rows meanwhile only finds nothing to remove or re-sort.
	for (const auto &contact : fresh)
		connectItem(contact.get());
}

void MagicSearchList::connectItem(FriendCore *contact) {
	contact->markListed();
	mWired.insert(contact);
}

void MagicSearchList::followRecords() {
	auto *hub = FriendRecordHub::instance();
	// A kept record may be out of the rows when its contact goes.
	connect(hub, &FriendRecordHub::recordRemoved, this, [this](FriendCore *removed) {
		if (mWired.contains(removed) && findItem(removed)) ListProxy::remove(removed);
	});
	connect(hub, &FriendRecordHub::starredChanged, this, [this](FriendCore *record) {
		if (mWired.contains(record)) emit friendStarredChanged();
	});
	connect(hub, &FriendRecordHub::defaultAddressChanged, this, [this](FriendCore *record) {
		if (mWired.contains(record)) mRowIndex.invalidate();
	});
	connect(hub, &FriendRecordHub::recordDestroyed, this, [this](const FriendCore *record) { mWired.remove(record); });
}

void MagicSearchList::add(QSharedPointer<FriendCore> contact) {
	connectItem(contact.get());
	appendItem(contact);
}

void MagicSearchList::onFriendsCreated(const QList<QSharedPointer<FriendCore>> &contacts,
                                       const QList<QSharedPointer<FriendCore>> &wired) {
	QList<QSharedPointer<QObject>> added;
	// Listed already when a row has its default address or wraps its very contact.
	for (const auto &contact : contacts)
		if (mRowIndex.admit(*contact)) {
			connectItem(contact.get());
			added << contact;
		}
	for (const auto &contact : wired)
		if (mRowIndex.admit(*contact)) added << contact;
	if (added.isEmpty()) return;
	appendItems(added);
	mRowIndex.appended();
	// Told once, for the last: a row chosen for each would end on it.
	emit friendCreated(getCount() - 1, mHandles.get(added.last().staticCast<FriendCore>()));
}

void MagicSearchList::setSearch(const QString &text) {
	{
		QMutexLocker locker(&mSharedMutex);
		mSearchFilter = text;
	}
	if (text.isEmpty()) {
		++mGeneration;
		emit searchRequested();
		resetData();
		return;
	}
	emit lSearch(text, mSourceFlags, mAggregationFlag, mMaxResults);
}

QString MagicSearchList::getSearch() const {
	QMutexLocker locker(&mSharedMutex);
	return mSearchFilter;
}

bool MagicSearchList::getShowMe() const {
	QMutexLocker locker(&mSharedMutex);
	return mShowMe;
}

void MagicSearchList::setShowMe(bool showMe) {
	{
		QMutexLocker locker(&mSharedMutex);
		if (mShowMe == showMe) return;
		mShowMe = showMe;
	}
	emit showMeChanged(showMe);
}

void MagicSearchList::setSourceFlags(int flags) {
	if (mSourceFlags == flags) return;
	mSourceFlags = flags;
	emit sourceFlagsChanged(flags);
}

void MagicSearchList::setAggregationFlag(VantropeEnums::MagicSearchAggregation flag) {
	if (mAggregationFlag == flag) return;
	mAggregationFlag = flag;
	emit aggregationFlagChanged(flag);
}

void MagicSearchList::setMaxResults(int maxResults) {
	if (mMaxResults == maxResults) return;
	mMaxResults = maxResults;
	emit maxResultsChanged(maxResults);
}

FriendCore *MagicSearchList::contactAt(int row) const {
	// Every row is a record: nothing else is ever put in.
	return row >= 0 && row < mList.size() ? static_cast<FriendCore *>(mList.at(row).data()) : nullptr;
}

QSharedPointer<FriendCore> MagicSearchList::findFriendByAddress(const QString &address) const {
	const int row = findFriendIndexByAddress(address);
	return row < 0 ? nullptr : mList.at(row).objectCast<FriendCore>();
}

int MagicSearchList::findFriendIndexByAddress(const QString &address) const {
	for (int row = 0; row < mList.size(); ++row) {
		auto *contact = qobject_cast<FriendCore *>(mList.at(row).data());
		if (contact && contact->showsAddress(address)) return row;
	}
	return -1;
}

FriendGui *MagicSearchList::getHandle(const QSharedPointer<FriendCore> &contact) const {
	return mHandles.get(contact);
}

QVariant MagicSearchList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() < 0 || index.row() >= mList.size()) return {};
	auto contact = mList.at(index.row()).objectCast<FriendCore>();
	if (!contact) return {};
	if (role == 0) return QVariant::fromValue(mHandles.get(contact));
	if (role == 1) return contact->getIsStored() || contact->getIsLdap() || contact->getIsCardDAV();
	return {};
}

QHash<int, QByteArray> MagicSearchList::roleNames() const {
	return {{0, "$modelData"}, {1, "isStored"}};
}
