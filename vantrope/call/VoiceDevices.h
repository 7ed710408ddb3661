#pragma once

#include <memory>
#include <string>

#include "vantrope/call/CallMedia.h"
#include "vantrope/media/CardAudio.h"

namespace vantrope::media {
class VoiceProcessor;
}

namespace vantrope::internal {

// The sound cards a call, or the local user of a conference, speaks and hears through,
// with the voice processing between them: the microphone's sound is cleaned of the
// speaker's echo and of noise as the core's switches say. Network thread.
class VoiceDevices {
public:
	// Both cards `media` names (the null devices for those it cannot open), with a processor of their own.
	media::CallAudio open(const CallMedia &media);
	// One side alone, another card chosen: the other side and what the processor learnt stay.
	std::unique_ptr<media::AudioCapture> openCapture(const CallMedia &media, std::string *openedId);
	std::unique_ptr<media::AudioPlayback> openPlayback(const CallMedia &media, std::string *openedId);

private:
	// The microphone's frames cleaned by the processor; the speaker's told to it.
	std::unique_ptr<media::AudioCapture> processed(std::unique_ptr<media::AudioCapture> capture) const;
	std::unique_ptr<media::AudioPlayback> referenced(std::unique_ptr<media::AudioPlayback> playback) const;
	// The null playback plays into nothing: no echo, unless the test path carries it back.
	void updateEchoPath();

	std::shared_ptr<media::VoiceProcessor> mProcessor;
	std::string mPlaybackId;
	bool mTestPath = false;
};

} // namespace vantrope::internal
