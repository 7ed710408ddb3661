/*
 * Answers SUBSCRIBEs to the conference event and keeps the subscribers up to date. An accepted one
 * is stored under the user part it asked for and gets the current state at once; each later
 * setPresent replaces the list of who is in and sends the new state to those still subscribed.
 * That call also drops the entry once the subject function has nothing for its user.
 */
#include "MeetingStates.h"

#include <re.h>

#include "vantrope/internal/SipStack.h"
#include "vantrope/internal/SipText.h"
#include "vantrope/media/VideoForwarder.h"

using namespace vantrope::internal;

namespace {
// Writing leaves the position at the end, and libre sends from the position on: without the reset
// the body would go out empty.
ReHandle<struct mbuf> bodyOf(const std::string &body) {
	ReHandle<struct mbuf> mb(mbuf_alloc(body.size() + 1));
	mbuf_write_mem(mb.get(), reinterpret_cast<const uint8_t *>(body.data()), body.size());
	mbuf_set_pos(mb.get(), 0);
	return mb;
}
} // namespace

MeetingStates::MeetingStates(Subject subject, std::string host) :
    mSubject(std::move(subject)), mHost(std::move(host)) {}

MeetingStates::~MeetingStates() = default;

wire::ConferenceUser MeetingStates::userOf(const MeetingHost::Present &present) {
	wire::ConferenceUser user;
	user.entity = present.uri;
	user.displayName = present.displayName;
	user.admin = present.admin;
	wire::ConferenceEndpoint endpoint;
	endpoint.entity = present.endpoint.empty() ? present.uri : present.endpoint;
	endpoint.displayName = present.displayName;
	endpoint.status = present.status;
	// Each stream by its label (the video's on a line of its own), and the video by the source its
	// pictures carry when they are sent on.
	const std::string id = std::to_string(present.source);
	// Sound is listed as sendrecv whatever the status; source 7 gives the label audio-7.
	endpoint.media.push_back({"audio", "sendrecv", "audio-" + id});
	if (!present.video.empty())
		endpoint.media.push_back(
		    {"video", present.video, vantrope::media::VideoForwarder::labelOf(present.source), present.source});
	user.endpoints.push_back(std::move(endpoint));
	return user;
}

bool MeetingStates::take(const struct sip_msg *msg) {
	if (!mStack) return false;
	const struct sip_hdr *header = sip_msg_hdr(msg, SIP_HDR_EVENT);
	struct sipevent_event event;
	if (!header || sipevent_event_decode(&event, &header->val) != 0 ||
	    pl_strcasecmp(&event.event, wire::kConferenceEvent) != 0)
		return false;
	const std::string user = text(msg->uri.user);
	// Anyone who may call a conference's address may see who is in it.
	if (!mSubject(user)) {
		(void)sip_treply(nullptr, mStack->sip(), msg, 404, "Not Found");
		return true;
	}
	// On the heap because libre keeps its address for onWatchEnded: moving the pointer into the
	// list later leaves the watcher itself where it is.
	auto watcher = std::make_unique<Watcher>();
	if (sipevent_accept(watcher->notifier.out(), mStack->events(), msg, nullptr, &event, 200, "OK", 60, 600, 3600,
	                    user.c_str(), wire::kConferenceInfoType, nullptr, nullptr, false, &MeetingStates::onWatchEnded,
	                    watcher.get(), "") != 0)
		return true;
	// Made here when setPresent has not spoken of this user yet: the first NOTIFY then has version
	// 0 and no users.
	auto &meeting = mMeetings[user];
	notify(*watcher, stateOf(user, meeting), false);
	meeting.watchers.push_back(std::move(watcher));
	return true;
}

void MeetingStates::setPresent(const std::string &user, const std::vector<MeetingHost::Present> &present) {
	auto &meeting = mMeetings[user];
	meeting.present = present;
	++meeting.version;
	const bool over = !mSubject(user);
	const std::string body = stateOf(user, meeting);
	meeting.watchers.remove_if([](const auto &watcher) { return watcher->closed; });
	for (const auto &watcher : meeting.watchers)
		notify(*watcher, body, over);
	// Must come last, as it frees the watchers and ends the reference held above; a later
	// conference at that user starts again from version 0.
	if (over) mMeetings.erase(user);
}

std::string MeetingStates::stateOf(const std::string &user, const Meeting &meeting) const {
	wire::ConferenceState state;
	state.entity = "sip:" + user + "@" + mHost;
	state.version = meeting.version;
	if (const auto subject = mSubject(user)) {
		state.hasSubject = true;
		state.subject = *subject;
	}
	for (const auto &present : meeting.present)
		state.users.push_back(userOf(present));
	return wire::buildConferenceInfo(state);
}

void MeetingStates::notify(Watcher &watcher, const std::string &body, bool last) {
	(void)sipevent_notify(watcher.notifier.get(), bodyOf(body).get(), last ? SIPEVENT_TERMINATED : SIPEVENT_ACTIVE,
	                      SIPEVENT_NORESOURCE, 0);
}

// Only marks: the watcher owns the notifier libre is calling from, so it is freed at a later
// setPresent instead.
void MeetingStates::onWatchEnded(int, const struct sip_msg *, void *arg) {
	static_cast<Watcher *>(arg)->closed = true;
}
