#pragma once

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vantrope/internal/CoreSubscriber.h"

namespace vantrope {
class Account;
class Address;
class AudioDevice;
class Call;
class CallParams;
class Conference;
class ConferenceParams;
class Core;
} // namespace vantrope

namespace vantrope::internal {

class AccountRegistry;
class CallService;
class MeetingBook;
struct CallMedia;

// The conferences of a core: local ones made here and mixed in the network thread, and those of
// servers that its calls reach, followed through the server's conference state (RFC 4575).
class ConferenceService {
public:
	// Made after `calls`, whose calls that reach a server's focus it takes in.
	ConferenceService(Core &core, AccountRegistry &accounts, MeetingBook &meetings, CallService &calls);
	~ConferenceService();

	// A copy of the conference's current parameters, or new ones on the default account.
	std::shared_ptr<ConferenceParams> createParams(const std::shared_ptr<Conference> &conference) const;
	// The local user in, or one a factory creates (Conference); null for a chat room kept on a server.
	std::shared_ptr<Conference> create(const std::shared_ptr<const ConferenceParams> &params);
	std::list<std::shared_ptr<Conference>> list() const;
	// What the local user takes part with: these sound devices (null: the core's) and the core's camera.
	static std::shared_ptr<CallParams> localParams(const std::shared_ptr<AudioDevice> &input,
	                                               const std::shared_ptr<AudioDevice> &output);
	// The media of the local user in a conference mixed here, from localParams.
	CallMedia localMedia(const std::shared_ptr<AudioDevice> &input, const std::shared_ptr<AudioDevice> &output);
	// The call to a conference factory that creates the conference and calls `recipients`.
	std::shared_ptr<Call> callFactory(const std::shared_ptr<const Address> &factory,
	                                  const std::shared_ptr<const CallParams> &params,
	                                  const std::vector<std::string> &recipients);
	// Who speaks in conference `id` now, by call id, and who has the floor: its devices are told.
	void onSpeakers(int id, const std::vector<int> &speaking, int activeSpeaker);
	// `call` reached the focus of a server's conference at `uri`: the call is in it, and its
	// participants follow what the server notifies there. Null when `uri` is no address, or when the
	// call is in a conference that cannot be that one (mixed here, or already following a server).
	std::shared_ptr<Conference> joinFocus(const std::shared_ptr<Call> &call, const std::string &uri);
	// A conference that ended lets go of its place (and of its server's state).
	void forget(int id);
	// At stop(): their calls are over; any left without one ends too.
	void endAtStop();

private:
	// Conference `id` follows the state its server notifies at `address`.
	void follow(int id, const std::shared_ptr<Account> &account, const Call &call, const Address &address);
	void onFocusNotify(int id, const std::string &body);

	Core &mCore;
	AccountRegistry &mAccounts;
	MeetingBook &mMeetings;
	CallService &mCalls;
	CoreSubscriber mFocusSubscriber;
	std::set<int> mFollowed;
	std::map<int, std::shared_ptr<Conference>> mConferences;
	int mNextId = 1;
};

} // namespace vantrope::internal
