/*
 * Reads the default account and its meetings in the SIP thread and hands the results to the list
 * through toCore. loadMeetings turns the account's meetings into records with build and ends in
 * showMeetings or showOffline, one of which the list needs to finish its update. The core's news
 * carries no rows: it makes the list ask for a rebuild, which comes back here as loadMeetings.
 */
#include "core/conference/ConferenceInfoListBridge.h"

#include "base/thread/Thread.h"
#include "core/account/AccountCore.h"
#include "core/conference/ConferenceInfoCore.h"
#include "core/conference/ConferenceInfoList.h"
#include "core/timezone/TimeZoneModel.h"
#include "model/core/CoreModel.h"
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/Core.h"
#include "vantrope/ParticipantInfo.h"

namespace {
// No account gives a null pointer, which followAccount takes as nothing to follow.
QSharedPointer<AccountCore> accountCoreOf(const std::shared_ptr<vantrope::Account> &account) {
	return account ? AccountCore::create(account) : QSharedPointer<AccountCore>();
}
} // namespace

// Its lines are the list's: they keep the list's name.
QString ConferenceInfoListBridge::getClassName() const {
	return QStringLiteral("ConferenceInfoList");
}

ConferenceInfoListBridge::ConferenceInfoListBridge(Road road) : Bridge(std::move(road)) {}

ConferenceInfoListBridge::~ConferenceInfoListBridge() = default;

QSharedPointer<ConferenceInfoCore>
ConferenceInfoListBridge::build(const std::shared_ptr<vantrope::ConferenceInfo> &info) {
	Thread::checkSipThread("ConferenceInfoList::build()");
	auto account = CoreModel::getInstance()->getCore()->getDefaultAccount();
	const auto identity = account ? account->getParams()->getIdentityAddress() : nullptr;
	// Without an identity there is nobody to compare the meeting's people with, so no meeting is
	// listed.
	if (!info || !identity) return nullptr;
	// The organizer is tested first; the participants are gone through only if that fails, up to
	// the first match.
	bool listed = info->getOrganizer() && info->getOrganizer()->weakEqual(identity);
	for (const auto &participant : info->getParticipantInfos()) {
		if (listed) break;
		listed = participant && participant->getAddress() && identity->weakEqual(participant->getAddress());
	}
	return listed ? ConferenceInfoCore::create(info, ConferenceInfoCore::Wiring::WhenShown) : nullptr;
}

void ConferenceInfoListBridge::readAccount() {
	auto account = accountCoreOf(CoreModel::getInstance()->getCore()->getDefaultAccount());
	toCore([account](ConferenceInfoList &list) { list.followAccount(account); });
}

void ConferenceInfoListBridge::loadMeetings() {
	Thread::checkSipThread(getClassName());
	auto account = CoreModel::getInstance()->getCore()->getDefaultAccount();
	// Any state but Ok, a registration still in progress included, counts as offline and empties
	// the list.
	const bool connected = account && account->getState() == vantrope::RegistrationState::Ok;
	if (!connected) {
		toCore([](ConferenceInfoList &list) { list.showOffline(); });
		return;
	}
	TimeZoneModel::refreshSystem();
	// The leading null is today's placeholder, so an account with no meetings still gives one row,
	// and three listed meetings give four.
	QList<QSharedPointer<QObject>> items{QSharedPointer<QObject>()};
	for (const auto &info : account->getConferenceInformationList())
		if (auto record = build(info)) items.append(record);
	toCore([items](ConferenceInfoList &list) { list.showMeetings(items); });
}

void ConferenceInfoListBridge::onConferenceInfoReceived(const std::shared_ptr<const vantrope::ConferenceInfo> &info) {
	qInfo().noquote() << log("conference info received") << (info ? info->getSubject().c_str() : "");
	// The meeting itself is not passed on: the rebuild reads the account's whole list again.
	toCore([](ConferenceInfoList &list) { emit list.lUpdate(); });
}

void ConferenceInfoListBridge::onDefaultAccountChanged(const std::shared_ptr<vantrope::Account> &account) {
	auto accountCore = accountCoreOf(account);
	toCore([accountCore](ConferenceInfoList &list) {
		// The new account is followed before the rebuild is asked for, so a registration change
		// during the loading is heard.
		list.followAccount(accountCore);
		emit list.lUpdate();
	});
}
