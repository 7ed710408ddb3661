#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "vantrope/media/SpeakerSelection.h"

namespace vantrope::media {

class AudioCapture;
class AudioPlayback;
class LocalMember;
class MixBoard;
class MixSource;

// The sound of a local conference, which gives each member the mix of all the others
// (MixBoard). A call takes part through a capture and a playback of its own (what it sends
// is the others' mix, taken when its stream reads; what it receives goes into the mix as it
// arrives); the local user through the microphone and speaker opened for it, while it is in, on a clock
// thread of its own. Made and steered in the network thread.
class ConferenceMixer {
public:
	static constexpr int kRate = 48000;
	static constexpr int kFrameMs = 20;

	ConferenceMixer();
	~ConferenceMixer();
	ConferenceMixer(const ConferenceMixer &) = delete;
	ConferenceMixer &operator=(const ConferenceMixer &) = delete;

	// What a call's stream uses in place of its sound cards while it takes part; it
	// leaves when the stream lets both go. `key` names its level.
	struct Member {
		std::unique_ptr<AudioCapture> capture;
		std::unique_ptr<AudioPlayback> playback;
	};
	Member join(int key);
	// How loud each member that still takes part was since the last call (the mean
	// magnitude of its loudest frame), by key; the local user's (SpeakerSelection::kLocalUser) while it is in.
	std::map<int, int> takeLevels();

	// The local user takes part with these devices, or leaves and closes them.
	void enter(std::unique_ptr<AudioCapture> microphone, std::unique_ptr<AudioPlayback> speaker);
	void leave();
	bool isIn() const { return mLocal != nullptr; }
	void setMicrophoneMuted(bool muted) { mMuted = muted; }

private:
	std::shared_ptr<MixBoard> mBoard;
	std::atomic<bool> mMuted{false};
	std::unique_ptr<LocalMember> mLocal;
	std::mutex mSourcesMutex;
	std::map<int, std::weak_ptr<MixSource>> mSources;
};

} // namespace vantrope::media
