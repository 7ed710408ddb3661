// The meetings of a core and of its accounts, as their public faces give them.
#include "vantrope/Account.h"
#include "vantrope/AccountParams.h"
#include "vantrope/Address.h"
#include "vantrope/ConferenceInfo.h"
#include "vantrope/ConferenceScheduler.h"
#include "vantrope/Core.h"
#include "vantrope/conference/MeetingBook.h"

namespace vantrope {

std::shared_ptr<ConferenceInfo>
Core::findConferenceInformationFromUri(const std::shared_ptr<const Address> &uri) const {
	// Null comes back both for a null `uri` and for one with no meeting kept; otherwise it is the
	// live object, which later versions change in place.
	return mMeetings->find(uri);
}

std::list<std::shared_ptr<ConferenceInfo>> Core::getConferenceInformationList() const {
	return mMeetings->all();
}

void Core::deleteConferenceInformation(const std::shared_ptr<ConferenceInfo> &info) {
	if (info) mMeetings->remove(*info);
}

std::shared_ptr<ConferenceScheduler> Core::createConferenceScheduler(const std::shared_ptr<Account> &account) {
	auto scheduler = std::make_shared<ConferenceScheduler>(shared_from_this());
	scheduler->setAccount(account);
	return scheduler;
}

// Filters the core's list, so the order by start time holds and the objects are the same live
// ones. An account with no core, or whose parameters give no identity, gets an empty list.
std::list<std::shared_ptr<ConferenceInfo>> Account::getConferenceInformationList() const {
	const auto core = getCore();
	const auto identity = mParams ? mParams->getIdentityAddress() : nullptr;
	std::list<std::shared_ptr<ConferenceInfo>> mine;
	if (!core || !identity) return mine;
	for (const auto &info : core->getConferenceInformationList()) {
		// One match is enough: a meeting the identity organizes counts even when it is not among
		// the participants, and the other way round.
		bool concerned = info->getOrganizer() && info->getOrganizer()->weakEqual(identity);
		for (const auto &participant : info->getParticipants())
			concerned = concerned || participant->weakEqual(identity);
		if (concerned) mine.push_back(info);
	}
	return mine;
}

} // namespace vantrope
