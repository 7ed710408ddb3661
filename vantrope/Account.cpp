#include "vantrope/Account.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/AuthInfo.h"
#include "vantrope/ChatRoom.h"
#include "vantrope/Core.h"

namespace vantrope {

Account::Account(const std::shared_ptr<Core> &core, const std::shared_ptr<const AccountParams> &params) :
    mCore(core), mParams(params ? params->clone() : nullptr) {}

int Account::setParams(const std::shared_ptr<const AccountParams> &params) {
	if (!params || !params->getIdentityAddress()) return -1;
	const auto previous = mParams;
	mParams = params->clone();
	if (auto core = mCore.lock(); core && mAdded) core->onAccountParamsChanged(shared_from_this(), previous);
	return 0;
}

void Account::refreshRegister() {
	if (auto core = mCore.lock(); core && mAdded) core->refreshAccount(shared_from_this());
}

std::shared_ptr<const AuthInfo> Account::findAuthInfo() const {
	const auto core = mCore.lock();
	if (!core || !mParams || !mParams->getIdentityAddress()) return nullptr;
	const auto identity = mParams->getIdentityAddress();
	return core->findAuthInfo(mParams->getRealm(), identity->getUsername(), identity->getDomain());
}

void Account::setPresenceModel(const std::shared_ptr<PresenceModel> &presence) {
	mPresence = presence;
	auto core = mCore.lock();
	if (!core) return;
	// The user's presence is one for the whole core, whichever account published it last.
	if (presence) core->mPresenceModel = presence;
	if (mAdded) core->publishPresence(shared_from_this());
}

std::list<std::shared_ptr<ChatRoom>> Account::getChatRooms() const {
	std::list<std::shared_ptr<ChatRoom>> rooms;
	const auto core = mCore.lock();
	if (!core || !mParams || !mParams->getIdentityAddress()) return rooms;
	for (const auto &room : core->getChatRooms())
		if (room->getLocalAddress() && room->getLocalAddress()->weakEqual(mParams->getIdentityAddress()))
			rooms.push_back(room);
	return rooms;
}

std::list<std::shared_ptr<ChatRoom>> Account::filterChatRooms(const std::string &filter) const {
	const QString wanted = QString::fromStdString(filter);
	std::vector<std::pair<time_t, std::shared_ptr<ChatRoom>>> found;
	for (const auto &room : getChatRooms()) {
		const auto peer = room->getPeerAddress();
		const bool matches = wanted.isEmpty() || QString::fromStdString(room->getSubject()).contains(wanted, Qt::CaseInsensitive) ||
		                     (peer && (QString::fromStdString(peer->asStringUriOnly()).contains(wanted, Qt::CaseInsensitive) ||
		                               QString::fromStdString(peer->getDisplayName()).contains(wanted, Qt::CaseInsensitive)));
		if (matches) found.emplace_back(room->getLastUpdateTime(), room);
	}
	std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
	std::list<std::shared_ptr<ChatRoom>> rooms;
	for (auto &[time, room] : found)
		rooms.push_back(std::move(room));
	return rooms;
}

int Account::getUnreadChatMessageCount() const {
	int count = 0;
	for (const auto &room : getChatRooms())
		count += room->getUnreadMessagesCount();
	return count;
}

bool Account::avpfEnabled() const {
	return mParams && mParams->getAvpfMode() == AVPFMode::Enabled;
}

} // namespace vantrope
