#pragma once

#include <memory>

namespace vantrope {
class Account;
class Core;
class PresenceModel;
} // namespace vantrope

namespace vantrope::internal {

class FriendPresence;

// The user's presence, which the accounts publish (PUBLISH, PIDF with RPID) while registered and
// allowed to, and the presence of contacts, followed through FriendPresence.
class PresenceService {
public:
	explicit PresenceService(Core &core);
	~PresenceService();

	// The one an account published last, open (online) before any.
	std::shared_ptr<PresenceModel> model() const { return mModel; }
	void setModel(const std::shared_ptr<PresenceModel> &model) { mModel = model; }
	// Publishes or withdraws as the account's state and parameters say.
	void publish(const std::shared_ptr<Account> &account);
	void unpublish(const std::shared_ptr<Account> &account);

	FriendPresence &friends() { return *mFriends; }

private:
	Core &mCore;
	std::shared_ptr<PresenceModel> mModel;
	std::unique_ptr<FriendPresence> mFriends;
};

} // namespace vantrope::internal
