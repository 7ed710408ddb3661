#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vantrope/media/MediaSession.h"
#include "vantrope/media/TestEchoPath.h"
#include "vantrope/media/VoiceSwitches.h"
#include "vantrope/video/VideoTarget.h"

struct FWSndCardManager;

namespace vantrope::internal {

// How a call's media is set up: what is offered or accepted, and which sound cards it opens.
struct CallMedia {
	media::MediaSession::Options options;
	std::string captureWav;           // the null capture's sound, for tests and machines without a card
	std::string playbackWav;          // test interface: where the null playback writes what it plays
	media::TestEchoPath testEchoPath; // test interface: the null playback heard by the null capture
	// The echo canceller and noise suppressor, as the core's switches say from frame to frame.
	std::shared_ptr<const media::VoiceSwitches> voice;
	bool micMuted = false;
	// The cards by identifier; the null devices stand in for one that is empty or gone.
	std::string captureDevice;
	std::string playbackDevice;
	// The core's cards; they outlive the network thread.
	FWSndCardManager *cards = nullptr;
	// Where the peer's pictures are drawn: the call's renderer.
	std::shared_ptr<VideoTarget> remoteVideo;
	// An INVITE to a conference factory: whom the new conference calls (RFC 5366), beside the offer.
	std::vector<std::string> recipients;
};

} // namespace vantrope::internal
