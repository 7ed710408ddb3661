#pragma once

#include <map>
#include <memory>
#include <set>

#include "vantrope/call/CallMedia.h"
#include "vantrope/call/VoiceDevices.h"
#include "vantrope/internal/ReTimer.h"
#include "vantrope/media/SpeakerSelection.h"

namespace vantrope::media {
class ConferenceMixer;
class ConferenceVideo;
class VideoForwarder;
} // namespace vantrope::media

namespace vantrope::internal {

class CallSessions;
class ConferenceScreens;

// The mixers of the core's local conferences, by the core's conference id, and
// the calls that take part in each: their sound mixed, their video passed on to
// one another as the active speaker's (or, on a conference server, each one's forwarded to
// the others as a stream of its own), and who speaks told to the core. Network
// thread only; owned with the sessions.
class LocalConferences {
public:
	explicit LocalConferences(CallSessions &sessions);
	~LocalConferences();
	LocalConferences(const LocalConferences &) = delete;
	LocalConferences &operator=(const LocalConferences &) = delete;

	// A mixer with the local user in, on the devices `local` names.
	void open(int id, const CallMedia &local);
	// Its calls go back to their own sound cards; the local user's devices close.
	void close(int id);
	// `device`: where the participant's video is drawn.
	void add(int id, int callId, std::shared_ptr<VideoTarget> device);
	// The call goes back to its own sound cards (if it still runs).
	void remove(int callId);
	// The local user takes part again, on these devices and its camera (when `local` sends video), or steps out.
	void enter(int id, const CallMedia &local);
	void leave(int id);
	void setMicrophoneMuted(int id, bool muted);
	// A conference server's: the conferences opened from now on forward each member's video to the
	// others as a stream of its own, undecoded, in place of the active speaker's.
	void forwardVideo(bool forward) { mForwardVideo = forward; }

private:
	struct Conference {
		std::shared_ptr<media::ConferenceMixer> mixer;
		std::shared_ptr<media::ConferenceVideo> video;
		std::shared_ptr<media::VideoForwarder> forwarder;
		std::shared_ptr<ConferenceScreens> screens;
		media::SpeakerSelection speakers;
		std::set<int> calls;
		VoiceDevices local; // the local user's
	};
	Conference *find(int id);
	// While there are conferences: the members' levels, taken at a steady pace.
	void listen();

	CallSessions &mSessions;
	std::map<int, Conference> mConferences;
	bool mForwardVideo = false;
	ReTimer mLevels;
};

} // namespace vantrope::internal
