#pragma once

#include <list>
#include <memory>

#include "vantrope/EnumLists.h"
#include "vantrope/internal/ListenerList.h"

namespace vantrope {

class Account;
class Address;
class ConferenceInfo;
class ConferenceParams;
class ConferenceScheduler;
class ConferenceSchedulerListener;
class Core;

// Creates, changes and cancels a meeting at the account's conference factory, and invites to it
// by chat. Listeners hear of its states inside Core::iterate(); a meeting it made ready is
// kept in the core's store (conference/ConferenceScheduler.cpp).
class ConferenceScheduler : public std::enable_shared_from_this<ConferenceScheduler> {
public:
	enum class State { VANTROPE_ENUM_CONFERENCE_SCHEDULER_STATE(VANTROPE_LIBRARY_ENUMERATOR) };

	// Use Core::createConferenceScheduler.
	explicit ConferenceScheduler(const std::shared_ptr<Core> &core) : mCore(core) {}

	State getState() const { return mState; }
	std::shared_ptr<Account> getAccount() const { return mAccount; }
	void setAccount(const std::shared_ptr<Account> &account) { mAccount = account; }
	// The meeting as the server last accepted it (with its address once ready); null before setInfo.
	std::shared_ptr<const ConferenceInfo> getInfo() const { return mInfo; }
	// Creates the meeting when it has no address yet, else sends its changes.
	void setInfo(const std::shared_ptr<ConferenceInfo> &info);
	void cancelConference(const std::shared_ptr<ConferenceInfo> &info);
	// One chat message with the meeting as text/calendar to each invitee: a request, or a
	// cancellation for a cancelled meeting.
	void sendInvitations(const std::shared_ptr<ConferenceParams> &params);

	void addListener(const std::shared_ptr<ConferenceSchedulerListener> &listener) { mListeners.add(listener); }
	void removeListener(const std::shared_ptr<ConferenceSchedulerListener> &listener) { mListeners.remove(listener); }

private:
	struct Invitations;
	void request(bool cancel);
	void answered(int status, const std::string &conference);
	void setState(State state);
	void invitationDone(const std::shared_ptr<Invitations> &round, const std::shared_ptr<Address> &failed);

	std::weak_ptr<Core> mCore;
	std::shared_ptr<Account> mAccount;
	std::shared_ptr<ConferenceInfo> mInfo;
	// What the server is asked; it becomes the meeting once accepted.
	std::shared_ptr<ConferenceInfo> mPending;
	State mState = State::Idle;
	internal::ListenerList<ConferenceSchedulerListener> mListeners;
};

class ConferenceSchedulerListener {
public:
	virtual ~ConferenceSchedulerListener() = default;
	virtual void onStateChanged(const std::shared_ptr<ConferenceScheduler> &scheduler,
	                            ConferenceScheduler::State state) {}
	// The invitees whose invitation could not be delivered.
	virtual void onInvitationsSent(const std::shared_ptr<ConferenceScheduler> &scheduler,
	                               const std::list<std::shared_ptr<Address>> &failedInvitations) {}
};

} // namespace vantrope
