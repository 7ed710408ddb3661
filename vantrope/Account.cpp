/*
 * Holds one account's parameters and registration state, and passes changes on to the core's
 * account service. The core is held weakly, so each method that needs it locks it first and falls
 * back to doing nothing or to an empty result when it is gone. Chat room queries start from the
 * core's full list, narrow it to this identity, and filter or count from there. The private
 * methods record registration and voicemail changes, and their boolean results tell the caller
 * whether anything changed. Telling listeners is a separate step from entering a state.
 */
#include "vantrope/Account.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"
#include "vantrope/account/AccountService.h"

namespace vantrope {

Account::Account(const std::shared_ptr<Core> &core, const std::shared_ptr<const AccountParams> &params) :
    mCore(core), mParams(params ? params->clone() : nullptr) {}

int Account::setParams(const std::shared_ptr<const AccountParams> &params) {
	// Refused parameters leave the current ones in place, so an account cannot lose its identity
	// through this call.
	if (!params || !params->getIdentityAddress()) return -1;
	// The old object is replaced and not modified, so the account service can compare it with the
	// new one. An account not yet added just stores the copy.
	const auto previous = mParams;
	mParams = params->clone();
	if (auto core = mCore.lock(); core && mAdded) core->accounts().onParamsChanged(shared_from_this(), previous);
	return 0;
}

void Account::refreshRegister() {
	if (auto core = mCore.lock(); core && mAdded) core->accounts().refresh(shared_from_this());
}

std::shared_ptr<const AuthInfo> Account::findAuthInfo() const {
	const auto core = mCore.lock();
	if (!core || !mParams || !mParams->getIdentityAddress()) return nullptr;
	const auto identity = mParams->getIdentityAddress();
	return core->findAuthInfo(mParams->getRealm(), identity->getUsername(), identity->getDomain());
}

void Account::setPresenceModel(const std::shared_ptr<PresenceModel> &presence) {
	mPresence = presence;
	if (auto core = mCore.lock()) core->accounts().presenceChanged(shared_from_this(), presence);
}

std::list<std::shared_ptr<ChatRoom>> Account::getChatRooms() const {
	std::list<std::shared_ptr<ChatRoom>> rooms;
	const auto core = mCore.lock();
	if (!core || !mParams || !mParams->getIdentityAddress()) return rooms;
	// Rooms without a local address are skipped; the comparison is weakEqual, not full equality of
	// the addresses.
	for (const auto &room : core->getChatRooms())
		if (room->getLocalAddress() && room->getLocalAddress()->weakEqual(mParams->getIdentityAddress()))
			rooms.push_back(room);
	return rooms;
}

std::list<std::shared_ptr<ChatRoom>> Account::filterChatRooms(const std::string &filter) const {
	const QString wanted = QString::fromStdString(filter);
	std::vector<std::pair<time_t, std::shared_ptr<ChatRoom>>> found;
	for (const auto &room : getChatRooms()) {
		// A meeting's conversation is reached from its meeting, not listed among the others.
		if (room->getConferenceInfo()) continue;
		const auto peer = room->getPeerAddress();
		const bool matches =
		    wanted.isEmpty() || QString::fromStdString(room->getSubject()).contains(wanted, Qt::CaseInsensitive) ||
		    (peer && (QString::fromStdString(peer->asStringUriOnly()).contains(wanted, Qt::CaseInsensitive) ||
		              QString::fromStdString(peer->getDisplayName()).contains(wanted, Qt::CaseInsensitive)));
		if (matches) found.emplace_back(room->getLastUpdateTime(), room);
	}
	// Stable, so rooms with equal times keep the core's order: A at 100, B at 300 and C at 300
	// come out as B, C, A.
	std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
	std::list<std::shared_ptr<ChatRoom>> rooms;
	for (auto &[time, room] : found)
		rooms.push_back(std::move(room));
	return rooms;
}

// Also counts the meeting conversations that filterChatRooms() leaves out, so the total can exceed
// the sum over a filtered list.
int Account::getUnreadChatMessageCount() const {
	int count = 0;
	for (const auto &room : getChatRooms())
		count += room->getUnreadMessagesCount();
	return count;
}

void Account::joined(int id) {
	mId = id;
	mAdded = true;
}

bool Account::enterState(RegistrationState state, Reason reason) {
	// A repeated failure still counts as a change, since its reason may differ: Ok after Ok gives
	// false, Failed after Failed gives true.
	if (mState == state && state != RegistrationState::Failed) return false;
	mState = state;
	// Other states leave the error alone, so the last failure stays readable during a new attempt
	// until it reaches Ok.
	if (state == RegistrationState::Failed)
		mError = reason;
	else if (state == RegistrationState::Ok)
		mError = Reason::None;
	// A refresh keeps the contact, because the earlier registration still stands while it runs.
	if (state != RegistrationState::Ok && state != RegistrationState::Refreshing) mContact = nullptr;
	return true;
}

void Account::registeredAt(const std::string &contact) {
	mContact = Address::create(contact);
}

void Account::tellRegistration(RegistrationState state, const std::string &message) {
	// Holds the account alive while listeners run; it requires that a shared_ptr already owns the
	// account.
	const auto self = shared_from_this();
	mListeners.notify([&](AccountListener &listener) { listener.onRegistrationStateChanged(self, state, message); });
}

// True when the target is new: from empty, "a" gives true, "a" again false, then "b" true.
bool Account::followMwi(const std::string &target) {
	if (target.empty() || target == mMwiTarget) return false;
	mMwiTarget = target;
	return true;
}

bool Account::unfollowMwi() {
	if (mMwiTarget.empty()) return false;
	mMwiTarget.clear();
	return true;
}

void Account::receiveMwi(const std::shared_ptr<const MessageWaitingIndication> &indication) {
	// Stored before the listeners are told, so one that calls getMessageWaitingIndication()
	// already sees the new value.
	mMwi = indication;
	const auto self = shared_from_this();
	mListeners.notify([&](AccountListener &listener) { listener.onMessageWaitingIndicationChanged(self, indication); });
}

bool Account::avpfEnabled() const {
	// AVPFMode::Default counts as not enabled here, as do missing parameters.
	return mParams && mParams->getAvpfMode() == AVPFMode::Enabled;
}

} // namespace vantrope
