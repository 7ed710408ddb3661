#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MeetingHost.h"
#include "vantrope/chat/ConferenceWire.h"
#include "vantrope/internal/ReHandle.h"
#include "vantrope/internal/SubscribeResponder.h"

namespace vantrope::internal {
class SipStack;
}

// The conference state of each meeting and ad-hoc conference (RFC 4575), served at its own address
// on the stack of the core that hosts its calls: a SUBSCRIBE there gets who is in, with their
// devices and media, and a NOTIFY follows each join and leave, the last one once the conference
// is over. Lives in that core's network thread, where it is told of each change.
class MeetingStates : public vantrope::internal::SubscriptionHost {
public:
	// The subject of the conference at `user` while it is held; none once it is over, or never was.
	using Subject = std::function<std::optional<std::string>(const std::string &user)>;
	// `host`: where the conferences' addresses are ("127.0.0.1:port").
	MeetingStates(Subject subject, std::string host);
	~MeetingStates() override;

	void attach(vantrope::internal::SipStack &stack) { mStack = &stack; }
	bool take(const struct sip_msg *msg) override;
	// Who is in conference `user` now; one that is over tells its watchers the last of it.
	void setPresent(const std::string &user, const std::vector<MeetingHost::Present> &present);

	// How a meeting's state names one who is in it.
	static vantrope::internal::wire::ConferenceUser userOf(const MeetingHost::Present &present);

private:
	struct Watcher {
		vantrope::internal::ReHandle<struct sipnot> notifier;
		bool closed = false;
	};
	struct Meeting {
		std::vector<MeetingHost::Present> present;
		int64_t version = 0;
		std::list<std::unique_ptr<Watcher>> watchers;
	};
	static void onWatchEnded(int error, const struct sip_msg *msg, void *arg);
	std::string stateOf(const std::string &user, const Meeting &meeting) const;
	void notify(Watcher &watcher, const std::string &body, bool last);

	const Subject mSubject;
	const std::string mHost;
	vantrope::internal::SipStack *mStack = nullptr;
	std::map<std::string, Meeting> mMeetings;
};
