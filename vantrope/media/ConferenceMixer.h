#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "vantrope/internal/ReHandle.h"
#include "vantrope/media/SpeakerSelection.h"

struct aumix;

namespace vantrope::media {

class AudioCapture;
class AudioPlayback;
class LocalMember;
class MixSource;

// The sound of a local conference: librem's mixer, which gives each member the
// mix of all the others. A call takes part through a capture and a playback of
// its own (what it sends is the others' mix, what it plays goes into the mix);
// the local user through the microphone and speaker opened for it, while it is
// in. Made and steered in the network thread; the mixer runs in a thread of its own.
class ConferenceMixer {
public:
	static constexpr int kRate = 48000;
	static constexpr int kFrameMs = 20;

	ConferenceMixer();
	~ConferenceMixer();
	ConferenceMixer(const ConferenceMixer &) = delete;
	ConferenceMixer &operator=(const ConferenceMixer &) = delete;

	bool isValid() const { return static_cast<bool>(mMix); }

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
	internal::ReHandle<struct aumix> mMix;
	std::atomic<bool> mMuted{false};
	std::unique_ptr<LocalMember> mLocal;
	std::mutex mSourcesMutex;
	std::map<int, std::weak_ptr<MixSource>> mSources;
};

} // namespace vantrope::media
