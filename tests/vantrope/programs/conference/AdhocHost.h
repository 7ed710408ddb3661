#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MeetingHost.h"
#include "vantrope/Call.h"
#include "vantrope/CoreListener.h"

class AdhocRegistry;
class ConferenceRoster;
class FocusDialler;
namespace vantrope {
class Conference;
}

// Hosts the ad-hoc conferences the relay allocated, on the meetings' core: the creator's call to
// the conference's address is answered and, once its media runs, the host calls everyone its
// resource list named; all of them are mixed as a meeting's calls are. Once the last call of a
// conference ended, its address is forgotten and refuses further calls. Who is in is told as for
// a meeting, the last time once it is over; its creator is its first admin. Runs where the core is
// iterated.
class AdhocHost : public vantrope::CoreListener {
public:
	AdhocHost(AdhocRegistry &registry, ConferenceRoster &roster, FocusDialler &dialler, MeetingHost::Changed changed);

	// Whether the call is an ad-hoc conference's: one to such an address, or one the host placed for one.
	bool owns(const vantrope::Call &call) const;
	// Whether conference `user` is an ad-hoc one.
	static bool isAdhoc(const std::string &user);
	// Calls `uri` in to conference `user`, as an admin of it asked.
	void callIn(const std::shared_ptr<vantrope::Core> &core, const std::string &user, const std::string &uri);
	// Tells who is in conference `user`, and their rights, when that changed, or once it is over.
	void publish(const std::string &user);

	void onCallStateChanged(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	                        vantrope::Call::State state, const std::string &message) override;

private:
	struct Hosted {
		std::shared_ptr<vantrope::Conference> conference;
		bool dialled = false;
		int calls = 0;
	};
	void join(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &call,
	          const std::string &user);
	void dialOut(const std::shared_ptr<vantrope::Core> &core, const std::shared_ptr<vantrope::Call> &creator,
	             const std::string &user);
	void place(const std::shared_ptr<vantrope::Core> &core, const std::string &user, const std::string &uri,
	           bool video);

	AdhocRegistry &mRegistry;
	ConferenceRoster &mRoster;
	FocusDialler &mDialler;
	MeetingHost::Changed mChanged;
	std::map<std::string, Hosted> mHosted;
	// Each live call of a conference, to the conference's user.
	std::map<std::shared_ptr<vantrope::Call>, std::string> mCalls;
	// Who each conference last told is in.
	std::map<std::string, std::vector<MeetingHost::Present>> mPublished;
};
